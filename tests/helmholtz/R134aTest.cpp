// R134a: the check values of its equation of state and ancillaries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"

namespace {

using Slot = double (THelmholzFluid::*)(double, double) const;

struct PhiCase {
    const char* name;
    Slot slot;
    double delta, tau, expected, relTol;
};

// Tillner-Roth and Baehr (1994) reduced Helmholtz energy; φ° printed to 7-11
// significant digits, φʳ to 12.
const PhiCase kPhiCases[] = {
    {"phio_1_1", &THelmholzFluid::Phio, 1, 1, -5.623486, 1e-9},
    {"phiot_1_1", &THelmholzFluid::Phiot, 1, 1, 15.2246815, 1e-9},
    {"phiott_1_1", &THelmholzFluid::Phiott, 1, 1, -10.817558625, 1e-10},
    {"phir_1_1", &THelmholzFluid::Phir, 1, 1, -1.02944077373, 1e-10},
    {"phirt_1_1", &THelmholzFluid::Phirt, 1, 1, -2.69397975453, 1e-10},
    {"phirtt_1_1", &THelmholzFluid::Phirtt, 1, 1, -4.43749372332, 1e-10},
    {"phird_1_1", &THelmholzFluid::Phird, 1, 1, -0.738108499375, 1e-10},
    {"phirdd_1_1", &THelmholzFluid::Phirdd, 1, 1, 0.476061470742, 1e-10},
    {"phirdt_1_1", &THelmholzFluid::Phirdt, 1, 1, -1.74820915578, 1e-10},
    {"phir_2p5_1p5", &THelmholzFluid::Phir, 2.5, 1.5, -4.44295507985, 1e-10},
    {"phird_2p5_1p5", &THelmholzFluid::Phird, 2.5, 1.5, -0.763744470671, 1e-10},
    {"phiod_2", &THelmholzFluid::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", &THelmholzFluid::Phiodt, 0.7, 1.3, 0, 0},
};

class R134aPhi : public ::testing::TestWithParam<PhiCase> {};

TEST_P(R134aPhi, MatchesPublishedValue) {
    const PhiCase& c = GetParam();
    const double v = (R134a_FE->*c.slot)(c.delta, c.tau);
    EXPECT_NEAR(v, c.expected, std::fabs(c.expected) * c.relTol) << c.name;
}

INSTANTIATE_TEST_SUITE_P(TillnerRothBaehr, R134aPhi, ::testing::ValuesIn(kPhiCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The one-pass evaluation gives every slot's value bit for bit.
TEST(R134aPhi, OnePassEqualsTheSlots) {
    for (double delta : {1e-3, 0.4, 1.0, 2.5}) {
        for (double tau : {0.8, 1.0, 1.5}) {
            kx::TPhirValues r;
            R134a_FE->PhirValues(delta, tau, kx::kPhirAll, r);
            EXPECT_EQ(r.phi, R134a_FE->Phir(delta, tau));
            EXPECT_EQ(r.t, R134a_FE->Phirt(delta, tau));
            EXPECT_EQ(r.tt, R134a_FE->Phirtt(delta, tau));
            EXPECT_EQ(r.d, R134a_FE->Phird(delta, tau));
            EXPECT_EQ(r.dd, R134a_FE->Phirdd(delta, tau));
            EXPECT_EQ(r.dt, R134a_FE->Phirdt(delta, tau));
        }
    }
}

using Estimate = double (THelmholzFluid::*)(double) const;

struct AncillaryCase {
    const char* name;
    Estimate f;
    double arg, expected, absTol;
};

// The ancillary correlations, to the printed digits.
const AncillaryCase kAncillaries[] = {
    {"Pse_0", &THelmholzFluid::Pse, 0, 2.92780139, 5e-9},
    {"Pse_25", &THelmholzFluid::Pse, 25, 6.654399715, 5e-10},
    {"Pse_100_line", &THelmholzFluid::Pse, 100, 39.7241, 1e-12},
    {"Pse_just_below_100", &THelmholzFluid::Pse, 99.999999, 39.7228, 5e-5},
    {"Pse_Tc", &THelmholzFluid::Pse, 101.03, 40.5659, 1e-12},
    {"dsle_0", &THelmholzFluid::dsle, 0, 1294.885254, 5e-7},
    {"dsle_just_below_100", &THelmholzFluid::dsle, 99.999999, 651.82, 5e-3},
    {"dsle_100_line", &THelmholzFluid::dsle, 100, 651.51, 1e-12},
    {"dsle_Tc", &THelmholzFluid::dsle, 101.03, 517.44, 1e-9},
    {"dsve_0", &THelmholzFluid::dsve, 0, 14.42268892, 5e-9},
    {"dsve_just_below_100", &THelmholzFluid::dsve, 99.999999, 372.29, 5e-3},
    {"dsve_100_line", &THelmholzFluid::dsve, 100, 372.85, 1e-12},
    {"dsve_Tc", &THelmholzFluid::dsve, 101.03, 517.44, 1e-9},
    {"tse_1", &THelmholzFluid::tse, 1, -26.1894823, 5e-8},
    {"tse_10", &THelmholzFluid::tse, 10, 39.0236353, 5e-8},
};

class R134aAncillary : public ::testing::TestWithParam<AncillaryCase> {};

TEST_P(R134aAncillary, MatchesCheckValue) {
    const AncillaryCase& c = GetParam();
    EXPECT_NEAR((R134a_FE->*c.f)(c.arg), c.expected, c.absTol) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Estimates, R134aAncillary, ::testing::ValuesIn(kAncillaries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
