// R22: the check values of its equation of state and ancillaries.
#include <cmath>

#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* R22() { return R22_FE; }

using F = THelmholzFluid;

// Wagner, Marx and Pruss (1993) reduced Helmholtz energy at δ = τ = 1,
// printed to 12 significant digits.
const TPhiCheck kPhi[] = {
    {"phio", R22, &F::Phio, 1, 1, -4.46404296728, 5e-12},
    {"phiot", R22, &F::Phiot, 1, 1, 12.5120997444, 5e-11},
    {"phiott", R22, &F::Phiott, 1, 1, -6.58220079596, 5e-12},
    {"phir", R22, &F::Phir, 1, 1, -0.99807338338, 5e-12},
    {"phirt", R22, &F::Phirt, 1, 1, -2.43279725288, 5e-12},
    {"phirtt", R22, &F::Phirtt, 1, 1, -3.36104420904, 5e-12},
    {"phird", R22, &F::Phird, 1, 1, -0.729829010501, 5e-13},
    {"phirdd", R22, &F::Phirdd, 1, 1, 0.459658020192, 5e-13},
    {"phirdt", R22, &F::Phirdt, 1, 1, -1.65227213695, 5e-12},
    {"phiod_2", R22, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", R22, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(R22, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The ancillaries to their printed digits, their steps at 96 °C (the
// pressure formula still holds at 96 °C, the densities switch there) and
// their meeting at the critical point.
const TEstimateCheck kEstimates[] = {
    {"Pse_0", R22, &F::Pse, 0, 4.981861884, 5e-10},
    {"Pse_96_formula", R22, &F::Pse, 96, 49.759828, 5e-7},
    {"Pse_just_above_96_line", R22, &F::Pse, 96 + 1e-9, 49.7609, 5e-5},
    {"Pse_Tc", R22, &F::Pse, 96.13, 49.8856, 1e-12},
    {"tse_1", R22, &F::tse, 1, -40.50694879, 5e-9},
    {"tse_10", R22, &F::tse, 10, 23.14706987, 5e-9},
    {"dsle_0", R22, &F::dsle, 0, 1281.575661, 5e-7},
    {"dsle_just_below_96", R22, &F::dsle, 96 - 1e-9, 600.66, 5e-3},
    {"dsle_96_line", R22, &F::dsle, 96, 583.61, 1e-12},
    {"dsle_Tc", R22, &F::dsle, 96.13, 520.0, 1e-10},
    {"dsve_0", R22, &F::dsve, 0, 20.88946744, 5e-9},
    {"dsve_just_below_96", R22, &F::dsve, 96 - 1e-9, 440.67, 5e-3},
    {"dsve_96_line", R22, &F::dsve, 96, 457.44, 1e-12},
    {"dsve_Tc", R22, &F::dsve, 96.13, 520.0, 1e-10},
    {"Tmin_is_Tt", R22, &F::Tmin, 1000, -157.42, 0},
};
INSTANTIATE_TEST_SUITE_P(R22, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(R22, FluidOnePass, ::testing::Values(&R22));

// Wagner, Marx and Pruss (1993), Table 11: single-phase properties at 1 MPa,
// to 5 decimals (in the IIR reference state of the ideal part).
using PTMethod = double (THelmholzFluid::*)(double P, double T, unsigned char*, std::int32_t, std::int32_t&) const;

struct PropertyCase {
    const char* name;
    PTMethod f;
    double P, T, expected, absTol;  // bar, °C
};

const PropertyCase kTable11[] = {
    {"D_0C", &F::DPT, 10, 0, 1283.58841, 5e-6},  {"Cv_0C", &F::CvPT, 10, 0, 0.67801, 5e-6},
    {"Cp_0C", &F::CpPT, 10, 0, 1.17239, 5e-6},   {"W_0C", &F::WPT, 10, 0, 665.35405, 5e-6},
    {"H_0C", &F::HPT, 10, 0, 200.10558, 5e-6},   {"S_0C", &F::SPT, 10, 0, 0.99895, 5e-6},
    {"D_50C", &F::DPT, 10, 50, 36.58815, 5e-6},  {"Cv_50C", &F::CvPT, 10, 50, 0.62447, 5e-6},
    {"Cp_50C", &F::CpPT, 10, 50, 0.79727, 5e-6}, {"W_50C", &F::WPT, 10, 50, 173.92097, 5e-6},
    {"H_50C", &F::HPT, 10, 50, 434.49209, 5e-6}, {"S_50C", &F::SPT, 10, 50, 1.79016, 5e-6},
};

class R22Table11 : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(R22Table11, MatchesPublishedValue) {
    const PropertyCase& c = GetParam();
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    EXPECT_NEAR((R22_FE->*c.f)(c.P, c.T, msg, 255, code), c.expected, c.absTol) << c.name;
    EXPECT_EQ(code, 0) << kx::GetMsg(msg).str();
}

INSTANTIATE_TEST_SUITE_P(WagnerMarxPruss, R22Table11, ::testing::ValuesIn(kTable11), TCheckName());

// The maximum temperature is formed from 525 K at construction.
TEST(R22, TmaxFrom525K) { EXPECT_EQ(R22_FE->Tmax, 525 - 273.15); }

}  // namespace
