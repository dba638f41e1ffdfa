// The frame of the water and seawater worksheet functions against direct
// calls of their libraries: what reaches the library after the unit texts,
// what comes back in the result unit, the order of the checks, gauge and
// absolute pressure kept apart, and the library's own messages.
#include <dlfcn.h>

#include <cstdint>

#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

using TLib2 = double(double, double, unsigned char*, std::int32_t, std::int32_t*);
using TLib3 = double(double, double, double, unsigned char*, std::int32_t, std::int32_t*);

// A library export as loaded beside the add-in.
template <class F>
F* Export(const char* library, const char* name) {
    void* h = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(h, nullptr) << library;
    if (!h) return nullptr;
    F* f = reinterpret_cast<F*>(dlsym(h, name));
    dlclose(h);
    EXPECT_NE(f, nullptr) << name;
    return f;
}

// The library's value, or its message as the cell would show it.
struct TDirect {
    double value;
    std::string message;
};
TDirect Direct2(const char* lib, const char* f, double a, double b) {
    unsigned char msg[256] = {0};
    std::int32_t code = 0;
    const double v = Export<TLib2>(lib, f)(a, b, msg, 255, &code);
    return {v, std::string(reinterpret_cast<char*>(msg + 1), msg[0])};
}
TDirect Direct3(const char* lib, const char* f, double a, double b, double c) {
    unsigned char msg[256] = {0};
    std::int32_t code = 0;
    const double v = Export<TLib3>(lib, f)(a, b, c, msg, 255, &code);
    return {v, std::string(reinterpret_cast<char*>(msg + 1), msg[0])};
}

constexpr const char* kIF97 = "libKX_WS_IF97_400.so";
constexpr const char* kIA95 = "libKX_WS_IA95_400.so";
constexpr const char* kIA08 = "libKX_SW_IA08_400.so";
constexpr const char* kEOS = "libKX_SW_EOS_400.so";

double Number(const Result& r) {
    EXPECT_EQ(r.Type, xltypeNum) << r.Format();
    return r.Num;
}

TEST_F(AddInTest, WaterInputsReachTheLibraryInItsUnitsAndResultsComeBackInTheirs) {
    // 10 MPa(a) and 773.15 K are 100 bar(a) and 500 °C.
    EXPECT_DOUBLE_EQ(Number(Call("KX_WS_IF97_HPT", {"10", "773.15", "MPa(a)", "K", ""})),
                     Direct2(kIF97, "KX_WS_IF97_HPT_", 100, 500).value);
    EXPECT_DOUBLE_EQ(Number(Call("KX_WS_IF97_HPT", {"100", "500", "", "", "kJ/kg"})),
                     Direct2(kIF97, "KX_WS_IF97_HPT_", 100, 500).value);
    // A vapour fraction in percent is passed as a fraction and returned as a percentage.
    EXPECT_DOUBLE_EQ(Number(Call("KX_WS_IF97_DTX", {"100", "50", "", "Dec [%]", ""})),
                     Direct2(kIF97, "KX_WS_IF97_DTX_", 100, 0.5).value);
    EXPECT_NEAR(Number(Call("KX_WS_IF97_XPH", {"1", "1500", "", "", "Dec [%]"})),
                100 * Direct2(kIF97, "KX_WS_IF97_XPH_", 1, 1500).value, 1e-12);
    EXPECT_DOUBLE_EQ(Number(Call("KX_WS_IA95_DTXmelt", {"-5", "25", "", "Dec [%]", ""})),
                     Direct2(kIA95, "KX_WS_IA95_DTXmelt_", -5, 0.25).value);
    // Results without a unit come back as the library gives them.
    EXPECT_DOUBLE_EQ(Number(Call("KX_WS_IF97_KPT", {"0.1", "373.15", "MPa(a)", "K"})),
                     Direct2(kIF97, "KX_WS_IF97_KPT_", 1, 100).value);
    EXPECT_DOUBLE_EQ(Number(Call("KX_WS_IF97_PrPT", {"1", "20", "", ""})),
                     Direct2(kIF97, "KX_WS_IF97_PrPT_", 1, 20).value);
    EXPECT_DOUBLE_EQ(Number(Call("KX_WS_IA95_KPT", {"1", "20", "", ""})),
                     Direct2(kIA95, "KX_WS_IA95_KPT_", 1, 20).value);
    // Constants with an empty text in their standard unit, else converted.
    EXPECT_NEAR(Number(Call("KX_WS_IF97_MM", {""})), 18.015257, 1e-6);
    EXPECT_NEAR(Number(Call("KX_WS_IF97_Tc", {"K"})), 647.096, 1e-9);
    EXPECT_NEAR(Number(Call("KX_WS_IA95_Pc", {"MPa(a)"})), 22.064, 1e-9);
}

