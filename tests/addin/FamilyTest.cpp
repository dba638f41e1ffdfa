// The process, solar and flow families: real answers of the outside
// libraries through the add-in, with unit conversion both ways.
#include <cmath>

#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

class FamilyCalls : public CallTable {};

TEST_P(FamilyCalls, CellShows) { RunCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Array, FamilyCalls,
    ::testing::Values(
        Shows("aircomp_unit_message_in_every_cell", "KX_AIRCOMP", {"1", "20", "50", "{\"N2\",\"O2\"}", "TRUE", "", "xyz", ""},
              "{" + Msg("KX_AIRCOMP; ; xyz is not a valid  unit for Absolute Pressure.") + "," +
                  Msg("KX_AIRCOMP; ; xyz is not a valid  unit for Absolute Pressure.") + "}"),
        Shows("nine_names_to_return", "KX_AIRCOMP",
              {"1", "20", "50", "{\"N2\",\"O2\",\"Ar\",\"Ne\",\"H2O\",\"CO2\",\"CO\",\"SO2\",\"N2\"}", "TRUE", "", "", ""},
              Msg("KX_AIRCOMP; ; At most 8 components can be returned.")),
        Shows("names_to_return_not_a_line", "KX_AIRCOMP", {"1", "20", "50", "{\"N2\",\"O2\";\"Ar\",\"Ne\"}", "TRUE", "", "", ""},
              Msg("KX_AIRCOMP; ; The component shall be a single row or column.")),
        Shows("unknown_name_to_return", "KX_AIRCOMP", {"1", "20", "50", "{\"N2\";\"Xe\"}", "TRUE", "", "", ""},
              "{" + Msg("KX_AIRCOMP; ; Xe is not a valid component name.") + "," +
                  Msg("KX_AIRCOMP; ; Xe is not a valid component name.") + "}"),
        Shows("number_among_names", "KX_AIRCOMP", {"1", "20", "50", "{\"N2\";1}", "FALSE", "", "", ""},
              "{" + Msg("KX_AIRCOMP; ; Component 2 is not a valid string.") + ";" +
                  Msg("KX_AIRCOMP; ; Component 2 is not a valid string.") + "}")),
    [](const auto& info) { return std::string(info.param.name); });

// The example of Reda and Andreas (2004, Table A5.1): 17 October 2003,
// 12:30:30 local standard time at UTC-7, Golden, Colorado; the report's
// results to its printed digits (times to the second).
const std::string kGolden = "37911.52118055556";  // serial date of that moment
std::vector<std::string> Golden(const char* el = "", const char* p = "", const char* t = "", std::string height = "1830.14",
                                std::string pressure = "0.82", std::string time = kGolden, const char* dst = "FALSE") {
    return {"-105.1786", "39.742476", time, "-7", dst, "67", height, pressure, "11", el, p, t};
}
constexpr double kSecond = 1.0 / 86400;

