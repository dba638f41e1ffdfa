// The worksheet-function frame through the general family and a few
// library functions: unit checks and their messages, conversions, the
// general functions' own checks and formulas, the constants.
#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

// Carries two tables, General and UnitChecks, whose prefixes keep their cases apart in the test
// names. The second one also fixes when a unit is looked at: KX_FG_Chiller_M_Out with control "q"
// reports the control although its last unit is "zz", while KX_FG_Chiller_Q reports that same "zz"
// as a wrong heat flow unit.
class FrameCalls : public CallTable {};

// One body serves number and message cases alike, so a new check needs a table entry and no code.
TEST_P(FrameCalls, CellShows) { RunCase(GetParam()); }

// The limit itself is allowed: a latitude of -90 gives a number in the table below and -91 gives
// this text.
const std::string kSmallLat = "Latitude too small (<-90 °).";

// The gravity cases can be followed by hand. At 45° the IEC value is 9.7803 * (1 + 0.0053 * 0.5) =
// 9.806217795, and at the poles the factor is the full 1.0053. A height of -50000 mm is -50 m and
// adds 0.00015, or 0.000003 per metre. Heights are compared after conversion, so -200000 mm fails
// the limit of -100 m. With both latitude and unit wrong, the IEC function reports the latitude
// and the ASME function the unit. An empty unit means the default there, but is unknown to
// KX_Unit_Conversion.
INSTANTIATE_TEST_SUITE_P(
    General, FrameCalls,
    ::testing::Values(
        Gives("conversion", "KX_Unit_Conversion", {"1", "bar", "mbar"}, 1000, 1e-9),
        Gives("conversion_with_offset", "KX_Unit_Conversion", {"100", "°C", "°F"}, 212, 1e-9),
        Shows("incompatible_names_target_first", "KX_Unit_Conversion", {"1", "bar", "kg"},
              Msg("KX_Unit_Conversion; kg and bar are not compatible.")),
        Shows("empty_source_is_unknown", "KX_Unit_Conversion", {"1", "", "bar"},
              Msg("KX_Unit_Conversion; Original Unit  is not a valid unit.")),
        Shows("both_unknown_reports_source", "KX_Unit_Conversion", {"1", "xx", "yy"},
              Msg("KX_Unit_Conversion; Original Unit xx is not a valid unit.")),
        Shows("unknown_target", "KX_Unit_Conversion", {"1", "bar", "BAR"},
              Msg("KX_Unit_Conversion; Target Unit BAR is not a valid unit.")),
        Gives("version_number", "KX_Version_Number", {}, 400),
        Shows("version_text", "KX_Version", {}, Msg("Korvex 4.00 Build 20.")),
        Gives("gravity_iec_45", "KX_G_IEC", {"45", "0", "", ""}, 9.806217795, 1e-12),
        Gives("gravity_asme_45", "KX_G_ASME", {"45", "0", "", ""}, 9.80615, 1e-12),
        Gives("gravity_iec_height_in_mm", "KX_G_IEC", {"0", "-50000", "mm", ""}, 9.7803 + 0.00015, 1e-12),
        Gives("gravity_poles_accepted", "KX_G_IEC", {"-90", "0", "", ""}, 9.7803 * 1.0053, 1e-12),
        Gives("gravity_in_ft_s2", "KX_G_ASME", {"90", "0", "", "ft/s2"}, 9.80615 * (1 + 0.0026373 + 0.0000059) / 0.3048,
              1e-9),
        Shows("iec_latitude_hides_unit_message", "KX_G_IEC", {"95", "0", "xyz", ""},
              Msg("KX_G_IEC; Latitude too large (>90 °).")),
        Shows("iec_latitude_too_small", "KX_G_IEC", {"-91", "0", "", ""}, Msg("KX_G_IEC; " + kSmallLat)),
        Shows("asme_unit_message_first", "KX_G_ASME", {"95", "0", "xyz", ""},
              Msg("KX_G_ASME; xyz is not a valid  unit for Length.")),
        Shows("asme_latitude_in_formula", "KX_G_ASME", {"95", "0", "", ""},
              Msg("KX_G_ASME; Latitude too large (>90 °).")),
        Shows("gravity_unit_of_another_property", "KX_G_IEC", {"45", "0", "", "m"},
              Msg("KX_G_IEC; m is not a valid  unit for Acceleration.")),
        Shows("iec_height_below_limit", "KX_G_IEC", {"0", "-150", "", ""},
              Msg("KX_G_IEC; Height too small (<-100 m).")),
        Shows("asme_height_in_mm_below_limit", "KX_G_ASME", {"0", "-200000", "mm", ""},
              Msg("KX_G_ASME; Height too small (<-100 m).")),
        Gives("gas_constant", "KX_R", {""}, 8.31447215),
        Gives("gas_constant_own_unit", "KX_R", {"kJ/kmolK"}, 8.31447215),
        Gives("charge_own_unit", "KX_e", {"C"}, 1.6021764874e-19),
        Gives("avogadro", "KX_NA", {"1/kmol"}, 6.022141793e26, 1e12),
        Gives("faraday", "KX_F", {""}, 96485339.924),
        Gives("boltzmann", "KX_k", {""}, 1.380650424e-26),
        Gives("stefan_boltzmann", "KX_sigma", {"kW/m2K4"}, 5.6704004e-11),
        // Another constant's unit shares the table entry but not the meaning.
        Shows("constant_rejects_other_constants_unit", "KX_R", {"C"},
              Msg("KX_R; C is not a valid unit; the unit of the universal gas constant is kJ/kmolK.")),
        Shows("constant_rejects_dash", "KX_sigma", {"-"},
              Msg("KX_sigma; - is not a valid unit; the unit of the Stefan-Boltzmann constant is kW/m2K4."))),
    [](const auto& info) { return std::string(info.param.name); });

