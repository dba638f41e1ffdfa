// Propane: the check values of Lemmon, McLinden and Wagner (2009), its
// saturation table at two temperatures and the reference state, and the
// saturation functions as inverses of each other from end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/SysString.h"
#include "helmholtz/fluids/R290/KX_R290_FE_Lib_Root.h"

namespace {

// Table 5 of the paper: T in K, ρ in mol/dm³; p in MPa, cv and cp in
// J/(mol K), w in m/s, each to its printed digits.
struct StateCase {
    const char* name;
    double T, rho;
    double p, pTol, cv, cvTol, cp, cpTol, w, wTol;
};
const StateCase kStates[] = {
    {"liquid_200K", 200, 14, 2.3795138, 5e-8, 61.078424, 5e-7, 93.475362, 5e-7, 1381.9552, 5e-5},
    {"liquid_300K", 300, 12, 19.053797, 5e-7, 73.972542, 5e-7, 108.61529, 5e-6, 958.40520, 5e-6},
    {"vapour_300K", 300, 0.4, 0.84694991, 5e-9, 69.021875, 5e-7, 85.753997, 5e-7, 221.88959, 5e-6},
    {"supercritical_400K", 400, 5, 6.6462840, 5e-8, 97.017439, 5e-7, 271.07044, 5e-6, 194.65847, 5e-6},
    {"near_critical", 369.9, 5, 4.2519399, 5e-8, 117.71621, 5e-6, 753625.00, 5e-3, 130.89800, 5e-6},
};

class R290State : public ::testing::TestWithParam<StateCase> {};

TEST_P(R290State, PublishedValues) {
    const StateCase& c = GetParam();
    const double M = R290_FE->MM_, D = c.rho * M, t = c.T - 273.15;
    EXPECT_NEAR(R290_FE->PDT(D, t) / 10, c.p, c.pTol);
    EXPECT_NEAR(R290_FE->CvDT(D, t) * M, c.cv, c.cvTol);
    EXPECT_NEAR(R290_FE->CpDT(D, t) * M, c.cp, c.cpTol);
    EXPECT_NEAR(R290_FE->WDT(D, t), c.w, c.wTol);
}

INSTANTIATE_TEST_SUITE_P(Lemmon2009, R290State, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// Saturation table of the paper (t in °C; p in MPa, densities kg/m³,
// h kJ/kg, s kJ/(kg K)) and the reference state at 0 °C. The tolerances are
// half a unit of the last printed digit, with a little room where our value
// ends in 5 at the next digit.
struct SatCase {
    const char* name;
    double t, p, pTol, Dl, Dv, hl, hv, sl, sv;
    double DlTol, DvTol, hlTol, hvTol, slTol, svTol;
};
const SatCase kSat[] = {
    {"minus_50C", -50, 0.070569, 5e-7, 589.90, 1.7270, 82.753, 516.48, 0.5298, 2.473,  //
     5e-3, 5e-5, 6e-4, 5e-3, 6e-5, 5e-4},
    {"plus_50C", 50, 1.7133, 5e-5, 448.87, 38.630, 336.80, 621.66, 1.450, 2.332,  //
     5e-3, 5e-4, 5e-3, 5e-3, 5e-4, 5e-4},
};

struct R290Call : ::testing::Test {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    double Ok(double v) {
        EXPECT_EQ(code, 0) << kx::GetMsg(msg).str();
        return v;
    }
};

class R290Saturation : public ::testing::TestWithParam<SatCase> {
protected:
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    double Ok(double v) {
        EXPECT_EQ(code, 0) << kx::GetMsg(msg).str();
        return v;
    }
};

TEST_P(R290Saturation, PublishedTable) {
    const SatCase& c = GetParam();
    const THelmholzFluid& f = *R290_FE;
    EXPECT_NEAR(Ok(f.PsatT(c.t, msg, 255, code)) / 10, c.p, c.pTol);
    EXPECT_NEAR(Ok(f.DTX(c.t, 0, msg, 255, code)), c.Dl, c.DlTol);
    EXPECT_NEAR(Ok(f.DTX(c.t, 1, msg, 255, code)), c.Dv, c.DvTol);
    EXPECT_NEAR(Ok(f.HTX(c.t, 0, msg, 255, code)), c.hl, c.hlTol);
    EXPECT_NEAR(Ok(f.HTX(c.t, 1, msg, 255, code)), c.hv, c.hvTol);
    EXPECT_NEAR(Ok(f.STX(c.t, 0, msg, 255, code)), c.sl, c.slTol);
    EXPECT_NEAR(Ok(f.STX(c.t, 1, msg, 255, code)), c.sv, c.svTol);
}

INSTANTIATE_TEST_SUITE_P(Lemmon2009, R290Saturation, ::testing::ValuesIn(kSat),
                         [](const auto& info) { return std::string(info.param.name); });

// The published a1 and a2 carry seven digits: the reference values come out
// to about 2e-5 kJ/kg and 1e-7 kJ/(kg K).
TEST_F(R290Call, ReferenceStateOfTheSaturatedLiquidAt0C) {
    EXPECT_NEAR(Ok(R290_FE->HTX(0, 0, msg, 255, code)), 200, 2e-5);
    EXPECT_NEAR(Ok(R290_FE->STX(0, 0, msg, 255, code)), 1, 1e-7);
}

TEST_F(R290Call, CriticalEnthalpyIsTheEquationsValue) {
    EXPECT_NEAR(R290_FE->HDT(R290_FE->Dcr_, R290_FE->Tc_), R290_FE->Hc_, 5e-3);
}

// PsatT and TsatP invert each other over the whole saturation range,
// including the band above the last Maxwell temperature where the
// ancillary equations stand, and at both ends.
TEST_F(R290Call, SaturationFunctionsAreInversesFromEndToEnd) {
    int failures = 0;
    for (double t = R290_FE->Tt_; t <= R290_FE->Tc_; t += t < 96 ? 0.731 : 0.0031) {
        code = -1;
        const double P = R290_FE->PsatT(t, msg, 255, code);
        if (code != 0) {
            ++failures;
            continue;
        }
        const double t2 = R290_FE->TsatP(P, msg, 255, code);
        if (code != 0 || std::fabs(t2 - t) > 1e-6) ++failures;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_NEAR(Ok(R290_FE->TsatP(Ok(R290_FE->PsatT(R290_FE->Tt_, msg, 255, code)), msg, 255, code)),
                R290_FE->Tt_, 1e-6);
    EXPECT_NEAR(Ok(R290_FE->TsatP(R290_FE->Pc_, msg, 255, code)), R290_FE->Tc_, 1e-6);
}

}  // namespace