INSTANTIATE_TEST_SUITE_P(
    Solar, FamilyCalls,
    ::testing::Values(
        Gives("zenith", "KX_SOL_NREL_ZN", Golden(), 50.11162, 5e-6),
        Gives("azimuth", "KX_SOL_NREL_AZ", Golden(), 194.34024, 5e-6),
        Gives("elevation", "KX_SOL_NREL_EL", Golden(), 90 - 50.11162, 5e-6),
        Gives("incidence", "KX_SOL_NREL_IN",
              {"-105.1786", "39.742476", kGolden, "-7", "FALSE", "67", "1830.14", "0.82", "11", "30", "170", "", "", ""},
              25.18700, 5e-6),
        Gives("sunrise", "KX_SOL_NREL_SR", Golden(), 37911 + (6 * 3600 + 12 * 60 + 43) * kSecond, kSecond),
        Gives("transit", "KX_SOL_NREL_ST", Golden(), 37911 + (11 * 3600 + 46 * 60 + 4) * kSecond, kSecond),
        Gives("sunset", "KX_SOL_NREL_SS", Golden(), 37911 + (17 * 3600 + 20 * 60 + 19) * kSecond, kSecond),
        // Height, pressure and temperature reach the library in m, bar(a) and °C.
        Gives("units_converted", "KX_SOL_NREL_ZN", {"-105.1786", "39.742476", kGolden, "-7", "FALSE", "67",
                                                    "6004.396325459318", "82000", "51.8", "ft", "Pa(a)", "°F"},
              50.11162, 5e-6),
        // Daylight saving: the clock reads one hour more for the same sun.
        Gives("daylight_saving", "KX_SOL_NREL_ZN", Golden("", "", "", "1830.14", "0.82", "37911.56284722222", "TRUE"),
              50.11162, 5e-6),
        Gives("sunrise_daylight_saving", "KX_SOL_NREL_SR",
              Golden("", "", "", "1830.14", "0.82", "37911.56284722222", "TRUE"),
              37911 + (7 * 3600 + 12 * 60 + 43) * kSecond, kSecond),
        Shows("latitude_range", "KX_SOL_NREL_AZ",
              {"0", "95", kGolden, "0", "FALSE", "0", "0", "1", "20", "", "", ""},
              Msg("KX_SOL_NREL_AZ; Latitude higher than maximum value of 90.000 °.")),
        Shows("polar_night", "KX_SOL_NREL_SR", {"0", "89", "37976.5", "0", "FALSE", "0", "0", "1", "0", "", "", ""},
              Msg("KX_SOL_NREL_SR; The sun does not rise or set on this day."))),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Process, FamilyCalls,
    ::testing::Values(
        Gives("saturated_air", "KX_AIR_RHTdbTdew", {"20", "20", ""}, 100, 1e-12),
        // Relative humidity as the ratio of saturation pressures, both
        // temperatures converted from °F first.
        Gives("rh_from_dew_point_in_F", "KX_AIR_RHTdbTdew", {"68", "50", "°F"}, 52.505, 0.001),
        Gives("dew_point", "KX_AIR_TdewTdbBRH", {"20", "1.01325", "50", "", ""}, 9.272, 0.001),
        Gives("wet_bulb_in_K", "KX_AIR_TwbTdbBRH", {"293.15", "101325", "50", "K", "Pa(a)"}, 13.784 + 273.15, 0.001),
        Gives("mixing_ratio", "KX_AIR_MRTdbBRH", {"20", "1.01325", "50", "", ""}, 0.0072617, 1e-6),
        Gives("absolute_humidity", "KX_AIR_AHTdbBRH", {"20", "1.01325", "50", "", ""}, 0.0086433, 1e-6),
        Gives("mixing_ratio_from_wet_bulb", "KX_AIR_MRTdbTwbB", {"30", "15", "1", "", ""}, 0.0046198, 1e-6),
        Shows("wet_bulb_above_dry_bulb", "KX_AIR_RHTdbTwbB", {"20", "25", "1", "", ""},
              Msg("KX_AIR_RHTdbTwbB; Wet bulb temperature higher than dry bulb temperature.")),
        Shows("relative_humidity_range", "KX_AIR_MRTdbBRH", {"20", "1", "101", "", ""},
              Msg("KX_AIR_MRTdbBRH; Relative Humidity higher than maximum value of 100.000 %.")),
        // Humid air's fractions, chosen and ordered by name, as a row.
        Shows("air_composition_by_name", "KX_AIRCOMP", {"1.01325", "20", "50", "{\"h2o\",\"N2\"}", "TRUE", "", "", ""},
              "{1.1541098939422558,77.18373714218716}"),
        // Named fractions N2, O2, N2: the later N2 counts; nothing condenses.
        Shows("chiller_named_composition", "KX_FG_Chiller_X_Out",
              {"10", "1.05", "150", "1", "{\"N2\";\"O2\";\"N2\"}", "{1;2;3}", "140", "t_out", "", "", "", "", ""},
              "{60;40;60}"),
        Gives("chiller_outlet_temperature_in_F", "KX_FG_Chiller_T_Out",
              {"10", "1.05", "150", "1", "_", "{72;3;0.9;0;16;8.1;0;0}", "104", "T_OUT", "ptc", "", "", "°F", ""}, 104,
              1e-9)),
    [](const auto& info) { return std::string(info.param.name); });

