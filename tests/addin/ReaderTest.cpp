// The range readers through the functions that use them: economics (value
// arrays), interpolation (arrays and tables) and the chillers (flue gas
// compositions by position or by name), with the messages the cell shows.
#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

class ReaderCalls : public CallTable {};

TEST_P(ReaderCalls, CellShows) { RunCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Economics, ReaderCalls,
    ::testing::Values(
        Gives("npv_exact_zero", "KX_ECO_NPV", {"{125}", "100", "25"}, 0),
        Gives("npv_rate_zero_is_plain_sum", "KX_ECO_NPV", {"{125}", "100", "0"}, 25),
        Gives("vir_does_not_subtract_capex", "KX_ECO_VIR", {"{125}", "100", "25"}, 1),
        Gives("irr_exact", "KX_ECO_IRR", {"{125}", "100"}, 25),
        Gives("irr_two_periods", "KX_ECO_IRR", {"{60,60}", "100"}, 13.0662, 0.0005),
        Gives("npv_from_a_column", "KX_ECO_NPV", {"A1:A3", "0", "10"}, 10 / 1.1 + 20 / 1.21 + 30 / 1.331, 1e-12)
            .With("A1:A3", "10;20;30"),
        Gives("npv_rate_below_minus_100_alternates", "KX_ECO_NPV", {"{1,1}", "0", "-100.5"}, -200 + 40000, 1e-6),
        Shows("npv_rate_minus_100", "KX_ECO_NPV", {"{125}", "100", "-100"}, Msg("KX_ECO_NPV; Error i=-100.")),
        Shows("vir_rate_tested_before_capex", "KX_ECO_VIR", {"{125}", "0", "-100"}, Msg("KX_ECO_VIR; Error i=-100.")),
        Shows("vir_capex_zero", "KX_ECO_VIR", {"{125}", "0", "5"}, Msg("KX_ECO_VIR; Error CAPEX=0.")),
        Shows("irr_negative_return", "KX_ECO_IRR", {"{50}", "100"}, Msg("KX_ECO_IRR; No solution.")),
        Shows("irr_above_100_percent", "KX_ECO_IRR", {"{250}", "100"}, Msg("KX_ECO_IRR; No solution.")),
        Shows("irr_exactly_zero_rate", "KX_ECO_IRR", {"{40,60}", "100"}, Msg("KX_ECO_IRR; No solution.")),
        // The spreadsheet passes a single cell as its value, which is no range.
        Shows("single_cell_is_no_range", "KX_ECO_NPV", {"A1", "100", "25"},
              Msg("KX_ECO_NPV; No 1D-Array range is selected."))
            .With("A1", "125"),
        Shows("text_in_third_cell", "KX_ECO_NPV", {"A1:A5", "0", "5"},
              Msg("KX_ECO_NPV; Value 3 is not a valid number."))
            .With("A1:A5", "1;2;x;4;5"),
        Shows("empty_cell", "KX_ECO_IRR", {"A1:C1", "0"}, Msg("KX_ECO_IRR; Value 2 is not a valid number."))
            .With("A1:C1", "1,,3"),
        Shows("one_text_element", "KX_ECO_NPV", {"{\"a\"}", "0", "5"},
              Msg("KX_ECO_NPV; 1D-Array contains no valid value.")),
        Shows("not_a_line", "KX_ECO_VIR", {"A1:D3", "1", "5"},
              Msg("KX_ECO_VIR; 1D-Array should have 1 row or 1 column.")),
        Shows("missing_range", "KX_ECO_NPV", {"_", "1", "5"}, Msg("KX_ECO_NPV; No 1D-Array range is selected.")),
        // More than 255 cells: the function's text for unexpected failures,
        // the host's array handed back all the same.
        Shows("range_over_255_cells", "KX_ECO_NPV", {"A1:A300", "1", "5"}, Msg("KX_ECO_NPV; Unknown error."))),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Interpolation, ReaderCalls,
    ::testing::Values(
        Gives("x_and_y_arrays", "KX_1D_Interpol", {"2.5", "0", "A1:A3", "B1:B3", "", "FALSE", ""}, 30, 1e-12)
            .With("A1:A3", "1;2;3")
            .With("B1:B3", "10;20;40"),
        Gives("unsorted_arrays", "KX_1D_Interpol", {"2.5", "0", "{3,1,2}", "{40,10,20}", "", "FALSE", ""}, 30, 1e-12),
        // Two rows take precedence over two columns: pairs run down the columns.
        Gives("two_by_two_table", "KX_1D_Interpol", {"1.5", "0", "A1:B2", "_", "", "FALSE", ""}, 15, 1e-12)
            .With("A1:B2", "1,2;10,20"),
        Gives("two_column_table", "KX_1D_Interpol", {"2.5", "0", "A1:B3", "_", "LIN", "FALSE", ""}, 30, 1e-12)
            .With("A1:B3", "1,10;2,20;3,40"),
        Gives("y_range_not_a_line_reads_x_as_table", "KX_1D_Interpol",
              {"1.5", "0", "A1:B2", "D1:E2", "", "FALSE", ""}, 15, 1e-12)
            .With("A1:B2", "1,2;10,20")
            .With("D1:E2", "7,7;7,7"),
        Gives("single_number_is_one_pair", "KX_1D_Interpol", {"9", "0", "5", "_", "", "FALSE", ""}, 5),
        Shows("one_column_without_y", "KX_1D_Interpol", {"1", "0", "A1:A3", "_", "", "FALSE", ""},
              Msg("KX_1D_Interpol; 1D-Table should have 2 rows or 2 colums."))
            .With("A1:A3", "1;2;3"),
        Shows("three_by_three_table", "KX_1D_Interpol", {"1", "0", "A1:C3", "_", "", "FALSE", ""},
              Msg("KX_1D_Interpol; 1D-Table should have 2 rows or 2 colums."))
            .With("A1:C3", "1,2,3;4,5,6;7,8,9"),
        Shows("table_x_value_text", "KX_1D_Interpol", {"1", "0", "{1,\"a\";10,20}", "_", "", "FALSE", ""},
              Msg("KX_1D_Interpol; x-Value 2 is not a valid number.")),
        Shows("table_y_value_text", "KX_1D_Interpol", {"1", "0", "{1,10;2,\"b\";3,30}", "_", "", "FALSE", ""},
              Msg("KX_1D_Interpol; y-Value 2 is not a valid number.")),
        Shows("table_missing", "KX_1D_Interpol", {"1", "0", "_", "_", "", "FALSE", ""},
              Msg("KX_1D_Interpol; No 1D-Table range is selected.")),
        Shows("unequal_arrays", "KX_1D_Interpol", {"1", "0", "{1,2,3}", "{1,2,3,4}", "", "FALSE", ""},
              Msg("KX_1D_Interpol; Unequal sized x and y arrays.")),
        Shows("library_message", "KX_1D_Interpol", {"1", "0", "{1,2,3}", "{1,2,3}", "spline", "FALSE", ""},
              Msg("KX_1D_Interpol; Invalid interpolation type.")),
        Gives("polynomial", "KX_1D_Pol", {"2", "0", "{1,2,3}", ""}, 17),
        Gives("polynomial_difference", "KX_1D_Pol", {"2", "0", "A1:C1", "DIFF"}, 16).With("A1:C1", "1,2,3"),
        Shows("polynomial_reader_message", "KX_1D_Pol", {"2", "0", "{1;\"x\"}", ""},
              Msg("KX_1D_Pol; Value 2 is not a valid number."))),
    [](const auto& info) { return std::string(info.param.name); });

