// Hydrogen in its three forms: the check values of the equations of state,
// the ancillaries and properties through the base methods. Tolerances come
// from the printed digits.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "helmholtz/fluids/H2/KX_H2_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

// Half a unit in the n-th significant digit of v: for tables printed to n
// digits with trailing zeros left off ("-1.5" stands for -1.500000).
double SignificantTol(double v, int n) { return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - (n - 1)); }

using F = THelmholzFluid;

THelmholzFluid* Normal() { return H2_FE; }
THelmholzFluid* Para() { return H2p_FE; }
THelmholzFluid* Ortho() { return H2o_FE; }

// Leachman et al. (2009), reference values of the two Helmholtz parts,
// printed to 7 significant digits (trailing zeros left off).
struct PhiRow {
    const char* name;
    TFluidGetter fluid;
    double delta, tau;
    double values[9];  // φ°, φ°_τ, φ°_ττ, φʳ, φʳ_δ, φʳ_δδ, φʳ_τ, φʳ_ττ, φʳ_δτ
};
const PhiRow kPhiRows[] = {
    {"normal_1_1", Normal, 1, 1,
     {0.430091, 3.38808, -1.500046, -0.8907006, -0.6966396, 0.3933124, -1.510405, -0.5254012, -1.172071}},
    {"normal_2p5_1p5", Normal, 2.5, 1.5,
     {2.898618, 2.888077, -0.6666667, -2.846737, 0.1300108, 2.242574, -2.974791, 0.04183062, -0.4666527}},
    {"para_1_1", Para, 1, 1,
     {0.435931, 3.384538, -1.50026, -0.8957111, -0.6978326, 0.3956722, -1.510626, -0.5731193, -1.161184}},
    {"para_2p5_1p5", Para, 2.5, 1.5,
     {2.902681, 2.884521, -0.6666668, -2.84843, 0.1393708, 2.25626, -2.974944, 0.04621716, -0.460571}},
    {"ortho_1_1", Ortho, 1, 1,
     {0.4169627, 3.384507, -1.5, -0.8823677, -0.6929532, 0.3859157, -1.502171, -0.5052659, -1.16127}},
    {"ortho_2p5_1p5", Ortho, 2.5, 1.5,
     {2.883704, 2.884507, -0.6666667, -2.836921, 0.1076273, 2.190978, -2.964301, 0.04184353, -0.4741615}},
};

// The rows as checks of the shared suite, one per value.
std::vector<TPhiCheck> PhiChecks() {
    static const struct {
        const char* name;
        double (F::*slot)(double, double) const;
    } slots[] = {{"phio", &F::Phio}, {"phiot", &F::Phiot}, {"phiott", &F::Phiott}, {"phir", &F::Phir},
                 {"phird", &F::Phird}, {"phirdd", &F::Phirdd}, {"phirt", &F::Phirt}, {"phirtt", &F::Phirtt},
                 {"phirdt", &F::Phirdt}};
    static std::deque<std::string> names;  // the checks point into it
    std::vector<TPhiCheck> checks;
    for (const PhiRow& r : kPhiRows) {
        for (int i = 0; i < 9; ++i) {
            names.push_back(std::string(r.name) + "_" + slots[i].name);
            checks.push_back({names.back().c_str(), r.fluid, slots[i].slot, r.delta, r.tau, r.values[i],
                              SignificantTol(r.values[i], 7)});
        }
        names.push_back(std::string(r.name) + "_phiod");
        checks.push_back({names.back().c_str(), r.fluid, &F::Phiod, r.delta, r.tau, 1 / r.delta, 0});
        names.push_back(std::string(r.name) + "_phiodt");
        checks.push_back({names.back().c_str(), r.fluid, &F::Phiodt, r.delta, r.tau, 0, 0});
    }
    return checks;
}
INSTANTIATE_TEST_SUITE_P(Hydrogen, FluidPhi, ::testing::ValuesIn(PhiChecks()), TCheckName());

constexpr double K = 273.15;

