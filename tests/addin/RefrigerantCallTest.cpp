// The worksheet functions of the five correlation-based refrigerants
// through the host: constants, conversions against direct library calls,
// PsatT and TsatP on the library's Psat and Tsat, unit texts examined in
// argument order before the library is called, and the library's messages
// shown unchanged.
#include "tests/addin/AqueousRows.h"

namespace korvell_test {
namespace {

using namespace aqueous_rows;

using TLib1 = double(double, unsigned char*, std::int32_t, std::int32_t*);
using TLib2 = double(double, double, unsigned char*, std::int32_t, std::int32_t*);

constexpr const char* kLibrary = "libKX_RFRGRNT_WE_400.so";

class RefrigerantCalls : public TAqueousCalls {};

TEST_F(RefrigerantCalls, ConstantsAndMessages) {
    const std::vector<TCallCase> cases = {
        Gives("nh3_tc", "KX_NH3_WE_Tc", {""}, 132.25, 1e-12),
        Gives("nh3_tc_kelvin", "KX_NH3_WE_Tc", {"K"}, 405.4, 1e-9),
        Gives("r22_pc", "KX_R22_WE_Pc", {""}, 49.89, 1e-12),
        Gives("r22_pc_kpa", "KX_R22_WE_Pc", {"kPa(a)"}, 4989, 1e-9),
        Gives("r134a_mm", "KX_R134a_WE_MM", {""}, 102.032, 1e-12),
        Gives("r123_tc", "KX_R123_WE_Tc", {""}, 183.68, 1e-12),
        Gives("r152a_mm", "KX_R152a_WE_MM", {""}, 66.051, 1e-12),
        Shows("gauge_is_no_absolute", "KX_R22_WE_Pc", {"bar(g)"},
              Msg("KX_R22_WE_Pc; bar(g) is not a valid  unit for Absolute Pressure.")),
        // The library is not called: the state would be out of range.
        Shows("r123_result_unit", "KX_R123_WE_DPT", {"5000", "900", "", "", "bar(a)"},
              Msg("KX_R123_WE_DPT; bar(a) is not a valid  unit for Density.")),
        Shows("r152a_first_of_two", "KX_R152a_WE_PsatT", {"20", "kg/m3", "kJ/kg"},
              Msg("KX_R152a_WE_PsatT; kg/m3 is not a valid  unit for Temperature.")),
        Shows("r134a_x_unit", "KX_R134a_WE_DTX", {"20", "0.5", "", "%", ""},
              Msg("KX_R134a_WE_DTX; % is not a valid  unit for Vapour Fraction.")),
        Shows("nh3_case", "KX_NH3_WE_HPT", {"1", "20", "", "", "KJ/KG"},
              Msg("KX_NH3_WE_HPT; KJ/KG is not a valid  unit for Enthalpy.")),
    };
    for (const TCallCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunCase(c);
    }
    // Library messages pass unchanged.
    const auto x = Direct<TLib2>(kLibrary, "KX_R22_WE_HTX_", 20.0, 1.5);
    ASSERT_NE(x.message.find("Vapour Fraction"), std::string::npos) << x.message;
    EXPECT_EQ(Call("KX_R22_WE_HTX", {"20", "1.5", "", "", ""}).Format(), Msg(x.message));
    const std::string low = Call("KX_NH3_WE_PsatT", {"-150", "", ""}).Format();
    EXPECT_TRUE(low.starts_with("\"KX_NH3_WE_PsatT")) << low;
    EXPECT_EQ(low, Msg(Direct<TLib1>(kLibrary, "KX_NH3_WE_Psat_", -150.0).message));
}

// Inputs converted to the library's units and the result back, for one
// member of every input pair and for the saturation line of every fluid.
TEST_F(RefrigerantCalls, ConversionsAgainstTheLibrary) {
    for (const char* fluid : {"NH3", "R22", "R134a", "R123", "R152a"}) {
        const std::string f = std::string("KX_") + fluid + "_WE_";
        SCOPED_TRACE(f);
        const double psat = Direct<TLib1>(kLibrary, (f + "Psat_").c_str(), 10.0).value;
        EXPECT_DOUBLE_EQ(Num(f + "PsatT", {"10", "", ""}), psat);
        EXPECT_NEAR(Num(f + "PsatT", {"283.15", "K", "psi(a)"}), Convert(psat, "bar(a)", "psi(a)"), 1e-9 * psat * 15);
        // TsatP inverts PsatT within the library's tolerance, in any units.
        EXPECT_NEAR(Num(f + "TsatP", {N(Convert(psat, "bar(a)", "kPa(a)")), "kPa(a)", "K"}), 283.15, 0.01);
        const double h = Direct<TLib2>(kLibrary, (f + "HPT_").c_str(), 0.5, 20.0).value;
        EXPECT_NEAR(Num(f + "HPT", {"50", "293.15", "kPa(a)", "K", "BTU/lb"}), Convert(h, "kJ/kg", "BTU/lb"),
                    1e-9 * std::abs(h));
        EXPECT_NEAR(Num(f + "TPH", {"0.5", N(Convert(h, "kJ/kg", "BTU/lb")), "", "BTU/lb", "K"}), 293.15, 1e-3);
        const double s = Direct<TLib2>(kLibrary, (f + "SPT_").c_str(), 0.5, 20.0).value;
        EXPECT_NEAR(Num(f + "DPS", {"0.5", N(s), "", "", "lb/ft3"}),
                    Convert(Direct<TLib2>(kLibrary, (f + "DPS_").c_str(), 0.5, s).value, "kg/m3", "lb/ft3"), 1e-9);
        const double dx = Direct<TLib2>(kLibrary, (f + "DPX_").c_str(), 1.0, 0.25).value;
        EXPECT_DOUBLE_EQ(Num(f + "DPX", {"1", "0.25", "", "", ""}), dx);
        EXPECT_DOUBLE_EQ(Num(f + "VTX", {"10", "0.25", "", "", ""}), Direct<TLib2>(kLibrary, (f + "VTX_").c_str(), 10.0, 0.25).value);
    }
}

}  // namespace
}  // namespace korvell_test
