// The flow-measurement stand-in through its exports: the materials it
// knows, the liquid hydrocarbon density at pressure by API MPMS 11.1-2004,
// and hostile inputs, which never answer with an empty message.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "platform/outside/KX_FLOW_400/KX_FLOW_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A length-prefixed text.
struct TText {
    unsigned char b[256];
    TText(const char* s) {  // NOLINT: a text literal reads as a text
        b[0] = static_cast<unsigned char>(std::strlen(s));
        std::memcpy(b + 1, s, b[0]);
    }
};

// One call: its value and message (the code goes by value and says nothing).
struct TFlow {
    double value;
    std::string msg;
};

template <class F>
TFlow Flow(F&& f) {
    unsigned char m[256];
    m[0] = 77;  // a stale message the export must replace
    const double v = f(m);
    return {v, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}
#define KX_FLOW(Expr) Flow([&](unsigned char* m) { return Expr; })

// A call that must fail with this message and 0.
struct TRefusal {
    TFlow got;
    const char* msg;
};

void ExpectRefused(std::initializer_list<TRefusal> rows) {
    for (const TRefusal& r : rows) {
        EXPECT_EQ(r.got.msg, r.msg);
        EXPECT_EQ(r.got.value, 0) << r.msg;
    }
}

const TText kDevice("OP_CORNER"), kNumber("1.2E-5"), kCarbon("Carbon steel");
const double kT60 = (60 - 32) / 1.8;  // 60 °F in °C

// ---- materials ---------------------------------------------------------------------

// AGA Report No. 3 Part 1 gives 6.20e-6 (carbon steel), 9.25e-6 (304 and
// 316 stainless steel) and 7.95e-6 (Monel) in/(in °F).
TEST(Materials, NamesGiveTheirCoefficientAtEveryTemperature) {
    const struct {
        const char* name;
        double alpha;
    } rows[] = {{"Carbon steel", 11.16e-6}, {" carbon STEEL ", 11.16e-6}, {"SS316", 16.65e-6},
                {"Stainless steel", 16.65e-6}, {"304", 16.65e-6},          {"Monel 400", 14.31e-6}};
    for (const auto& r : rows)
        for (double T : {-200.0, 20.0, 800.0}) {
            std::int32_t code = -1;
            const TFlow a = KX_FLOW(KX_FLOW_ALPHA_(T, TText(r.name).b, m, 255, &code));
            EXPECT_EQ(a.msg, "") << r.name;
            EXPECT_EQ(code, 0) << r.name;
            EXPECT_NEAR(a.value, r.alpha, 1e-15) << r.name << " at " << T;
        }
    // A number stays the coefficient itself.
    EXPECT_EQ(KX_FLOW(KX_FLOW_ALPHA_(20, kNumber.b, m, 255, nullptr)).value, 1.2e-5);
    // The diameter of a carbon-steel pipe 100 K above 20 °C, and back.
    const double D = KX_FLOW(KX_FLOW_D20_TO_D_(0.1, 120, kCarbon.b, m, 255, 0)).value;
    EXPECT_NEAR(D, 0.1 * (1 + 11.16e-6 * 100), 1e-15);
    EXPECT_NEAR(KX_FLOW(KX_FLOW_D_TO_D20_(D, 120, kCarbon.b, m, 255, 0)).value, 0.1, 1e-15);
    // Beta of a stainless plate in a carbon-steel pipe at 220 °C.
    const double beta = KX_FLOW(KX_FLOW_BETA_(kDevice.b, 220, 0.1, 0.05, kCarbon.b, TText("SS316").b, m, 255, 0)).value;
    EXPECT_NEAR(beta, 0.5 * (1 + 16.65e-6 * 200) / (1 + 11.16e-6 * 200), 1e-15);
}

TEST(Materials, RefusedWithTheirReason) {
    std::int32_t code = -1;
    ExpectRefused({
        {KX_FLOW(KX_FLOW_ALPHA_(20, TText("Unobtainium").b, m, 255, &code)),
         "KX_FLOW_ALPHA; Material Unobtainium is not known; give the mean coefficient of expansion in 1/K."},
        {KX_FLOW(KX_FLOW_ALPHA_(801, kCarbon.b, m, 255, &code)),
         "KX_FLOW_ALPHA; Temperature higher than maximum value of 800.000 \xB0" "C."},
        {KX_FLOW(KX_FLOW_D_TO_D20_(0.1, -201, kCarbon.b, m, 255, 0)),
         "KX_FLOW_D_TO_D20; Temperature lower than minimum value of -200.000 \xB0" "C."},
        {KX_FLOW(KX_FLOW_D_TO_D20_(-0.1, 20, kCarbon.b, m, 255, 0)),
         "KX_FLOW_D_TO_D20; Diameter lower than or equal to minimum value of 0.000 m."},
        {KX_FLOW(KX_FLOW_D20_TO_D_(0.1, -180, TText("0.01").b, m, 255, 0)),
         "KX_FLOW_D20_TO_D; The coefficient of expansion gives no positive diameter at this temperature."},
    });
}

// ---- liquid hydrocarbon density at pressure -------------------------------------------

// At 60 °F and 0 psig the density is the base density itself, whatever the group.
TEST(LiquidHydrocarbon, BaseConditionsGiveTheBaseDensity) {
    for (const char* g : {"A", "B", "d", "5.0E-4"})
        for (double rho : {820.0, 850.0, 950.0}) {
            const TFlow r = KX_FLOW(KX_FLOW_LH_API_DPT_(0, kT60, 0, rho, 0, kT60, 0, TText(g).b, m, 255, 0));
            EXPECT_EQ(r.msg, "") << g << " " << rho;
            EXPECT_NEAR(r.value, rho, 1e-6 * rho) << g << " " << rho;
        }
}

// The equations of API MPMS 11.1-2004 (11.1.6.1 and 11.1.6.2: alpha60 on the
// shifted base density, CTL, the scaled compressibility Fp of 11.2.1 and
// CPL), evaluated independently of the library without the standard's
// rounding: base density rho60, CTL, Fp (1e-5/psi), CPL and the density.
// The standard's own worked examples were not at hand; these rows hold the
// equations, the comparison with the 1980 tables below holds the method.
TEST(LiquidHydrocarbon, EquationsOfTheStandard) {
    struct TRow {
        double P, T, Pv, Do, Po, To, Pvo;
        const char* group;
        double rho;
    };
    const TRow rows[] = {
        // crude oil, 850 kg/m3 at 60 °F to 40 °C: CTL 0.9790981281, at 50 bar(g)
        // (725.2 psig) Fp 0.5786734002, CPL 1.004214159
        {0, 40, 0, 850, 0, kT60, 0, "A", 832.2334089},
        {50, 40, 0, 850, 0, kT60, 0, "A", 835.7405726},
        // refined product observed at 15 °C, 1.01325 bar(g): rho60 849.5453437,
        // to 25 °C and 10 bar(g): CTL 0.9921282176, Fp 0.5293280787, CPL 1.000768315
        {10, 25, 0, 850, 1.01325, 15, 0, "B", 843.5054883},
        // gasoline (750 kg/m3) at -20 °C: CTL 1.042114813; a light product at
        // 200 °F and 1000 psig: CTL 0.9263986597, Fp 0.9996784567, CPL 1.010097729
        {20, -20, 0, 750, 0, kT60, 0, "B", 782.8318409},
        {68.94757, 93.333333333333333, 0, 800, 0, kT60, 0, "B", 748.6025461},
        // lubricating oil; alpha60 given (special application)
        {50, 40, 0, 900, 0, kT60, 0, "D", 887.7648705},
        {50, 40, 0, 850, 0, kT60, 0, "5e-4", 834.6799496},
    };
    for (const TRow& r : rows) {
        const TFlow got =
            KX_FLOW(KX_FLOW_LH_API_DPT_(r.P, r.T, r.Pv, r.Do, r.Po, r.To, r.Pvo, TText(r.group).b, m, 255, 0));
        EXPECT_EQ(got.msg, "") << r.group << " " << r.Do;
        EXPECT_NEAR(got.value, r.rho, 1e-6) << r.group << " " << r.Do << " at " << r.T << " C, " << r.P << " bar(g)";
    }
}

// Without pressure the 2004 method and the 1980 tables (ASTM D1250-80 Tables
// 53/54, as KX_FLOW_LH_DIN_DT takes them) agree to a few parts in 1e5.
TEST(LiquidHydrocarbon, AgreesWithThe1980TablesWithoutPressure) {
    for (const char* g : {"A", "B", "D"})
        for (double Do : {820.0, 870.0, 920.0})
            for (double T : {-10.0, 40.0, 90.0}) {
                const TFlow api = KX_FLOW(KX_FLOW_LH_API_DPT_(0, T, 0, Do, 0, 15, 0, TText(g).b, m, 255, 0));
                const TFlow din = KX_FLOW(KX_FLOW_LH_DIN_DT_(T, Do, 15, TText(g).b, m, 255, 0));
                ASSERT_EQ(api.msg, "");
                ASSERT_EQ(din.msg, "");
                EXPECT_NEAR(api.value / din.value, 1, 1e-4) << g << " " << Do << " at " << T;
            }
}

// The pressure raises the density by CPL; the equilibrium vapour pressure
// lowers the effective pressure, and a liquid below it is refused.
TEST(LiquidHydrocarbon, PressureAndVapourPressure) {
    const TText A("A");
    const double r0 = KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 850, 0, kT60, 0, A.b, m, 255, 0)).value;
    const double r50 = KX_FLOW(KX_FLOW_LH_API_DPT_(50, 40, 0, 850, 0, kT60, 0, A.b, m, 255, 0)).value;
    const double rPv = KX_FLOW(KX_FLOW_LH_API_DPT_(50, 40, 10, 850, 0, kT60, 0, A.b, m, 255, 0)).value;
    const double r40 = KX_FLOW(KX_FLOW_LH_API_DPT_(40, 40, 0, 850, 0, kT60, 0, A.b, m, 255, 0)).value;
    EXPECT_GT(r50, r0);
    EXPECT_NEAR(rPv, r40, 1e-9);
    // A vapour pressure below atmospheric counts as 0.
    EXPECT_EQ(KX_FLOW(KX_FLOW_LH_API_DPT_(50, 40, -0.5, 850, 0, kT60, 0, A.b, m, 255, 0)).value, r50);
    // Observed under pressure: the same liquid comes back to its base density.
    const double rho = KX_FLOW(KX_FLOW_LH_API_DPT_(0, kT60, 0, r50, 50, 40, 0, A.b, m, 255, 0)).value;
    EXPECT_NEAR(rho, 850, 1e-8);
}