// The ancillaries at −250 °C and 1 bar, the vapour pressure at the triple
// point, the estimates at their branch temperature T_b (θ form) and just
// above (quadratic), and the quadratics at the critical temperature.
const TEstimateCheck kEstimates[] = {
    {"normal_Pse", Normal, &F::Pse, -250, 2.118881, 5e-7},
    {"normal_tse", Normal, &F::tse, 1, -252.8396, 5e-5},
    {"normal_dsle", Normal, &F::dsle, -250, 67.66875, 5e-6},
    {"normal_dsve", Normal, &F::dsve, -250, 2.585536, 5e-7},
    {"para_Pse", Para, &F::Pse, -250, 2.175048, 5e-7},
    {"para_tse", Para, &F::tse, 1, -252.9422, 5e-5},
    {"para_dsle", Para, &F::dsle, -250, 67.49422, 5e-6},
    {"para_dsve", Para, &F::dsve, -250, 2.660174, 5e-7},
    {"ortho_Pse", Ortho, &F::Pse, -250, 2.113688, 5e-7},
    {"ortho_tse", Ortho, &F::tse, 1, -252.8321, 5e-5},
    {"ortho_dsle", Ortho, &F::dsle, -250, 67.67068, 5e-6},
    {"ortho_dsve", Ortho, &F::dsve, -250, 2.582229, 5e-7},
    {"normal_Pse_Tt", Normal, &F::Pse, -259.193, 0.07359, 5e-6},
    {"para_Pse_Tt", Para, &F::Pse, -259.347, 0.07040, 5e-6},
    {"ortho_Pse_Tt", Ortho, &F::Pse, -259.142, 0.07560, 5e-6},
    {"para_dsle_at_Tb", Para, &F::dsle, 30 - K, 53.67, 5e-3},
    {"para_dsle_above_Tb", Para, &F::dsle, 30 + 1e-9 - K, 53.96, 5e-3},
    {"para_dsve_at_Tb", Para, &F::dsve, 30 - K, 11.38, 5e-3},
    {"para_dsve_above_Tb", Para, &F::dsve, 30 + 1e-9 - K, 10.89, 5e-3},
    {"normal_dsve_at_Tb", Normal, &F::dsve, 31 - K, 14.00, 5e-3},
    {"normal_dsve_above_Tb", Normal, &F::dsve, 31 + 1e-9 - K, 12.83, 5e-3},
    {"normal_dsle_Tc", Normal, &F::dsle, -240.005, 36.42, 5e-3},
    {"normal_dsve_Tc", Normal, &F::dsve, -240.005, 26.11, 5e-3},
};
INSTANTIATE_TEST_SUITE_P(Hydrogen, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(Hydrogen, FluidOnePass, ::testing::Values(&Normal, &Para, &Ortho));

// Above the critical temperature the vapour-pressure estimate has no value.
TEST(HydrogenAncillary, PseFaultsAboveTheCriticalTemperature) {
    for (TFluidGetter f : {Normal, Para, Ortho}) EXPECT_THROW(f()->Pse(f()->Tc_ + 1), kx::EMathError) << f()->Code.str();
}

// At δ = τ = 1 the equation gives the critical enthalpy it stores, and a
// pressure near (ortho: not at) its critical pressure.
TEST(HydrogenCriticalPoint, EnthalpyAndPressure) {
    const struct {
        TFluidGetter fluid;
        double h, p;  // kJ/kg, bar (printed to 0.001)
    } rows[] = {{Normal, 298.16, 12.965}, {Para, 295.63, 12.858}, {Ortho, 299.97, 13.099}};
    for (const auto& r : rows) {
        const THelmholzFluid& F = *r.fluid();
        EXPECT_NEAR(F.HDT(F.Dcr_, F.Tc_), r.h, 0.01) << F.Code.str();
        EXPECT_EQ(F.Hc_, r.h) << F.Code.str();
        EXPECT_NEAR(F.PDT(F.Dcr_, F.Tc_), r.p, 5e-4) << F.Code.str();
    }
}

using PTMethod = double (THelmholzFluid::*)(double, double, unsigned char*, std::int32_t, std::int32_t&) const;

constexpr PTMethod kPT[] = {&THelmholzFluid::DPT,  &THelmholzFluid::ZPT,  &THelmholzFluid::HPT, &THelmholzFluid::SPT,
                            &THelmholzFluid::CpPT, &THelmholzFluid::CvPT, &THelmholzFluid::WPT};
constexpr const char* kPTNames[] = {"DPT", "ZPT", "HPT", "SPT", "CpPT", "CvPT", "WPT"};

struct PTCase {
    const char* name;
    TFluidGetter fluid;
    double P, t;  // bar, °C
    double values[7];  // in the order of kPT
};

// A gas above the critical temperature below the critical pressure (the
// saturation step faults on Pse and the cubic start is taken) and a
// compressed liquid (saturated-liquid start).
const PTCase kPTCases[] = {
    {"normal_gas", Normal, 1, 26.85, {0.0807709, 1.00058, 3958.28, 53.5188, 14.3128, 10.1864, 1319.33}},
    {"para_gas", Para, 1, 26.85, {0.0807709, 1.00058, 4455.77, 56.8465, 14.8455, 10.7190, 1309.84}},
    {"ortho_gas", Ortho, 1, 26.85, {0.0807711, 1.00058, 3791.66, 52.4214, 14.1359, 10.0097, 1322.67}},
    {"normal_liquid", Normal, 10, -253.15, {72.4045, 0.167430, 5.11342, -0.368075, 9.20301, 5.64447, 1173.27}},
    {"para_liquid", Para, 10, -253.15, {72.2928, 0.167689, 6.04598, -0.323253, 9.18679, 5.63362, 1163.98}},
    {"ortho_liquid", Ortho, 10, -253.15, {72.4215, 0.167391, 5.02665, -0.372130, 9.17868, 5.61820, 1178.53}},
};

class HydrogenProperties : public ::testing::TestWithParam<PTCase> {};

TEST_P(HydrogenProperties, MatchCheckValues) {
    const PTCase& c = GetParam();
    for (int i = 0; i < 7; ++i) {
        unsigned char msg[256] = {};
        std::int32_t code = -1;
        const double v = (c.fluid()->*kPT[i])(c.P, c.t, msg, 255, code);
        EXPECT_EQ(code, 0) << c.name << " " << kPTNames[i] << ": " << kx::GetMsg(msg).str();
        EXPECT_NEAR(v, c.values[i], SignificantTol(c.values[i], 6)) << c.name << " " << kPTNames[i];
    }
}

INSTANTIATE_TEST_SUITE_P(ThroughTheBase, HydrogenProperties, ::testing::ValuesIn(kPTCases),
                         [](const auto& info) { return std::string(info.param.name); });


// Leachman et al. (2009), Table 14: saturated normal hydrogen (p in kPa).
// This system's Dcr_ is the published critical density of 15.508 mol/dm³
// rounded to 31.262 kg/m³; the equation in δ and τ is the published one,
// so every density and pressure it gives is the published one times
// Dcr_ / (15.508 × 2.01588) (−8.5e-6); heat capacities, speeds of sound and
// the differences of enthalpy and entropy between the phases are the
// published ones. (The table's enthalpy and entropy have another zero.)
TEST(HydrogenTable14, SaturatedNormalHydrogen) {
    struct Printed {
        double value;
        int decimals;
        double tol() const { return 0.5 * std::pow(10.0, -decimals); }
    };
    const struct {
        double T;  // K
        Printed p, rhoL, rhoV, cvL, cvV, cpL, cpV, wL, wV, dh, ds;
    } rows[] = {
        {13.957, {7.358, 3}, {77.004, 3}, {0.12985, 5}, {5.1616, 4}, {6.2433, 4}, {7.0212, 4}, {10.564, 3},
         {1269.2, 1}, {307.14, 2}, {399.83 + 53.926, 2}, {29.438 + 3.0723, 3}},
        {20, {90.717, 3}, {71.265, 3}, {1.2059, 4}, {5.6369, 4}, {6.4343, 4}, {9.5697, 4}, {11.892, 3},
         {1129.1, 1}, {354.31, 2}, {446.64 + 3.6672, 2}, {22.341 + 0.17429, 3}},
        {30, {804.32, 2}, {54.538, 3}, {10.445, 3}, {6.3535, 4}, {7.4945, 4}, {25.284, 3}, {30.425, 3},
         {713.07, 2}, {379.07, 2}, {441.19 - 140.30, 2}, {15.096 - 5.0661, 3}},
    };
    const THelmholzFluid& F = *H2_FE;
    const double scale = F.Dcr_ / (15.508 * 2.01588);
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    for (const auto& r : rows) {
        const double t = r.T - K;
        const double dl = F.DTX(t, 0, msg, 255, code), dv = F.DTX(t, 1, msg, 255, code);
        EXPECT_NEAR(F.PsatT(t, msg, 255, code) * 100 / scale, r.p.value, r.p.tol()) << r.T;
        EXPECT_EQ(code, 0) << r.T << ": " << kx::GetMsg(msg).str();
        EXPECT_NEAR(dl / scale, r.rhoL.value, r.rhoL.tol()) << r.T;
        EXPECT_NEAR(dv / scale, r.rhoV.value, r.rhoV.tol()) << r.T;
        EXPECT_NEAR(F.CvDT(dl, t), r.cvL.value, r.cvL.tol()) << r.T;
        EXPECT_NEAR(F.CvDT(dv, t), r.cvV.value, r.cvV.tol()) << r.T;
        EXPECT_NEAR(F.CpDT(dl, t), r.cpL.value, r.cpL.tol()) << r.T;
        EXPECT_NEAR(F.CpDT(dv, t), r.cpV.value, r.cpV.tol()) << r.T;
        EXPECT_NEAR(F.WDT(dl, t), r.wL.value, r.wL.tol()) << r.T;
        EXPECT_NEAR(F.WDT(dv, t), r.wV.value, r.wV.tol()) << r.T;
        // each published value of h and s carries half a unit of its own
        EXPECT_NEAR(F.HDT(dv, t) - F.HDT(dl, t), r.dh.value, 2 * r.dh.tol()) << r.T;
        EXPECT_NEAR(F.SDT(dv, t) - F.SDT(dl, t), r.ds.value, 2 * r.ds.tol()) << r.T;
    }
}

}  // namespace