TEST_F(AddInTest, SeawaterPressuresAreGaugeOrAbsoluteAsListedAndSalinityIsNeverScaled) {
    EXPECT_NEAR(Number(Call("KX_SW_EOS_DPTSa", {"0", "5", "35", "", "", ""})), 1027.67547, 5e-6);
    EXPECT_NEAR(Number(Call("KX_SW_EOS_SaCoPT", {"42.914", "0", "15", "mS/cm", "bar(g)", "°C"})), 35.0, 5e-5);
    // The same state whatever the units of pressure and temperature; salinity as given.
    const double d = Number(Call("KX_SW_IA08_DPTSa", {"10", "20", "35", "", "", ""}));
    EXPECT_NEAR(Number(Call("KX_SW_IA08_DPTSa", {"1", "293.15", "35", "MPa(g)", "K", ""})), d, 1e-9);
    EXPECT_DOUBLE_EQ(d, Direct3(kIA08, "KX_SW_IA08_DPTSa_", 10, 20, 35).value);
    // An empty pressure unit is bar(a) for the absolute members.
    const double tf = Direct2(kIA08, "KX_SW_IA08_TfPSa_", 1.01325, 35).value;
    EXPECT_DOUBLE_EQ(Number(Call("KX_SW_IA08_TfPSa", {"1.01325", "35", "", ""})), tf);
    EXPECT_NEAR(Number(Call("KX_SW_IA08_TfPSa", {"0.101325", "35", "MPa(a)", ""})), tf, 1e-12);
    // The osmotic pressure comes back in the unit of the pressure argument.
    const double psi = Number(Call("KX_SW_IA08_PosmPTSa", {"14.503773773", "20", "35", "psi(g)", ""}));
    EXPECT_NEAR(psi / Direct3(kIA08, "KX_SW_IA08_PosmPTSa_", 1, 20, 35).value, 14.503773773, 1e-6);
    EXPECT_GT(Number(Call("KX_SW_MIT_STTSa", {"20", "35", "", "N/m"})), 0.07);
}

