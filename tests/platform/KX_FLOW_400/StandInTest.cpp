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

// ---- geometry ----------------------------------------------------------------------

// A bore as wide as its pipe, or wider, or a diameter not above 0 is no
// meter: every function that takes both diameters refuses it (the Reynolds
// number and beta answered such sizes with an empty message).
TEST(Geometry, NonPhysicalDiametersRefused) {
    kx::TD1Table table;
    kx::TD1Table* ref = &table;
    table.AddxyDataPair(1e4, 0.6);
    table.AddxyDataPair(1e7, 0.62);
    ExpectRefused({
        {KX_FLOW(KX_FLOW_Re_(kDevice.b, 1, 1.8e-5, 0.1, 0.1, m, 255, 0)),
         "KX_FLOW_Re; Device Diameter higher than or equal to maximum value of 0.100 m."},
        {KX_FLOW(KX_FLOW_Re_(kDevice.b, 1, 1.8e-5, 0.1, 0.2, m, 255, 0)),
         "KX_FLOW_Re; Device Diameter higher than or equal to maximum value of 0.100 m."},
        {KX_FLOW(KX_FLOW_Re_(kDevice.b, 1, 1.8e-5, 0.1, -0.05, m, 255, 0)),
         "KX_FLOW_Re; Device Diameter lower than or equal to minimum value of 0.000 m."},
        {KX_FLOW(KX_FLOW_Re_D_(1, 1.8e-5, -0.1, m, 255, 0)),
         "KX_FLOW_Re_D; Diameter lower than or equal to minimum value of 0.000 m."},
        {KX_FLOW(KX_FLOW_BETA_(kDevice.b, 20, 0.1, 0.2, kCarbon.b, kCarbon.b, m, 255, 0)),
         "KX_FLOW_BETA; Device Diameter higher than or equal to maximum value of 0.100 m."},
        {KX_FLOW(KX_FLOW_BETA_(kDevice.b, 20, 0.1, 0, kCarbon.b, kCarbon.b, m, 255, 0)),
         "KX_FLOW_BETA; Device Diameter lower than or equal to minimum value of 0.000 m."},
        {KX_FLOW(KX_FLOW_M_(kDevice.b, 10, 20, 100, 8, 1.8e-5, 1.4, 0.1, 0.1, kNumber.b, kCarbon.b, m, 255, 0)),
         "KX_FLOW_M; Device Diameter higher than or equal to maximum value of 0.100 m."},
        {KX_FLOW(KX_FLOW_M_(kDevice.b, 10, 20, 100, 8, 1.8e-5, 1.4, -0.1, 0.05, kNumber.b, kCarbon.b, m, 255, 0)),
         "KX_FLOW_M; Pipe Diameter lower than or equal to minimum value of 0.000 m."},
        {KX_FLOW(KX_FLOW_M_CAL_(kDevice.b, &ref, 10, 20, 100, 8, 1.8e-5, 1.4, 0.1, 0.2, kNumber.b, kCarbon.b, m, 255,
                                0)),
         "KX_FLOW_M_CAL; Device Diameter higher than or equal to maximum value of 0.100 m."},
        // A plate that expands much more than its pipe: below the pipe at
        // 20 °C, wider than it at 700 °C.
        {KX_FLOW(KX_FLOW_BETA_(kDevice.b, 700, 0.1, 0.0999, kCarbon.b, TText("1e-4").b, m, 255, 0)),
         "KX_FLOW_BETA; The opening ratio is outside 0 to 1."},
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

// ---- the worked examples of API MPMS 11.1-2004 --------------------------------------

// Units of the examples: °F, psig and kPa to the library's °C and bar(g),
// with the standard's own factor for psi.
double Fahrenheit(double f) { return (f - 32) / 1.8; }
double Psig(double p) { return p * 0.06894757; }
double KPa(double p) { return p / 100; }

// One example: the state the density is observed at, the state it is wanted
// at, the group (or alpha60 in 1/°F) and the density the standard prints,
// there computed with unrounded CTL and CPL (kg/m3), within tol (kg/m3).
struct TApiExample {
    const char* name;
    double Do, To, Po;
    double T, P;
    const char* group;
    double rho;
};

void ExpectExamples(std::initializer_list<TApiExample> rows, double tol) {
    for (const TApiExample& r : rows) {
        const TFlow got = KX_FLOW(KX_FLOW_LH_API_DPT_(r.P, r.T, 0, r.Do, r.Po, r.To, 0, TText(r.group).b, m, 255, 0));
        EXPECT_EQ(got.msg, "") << r.name;
        EXPECT_NEAR(got.value, r.rho, tol) << r.name;
    }
}

// API MPMS 11.1-2004 (ASTM D1250-04), examples of 11.1.6.1: the density at
// (t, P) from the base density at 60 °F and 0 psig, printed to 12 digits
// (commodity A, B, alpha60 given, D). A pressure below 0 psig counts as 0.
// No iteration: the printed digits hold.
TEST(LiquidHydrocarbon, StandardExamplesFromBaseDensity) {
    const double t60 = Fahrenheit(60);
    ExpectExamples({
        {"11.1.6.1 ex. 1", 946.918739324112, t60, 0, Fahrenheit(-27.7), 0, "A", 978.178034364},
        {"11.1.6.1 ex. 2", 1163.4630781893, t60, 0, Fahrenheit(301.93), Psig(1500), "A", 1098.4391355882},
        {"11.1.6.1 ex. 3", 936.784387011266, t60, 0, Fahrenheit(48.04), Psig(-7.3), "B", 941.3353501926},
        {"11.1.6.1 ex. 4", 793.5184088, t60, 0, Fahrenheit(85), Psig(247.3), "B", 784.3590249208},
        {"11.1.6.1 ex. 5", 787.518566697214, t60, 0, Fahrenheit(55.9), Psig(350), "B", 790.9208921357},
        {"11.1.6.1 ex. 6", 657.3, t60, 0, Fahrenheit(27.3), Psig(1234.5), "B", 683.0806148596},
        {"11.1.6.1 ex. 7", 1052.6631592, t60, 0, Fahrenheit(97.7), Psig(287.4), "0.000732185", 1024.3915370787},
        {"11.1.6.1 ex. 8", 810.554839449541, t60, 0, Fahrenheit(129.3), Psig(138.8), "D", 786.9754991473},
        {"11.1.6.1 ex. 15", 610.629650107991, t60, 0, Fahrenheit(200), 0, "A", 530.202578933},
    }, 1e-7);
}

// The standard ends its iteration for the base density once the observed
// density is matched within 1e-6 kg/m3 (11.1.6.2); the library solves to
// 1e-12. Its printed base densities meet that test in the library's
// equations, and lie up to 1.2e-6 kg/m3 from the exact root where the
// density's slope is lowest (refined products in the transition zone).
constexpr double kStandardIteration = 1.5e-6;

// Examples of 11.1.6.2: the base density from the density observed at
// (t, P), which the standard finds by Newton's method to 1e-6 kg/m3; the
// group of a refined product changes with the density during the iteration
// (ex. 5: jet fuel to transition zone; ex. 6: gasoline and back).
TEST(LiquidHydrocarbon, StandardExamplesToBaseDensity) {
    const double t60 = Fahrenheit(60);
    ExpectExamples({
        {"11.1.6.2 ex. 1", 823.7, Fahrenheit(80.3), Psig(-5), t60, 0, "A", 832.048516184234},
        {"11.1.6.2 ex. 2", 722.60825312, Fahrenheit(-57.95), Psig(113.5), t60, 0, "A", 663.445062852402},
        {"11.1.6.2 ex. 3", 865.647364, Fahrenheit(68), Psig(11), t60, 0, "B", 868.722680008428},
        {"11.1.6.2 ex. 4", 817.586836321573, Fahrenheit(72), Psig(375), t60, 0, "B", 820.670624131605},
        {"11.1.6.2 ex. 5", 803.141, Fahrenheit(25.3), Psig(267), t60, 0, "B", 787.507922593917},
        {"11.1.6.2 ex. 6", 731.4795152, Fahrenheit(139), Psig(100), t60, 0, "B", 770.34979425206},
        {"11.1.6.2 ex. 7", 853.7, Fahrenheit(84.5), Psig(573), t60, 0, "0.00057634", 863.403098613648},
        {"11.1.6.2 ex. 8", 911.416918117344, Fahrenheit(78.7), Psig(128), t60, 0, "D", 917.442430351448},
        {"11.1.6.2 ex. 9", 730.546583979328, Fahrenheit(302), Psig(1499.97), t60, 0, "D", 801.061124838869},
    }, kStandardIteration);
}

// Examples of 11.1.6.3: from the observed state to another (t, P) through
// the base density; ex. 8 observes a lubricating oil above 1201.8 kg/m3.
TEST(LiquidHydrocarbon, StandardExamplesObservedToAlternate) {
    ExpectExamples({
        {"11.1.6.3 ex. 1", 823.7, Fahrenheit(80.25), Psig(-5), Fahrenheit(-57.9), 0, "A", 879.425608949795},
        {"11.1.6.3 ex. 2", 722.5882728, Fahrenheit(-57.95), Psig(113.5), Fahrenheit(301.95), Psig(1342), "A",
         567.009178129011},
        {"11.1.6.3 ex. 3", 865.647364, Fahrenheit(68.02), Psig(11), Fahrenheit(150.3), Psig(534), "B",
         835.963128925946},
        {"11.1.6.3 ex. 4", 817.586836321573, Fahrenheit(72.04), Psig(375), Fahrenheit(-58), Psig(47.75), "B",
         867.410514841381},
        {"11.1.6.3 ex. 5", 790.53, Fahrenheit(35.34), Psig(38.4), Fahrenheit(127.98), Psig(121.8), "B",
         748.642165743914},
        {"11.1.6.3 ex. 6", 602.6, Fahrenheit(74.33), Psig(2), Fahrenheit(-50), Psig(-2.33), "B", 669.867346834158},
        {"11.1.6.3 ex. 7", 853.7, Fahrenheit(84.5), Psig(157), Fahrenheit(97.4), 0, "0.00057634", 846.507693082447},
        {"11.1.6.3 ex. 8", 1204.095093696763, Fahrenheit(-57.9), Psig(233), Fahrenheit(60), Psig(245), "D",
         1163.59764281},
        {"11.1.6.3 ex. 9", 841.783862323587, Fahrenheit(302), Psig(1499.97), Fahrenheit(98.65), Psig(568.33), "D",
         906.359235485755},
        {"11.1.6.3 ex. 12", 1154.908202614379, Fahrenheit(89.08), Psig(0.43), Fahrenheit(97.06), Psig(27.75), "A",
         1152.64886504},
        {"11.1.6.3 ex. 13", 596.962685810811, Fahrenheit(87.9), Psig(172.34), Fahrenheit(237.8), 0, "A",
         508.043506882197},
        {"11.1.6.3 ex. 18", 1204.608129527056, Fahrenheit(-57.95), Psig(233.7), Fahrenheit(60), Psig(245.66), "D",
         1164.09360847},
    }, kStandardIteration);
}

// Examples of 11.1.7.2 in metric units: the density at 15 °C and 0 kPa
// from the density observed at (t, P), pressures in kPa or bar.
TEST(LiquidHydrocarbon, StandardExamplesMetricToBase) {
    ExpectExamples({
        {"11.1.7.2 ex. 1", 721.1, 82.35, KPa(10005), 15, 0, "B", 770.842780077632},
        {"11.1.7.2 ex. 2", 823.7, 26.8, KPa(-5), 15, 0, "A", 832.434018321149},
        {"11.1.7.2 ex. 3", 722.6, -50, KPa(115), 15, 0, "A", 664.383677067826},
        {"11.1.7.2 ex. 4", 865.6, 20, 11.25, 15, 0, "B", 868.425929024799},
        {"11.1.7.2 ex. 5", 817.59, 22.25, KPa(2587.3), 15, 0, "B", 821.09497766568},
        {"11.1.7.2 ex. 6", 798.9, 1.85, KPa(1835), 15, 0, "B", 787.803957930685},
        {"11.1.7.2 ex. 7", 779.6, 5.47, KPa(1710), 15, 0, "B", 769.965411139556},
        {"11.1.7.2 ex. 8", 853.7, 29.18, KPa(395), 15, 0, "0.0005763", 866.235845849433},
        {"11.1.7.2 ex. 9", 1204.6, -49.97, 31.1, 15, 0, "D", 1163.078239292499},
        {"11.1.7.2 ex. 10", 734.3, 150, KPa(100), 15, 0, "D", 820.979105094945},
    }, kStandardIteration);
}

// Examples of 11.1.7.1: from the density at 15 or 20 °C and 0 kPa to
// (t, P). The standard prints CTPL to 12 digits and the density as the base
// density times CTPL rounded to 5 decimals (11.1.5.4); both are compared.
TEST(LiquidHydrocarbon, StandardExamplesMetricFromBase) {
    const struct {
        const char* name;
        double Tbase, rhoBase, T, P;
        const char* group;
        double ctpl, rho;
    } rows[] = {
        {"11.1.7.1 ex. 1", 15, 772.3, -32.8, 24.6, "A", 1.050152596978, 811.030845},
        {"11.1.7.1 ex. 2", 20, 772.3, -32.8, 24.65, "A", 1.055035081947, 814.807392},
        {"11.1.7.1 ex. 3", 15, 865.6, 87.32, KPa(75), "B", 0.94049097526, 814.088144},
        {"11.1.7.1 ex. 4", 15, 793.5, 27.37, 17.05, "B", 0.989880764627, 785.46978},
        {"11.1.7.1 ex. 5", 20, 772.3, -36, 8.6, "B", 1.060733253446, 819.201779},
        {"11.1.7.1 ex. 6", 15, 657.3, 27.35, KPa(1235), "B", 0.984119864783, 646.862076},
        {"11.1.7.1 ex. 7", 15, 641.8, 89.9, 45.35, "0.000446759", 0.956939054283, 614.164092},
    };
    for (const auto& r : rows) {
        const TFlow got = KX_FLOW(KX_FLOW_LH_API_DPT_(r.P, r.T, 0, r.rhoBase, 0, r.Tbase, 0, TText(r.group).b, m, 255, 0));
        EXPECT_EQ(got.msg, "") << r.name;
        const double ctpl = got.value / r.rhoBase;
        EXPECT_NEAR(ctpl, r.ctpl, 1e-10) << r.name;
        EXPECT_NEAR(r.rhoBase * std::round(ctpl * 1e5) / 1e5, r.rho, 1e-9 * r.rho) << r.name;
    }
}

// The standard's examples of inputs it refuses: out of range temperatures,
// pressures, observed densities (by group: crude oils 470.5 to 1201.8,
// refined products 470.4 to 1209.5, lubricating oils 714.3 to 1208.3 kg/m3)
// and base densities (11.1.6.1 ex. 12-14, 11.1.6.2 ex. 14-15, 11.1.7.1
// ex. 8, 11.1.7.2 ex. 12, 16, 17).
TEST(LiquidHydrocarbon, StandardExamplesRefused) {
    const double t60 = Fahrenheit(60);
    ExpectRefused({
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, Fahrenheit(72), 0, 610.471428571429, 0, t60, 0, TText("A").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Density at 60 \xB0" "F lower than minimum value of 610.600 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, Fahrenheit(302), 0, 1164.229649151705, 0, t60, 0, TText("B").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Density at 60 \xB0" "F higher than maximum value of 1163.500 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, Fahrenheit(0), 0, 800.547989579794, 0, t60, 0, TText("D").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Density at 60 \xB0" "F lower than minimum value of 800.900 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, t60, 0, 1208.521535436437, 0, t60, 0, TText("D").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Density higher than maximum value of 1208.300 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, t60, 0, 714.015375290433, 0, Fahrenheit(72.32), 0, TText("D").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Density lower than minimum value of 714.300 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(KPa(-5), -50.025, 0, 610.46, 0, 15, 0, TText("A").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Temperature lower than minimum value of -50.000 \xB0" "C."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 15, 0, 1201.85, 103.425, 150.03, 0, TText("A").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Temperature higher than maximum value of 150.000 \xB0" "C."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 15, 0, 714.245, 0, 22.42, 0, TText("D").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Density lower than minimum value of 714.300 kg/m3."},
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 15, 0, 723.45, 0, 0.42, 0, TText("D").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Density at 60 \xB0" "F lower than minimum value of 800.900 kg/m3."},
    });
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
    // A vapour pressure below atmospheric counts as 0, and so does a gauge
    // pressure below 0, down to vacuum.
    EXPECT_EQ(KX_FLOW(KX_FLOW_LH_API_DPT_(50, 40, -0.5, 850, 0, kT60, 0, A.b, m, 255, 0)).value, r50);
    EXPECT_EQ(KX_FLOW(KX_FLOW_LH_API_DPT_(-0.5, 40, 0, 850, -1.01325, kT60, 0, A.b, m, 255, 0)).value, r0);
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
        {KX_FLOW(KX_FLOW_LH_API_DPT_(0, 40, 0, 850, -1.1, 15, 0, A.b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; Observed Pressure lower than minimum value of -1.013 bar(g)."},
        // The lightest liquid of the largest alpha60 the standard allows,
        // observed cold and taken hot under 100 bar(g): 1 - 1e-5 Fp P < 0.
        {KX_FLOW(KX_FLOW_LH_API_DPT_(100, 150, 0, 470.4, 0, -50, 0, TText("930e-6").b, m, 255, 0)),
         "KX_FLOW_LH_API_DPT; The liquid is too compressible for the pressure correction at this pressure."},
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

// A pressure or density no pipe carries is a mistyped input: 1e300 bar
// answered an expansibility of 1 and a flow of 0.49 kg/s, 1e300 kg/m3 a flow
// of 1.7e149 kg/s, all with an empty message; a denormal pressure in the
// uncertainty overflowed to "Unknown error.".
TEST(Hostile, PressureAndDensityBeyondAnyPipeRefused) {
    ExpectRefused({
        {KX_FLOW(KX_FLOW_EPS_(kDevice.b, 1e300, 100, 1.4, 0.5, m, 255, 0)),
         "KX_FLOW_EPS; Pressure higher than maximum value of 10000.000 bar(a)."},
        {KX_FLOW(KX_FLOW_M_(kDevice.b, 1e300, 20, 100, 8, 1.8e-5, 1.4, 0.1, 0.05, kNumber.b, kCarbon.b, m, 255, 0)),
         "KX_FLOW_M; Pressure higher than maximum value of 10000.000 bar(a)."},
        {KX_FLOW(KX_FLOW_M_(kDevice.b, 10, 20, 100, 1e300, 1.8e-5, 1.4, 0.1, 0.05, kNumber.b, kCarbon.b, m, 255, 0)),
         "KX_FLOW_M; Density higher than maximum value of 25000.000 kg/m3."},
        {KX_FLOW(KX_FLOW_C_MEAS_(kDevice.b, 1, 0.5, 0.99, 0.05, 1e300, 100, m, 255, 0)),
         "KX_FLOW_C_MEAS; Density higher than maximum value of 25000.000 kg/m3."},
        {KX_FLOW(KX_FLOW_MVD_(0.01, 1e300, m, 255, 0)),
         "KX_FLOW_MVD; Density higher than maximum value of 25000.000 kg/m3."},
        {KX_FLOW(KX_FLOW_DM_(kDevice.b, 0.5, 0.1, 1e5, 1.4, 1e300, 100, m, 255, 0)),
         "KX_FLOW_DM; Pressure higher than maximum value of 10000.000 bar(a)."},
        {KX_FLOW(KX_FLOW_DM_(kDevice.b, 0.5, 0.1, 1e5, 1.4, 5e-324, 100, m, 255, 0)),
         "KX_FLOW_DM; Pressure Differential higher than or equal to maximum value of 0.000 mbar."},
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