// Flow measurement by ISO 5167. Check values of the Reader-Harris/Gallagher
// discharge coefficient and the orifice expansibility as the open-source
// "fluids" library documents them (D = 73.91 mm, d = 22.2 mm, ReD of
// 0.12 kg/s at 1.85e-5 Pa.s; p1 = 1 bar, p2 = 0.99 bar, kappa 1.4).
std::vector<std::string> Measurement(const char* device, const char* mUnit = "") {
    return {device, "10", "20", "100", "8", "1.1e-5", "1.3", "0.2", "0.1", "0", "0", "", "", "", "", "", "", "", mUnit};
}

INSTANTIATE_TEST_SUITE_P(
    Flow, FamilyCalls,
    ::testing::Values(
        Gives("reader_harris_gallagher_flange", "KX_FLOW_C",
              {"OP_FLANGE", "73.91", "0.30036530915978893", "111741.99838972857", "mm"}, 0.5990326277163659, 1e-15),
        Gives("orifice_expansibility", "KX_FLOW_EPS", {"op_corner", "1", "10", "1.4", "0.30040595399188093", "", ""},
              0.9974739057343425, 1e-15),
        Gives("expansibility_pressure_units", "KX_FLOW_EPS",
              {"OP_CORNER", "100000", "1", "1.4", "0.30040595399188093", "Pa(a)", "kPa"}, 0.9974739057343425, 1e-15),
        // The device's name reads as a cell (column ISA, row 1932): quoted,
        // as the spreadsheet needs it.
        Gives("isa_nozzle_high_reynolds", "KX_FLOW_C", {"\"ISA1932\"", "0.2", "0.5", "1e30", ""},
              0.99 - 0.2262 * std::pow(0.5, 4.1), 1e-12),
        Shows("device_by_number", "KX_FLOW_ABBR", {"3"}, Msg("OP_FLANGE")),
        Shows("device_description", "KX_FLOW_DESCR", {"vn"}, Msg("Venturi nozzle")),
        Shows("unknown_device", "KX_FLOW_DESCR", {"weir"}, Msg("KX_FLOW_Get_Device_Descr; Unknown device weir.")),
        // A material given as a number in ALPHA Unit reaches the library in 1/K.
        Gives("material_number_converted", "KX_FLOW_D_TO_D20", {"0.1", "120", "1.2E-5", "", "1/°F"},
              0.1 / (1 + 1.2e-5 * 1.8 * 100), 1e-15),
        Gives("diameter_back_and_forth", "KX_FLOW_D20_TO_D", {"0.1", "20", "1.7e-5", "", ""}, 0.1),
        Gives("alpha_converted_back", "KX_FLOW_ALPHA", {"68", "1.2e-5", "°F", "1/°F"}, 1.2e-5 / 1.8, 1e-18),
        // A material of the library's table by name; its coefficient in 1/°F.
        Gives("alpha_of_a_material_name", "KX_FLOW_ALPHA", {"20", "Carbon steel", "", "1/°F"}, 6.2e-6, 1e-18),
        // The liquid hydrocarbon density at pressure: crude oil of 850 kg/m3 at
        // 60 °F and 0 bar(g), at 104 °F (40 °C) and 50 bar(g).
        Gives("liquid_hydrocarbon_at_pressure", "KX_FLOW_LH_API_DPT",
              {"50", "104", "0", "850", "0", "60", "0", "A", "", "°F", ""}, 835.7405726, 1e-6),
        Shows("material_name", "KX_FLOW_D_TO_D20", {"0.1", "120", "steel", "", ""},
              Msg("KX_FLOW_D_TO_D20; Material steel is not known; give the mean coefficient of expansion in 1/K.")),
        Gives("mass_from_volume_flow", "KX_FLOW_MVD", {"3600", "2", "m3/h", "", "kg/h"}, 7200, 1e-9),
        Gives("pipe_reynolds", "KX_FLOW_Re_D", {"0.12", "1.85e-5", "0.07391", "", "", ""}, 111741.99838972857, 1e-8),
        Gives("flow_in_kg_h", "KX_FLOW_M", Measurement("OP_CORNER", "kg/h"), 1.9531524390944477 * 3600, 1e-8),
        Shows("check_within_limits", "KX_FLOW_Check",
              {"OP_CORNER", "10", "20", "100", "8", "1.1e-5", "1.3", "0.2", "0.1", "0", "0", "", "", "", "", "", "", ""},
              Msg("OK")),
        Gives("calibrated_flow", "KX_FLOW_M_CAL",
              {"OP_CORNER", "{1e5,1e7;0.6,0.6}", "10", "20", "100", "8", "1.1e-5", "1.3", "0.2", "0.1", "0", "0", "",
               "", "", "", "", "", "", ""},
              1.9412170397405517, 1e-12),
        Shows("calibration_table_message", "KX_FLOW_C_CAL", {"2e5", "A1:C3"},
              Msg("KX_FLOW_C_CAL; 1D-Table should have 2 rows or 2 colums."))
            .With("A1:C3", "1,2,3;4,5,6;7,8,9"),
        Gives("calibration_interpolated", "KX_FLOW_C_CAL", {"2e5", "{1e5,3e5;0.6,0.62}"}, 0.61, 1e-15),
        // ASTM D1250-80 Table 54B: a fuel oil of 850 kg/m3 at 15 °C has
        // VCF 0.99167 at 25 °C (alpha15 = 186.9696/rho^2 + 0.4862/rho).
        Gives("hydrocarbon_density_54B", "KX_FLOW_LH_DIN_DT", {"25", "850", "15", "B", "", "", "", ""},
              850 * std::exp(-8.30777e-4 * 10 * (1 + 0.8 * 8.30777e-4 * 10)), 1e-3),
        Gives("hydrocarbon_density_back_to_15", "KX_FLOW_LH_DIN_DT",
              {"15", "842.9210661230478", "25", "b", "", "", "", ""}, 850, 1e-9),
        Gives("hydrocarbon_alpha_given", "KX_FLOW_LH_DIN_DT", {"25", "850", "15", "0.001", "", "", "", ""},
              850 * std::exp(-0.01 * (1 + 0.008)), 1e-9),
        Shows("hydrocarbon_group_unknown", "KX_FLOW_LH_DIN_DT", {"25", "850", "15", "X", "", "", "", ""},
              Msg("KX_FLOW_LH_DIN_DT; Unknown hydrocarbon group X; A, B, D or alpha15 in 1/K.")),
        Gives("pressure_loss_unconverted", "KX_FLOW_PLOSS", {"OP_CORNER", "0.6", "0.5", "100"}, 73.44653129237533,
              1e-9)),
    [](const auto& info) { return std::string(info.param.name); });