TEST_F(AddInTest, CheapestTextFirstTheLibraryNotCalledAndItsMessagesShown) {
    const struct {
        const char* function;
        std::vector<std::string> args;
        std::string shown;
    } cases[] = {
        {"KX_WS_IF97_HPT", {"1", "1", "kJ/kg", "°C", "kJ/kg"},
         "KX_WS_IF97_HPT; kJ/kg is not a valid  unit for Absolute Pressure."},
        {"KX_WS_IF97_HPT", {"1", "1", "x", "y", "z"}, "KX_WS_IF97_HPT; x is not a valid  unit for Absolute Pressure."},
        {"KX_WS_IF97_HPT", {"1", "1", "bar(a)", "°C", "m3/kg"},
         "KX_WS_IF97_HPT; m3/kg is not a valid  unit for Enthalpy."},
        {"KX_WS_IF97_HPT", {"1", "1", "", "", "KJ/KG"}, "KX_WS_IF97_HPT; KJ/KG is not a valid  unit for Enthalpy."},
        {"KX_WS_IF97_HPT", {"1", "1", " bar(a)", "", ""},
         "KX_WS_IF97_HPT;  bar(a) is not a valid  unit for Absolute Pressure."},
        {"KX_WS_IF97_TsatP", {"1", "kJ/kg", ""}, "KX_WS_IF97_TsatP; kJ/kg is not a valid  unit for Absolute Pressure."},
        {"KX_WS_IF97_MM", {"kJ/kg"}, "KX_WS_IF97_MM; kJ/kg is not a valid  unit for Molar Mass."},
        {"KX_WS_IF97_HPT", {"200", "900", "", "", ""},
         "KX_WS_IF97_HPT; Temperature higher than maximum value of 800.000 °C."},
        {"KX_WS_IA95_HPX", {"1", "0.5", "", "", "m3/kg"}, "KX_WS_IA95_HPX; m3/kg is not a valid  unit for Enthalpy."},
        {"KX_WS_IA95_SPX", {"1", "0.5", "", "", "m3/kg"}, "KX_WS_IA95_SPX; m3/kg is not a valid  unit for Entropy."},
        {"KX_WS_IA95_HPT", {"1", "20", "bar(g)", "", ""},
         "KX_WS_IA95_HPT; bar(g) is not a valid  unit for Absolute Pressure."},
        {"KX_SW_EOS_DPTSa", {"0", "5", "35", "bar(a)", "", ""},
         "KX_SW_EOS_DPTSa; bar(a) is not a valid  unit for Gauge Pressure."},
        {"KX_SW_EOS_DPTSa", {"0", "41", "35", "", "", ""},
         "KX_SW_EOS_DPTSa; Temperature higher than maximum value of 40.000 °C."},
        {"KX_SW_EOS_SaCoPT", {"42.914", "0", "15", "mS/cm", "bar(a)", ""},
         "KX_SW_EOS_SaCoPT; bar(a) is not a valid  unit for Gauge Pressure."},
        {"KX_SW_EOS_SaCoPT", {"42.914", "0", "15", "S/m", "", ""},
         "KX_SW_EOS_SaCoPT; S/m is not a valid  unit for Electric Conductivity."},
        {"KX_SW_IA08_TfPSa", {"1", "35", "bar(g)", ""},
         "KX_SW_IA08_TfPSa; bar(g) is not a valid  unit for Absolute Pressure."},
        {"KX_SW_IA08_PosmPTSa", {"0", "20", "35", "bar(a)", ""},
         "KX_SW_IA08_PosmPTSa; bar(a) is not a valid  unit for Gauge Pressure."},
        {"KX_SW_MIT_STTSa", {"20", "35", "", "W/mK"}, "KX_SW_MIT_STTSa; W/mK is not a valid  unit for Surface Tension."},
        {"KX_SW_MIT_PbTSa", {"50", "35", "", "bar(g)"},
         "KX_SW_MIT_PbTSa; bar(g) is not a valid  unit for Absolute Pressure."},
        {"KX_SW_MIT_TbPSa", {"1", "35", "bar(g)", ""},
         "KX_SW_MIT_TbPSa; bar(g) is not a valid  unit for Absolute Pressure."},
    };
    for (const auto& c : cases) EXPECT_EQ(Call(c.function, c.args).Format(), Msg(c.shown)) << c.function;
}

// A library message beside a number it returned: the cell shows the text.
TEST_F(AddInTest, ALibraryMessageHidesItsNumber) {
    // Above the range of PSS-78 the salinity comes with its range message.
    const TDirect lib = Direct3(kEOS, "KX_SW_EOS_SaCoPT_", 70, 0, 15);
    ASSERT_FALSE(lib.message.empty());
    EXPECT_NE(lib.value, 0);
    const Result r = Call("KX_SW_EOS_SaCoPT", {"70", "0", "15", "", "", ""});
    EXPECT_EQ(r.Format(), Msg(lib.message));
}

}  // namespace
}  // namespace korvell_test
