// Oxygen: the check values of its equation of state, ancillaries and
// viscosity, and the checks and failures of the viscosity methods.
#include <gtest/gtest.h>

#include <string>

#include "core/SysMath.h"
#include "helmholtz/fluids/O2/KX_O2_FE_Lib.h"
#include "helmholtz/fluids/O2/KX_O2_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* O2() { return O2_FE; }

using F = THelmholzFluid;

// Schmidt and Wagner (1985) residual part at δ = τ = 1, 12 significant
// digits; this system's ideal part at τ = 1.5 (any δ), 8 digits.
const TPhiCheck kPhi[] = {
    {"phir", O2, &F::Phir, 1, 1, -0.937578322232, 5e-13},
    {"phird", O2, &F::Phird, 1, 1, -0.712133734058, 5e-13},
    {"phirdd", O2, &F::Phirdd, 1, 1, 0.424157662822, 5e-13},
    {"phirt", O2, &F::Phirt, 1, 1, -1.97409591942, 5e-12},
    {"phirtt", O2, &F::Phirtt, 1, 1, -2.70149810099, 5e-12},
    {"phirdt", O2, &F::Phirdt, 1, 1, -1.4555232328, 5e-11},
    {"phiot_tau_1p5", O2, &F::Phiot, 0.3, 1.5, 1.6611982, 5e-8},
    {"phiot_tau_1p5_other_delta", O2, &F::Phiot, 2.7, 1.5, 1.6611982, 5e-8},
    {"phiott_tau_1p5", O2, &F::Phiott, 0.3, 1.5, -1.1118303, 5e-8},
    {"phiott_tau_1p5_other_delta", O2, &F::Phiott, 2.7, 1.5, -1.1118303, 5e-8},
    {"phiod_2", O2, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", O2, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(O2, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The ancillaries at the triple point, the normal boiling point and the
// critical point, where both density estimates meet the reducing density;
// tse is a coarser inverse of Pse (within 0.1 K at 1 atm, 0.3 K at the
// triple point).
const TEstimateCheck kEstimates[] = {
    {"Pse_triple_point", O2, &F::Pse, -218.789, 0.00146332, 5e-9},
    {"Pse_normal_boiling_point", O2, &F::Pse, -182.962, 1.01325, 5e-6},
    {"Pse_Tc", O2, &F::Pse, -118.569, 50.43, 1e-12},
    {"dsle_Tc", O2, &F::dsle, -118.569, 436.144, 1e-10},
    {"dsve_Tc", O2, &F::dsve, -118.569, 436.144, 1e-10},
    {"tse_normal_boiling_point", O2, &F::tse, 1.01325, -182.962, 0.1},
    {"tse_triple_point", O2, &F::tse, 0.0014633, -218.789, 0.3},
};
INSTANTIATE_TEST_SUITE_P(O2, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(O2, FluidOnePass, ::testing::Values(&O2));

// Above the reducing temperature θ < 0: a real power of θ faults.
TEST(O2Estimates, FaultAboveTheReducingTemperature) {
    EXPECT_THROW(O2_FE->Pse(-118.0), kx::EMathError);
    EXPECT_THROW(O2_FE->dsle(-118.0), kx::EMathError);
    EXPECT_THROW(O2_FE->dsve(-118.0), kx::EMathError);
}

// Lemmon and Jacobsen (2004) oxygen viscosity, to the printed digits.
TEST(O2Viscosity, CheckValues) {
    const struct {
        const char* name;
        double d, t, expected, absTol;  // kg/m³, °C, Pa s
    } rows[] = {
        {"dilute_gas_300K", 0, 26.85, 20.63071e-6, 5e-12},
        {"gas_300K", 1.3, 26.85, 2.065241e-05, 5e-12},
        {"liquid_90K", 1140, -183, 1.936644e-04, 5e-11},
    };
    EXPECT_NEAR(O2_FE->DV0(26.85), 20.63071, 5e-6);
    for (const auto& r : rows) EXPECT_NEAR(O2_FE->DVDT(r.d, r.t), r.expected, r.absTol) << r.name;
}

struct Call {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};

using TViscosityMethod = double (TO2_FE::*)(double, double, unsigned char*, std::int32_t, std::int32_t&) const;

struct ViscosityRangeCase {
    const char* name;
    TViscosityMethod f;
    double p, t;
    std::int32_t code;
    std::string msg;  // empty: the call succeeds
};

void PrintTo(const ViscosityRangeCase& c, std::ostream* os) { *os << c.name; }

const std::string deg = "\xB0" "C";

// Limits: pressure from the triple point to Pmax, temperature from the
// triple point to 300 K; the kinematic viscosity stops above 830 kg/m³.
const ViscosityRangeCase kViscosityRange[] = {
    {"DVPT_at_Tmax", &TO2_FE::DVPT, 1, 26.85, 0, ""},
    {"DVPT_at_Pmax", &TO2_FE::DVPT, 800, 0, 0, ""},
    {"DVPT_above_Tmax", &TO2_FE::DVPT, 1, 26.8501, 3,
     "KX_O2_FE_DVPT; Temperature higher than maximum value of 26.850 " + deg + "."},
    {"DVPT_above_Pmax", &TO2_FE::DVPT, 800.001, 0, 5,
     "KX_O2_FE_DVPT; Pressure higher than maximum value of 800.000 bar(a)."},
    {"DVPT_below_Pt", &TO2_FE::DVPT, 0.00146, 0, 4,
     "KX_O2_FE_DVPT; Pressure lower than minimum value of 0.001 bar(a)."},
    {"DVPT_below_Tt_pressure_first", &TO2_FE::DVPT, 900, -219, 5,
     "KX_O2_FE_DVPT; Pressure higher than maximum value of 800.000 bar(a)."},
    {"KVPT_below_Tt", &TO2_FE::KVPT, 1, -218.8, 2,
     "KX_O2_FE_KVPT; Temperature lower than minimum value of -218.789 " + deg + "."},
    {"DVPT_dense_liquid", &TO2_FE::DVPT, 1, -210, 0, ""},
    {"KVPT_dense_liquid", &TO2_FE::KVPT, 1, -210, 107,
     "KX_O2_FE_KVPT; Density higher than maximum value of 830.000 kg/m3."},
};

class O2ViscosityRange : public ::testing::TestWithParam<ViscosityRangeCase> {};

TEST_P(O2ViscosityRange, GivesCodeAndText) {
    const ViscosityRangeCase& c = GetParam();
    Call k;
    const double v = (O2_FE->*c.f)(c.p, c.t, k.msg, 255, k.code);
    EXPECT_EQ(k.code, c.code);
    EXPECT_EQ(k.Msg(), c.msg);
    if (c.code == 0)
        EXPECT_GT(v, 0);
    else
        EXPECT_EQ(v, 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, O2ViscosityRange, ::testing::ValuesIn(kViscosityRange),
                         [](const auto& info) { return std::string(info.param.name); });

// DVPT is DVDT at the density of DPT, KVPT that over the density, and the
// wrapper gives the method's answer.
TEST(O2Viscosity, FromPressureAndTemperature) {
    for (const auto& s : {std::pair{1.0, 20.0}, std::pair{30.0, -100.0}, std::pair{300.0, 0.0}}) {
        Call d, dv, kv, w;
        const double D = O2_FE->DPT(s.first, s.second, d.msg, 255, d.code);
        ASSERT_EQ(d.code, 0) << d.Msg();
        const double eta = O2_FE->DVPT(s.first, s.second, dv.msg, 255, dv.code);
        EXPECT_EQ(dv.code, 0) << dv.Msg();
        EXPECT_EQ(eta, O2_FE->DVDT(D, s.second));
        EXPECT_EQ(O2_FE->KVPT(s.first, s.second, kv.msg, 255, kv.code), eta / D);
        EXPECT_EQ(kv.code, 0) << kv.Msg();
        EXPECT_EQ(KX_O2_FE_DVPT(s.first, s.second, w.msg, 255, &w.code), eta);
        EXPECT_EQ(w.code, 0);
    }
}

// Oxygen whose equation of state cannot be evaluated at any non-zero
// density: the density step of the viscosity fails.
struct TNoDensity : TO2_FE {
    void PhirValues(double Delta, double Tau, unsigned Need, kx::TPhirValues& r) const override {
        if (Delta > 0) kx::RaiseMathError();
        TO2_FE::PhirValues(Delta, Tau, Need, r);
    }
};

// A failed density keeps the code and text of DPT behind the method's
// own origin.
TEST(O2Viscosity, FailedDensityTakesTheMethodsOrigin) {
    const TNoDensity fluid;
    for (auto [f, origin] : {std::pair{&TO2_FE::DVPT, "KX_O2_FE_DVPT"}, std::pair{&TO2_FE::KVPT, "KX_O2_FE_KVPT"}}) {
        Call k;
        EXPECT_EQ((fluid.*f)(1, 0, k.msg, 255, k.code), 0);
        EXPECT_EQ(k.code, 1);
        EXPECT_EQ(k.Msg(), std::string(origin) + "; Unknown error.");
    }
}

}  // namespace
