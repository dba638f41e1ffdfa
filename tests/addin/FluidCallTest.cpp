// The Helmholtz fluid and VP1 worksheet functions through the host: unit
// checks in argument order, conversions on the way in and out, results
// that reach the cell unconverted, and the library's own messages.
#include <cmath>

#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

// Drives single worksheet calls from tables and checks the cell against either an expected message
// or a number within a tolerance. Those tables run through the shared call fixture, which needs
// nothing but the case itself. A second fixture covers conversions by calling one function twice,
// once with converted units and once with standard ones, and relating the two cells by a factor
// and an offset. That way most conversion cases need no property value of the fluid written into
// the test.
class FluidCalls : public CallTable {};

TEST_P(FluidCalls, CellShows) { RunCase(GetParam()); }

// Several cases carry two wrong units, and the message may name only the first in argument order:
// xyz and abc are both wrong for PsatT, and xyz is reported as the temperature unit. Units are
// matched literally, so k, or K with a trailing blank, is refused where K is accepted. Some units
// are valid for another property, such as cP for kinematic viscosity, which shows that the check
// depends on the property and not just on a known spelling. The lambda turns case names into test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    UnitChecks, FluidCalls,
    ::testing::Values(
        Shows("pressure_unit_without_a", "KX_R134a_FE_HPT", {"5", "25", "kPa", "", ""},
              Msg("KX_R134a_FE_HPT; kPa is not a valid  unit for Absolute Pressure.")),
        Shows("unit_of_another_property", "KX_R134a_FE_HPT", {"5", "25", "°C", "", ""},
              Msg("KX_R134a_FE_HPT; °C is not a valid  unit for Absolute Pressure.")),
        Shows("only_the_first_wrong_unit", "KX_R134a_FE_HPT", {"5", "25", "", "bar(a)", "xyz"},
              Msg("KX_R134a_FE_HPT; bar(a) is not a valid  unit for Temperature.")),
        Shows("result_unit_last", "KX_R134a_FE_HPT", {"5", "25", "", "", "kg/m3"},
              Msg("KX_R134a_FE_HPT; kg/m3 is not a valid  unit for Enthalpy.")),
        Shows("case_counts", "KX_R22_FE_DPT", {"5", "25", "", "k", ""},
              Msg("KX_R22_FE_DPT; k is not a valid  unit for Temperature.")),
        Shows("trailing_blank_counts", "KX_R22_FE_DPT", {"5", "298.15", "", "K ", ""},
              Msg("KX_R22_FE_DPT; K  is not a valid  unit for Temperature.")),
        Shows("psat_checks_temperature_first", "KX_R32_FE_PsatT", {"0", "xyz", "abc"},
              Msg("KX_R32_FE_PsatT; xyz is not a valid  unit for Temperature.")),
        Shows("constant_result_unit", "KX_NH3_FE_MM", {"K"}, Msg("KX_NH3_FE_MM; K is not a valid  unit for Molar Mass.")),
        Shows("sonic_velocity", "KX_R290_FE_WPT", {"1", "20", "", "", "kJ/kg"},
              Msg("KX_R290_FE_WPT; kJ/kg is not a valid  unit for Velocity.")),
        Shows("isochoric_heat_capacity", "KX_R123_FE_CvPT", {"1", "20", "", "", "m/s"},
              Msg("KX_R123_FE_CvPT; m/s is not a valid  unit for Heat Capacity.")),
        Shows("vapour_fraction_of_xth", "KX_R152a_FE_XTH", {"0", "200", "", "", "kJ/kg"},
              Msg("KX_R152a_FE_XTH; kJ/kg is not a valid  unit for Vapour Fraction.")),
        Shows("kinematic_viscosity_is_not_dynamic", "KX_N2_FE_KVPT", {"1", "20", "", "", "cP"},
              Msg("KX_N2_FE_KVPT; cP is not a valid  unit for Kinematic Viscosity.")),
        Shows("transport_pressure_unit_first", "KX_CO2_FE_TCPT", {"1", "20", "psi", "", "xyz"},
              Msg("KX_CO2_FE_TCPT; psi is not a valid  unit for Absolute Pressure.")),
        Shows("ortho_hydrogen_names_itself", "KX_H2o_FE_XPS", {"1", "20", "", "J", ""},
              Msg("KX_H2o_FE_XPS; J is not a valid  unit for Entropy.")),
        Shows("vp1_heat_capacity", "KX_VP1_WE_CT", {"100", "", "kJ/kg"},
              Msg("KX_VP1_WE_CT; kJ/kg is not a valid  unit for Heat Capacity.")),
        Shows("vp1_temperature_before_result", "KX_VP1_WE_DVT", {"100", "xyz", "abc"},
              Msg("KX_VP1_WE_DVT; xyz is not a valid  unit for Temperature.")),
        Shows("vp1_prandtl_checks_its_one_unit", "KX_VP1_WE_PrT", {"100", "bar(a)"},
              Msg("KX_VP1_WE_PrT; bar(a) is not a valid  unit for Temperature."))),
    [](const auto& info) { return std::string(info.param.name); });