// The flue gas composition reader through a chiller's mass flow: the
// messages follow the worksheet name without a separator.
#define CHILLER(components, composition) \
    {"1", "1", "100", "1", components, composition, "20", "T_OUT", "", "", "", "", ""}

INSTANTIATE_TEST_SUITE_P(
    Composition, ReaderCalls,
    ::testing::Values(
        Shows("no_composition", "KX_FG_Chiller_M_Out", CHILLER("_", "_"),
              Msg("KX_FG_Chiller_M_OutNo composition range is selected.")),
        Shows("positional_needs_8_cells", "KX_FG_Chiller_M_Out", CHILLER("_", "{1;2;3;4;5;6;7}"),
              Msg("KX_FG_Chiller_M_OutThe composition shall be 8 rows or columns.")),
        Shows("positional_fraction_text", "KX_FG_Chiller_M_Out", CHILLER("_", "A1:A8"),
              Msg("KX_FG_Chiller_M_OutComponent fraction 3 is not a valid number."))
            .With("A1:A8", "70;10;x;0;10;10;0;0"),
        Shows("names_need_as_many_cells", "KX_FG_Chiller_M_Out", CHILLER("{\"N2\";\"O2\";\"Ar\"}", "{1;2;3;4}"),
              Msg("KX_FG_Chiller_M_OutThe compositions and components shall have the same number of cells.")),
        Shows("names_not_a_line", "KX_FG_Chiller_M_Out", CHILLER("{\"N2\",\"O2\";\"Ar\",\"CO2\"}", "{1;2;3;4}"),
              Msg("KX_FG_Chiller_M_OutThe component shall be a single row or column.")),
        Shows("fractions_not_a_line", "KX_FG_Chiller_M_Out", CHILLER("{\"N2\";\"O2\";\"Ar\";\"CO2\"}", "{1,2;3,4}"),
              Msg("KX_FG_Chiller_M_OutThe composition shall be a single row or column.")),
        Shows("name_cell_number", "KX_FG_Chiller_M_Out", CHILLER("{\"N2\";5}", "{1;2}"),
              Msg("KX_FG_Chiller_M_OutComponent 2 is not a valid string.")),
        Shows("leading_blank_kept", "KX_FG_Chiller_M_Out", CHILLER("{\" N2\";\"O2\"}", "{1;2}"),
              Msg("KX_FG_Chiller_M_Out N2 is not a valid component name.")),
        // More names than the composition has places, and a fraction that
        // is no number in the named form.
        Shows("nine_names", "KX_FG_Chiller_M_Out",
              CHILLER("{\"N2\";\"O2\";\"Ar\";\"Ne\";\"H2O\";\"CO2\";\"CO\";\"SO2\";\"N2\"}", "{1;1;1;1;1;1;1;1;1}"),
              Msg("KX_FG_Chiller_M_OutThe component range has more than 8 cells.")),
        Shows("named_fraction_text", "KX_FG_Chiller_M_Out", CHILLER("{\"N2\";\"O2\"}", "{1;\"x\"}"),
              Msg("KX_FG_Chiller_M_OutComponent fraction 2 is not a valid number.")),
        Shows("named_fraction_empty", "KX_FG_Chiller_T_Out", CHILLER("A1:A2", "B1:B2"),
              Msg("KX_FG_Chiller_T_OutComponent fraction 2 is not a valid number."))
            .With("A1:A2", "N2;O2")
            .With("B1:B2", "1;"),
        Shows("air_range_missing_in_burner", "KX_NGO2_AIRFLOW",
              {"_", "_", "1", "_", "_", "0", "3", "FALSE", "", "", ""},
              Msg("KX_NGO2_AIRFLOWNo composition range is selected."))),
    [](const auto& info) { return std::string(info.param.name); });