// The flow of an orifice and its parts agree: the discharge coefficient
// measured from that flow is the standard's coefficient at its Reynolds
// number (diameters 0.2 and 0.1 m at 20 °C, so beta 0.5).
TEST_F(AddInTest, OrificeFlowAgreesWithItsParts) {
    const Result m = Call("KX_FLOW_M", Measurement("OP_CORNER"));
    ASSERT_EQ(m.Type, xltypeNum) << m.Format();
    const Result eps = Call("KX_FLOW_EPS", {"OP_CORNER", "10", "100", "1.3", "0.5", "", ""});
    const Result re = Call("KX_FLOW_Re_D", {m.Format(), "1.1e-5", "0.2", "", "", ""});
    const Result c = Call("KX_FLOW_C", {"OP_CORNER", "0.2", "0.5", re.Format(), ""});
    // The worksheet takes the pressure differential before the density.
    const Result measured =
        Call("KX_FLOW_C_MEAS", {"OP_CORNER", m.Format(), "0.5", eps.Format(), "0.1", "100", "8", "", "", "", ""});
    ASSERT_EQ(measured.Type, xltypeNum) << measured.Format();
    EXPECT_NEAR(measured.Num, c.Num, 1e-12);
    EXPECT_GT(c.Num, 0.6);
    EXPECT_LT(c.Num, 0.61);
}