// The unit checks of the frame in a function computing through a library:
// the first failing unit in argument order names its property; later units
// are not looked at; units match exactly.
INSTANTIATE_TEST_SUITE_P(
    UnitChecks, FrameCalls,
    ::testing::Values(
        Shows("unit_of_another_property", "KX_AIR_RHTdbTdew", {"20", "10", "kJ/kg"},
              Msg("KX_AIR_RHTdbTdew; kJ/kg is not a valid  unit for Temperature.")),
        Shows("units_match_case", "KX_AIR_TwbTdbBRH", {"20", "1", "50", "", "BAR(A)"},
              Msg("KX_AIR_TwbTdbBRH; BAR(A) is not a valid  unit for Absolute Pressure.")),
        Shows("first_unit_error_hides_later", "KX_SOL_NREL_AZ",
              {"0", "0", "0", "0", "FALSE", "0", "0", "1", "20", "kg", "°C", "xx"},
              Msg("KX_SOL_NREL_AZ; kg is not a valid  unit for Length.")),
        Shows("second_unit", "KX_SOL_NREL_EL", {"0", "0", "0", "0", "FALSE", "0", "0", "1", "20", "ft", "°C", "xx"},
              Msg("KX_SOL_NREL_EL; °C is not a valid  unit for Absolute Pressure.")),
        Shows("gauge_pressure_property", "KX_FLOW_LH_API_DPT",
              {"1", "15", "0", "800", "0", "15", "0", "B", "bar(a)", "", ""},
              Msg("KX_FLOW_LH_API_DPT; bar(a) is not a valid  unit for Gauge Pressure.")),
        Shows("chiller_q_unit_only_for_control_q", "KX_FG_Chiller_M_Out",
              {"1", "1", "100", "1", "_", "{80;5;1;0;10;4;0;0}", "20", "q", "", "", "", "", "zz"},
              Msg("KX_FG_Chiller_M_Out; Q control not implemented yet")),
        Shows("chiller_q_checks_its_unit", "KX_FG_Chiller_Q",
              {"1", "1", "100", "1", "_", "{80;5;1;0;10;4;0;0}", "20", "T_OUT", "", "", "", "", "zz"},
              Msg("KX_FG_Chiller_Q; zz is not a valid  unit for Heat Flow.")),
        Shows("chiller_undefined_control", "KX_FG_Chiller_M_Out",
              {"1", "1", "100", "1", "_", "{80;5;1;0;10;4;0;0}", "20", "x", "", "", "", "", ""},
              Msg("KX_FG_Chiller_M_Out; Undefined Control.")),
        Shows("chiller_control_not_implemented", "KX_FG_Chiller_M_Out",
              {"1", "1", "100", "1", "_", "{80;5;1;0;10;4;0;0}", "20", "tdew_out", "", "", "", "", ""},
              Msg("KX_FG_Chiller_M_Out; TDEW_OUT control not implemented yet")),
        Shows("chiller_invalid_standard", "KX_FG_Chiller_Q",
              {"1", "1", "100", "1", "_", "{80;5;1;0;10;4;0;0}", "20", "T_OUT", "ISO", "", "", "", ""},
              Msg("KX_FG_Chiller_Q; Invalid Standard."))),
    [](const auto& info) { return std::string(info.param.name); });

// The result record: one address for every function, the last call's value.
TEST_F(AddInTest, EveryFunctionAnswersTheSameRecord) {
    // Calls the registered addresses directly, because the test is about the returned pointer
    // itself, which the Result of Call does not show.
    Host& h = Host::Instance();
    // The cast is right just for functions without arguments, as these two are. Any other function
    // needs its full parameter list here.
    auto version = reinterpret_cast<xlOper12* (*)()>(h.Find("KX_Version")->Address);
    auto number = reinterpret_cast<xlOper12* (*)()>(h.Find("KX_Version_Number")->Address);
    xlOper12* a = version();
    // Has to be checked before the second call, which writes its number into the same record and
    // so replaces the text.
    EXPECT_EQ(a->xltype, xltypeStr);
    xlOper12* b = number();
    // From here on both pointers show the number. A caller that needs an earlier result must copy
    // it before the next call.
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->xltype, xltypeNum);
    EXPECT_EQ(b->val.num, 400);
    // These bits would ask for the memory to be released, by the add-in or by the host. A record
    // that is used again for every call must carry neither.
    EXPECT_EQ(b->xltype & (xlbitDLLFree | xlbitXLFree), 0u);
}

// A message of 255 characters fills the text buffer and no more; a text
// argument carrying "°" converts through the one code page table both ways.
TEST_F(AddInTest, LongMessageFillsTheTextBuffer) {
    // The words before the unit take 32 characters, the unit 210 and the degree sign one, which
    // makes 243. The 21 characters of the ending bring the message to 264, so 9 have to be cut
    // while the degree sign stays in.
    const std::string unit(210, 'u');
    // The source unit is valid, so the message names the target and carries the long text.
    Result r = Call("KX_Unit_Conversion", {"1", "bar", unit + "°"});
    ASSERT_EQ(r.Type, xltypeStr);
    const std::string full = "KX_Unit_Conversion; Target Unit " + unit + "° is not a valid unit.";
    // The message is cut at 255 Windows-1252 characters ("°" is one of them).
    EXPECT_EQ(r.Text, full.substr(0, 255 + 1));  // 255 characters, one of them two bytes in UTF-8
}

}  // namespace
}  // namespace korvell_test