TEST(LiquidHydrocarbon, RefusedWithTheirReason) {
    const TText A("A"), B("B");
    ExpectRefused({
        {KX_FLOW(KX_FLOW_LH_API_DPT_(1, 40, 2, 850, 0, 15, 0, A.b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Pressure lower than minimum value of 2.000 bar(g)."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(104, 40, 0, 850, 0, 15, 0, A.b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Pressure higher than maximum value of 103.421 bar(g)."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 151, 0, 850, 0, 15, 0, A.b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Temperature higher than maximum value of 150.000 \xB0" "C."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 850, 0, -51, 0, A.b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Temperature lower than minimum value of -50.000 \xB0" "C."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 1300, 0, 15, 0, A.b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Density higher than maximum value of 1201.800 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 600, 0, 15, 0, B.b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Density at 60 \xB0" "F lower than minimum value of 610.600 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 790, 0, 15, 0, TText("D").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Density at 60 \xB0" "F lower than minimum value of 800.900 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 850, 0, 15, 0, TText("1e-4").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Alpha60 lower than minimum value of 0.000 1/\xB0" "F."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 850, 0, 15, 0, TText("C").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Unknown hydrocarbon group C; A, B, D or alpha60 in 1/\xB0" "F."},
    });
}

// ---- hostile input ------------------------------------------------------------------

// The reported answers of success to infinite input, now refused.
TEST(Hostile, NonFiniteInputIsRefused) {
    std::int32_t code = -1;
    ExpectRefused({
        {KX_FLOW(KX_FLOW_D_TO_D20_(0.1, kInf, kNumber.b, m, 255, 0)),
         "KX_FLOW_D_TO_D20; Temperature is not a finite number."},
        {KX_FLOW(KX_FLOW_BETA_(kDevice.b, 20, kInf, 0.05, kNumber.b, kNumber.b, m, 255, 0)),
         "KX_FLOW_BETA; Pipe Diameter is not a finite number."},
        {KX_FLOW(KX_FLOW_BETA_(kDevice.b, 20, 0.1, kInf, kNumber.b, kNumber.b, m, 255, 0)),
         "KX_FLOW_BETA; Device Diameter is not a finite number."},
        {KX_FLOW(KX_FLOW_EPS_(kDevice.b, 10, 100, kInf, 0.5, m, 255, 0)),
         "KX_FLOW_EPS; Isentropic Exponent is not a finite number."},
        {KX_FLOW(KX_FLOW_ALPHA_(std::nan(""), kCarbon.b, m, 255, &code)),
         "KX_FLOW_ALPHA; Temperature is not a finite number."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, -kInf, 0, 15, 0, TText("A").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Density is not a finite number."},
    });
}

// Every numeric export with one argument at a time replaced by a hostile
// value (NaN, infinities, huge, denormal, zero, the limits one ulp away):
// an empty message comes only with a finite value from finite inputs.
struct TExportCase {
    const char* name;
    std::vector<double> base;
    std::function<double(const double*, unsigned char*)> call;
};

TEST(Hostile, SweepOfEveryNumericExport) {
    const TText A("A"), B("B");
    kx::TD1Table table;
    kx::TD1Table* ref = &table;
    table.AddxyDataPair(1e4, 0.6);
    table.AddxyDataPair(1e7, 0.62);
    const TExportCase cases[] = {
        {"ALPHA", {20}, [&](const double* a, unsigned char* m) { return KX_FLOW_ALPHA_(a[0], kCarbon.b, m, 255, nullptr); }},
        {"D_TO_D20", {0.1, 120}, [&](const double* a, unsigned char* m) { return KX_FLOW_D_TO_D20_(a[0], a[1], kNumber.b, m, 255, 0); }},
        {"D20_TO_D", {0.1, 120}, [&](const double* a, unsigned char* m) { return KX_FLOW_D20_TO_D_(a[0], a[1], kCarbon.b, m, 255, 0); }},
        {"BETA", {20, 0.1, 0.05}, [&](const double* a, unsigned char* m) { return KX_FLOW_BETA_(kDevice.b, a[0], a[1], a[2], kNumber.b, kCarbon.b, m, 255, 0); }},
        {"EPS", {10, 100, 1.3, 0.5}, [&](const double* a, unsigned char* m) { return KX_FLOW_EPS_(kDevice.b, a[0], a[1], a[2], a[3], m, 255, 0); }},
        {"Re", {1, 1.8e-5, 0.1, 0.05}, [&](const double* a, unsigned char* m) { return KX_FLOW_Re_(kDevice.b, a[0], a[1], a[2], a[3], m, 255, 0); }},
        {"Re_D", {0.12, 1.85e-5, 0.07}, [&](const double* a, unsigned char* m) { return KX_FLOW_Re_D_(a[0], a[1], a[2], m, 255, 0); }},
        {"C_MEAS", {1, 0.5, 0.99, 0.05, 8, 100}, [&](const double* a, unsigned char* m) { return KX_FLOW_C_MEAS_(kDevice.b, a[0], a[1], a[2], a[3], a[4], a[5], m, 255, 0); }},
        {"C_CAL", {2e5}, [&](const double* a, unsigned char* m) { return KX_FLOW_C_CAL_(a[0], &ref, m, 255, 0); }},
        {"C", {0.5, 1e5, 0.1}, [&](const double* a, unsigned char* m) { return KX_FLOW_C_(kDevice.b, a[0], a[1], a[2], m, 255, 0); }},
        {"M", {10, 20, 100, 8, 1.8e-5, 1.4, 0.1, 0.05}, [&](const double* a, unsigned char* m) { return KX_FLOW_M_(kDevice.b, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], kNumber.b, kCarbon.b, m, 255, 0); }},
        {"M_CAL", {10, 20, 100, 8, 1.8e-5, 1.4, 0.1, 0.05}, [&](const double* a, unsigned char* m) { return KX_FLOW_M_CAL_(kDevice.b, &ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], kNumber.b, kCarbon.b, m, 255, 0); }},
        {"PLOSS", {0.6, 0.5, 100}, [&](const double* a, unsigned char* m) { return KX_FLOW_PLOSS_(kDevice.b, a[0], a[1], a[2], m, 255, 0); }},
        {"DM", {0.5, 0.1, 1e5, 1.4, 10, 100}, [&](const double* a, unsigned char* m) { return KX_FLOW_DM_(kDevice.b, a[0], a[1], a[2], a[3], a[4], a[5], m, 255, 0); }},
        {"MVD", {0.01, 850}, [&](const double* a, unsigned char* m) { return KX_FLOW_MVD_(a[0], a[1], m, 255, 0); }},
        {"LH_DIN_DT", {25, 850, 15}, [&](const double* a, unsigned char* m) { return KX_FLOW_LH_DIN_DT_(a[0], a[1], a[2], B.b, m, 255, 0); }},
        {"LH_API_DPT", {10, 25, 0, 850, 1.01325, 15, 0}, [&](const double* a, unsigned char* m) { return KX_FLOW_LH_API_DPT_(a[0], a[1], a[2], a[3], a[4], a[5], a[6], A.b, m, 255, 0); }},
    };
    const double limits[] = {-200, 800, -50, 150, 0, 1, 20, 470.5, 1201.8, 103.42135500000001};
    const std::vector<double> hostile = HostileInputs(limits);
    for (const TExportCase& e : cases) {
        const TFlow ok = Flow([&](unsigned char* m) { return e.call(e.base.data(), m); });
        EXPECT_EQ(ok.msg, "") << e.name << " at its valid state";
        for (std::size_t i = 0; i < e.base.size(); ++i)
            for (double v : hostile) {
                std::vector<double> a = e.base;
                a[i] = v;
                const TFlow r = Flow([&](unsigned char* m) { return e.call(a.data(), m); });
                const std::string where = std::string(e.name) + " argument " + std::to_string(i + 1) + " = " +
                                          std::to_string(v) + ": " + r.msg;
                EXPECT_TRUE(std::isfinite(r.value)) << where;
                if (r.msg.empty()) {
                    EXPECT_TRUE(std::isfinite(v)) << where;
                } else {
                    EXPECT_EQ(r.value, 0) << where;
                    EXPECT_EQ(r.msg.rfind(std::string("KX_FLOW_") + e.name + ";", 0), 0u) << where;
                }
            }
    }
}

}  // namespace