// A single cell given for a number, a text or a Boolean passes its value,
// as the spreadsheet does; a text that reads as a reference is quoted.
constexpr double kSteam10bar200C = 2828.2675375980629;  // IF97 region 2, kJ/kg

INSTANTIATE_TEST_SUITE_P(
    CellValues, ReaderCalls,
    ::testing::Values(
        Gives("number_cells", "KX_WS_IF97_HPT", {"A1", "B1", "bar(a)", "°C", "kJ/kg"}, kSteam10bar200C, 1e-9)
            .With("A1:B1", "10,200"),
        Gives("unit_cells", "KX_WS_IF97_HPT", {"10", "200", "C1", "D1", "E1"}, kSteam10bar200C, 1e-9)
            .With("C1:E1", "bar(a),°C,kJ/kg"),
        Gives("number_cell_as_text", "KX_WS_IF97_HPT", {"A1", "200", "bar(a)", "°C", "kJ/kg"}, kSteam10bar200C, 1e-9)
            .With("A1", "\"10\""),
        Gives("quoted_text_that_reads_as_a_cell", "KX_Unit_Conversion", {"1", "\"m2\"", "\"ft2\""},
              10.763910416709725, 1e-12),
        Shows("empty_cell_is_zero", "KX_WS_IF97_HPT", {"A1", "200", "bar(a)", "°C", "kJ/kg"},
              Msg("KX_WS_IF97_HPT; Pressure lower than or equal to minimum value of 0.000 bar(a).")),
        // An empty unit is the library's own unit.
        Gives("empty_cell_is_empty_text", "KX_WS_IF97_HPT", {"10", "200", "bar(a)", "A1", "kJ/kg"}, kSteam10bar200C,
              1e-9)),
    [](const auto& info) { return std::string(info.param.name); });

class CellArguments : public AddInTest {};

// What the spreadsheet would refuse before calling: the host makes no call.
TEST_F(CellArguments, RefusedWithoutACall) {
    struct Row {
        std::vector<std::string> args;
        std::string refusal;
    };
    const Row rows[] = {
        {{"A1", "200", "bar(a)", "°C", "kJ/kg"}, "argument 1 of KX_WS_IF97_HPT is not a number: A1 (steam)"},
        {{"A1:A2", "200", "bar(a)", "°C", "kJ/kg"}, "argument 1 of KX_WS_IF97_HPT takes one value, not the range A1:A2"},
        {{"B1", "200", "bar(a)", "°C", "kJ/kg"}, "argument 1 of KX_WS_IF97_HPT refers to an error value: B1"},
    };
    Host& h = Host::Instance();
    ASSERT_TRUE(h.SetRange("A1:B1", "steam,#N/A"));
    for (const Row& row : rows) {
        Result r;
        std::string error;
        EXPECT_FALSE(h.Call("KX_WS_IF97_HPT", row.args, r, &error));
        EXPECT_EQ(error, row.refusal);
    }
}

}  // namespace
}  // namespace korvell_test
