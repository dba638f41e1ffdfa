// Viscosity, thermal conductivity and isentropic exponent of water and steam
// (IAPS 1985 transport formulations on IAPWS-IF97 densities).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "water/KX_WS_IF97_Lib_Root.h"

namespace {

using namespace kx;

struct TransportCase {
    const char* name;
    double (*op)(double, double);
    double p, T;    // Pa, K
    double value;   // as printed
    double tol;     // half a unit of the last printed digit
};

void PrintTo(const TransportCase& c, std::ostream* os) { *os << c.name; }

class TransportCheckValues : public ::testing::TestWithParam<TransportCase> {};

TEST_P(TransportCheckValues, ReproducesPrintedDigits) {
    const TransportCase& c = GetParam();
    EXPECT_NEAR(c.op(c.p, c.T), c.value, c.tol) << c.name;
}

// Check values of the transport operations at (p, T), as printed with the
// formulation's description.
INSTANTIATE_TEST_SUITE_P(
    IAPS1985, TransportCheckValues,
    ::testing::Values(TransportCase{"Viscosity_1bar_300K", IF97_DVPT, 1e5, 300, 853.825, 0.0005},
                      TransportCase{"Viscosity_10bar_500K_steam", IF97_DVPT, 1e6, 500, 17.0512, 0.00005},
                      TransportCase{"Conductivity_1bar_300K", IF97_TCPT, 1e5, 300, 0.610322, 0.0000005},
                      TransportCase{"Conductivity_10bar_500K_steam", IF97_TCPT, 1e6, 500, 0.0388, 0.00005},
                      TransportCase{"Conductivity_225bar_648K_nearCritical", IF97_TCPT, 2.25e7, 648, 0.4355, 0.00005},
                      TransportCase{"IsentropicExponent_1bar_300K", IF97_KPT, 1e5, 300, 22516.16, 0.005},
                      TransportCase{"IsentropicExponent_1bar_500K", IF97_KPT, 1e5, 500, 1.30815, 0.000005}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IF97Transport, FixedValuesOutsideTheRegionsAndOnTheSaturationLine) {
    EXPECT_EQ(IF97_DVVT(0, 300), 0);
    for (auto op : {IF97_DVPT, IF97_TCPT, IF97_KPT}) {
        EXPECT_EQ(op(2e7, 1500), 0);  // above region 5's pressure
        EXPECT_EQ(op(-1, 300), 0);
        EXPECT_EQ(op(1e5, 200), 0);
    }
    const double ps = IF97_PsatT(400);
    EXPECT_EQ(IF97_KPT(ps, 400), 0);
    // On the saturation line the viscosity is the liquid's.
    EXPECT_DOUBLE_EQ(IF97_DVPT(ps, 400), IF97_DVVT(IF97_R1_VPT(ps, 400), 400));
    EXPECT_GT(IF97_TCPT(ps, 400), 0);
}

// (dp/dT)_v of the enhancement comes from v(p_T, T + 0.1 K) = v. Where p_T
// falls outside the region's pressure bracket (compressed liquid within a
// few bar of 1000 bar; liquid near 0 degC at low pressure, where (dp/dT)_v
// is negative) the conductivity must still be the smooth continuation of
// its neighbours, not a value built from the search's failure result.
TEST(IF97Transport, ConductivityIsSmoothWhereTheDerivativeSearchLeavesItsBracket) {
    struct Pair {
        double pEdge, pInside, T;
    };
    // Saturated vapour in region 3 within 10 Pa of the saturation pressure:
    // the pressure step of (dv/dp)_T must not reach the liquid volume.
    const double ps630 = IF97_PsatT(630), ps646 = IF97_PsatT(646);
    for (Pair c : {Pair{1e8, 9.95e7, 623.0}, Pair{1e8, 9.95e7, 600.0}, Pair{1e8, 9.95e7, 300.0},
                   Pair{1000.0, 2000.0, 273.15}, Pair{ps630 - 5, ps630 - 20, 630.0}, Pair{ps646 - 1, ps646 - 20, 646.0}}) {
        const double edge = IF97_TCPT(c.pEdge, c.T), inside = IF97_TCPT(c.pInside, c.T);
        EXPECT_NEAR(edge / inside, 1.0, 2e-3) << c.pEdge << " Pa, " << c.T << " K";
    }
}

}  // namespace