// Methane with dry air (79 % N2, 21 % O2): at the stoichiometric air flow,
// 2/0.21 kmol of air per kmol of methane, the flue gas is 1 CO2, 2 H2O and
// 7.5238 N2 out of 10.5238 kmol and no oxygen; the air flow for no residual
// oxygen is that flow, and the flow for 3 % dry oxygen gives 3 % back.
TEST_F(AddInTest, MethaneBurnerBalance) {
    const double airMolarMass = 0.79 * 28.0134 + 0.21 * 31.9988, stoich = 2 / 0.21 * airMolarMass;
    const std::string air = "{\"N2\";\"O2\"}", airComp = "{79;21}", gas = "{\"CH4\"}";
    auto airflow = [&](const char* o2, const char* method) {
        return Call("KX_NGO2_AIRFLOW", {air, airComp, "16.043", gas, "{100}", "0", o2, method, "", "", ""});
    };
    EXPECT_NEAR(airflow("0", "FALSE").Num, stoich, 1e-9);
    auto burn = [&](const std::string& mAir) {
        return Call("KX_NGBurner_MB",
                    {mAir, air, airComp, "16.043", gas, "{100}", "0", "_", "FALSE", "", "", ""});
    };
    const Result fg = burn(airflow("0", "FALSE").Format());
    ASSERT_EQ(fg.Type, xltypeMulti) << fg.Format();
    const double total = 1 + 2 + 2 / 0.21 * 0.79;
    EXPECT_NEAR(fg.Cells[0].Num, 100 * (2 / 0.21 * 0.79) / total, 1e-6);  // N2
    EXPECT_NEAR(fg.Cells[1].Num, 0, 1e-6);                                 // O2
    EXPECT_NEAR(fg.Cells[4].Num, 100 * 2 / total, 1e-6);                   // H2O
    EXPECT_NEAR(fg.Cells[5].Num, 100 * 1 / total, 1e-6);                   // CO2
    const Result dry = airflow("3", "FALSE");
    const Result back = burn(dry.Format());
    ASSERT_EQ(back.Type, xltypeMulti) << back.Format();
    EXPECT_NEAR(100 * back.Cells[1].Num / (100 - back.Cells[4].Num), 3, 1e-9);
    EXPECT_NEAR(burn(airflow("3", "TRUE").Format()).Cells[1].Num, 3, 1e-9);
    EXPECT_EQ(burn(std::to_string(stoich * 0.99)).Cells[0].Text, "KX_NGBurner_MB; Not enough air for complete combustion.");
}

// Round trips of the psychrometric functions through the worksheet.
TEST_F(AddInTest, PsychrometricRoundTrips) {
    for (double tdb : {-20.0, 0.0, 25.0, 60.0, 95.0})
        for (double rh : {5.0, 50.0, 100.0}) {
            const std::string t = std::to_string(tdb), r = std::to_string(rh);
            const Result twb = Call("KX_AIR_TwbTdbBRH", {t, "1", r, "", ""});
            ASSERT_EQ(twb.Type, xltypeNum) << twb.Format();
            const Result back = Call("KX_AIR_RHTdbTwbB", {t, twb.Format(), "1", "", ""});
            EXPECT_NEAR(back.Num, rh, 1e-6) << tdb << " " << rh;
            const Result dew = Call("KX_AIR_TdewTdbBRH", {t, "1", r, "", ""});
            EXPECT_NEAR(Call("KX_AIR_RHTdbTdew", {t, dew.Format(), ""}).Num, rh, 1e-6) << tdb << " " << rh;
        }
}

// The chiller's balance: the water that condenses leaves the flow, the
// outlet holds saturated water vapour at the setpoint, the heat is positive.
TEST_F(AddInTest, ChillerCondensesToSaturation) {
    const std::vector<std::string> in = {"10", "1.05", "150", "1", "_", "{72;3;0.9;0;16;8.1;0;0}", "40", "T_OUT",
                                         "", "", "", "", ""};
    const Result x = Call("KX_FG_Chiller_X_Out", in);
    ASSERT_EQ(x.Type, xltypeMulti) << x.Format();
    ASSERT_EQ(x.Rows, 8);
    double sum = 0;
    for (const auto& c : x.Cells) sum += c.Num;
    EXPECT_NEAR(sum, 100, 1e-9);
    // 7.3835 % water is the saturation pressure at 40 °C over 1 bar.
    EXPECT_NEAR(x.Cells[4].Num, 7.3835, 1e-3);
    EXPECT_LT(Call("KX_FG_Chiller_M_Out", in).Num, 10);
    EXPECT_GT(Call("KX_FG_Chiller_Q", in).Num, 0);
}

}  // namespace
}  // namespace korvell_test