// The libraries' messages reach the cell as they wrote them, each with its
// own origin and the limit in the library's standard unit.
INSTANTIATE_TEST_SUITE_P(
    LibraryMessages, FluidCalls,
    ::testing::Values(
        Shows("oxygen_viscosity_below_triple_pressure", "KX_O2_FE_DVPT", {"0.001", "-200", "", "", ""},
              Msg("KX_O2_FE_DVPT; Pressure lower than minimum value of 0.001 bar(a).")),
        Shows("para_above_its_critical_temperature", "KX_H2p_FE_PsatT", {"-240.1", "", ""},
              Msg("KX_H2p_FE_PsatT; Temperature higher than maximum value of -240.212 °C.")),
        Gives("normal_accepts_that_temperature", "KX_H2_FE_PsatT", {"-240.1", "", ""}, 12.8, 0.2),
        Shows("normal_below_triple_temperature", "KX_H2_FE_HPT", {"1", "-259.2", "", "", ""},
              Msg("KX_H2_FE_HPT; Temperature lower than minimum value of -259.193 °C.")),
        Shows("ortho_below_triple_temperature_in_K", "KX_H2o_FE_HPT", {"1", "13.95", "", "K", ""},
              Msg("KX_H2o_FE_HPT; Temperature lower than minimum value of -259.142 °C.")),
        Shows("normal_below_triple_pressure", "KX_H2_FE_DPT", {"0.072", "-250", "", "", ""},
              Msg("KX_H2_FE_DPT; Pressure lower than minimum value of 0.074 bar(a).")),
        Shows("ortho_below_triple_pressure", "KX_H2o_FE_SPT", {"0.072", "-250", "", "", ""},
              Msg("KX_H2o_FE_SPT; Pressure lower than minimum value of 0.075 bar(a).")),
        Shows("vp1_density_below_range", "KX_VP1_WE_DT", {"5", "", ""},
              Msg("KX_VP1_WE_DT; Temperature lower than minimum value of 12.000 °C."))),
    [](const auto& info) { return std::string(info.param.name); });

// Constants: the only argument is the result unit.
INSTANTIATE_TEST_SUITE_P(
    Constants, FluidCalls,
    ::testing::Values(Gives("normal_tc", "KX_H2_FE_Tc", {"°C"}, -240.005, 1e-12),
                      Gives("para_tc", "KX_H2p_FE_Tc", {"°C"}, -240.212, 1e-12),
                      Gives("ortho_tc", "KX_H2o_FE_Tc", {"°C"}, -239.93, 1e-12),
                      Gives("normal_mm", "KX_H2_FE_MM", {"kg/kmol"}, 2.01588, 1e-12),
                      Gives("para_mm", "KX_H2p_FE_MM", {"kg/kmol"}, 2.01588, 1e-12),
                      Gives("ortho_mm", "KX_H2o_FE_MM", {"kg/kmol"}, 2.01588, 1e-12),
                      Gives("para_pt", "KX_H2p_FE_Pt", {""}, 0.07041, 1e-12),
                      Gives("vp1_mm_in_lb_per_kmol", "KX_VP1_WE_MM", {"lb/kmol"}, 365.90339697049603, 1e-9),
                      Gives("vp1_mm", "KX_VP1_WE_MM", {""}, 165.971, 1e-12)),
    [](const auto& info) { return std::string(info.param.name); });

// A function with converted inputs and result against the same function in
// standard units: inputs reach the library in bar(a) and °C, and the result
// leaves it through the result unit (or unconverted where it has none).
struct TConversionCase {
    // Becomes part of the test name through the lambda below, so it must be unique and limited to
    // letters, digits and underscores.
    const char* name;
    const char* function;
    // Cell arguments as typed on a sheet, values first and units after them. Both lists must
    // describe the same state, for example 500 kPa(a) and 300 K here against 5 bar(a) and 26.85 °C
    // in the other.
    std::vector<std::string> converted;
    // An empty unit selects the standard one. The long decimals in 26.850000000000023 are the
    // double that 300 - 273.15 yields, so rounding of the input does not add to the difference
    // between the two calls.
    std::vector<std::string> standard;
    // Depends on the result alone, since the inputs describe one state: 1000 for a viscosity in
    // cP, 0.42992 for kJ/kg to BTU/lb. It is 1 when both calls return the result in the same unit.
    double factor;  // cell of the converted call / cell of the standard one
    // Needed only where the scales have different zero points. For °C to °F it is 32 with a factor
    // of 1.8, so 100 would become 212; other cases leave it out and get 0.
    double offset = 0;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TConversionCase& c, std::ostream* os) { *os << c.name; }

