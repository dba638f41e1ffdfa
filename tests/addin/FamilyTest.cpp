// The process, solar and flow families: real answers of the outside
// libraries through the add-in, with unit conversion both ways.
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

}  // namespace
}  // namespace korvell_test
