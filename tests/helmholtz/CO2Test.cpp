// Carbon dioxide: the check values of its equation of state and ancillaries,
// and the critical point, where the non-analytic terms meet their limits.
#include <cmath>
#include <string>

#include "core/SysString.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"
#include "tests/helmholtz/TransportChecks.h"

namespace {

THelmholzFluid* CO2() { return CO2_FE; }

using F = THelmholzFluid;

// Span and Wagner (1996) reduced Helmholtz energy, printed to 9-10
// significant digits.
const TPhiCheck kPhi[] = {
    {"phio_1_1", CO2, &F::Phio, 1, 1, 4.579442822, 5e-10},
    {"phiot_1_1", CO2, &F::Phiot, 1, 1, -0.9118702538, 5e-11},
    {"phiott_1_1", CO2, &F::Phiott, 1, 1, -3.499775409, 5e-10},
    {"phir_1_1", CO2, &F::Phir, 1, 1, -0.9821251112, 5e-11},
    {"phio_2_1p3", CO2, &F::Phio, 2, 1.3, 4.872490213, 5e-10},
    {"phir_2_1p3", CO2, &F::Phir, 2, 1.3, -2.763406331, 5e-10},
    {"phirt_2_1p3", CO2, &F::Phirt, 2, 1.3, -4.40610413, 5e-9},
    {"phirtt_2_1p3", CO2, &F::Phirtt, 2, 1.3, -1.58231939, 5e-9},
    {"phird_2_1p3", CO2, &F::Phird, 2, 1.3, -0.7593501732, 5e-11},
    {"phirdd_2_1p3", CO2, &F::Phirdd, 2, 1.3, -0.3513502007, 5e-11},
    {"phirdt_2_1p3", CO2, &F::Phirdt, 2, 1.3, -1.955976703, 5e-10},
    {"phio_0p5_0p8", CO2, &F::Phio, 0.5, 0.8, 3.984712528, 5e-10},
    {"phiot_0p5_0p8", CO2, &F::Phiot, 0.5, 0.8, 0.01217649679, 5e-12},
    {"phiott_0p5_0p8", CO2, &F::Phiott, 0.5, 0.8, -6.065400817, 5e-10},
    {"phir_0p5_0p8", CO2, &F::Phir, 0.5, 0.8, -0.3193137119, 5e-11},
    {"phirt_0p5_0p8", CO2, &F::Phirt, 0.5, 0.8, -1.071425057, 5e-10},
    {"phirtt_0p5_0p8", CO2, &F::Phirtt, 0.5, 0.8, -1.021914811, 5e-10},
    {"phird_0p5_0p8", CO2, &F::Phird, 0.5, 0.8, -0.5500673621, 5e-11},
    {"phirdd_0p5_0p8", CO2, &F::Phirdd, 0.5, 0.8, 0.3447056117, 5e-11},
    {"phirdt_0p5_0p8", CO2, &F::Phirdt, 0.5, 0.8, -1.956320719, 5e-10},
    {"phiod_2", CO2, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", CO2, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(CO2, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The ancillaries to their printed digits, their meeting at the critical
// point, and tse, which is no exact inverse of Pse.
const TEstimateCheck kEstimates[] = {
    {"Pse_Tt", CO2, &F::Pse, -56.558, 5.1796, 5e-5},
    {"Pse_0", CO2, &F::Pse, 0, 34.850, 5e-4},
    {"Pse_Tc", CO2, &F::Pse, 30.9782, 73.773, 1e-12},
    {"dsle_0", CO2, &F::dsle, 0, 927.41, 5e-3},
    {"dsve_0", CO2, &F::dsve, 0, 97.644, 5e-4},
    {"dsve_Tt", CO2, &F::dsve, -56.558, 13.761, 5e-4},
    {"dsle_Tc", CO2, &F::dsle, 30.9782, 467.6, 1e-12},
    {"dsve_Tc", CO2, &F::dsve, 30.9782, 467.6, 1e-12},
    {"tse_Pc", CO2, &F::tse, 73.773, 30.9782, 1e-12},
    {"tse_Pse_0", CO2, &F::tse, 34.850, -0.348, 5e-4},
    {"tse_Pt", CO2, &F::tse, 5.1795, -56.907, 5e-4},
    {"tse_above_Pc", CO2, &F::tse, 100, 45.5275, 5e-5},
    {"Tmin_low_p", CO2, &F::Tmin, 0.01, -56.558, 0},
    {"Tmin_Pmax", CO2, &F::Tmin, 8000, -56.558, 0},
};
INSTANTIATE_TEST_SUITE_P(CO2, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

// Above the critical temperature the real powers of a negative θ fault;
// the saturation step catches that.
TEST(CO2, EstimatesFaultAboveTheCriticalTemperature) {
    EXPECT_THROW(CO2_FE->Pse(31), kx::EMathError);
    EXPECT_THROW(CO2_FE->dsle(31), kx::EMathError);
    EXPECT_THROW(CO2_FE->dsve(31), kx::EMathError);
}

// The saturated liquid and vapour at 300 K both give the saturation pressure.
TEST(CO2, PressureOfTheSaturatedStatesAt300K) {
    EXPECT_NEAR(CO2_FE->PDT(679.24, 26.85), 67.131, 5e-4);
    EXPECT_NEAR(CO2_FE->PDT(268.58, 26.85), 67.131, 5e-4);
}

using Slot = double (THelmholzFluid::*)(double, double) const;

struct SlotOf {
    const char* name;
    Slot slot;
    double kx::TPhirValues::*value;
};
const SlotOf kSlots[] = {
    {"phir", &F::Phir, &kx::TPhirValues::phi}, {"phirt", &F::Phirt, &kx::TPhirValues::t},
    {"phird", &F::Phird, &kx::TPhirValues::d}, {"phirdd", &F::Phirdd, &kx::TPhirValues::dd},
    {"phirdt", &F::Phirdt, &kx::TPhirValues::dt},
};

// The one pass equals each slot, on the line δ = 1 and at the critical
// point too (the second τ-derivative apart, which has no value there).
TEST(CO2, OnePassEqualsTheSlots) {
    for (double delta : {1e-3, 0.4, 1.0, 2.5}) {
        for (double tau : {0.8, 1.0, 1.5}) {
            const bool critical = delta == 1 && tau == 1;
            kx::TPhirValues r;
            CO2_FE->PhirValues(delta, tau, kx::kPhirAll & ~(critical ? kx::kPhirTT : 0u), r);
            for (const SlotOf& s : kSlots)
                EXPECT_EQ(r.*s.value, (CO2_FE->*s.slot)(delta, tau)) << s.name << " " << delta << " " << tau;
            if (!critical) {
                EXPECT_EQ(r.tt, CO2_FE->Phirtt(delta, tau)) << delta << " " << tau;
            }
        }
    }
}

// At the critical density the second δ-derivative is finite at every τ, and
// at the critical point the first derivatives are those of φʳ itself; only
// ∂²φʳ/∂τ² (an infinite cv) faults.
TEST(CO2, CriticalDensityAndCriticalPoint) {
    const double h = 1e-6;
    for (double tau : {0.9, 1.1, 1.5}) {
        const double numeric = (CO2_FE->Phird(1 + h, tau) - CO2_FE->Phird(1 - h, tau)) / (2 * h);
        EXPECT_NEAR(CO2_FE->Phirdd(1, tau), numeric, 1e-6) << tau;
    }
    EXPECT_NEAR(CO2_FE->Phirt(1, 1), (CO2_FE->Phir(1, 1 + h) - CO2_FE->Phir(1, 1 - h)) / (2 * h), 1e-5);
    EXPECT_NEAR(CO2_FE->Phird(1, 1), (CO2_FE->Phir(1 + h, 1) - CO2_FE->Phir(1 - h, 1)) / (2 * h), 1e-5);
    EXPECT_TRUE(std::isfinite(CO2_FE->Phirdd(1, 1)));
    EXPECT_TRUE(std::isfinite(CO2_FE->Phirdt(1, 1)));
    EXPECT_THROW(CO2_FE->Phirtt(1, 1), kx::EMathError);
    // The critical state itself: pressure, enthalpy and entropy have values.
    EXPECT_NEAR(CO2_FE->PDT(467.6, 30.9782), 73.773, 5e-4);
    EXPECT_NEAR(CO2_FE->HDT(467.6, 30.9782), -174.53, 5e-3);
    EXPECT_TRUE(std::isfinite(CO2_FE->SDT(467.6, 30.9782)));
}

// The fluid iterates the saturation state up to its critical temperature;
// there the estimates meet at the critical point and stand for it.
TEST(CO2, SaturationAtTheCriticalTemperature) {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    EXPECT_EQ(CO2_FE->PsatT(30.9782, msg, 255, code), 73.773);
    EXPECT_EQ(code, 0) << kx::GetMsg(msg).str();
    EXPECT_NEAR(CO2_FE->DTX(30.9782, 0.5, msg, 255, code), 467.6, 1e-9);
    EXPECT_NEAR(CO2_FE->HTX(30.9782, 0.3, msg, 255, code), -174.53, 5e-3);
    EXPECT_EQ(code, 0) << kx::GetMsg(msg).str();
    EXPECT_NEAR(CO2_FE->TsatP(73.773, msg, 255, code), 30.9782, 1e-9);
    EXPECT_EQ(code, 0) << kx::GetMsg(msg).str();
}

// The pieces of a non-analytic term: at δ = 1 θ = 1 − τ and Δ = θ²; ψ is 1
// at the critical point; an unknown term number is refused.
TEST(CO2, NonAnalyticPieces) {
    EXPECT_DOUBLE_EQ(CO2_FE->Theta(0.9, 1, 40), 0.1);
    EXPECT_DOUBLE_EQ(CO2_FE->DDelta(0.9, 1, 41), 0.1 * 0.1);
    EXPECT_EQ(CO2_FE->DDeltad(0.9, 1, 42), 0);
    EXPECT_EQ(CO2_FE->Psi(1, 1, 40), 1);
    EXPECT_EQ(CO2_FE->DDeltabit(1, 1, 40), 0);
    EXPECT_THROW(CO2_FE->Psi(1, 1, 39), std::out_of_range);
    EXPECT_THROW(CO2_FE->Psi(1, 1, 43), std::out_of_range);
}

// Half a unit in the last of `decimals` printed decimals.
double Printed(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

// A published value with its printed decimals.
struct TPrinted {
    double value;
    int decimals;
};

// Span and Wagner (1996), Table 35: single-phase states at (T, p) through
// the density solver, kg/m³, kJ/kg, kJ/(kg K) and m/s.
struct SinglePhaseRow {
    const char* name;
    double T, p;  // K, MPa
    TPrinted rho, h, s, cv, cp, w;
    double slack = 0;  // what the rounding of the row's own temperature moves a value by
};
const SinglePhaseRow kTable35[] = {
    {"gas_240K_0p05MPa", 240, 0.05, {1.1084, 4}, {-48.014, 3}, {-0.04483, 5}, {0.59473, 5}, {0.78815, 5}, {243.88, 2}},
    {"gas_1100K_0p1MPa", 1100, 0.1, {0.48109, 5}, {883.69, 2}, {1.3827, 4}, {1.0702, 4}, {1.2593, 4}, {494.61, 2}},
    {"gas_280K_0p5MPa", 280, 0.5, {9.7568, 4}, {-20.594, 3}, {-0.36761, 5}, {0.65255, 5}, {0.87063, 5}, {257.27, 2}},
    {"liquid_230K_1MPa", 230, 1, {1128.97, 2}, {-400.19, 2}, {-2.1006, 4}, {0.95680, 5}, {1.9959, 4}, {879.82, 2}},
    {"gas_290K_5MPa", 290, 5, {148.41, 2}, {-81.892, 3}, {-0.95959, 5}, {0.94334, 5}, {2.5783, 4}, {207.56, 2}},
    {"supercritical_480K_10MPa", 480, 10, {119.65, 2}, {133.66, 2}, {-0.48595, 5}, {0.84672, 5}, {1.1732, 4}, {328.74, 2}},
    // on the melting line, its temperature printed to 1 mK (cv moves by 8e-7 over 0.5 mK)
    {"liquid_226p679K_50MPa", 226.679, 50, {1229.78, 2}, {-390.13, 2}, {-2.2377, 4}, {0.99951, 5}, {1.7735, 4},
     {1146.9, 1}, 1e-6},
    {"supercritical_1100K_100MPa", 1100, 100, {371.36, 2}, {887.14, 2}, {0.03152, 5}, {1.0931, 4}, {1.3544, 4}, {675.48, 2}},
    {"liquid_327p673K_800MPa", 327.673, 800, {1495.70, 2}, {164.96, 2}, {-2.1926, 4}, {1.1961, 4}, {1.5477, 4}, {2052.8, 1}},
};

class CO2Table35 : public ::testing::TestWithParam<SinglePhaseRow> {};

TEST_P(CO2Table35, MatchesToThePrintedDigits) {
    const SinglePhaseRow& r = GetParam();
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    const double t = r.T - 273.15, P = 10 * r.p;
    const struct {
        const char* what;
        double (THelmholzFluid::*f)(double, double, unsigned char*, std::int32_t, std::int32_t&) const;
        TPrinted expected;
    } columns[] = {{"DPT", &F::DPT, r.rho}, {"HPT", &F::HPT, r.h},   {"SPT", &F::SPT, r.s},
                   {"CvPT", &F::CvPT, r.cv}, {"CpPT", &F::CpPT, r.cp}, {"WPT", &F::WPT, r.w}};
    for (const auto& c : columns) {
        EXPECT_NEAR((CO2_FE->*c.f)(P, t, msg, 255, code), c.expected.value, Printed(c.expected.decimals) + r.slack)
            << c.what;
        EXPECT_EQ(code, 0) << c.what << ": " << kx::GetMsg(msg).str();
    }
}
INSTANTIATE_TEST_SUITE_P(SpanWagner1996, CO2Table35, ::testing::ValuesIn(kTable35),
                         [](const auto& info) { return std::string(info.param.name); });

// Span and Wagner (1996), Table 34: saturated states through the Maxwell
// solution (p in MPa).
TEST(CO2Table34, SaturatedStates) {
    const struct {
        double T;
        TPrinted p, rhoL, rhoV, hL, hV, sL, sV;
    } rows[] = {
        {260, {2.4188, 4}, {998.89, 2}, {64.417, 3}, {-337.34, 2}, {-70.862, 3}, {-1.8495, 4}, {-0.82456, 5}},
        {280, {4.1607, 4}, {883.58, 2}, {121.74, 2}, {-289.48, 2}, {-80.840, 3}, {-1.6792, 4}, {-0.93401, 5}},
        {300, {6.7131, 4}, {679.24, 2}, {268.58, 2}, {-223.40, 2}, {-119.70, 2}, {-1.4631, 4}, {-1.1175, 4}},
    };
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    for (const auto& r : rows) {
        const double t = r.T - 273.15;
        EXPECT_NEAR(CO2_FE->PsatT(t, msg, 255, code) / 10, r.p.value, Printed(r.p.decimals)) << r.T;
        EXPECT_NEAR(CO2_FE->DTX(t, 0, msg, 255, code), r.rhoL.value, Printed(r.rhoL.decimals)) << r.T;
        EXPECT_NEAR(CO2_FE->DTX(t, 1, msg, 255, code), r.rhoV.value, Printed(r.rhoV.decimals)) << r.T;
        EXPECT_NEAR(CO2_FE->HTX(t, 0, msg, 255, code), r.hL.value, Printed(r.hL.decimals)) << r.T;
        EXPECT_NEAR(CO2_FE->HTX(t, 1, msg, 255, code), r.hV.value, Printed(r.hV.decimals)) << r.T;
        EXPECT_NEAR(CO2_FE->STX(t, 0, msg, 255, code), r.sL.value, Printed(r.sL.decimals)) << r.T;
        EXPECT_NEAR(CO2_FE->STX(t, 1, msg, 255, code), r.sV.value, Printed(r.sV.decimals)) << r.T;
        EXPECT_EQ(code, 0) << r.T << ": " << kx::GetMsg(msg).str();
    }
}

// The wrappers reach the carbon dioxide object and report under their own
// name.
TEST(CO2Wrappers, ReachTheirObject) {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    EXPECT_EQ(KX_CO2_FE_Tc(msg, 255, &code), 30.9782);
    EXPECT_EQ(KX_CO2_FE_Pc(msg, 255, &code), 73.773);
    EXPECT_EQ(KX_CO2_FE_MM(msg, 255, &code), 44.0098);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_CO2_FE_HPT(10, -57, msg, 255, &code), 0);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(kx::GetMsg(msg).str(), "KX_CO2_FE_HPT; Temperature lower than minimum value of -56.558 \xB0" "C.");
}

// Viscosity: Laesecke and Muzny (2017), Table 7 (T in K, ρ in kg/m³,
// η in mPa s), and the dilute gas beyond the equation's range.
struct TransportCase {
    const char* name;
    double T, rho, value, tol;
};
const TransportCase kViscosity[] = {
    {"dilute_100K", 100, 0, 0.0053757, 5e-8},     {"gas_220K", 220, 3, 0.011104, 5e-7},
    {"liquid_225K", 225, 1150, 0.22218, 5e-6},    {"gas_300K", 300, 65, 0.015563, 5e-7},
    {"liquid_300K", 300, 1400, 0.50594, 5e-6},    {"gas_700K", 700, 100, 0.033112, 5e-7},
    {"dense_700K", 700, 1200, 0.22980, 5e-6},
};
// Thermal conductivity: Huber et al. (2016), Table 7 (λ in mW/(m K)); the
// row at 310 K is inside the critical enhancement.
const TransportCase kConductivity[] = {
    {"dilute_250K", 250, 0, 12.99, 5e-3},
    {"gas_250K", 250, 2, 13.05, 5e-3},
    {"liquid_250K", 250, 1058, 140.00, 5e-3},
    {"critical_enhancement_310K", 310, 400, 73.04, 5e-3},
};

class CO2Viscosity : public ::testing::TestWithParam<TransportCase> {};
class CO2Conductivity : public ::testing::TestWithParam<TransportCase> {};

TEST_P(CO2Viscosity, Published) {
    const TransportCase& c = GetParam();
    EXPECT_NEAR(CO2_FE->DVDT(c.rho, c.T - 273.15) * 1e3, c.value, c.tol);
}
TEST_P(CO2Conductivity, Published) {
    const TransportCase& c = GetParam();
    EXPECT_NEAR(CO2_FE->TCDT(c.rho, c.T - 273.15) * 1e3, c.value, c.tol);
}
INSTANTIATE_TEST_SUITE_P(Laesecke2017, CO2Viscosity, ::testing::ValuesIn(kViscosity),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Huber2016, CO2Conductivity, ::testing::ValuesIn(kConductivity),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CO2Transport, DiluteGasBeyondTheEquationOfState) {
    EXPECT_NEAR(CO2_FE->DV0(2000 - 273.15) * 1e3, 0.066079, 5e-7);
    EXPECT_NEAR(CO2_FE->DV0(10000 - 273.15) * 1e3, 0.17620, 5e-6);
}

// Through the wrappers: the correlations at the density of (p, t), the
// conductivity's own pressure limit, which the Prandtl number keeps.
TEST(CO2Transport, FromPressureAndTemperature) {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    const double d = KX_CO2_FE_DPT(100, 50, msg, 255, &code);
    EXPECT_EQ(KX_CO2_FE_DVPT(100, 50, msg, 255, &code), CO2_FE->DVDT(d, 50));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_CO2_FE_KVPT(100, 50, msg, 255, &code), CO2_FE->DVDT(d, 50) / d);
    EXPECT_EQ(KX_CO2_FE_TCPT(100, 50, msg, 255, &code), CO2_FE->TCDT(d, 50));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_CO2_FE_TCPT(2000.1, 50, msg, 255, &code), 0);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(kx::GetMsg(msg).str(), "KX_CO2_FE_TCPT; Pressure higher than maximum value of 2000.000 bar(a).");
    EXPECT_EQ(KX_CO2_FE_PrPT(2000.1, 50, msg, 255, &code), 0);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(kx::GetMsg(msg).str(), "KX_CO2_FE_PrPT; Pressure higher than maximum value of 2000.000 bar(a).");
}

// Gas, liquid, and a supercritical state where the critical enhancement
// carries much of the conductivity.
const TPrandtlCheck kPrandtl[] = {
    {"gas", KX_CO2_FE_PrPT, KX_CO2_FE_CpPT, KX_CO2_FE_DVPT, KX_CO2_FE_TCPT, 1, 0},
    {"liquid", KX_CO2_FE_PrPT, KX_CO2_FE_CpPT, KX_CO2_FE_DVPT, KX_CO2_FE_TCPT, 60, 0},
    {"near_critical", KX_CO2_FE_PrPT, KX_CO2_FE_CpPT, KX_CO2_FE_DVPT, KX_CO2_FE_TCPT, 75, 32},
};
INSTANTIATE_TEST_SUITE_P(CO2, FluidPrandtl, ::testing::ValuesIn(kPrandtl), TCheckName());

}  // namespace