// Takes the host fixture and the parameter interface separately, because a case here needs two
// calls and a comparison between them instead of one expected cell.
class FluidConversions : public AddInTest, public ::testing::WithParamInterface<TConversionCase> {};

TEST_P(FluidConversions, MatchStandardUnits) {
    const TConversionCase& c = GetParam();
    // Both calls go to the same function, so an error in the property value itself cancels out;
    // this test sees only what happens to the units.
    const Result converted = Call(c.function, c.converted), standard = Call(c.function, c.standard);
    // Both types are asserted before Num is read, since a cell holding a message has no number to
    // compare. The formatted cell is printed, which shows the message the function answered with.
    ASSERT_EQ(standard.Type, xltypeNum) << standard.Format();
    ASSERT_EQ(converted.Type, xltypeNum) << converted.Format();
    // A zero result would satisfy the next check with any factor, so such a case would prove
    // nothing about the scaling.
    EXPECT_NE(standard.Num, 0);
    // The tolerance is relative to the converted cell, which lets one limit serve results as far
    // apart as a viscosity in cP and an enthalpy in BTU/lb.
    EXPECT_NEAR(converted.Num, c.offset + c.factor * standard.Num, 1e-9 * std::fabs(converted.Num));
}

// Cases with factor 1 test the inputs alone: 14.5038 psi(a) and 68 °F must give the same cell as 1
// bar(a) and 20 °C, and 50 in Dec [%] the same as a vapour fraction of 0.5. Cases with identical
// inputs, such as the viscosities in cP, test the result alone. The heat capacity factor is the
// enthalpy factor divided by 1.8, because one kelvin spans 1.8 °F, which gives about 0.2388.
// Functions without a result unit have one argument fewer, so their lists end with the input
// units.
INSTANTIATE_TEST_SUITE_P(
    Fluids, FluidConversions,
    ::testing::Values(
        TConversionCase{"kpa_a_kelvin_btu", "KX_R134a_FE_HPT", {"500", "300", "kPa(a)", "K", "BTU/lb"},
                        {"5", "26.850000000000023", "", "", ""}, 0.4299225823084272},
        TConversionCase{"psi_fahrenheit", "KX_R290_FE_HPT", {"14.503773773020923", "68", "psi(a)", "°F", ""},
                        {"1", "20", "", "", ""}, 1},
        TConversionCase{"compression_factor_unconverted", "KX_R134a_FE_ZPT", {"500", "300", "kPa(a)", "K"},
                        {"5", "26.850000000000023", "", ""}, 1},
        TConversionCase{"isentropic_exponent_unconverted", "KX_Ar_FE_KPT", {"500", "300", "kPa(a)", "K"},
                        {"5", "26.850000000000023", "", ""}, 1},
        TConversionCase{"critical_temperature_in_F", "KX_R134a_FE_Tc", {"°F"}, {""}, 1.8, 32},
        TConversionCase{"vapour_fraction_in_percent", "KX_R1234zeE_FE_HTX", {"0", "50", "", "Dec [%]", ""},
                        {"0", "0.5", "", "", ""}, 1},
        TConversionCase{"carbon_dioxide_viscosity_in_cP", "KX_CO2_FE_DVPT", {"10", "25", "", "", "cP"},
                        {"10", "25", "", "", ""}, 1000},
        TConversionCase{"oxygen_viscosity_in_cP", "KX_O2_FE_DVPT", {"10", "25", "", "", "cP"},
                        {"10", "25", "", "", ""}, 1000},
        TConversionCase{"nitrogen_conductivity", "KX_N2_FE_TCPT", {"14.503773773020923", "68", "psi(a)", "°F", "W/mK"},
                        {"1", "20", "", "", ""}, 1},
        TConversionCase{"ammonia_kinematic_viscosity_in_cSt", "KX_NH3_FE_KVPT", {"1", "20", "", "", "cSt"},
                        {"1", "20", "", "", ""}, 1e6},
        TConversionCase{"vp1_prandtl_unconverted", "KX_VP1_WE_PrT", {"573.15", "K"}, {"300", ""}, 1},
        TConversionCase{"vp1_pressure_in_kpa", "KX_VP1_WE_HPT", {"500", "200", "kPa(a)", "", ""},
                        {"5", "200", "", "", ""}, 1},
        TConversionCase{"vp1_heat_capacity_in_btu", "KX_VP1_WE_CT", {"200", "", "BTU/lbF"}, {"200", "", ""},
                        0.4299225823084272 / 1.8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvell_test
