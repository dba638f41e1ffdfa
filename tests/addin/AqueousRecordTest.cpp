// The 239 records of the lithium bromide-water, ammonia-water and
// correlation-refrigerant lists as the host receives them: every record at
// its place with its shape, and whole records with the texts users have
// always seen, their typos and blanks included.
#include <filesystem>

#include "tests/addin/AqueousRows.h"

namespace korvell_test {
namespace {

using namespace aqueous_rows;

long IndexOf(const std::string& name) {
    const auto& regs = Host::Instance().Registrations();
    for (std::size_t i = 0; i < regs.size(); ++i)
        if (regs[i].Procedure == name) return long(i);
    return -1;
}

// AqLiBr FE and AqNH3 FE directly after R290 FE and before R32 FE; the
// seven WE lists after R32 FE and before N2 FE. Every record registers
// (the host refuses one whose procedure the add-in does not export).
TEST(AqueousRecords, EveryRecordAtItsPlaceWithItsShape) {
    OpenFresh();
    const auto& regs = Host::Instance().Registrations();
    const std::string module = std::filesystem::canonical(KORVELL_LIBRARY).string();
    const std::string help = std::filesystem::path(module).parent_path().string() + "/Korvell.chm!";
    int records = 0;
    std::string previous;
    for (const TList& list : Lists()) {
        long at = IndexOf(list.rows.front().name);
        ASSERT_GT(at, 0) << list.category;
        if (previous.empty() || list.category == std::string("KX NH3 WE")) {
            EXPECT_NE(regs[at - 1].Category, previous);
        } else {
            EXPECT_EQ(regs[at - 1].Category, previous) << list.category << " follows " << previous;
        }
        for (const TRow& row : list.rows) {
            ASSERT_LT(std::size_t(at), regs.size());
            const auto& r = regs[at++];
            ++records;
            EXPECT_EQ(r.Procedure, row.name);
            EXPECT_EQ(r.FunctionText, row.name);
            EXPECT_TRUE(r.Active) << row.name << " refused";
            EXPECT_EQ(r.Category, list.category) << row.name;
            EXPECT_TRUE(row.name.starts_with(Prefix(row.name))) << row.name;
            EXPECT_EQ(r.HelpTopic, help + std::to_string(row.topic)) << row.name;
            EXPECT_EQ(r.MacroType, 1);
            EXPECT_TRUE(r.ShortcutText.empty());
            EXPECT_EQ(r.Module, module);
            EXPECT_EQ(r.TypeText, "Q" + std::string(row.numbers, 'B') + std::string(row.texts, 'D') + "!")
                << row.name;
            const auto names = Split(r.ArgumentText, ',');
            ASSERT_EQ(names.size(), std::size_t(row.numbers + row.texts)) << row.name;
            EXPECT_EQ(r.ArgumentHelps.size(), names.size()) << row.name;
            for (int i = 0; i < row.numbers; ++i) EXPECT_EQ(names[i], row.inputs[i]) << row.name;
            for (int i = row.numbers; i < int(names.size()); ++i)
                EXPECT_TRUE(names[i].ends_with(" Unit") || names[i].ends_with("_unit")) << row.name << names[i];
            for (const std::string& h : r.ArgumentHelps) {
                EXPECT_FALSE(h.starts_with(" ")) << row.name;
                EXPECT_TRUE(h.starts_with("is ")) << row.name << ": " << h;
            }
            EXPECT_TRUE(r.FunctionHelp.starts_with("This function ") || r.FunctionHelp.starts_with("Returns "))
                << row.name;
        }
        if (std::size_t(at) < regs.size()) {
            EXPECT_NE(regs[at].Category, list.category);
        }
        previous = list.category;
    }
    EXPECT_EQ(records, 239);
    EXPECT_EQ(regs[IndexOf("KX_AqLiBr_FE_XX") - 1].Category, "KX R290 FE");
    EXPECT_EQ(regs[IndexOf("KX_NH3_WE_MM") - 1].Category, "KX R32 FE");
    const long last = IndexOf("KX_AqNH3_WE_TmindX");
    if (std::size_t(last + 1) < regs.size()) {
        EXPECT_EQ(regs[last + 1].Category, "KX N2 FE");
    }
}

struct TRecordCase {
    const char* function;
    std::string type, arguments, description;
    std::vector<std::string> helps;
};
void PrintTo(const TRecordCase& c, std::ostream* os) { *os << c.function; }

class AqueousRecordTexts : public AddInTest, public ::testing::WithParamInterface<TRecordCase> {};

TEST_P(AqueousRecordTexts, WholeRecord) {
    const TRecordCase& c = GetParam();
    const auto* r = Host::Instance().Find(c.function);
    ASSERT_NE(r, nullptr) << c.function;
    EXPECT_EQ(r->TypeText, c.type);
    EXPECT_EQ(r->ArgumentText, c.arguments);
    EXPECT_EQ(r->FunctionHelp, c.description);
    EXPECT_EQ(r->ArgumentHelps, c.helps);
}

const std::string kDegC = "\xC2\xB0" "C";  // the host shows texts in UTF-8

// clang-format off
INSTANTIATE_TEST_SUITE_P(Published, AqueousRecordTexts, ::testing::Values(
    TRecordCase{"KX_NH3_WE_DPS", "QBBDDD!", "P,S,P Unit,S Unit,D Unit",
        "This function calculates the density of NH3 as function of pressure and entropy.",
        {"is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).",
         "is the unit for entropy (default is kJ/kgK).", "is the unit for density (default is kg/m3). "}},
    TRecordCase{"KX_R134a_WE_HPX", "QBBDDD!", "P,X,P Unit,X Unit,H Unit",
        "This function calculates the enthalpy of saturated R134a vapour function of pressure and vapour fraction.",
        {"is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).",
         "is the unit for vapour fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). "}},
    TRecordCase{"KX_R22_WE_VPT", "QBBDDD!", "P,T,P Unit,T Unit,V Unit",
        "This function calculates the specific volume of R22 as function of pressure and temperature.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).",
         "is the unit for temperature (default is " + kDegC + ").", "is the unit for volume (default is m3/kg). "}},
    TRecordCase{"KX_R152a_WE_MM", "QD!", "MM Unit", "This function returns the molar mass of R152a.",
        {"is the unit for molar mass (default is kg/kmol). "}},
    TRecordCase{"KX_R123_WE_PsatT", "QBDD!", "T,T Unit,P Unit",
        "This function calculates the saturation pressure of R123 as function of temperature.",
        {"is the temperature in T Unit.", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for pressure (default is bar(a)). "}},
    TRecordCase{"KX_AqNH3_WE_HPTX", "QBBBDDDD!", "P,T,X,P Unit,T_unit,X Unit,H Unit",
        "This function calculates enthalpy of AqNH3 as function of pressure,temperature and fraction.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in X Unit.",
         "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mass%).", "is the unit for enthalpy (default is kJ/kg)."}},
    TRecordCase{"KX_AqNH3_WE_XX", "QBDD!", "X,X Org Unit,X Target Unit", "This function converts the fraction of AqNH3.",
        {"is the fraction in mol% or mass%.", "is the unit for orignal fraction (default is mass%).",
         "is the unit for target fraction (default is mol%)."}},
    TRecordCase{"KX_AqNH3_WE_XvPTX", "QBBBDDDD!", "P,T,X,P Unit,T Unit,X Unit,Xv Unit",
        "Returns fraction NH3 in vapor fraction of AqNH3 as function of pressure temperature and NH3 fraction.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in X Unit.",
         "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mass%).", "is the unit for vapor NH3 fraction (default is mass%)."}},
    TRecordCase{"KX_AqNH3_WE_XldPX", "QBBDDD!", "P,X,P Unit,X Unit,Xld Unit",
        "This function calculates dew point NH3 liquid fraction in of AqNH3 as function of pressure and fraction.",
        {"is the pressure in P Unit.", "is the fraction in X Unit.", "is the unit for pressure (default is bar(a)).",
         "is the unit for fraction (default is mass%).", "is the unit for NH3 liquid fraction (default is mass%)."}},
    TRecordCase{"KX_AqNH3_WE_HvdTX", "QBBDDD!", "T,X,T Unit,X Unit,H Unit",
        "This function calculates vapor dew point enthalpy of AqNH3 as function of temperature and fraction.",
        {"is the temperature in T Unit.", "is the fraction in X Unit.",
         "is the unit for temperature (default is " + kDegC + ").", "is the unit for fraction (default is mass%).",
         "is the unit for enthalpy (default is kJ/kg)."}},
    TRecordCase{"KX_AqNH3_WE_uPTX_NH3_g", "QBBBDDDD!", "P,T,X,P Unit,T_unit,X Unit,u Unit",
        "This function calculates vapor NH3 chemical potential of AqNH3 as function of pressure,temperature and fraction.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in X Unit.",
         "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mass%).", "is the unit for chem pot (default is kJ/kmol)."}},
    TRecordCase{"KX_AqNH3_WE_TsatP_H2O", "QBDD!", "P,P Unit,T_unit", "This function calculates Tsat H2O as function of pressure.",
        {"is the pressure in P Unit.", "is the unit for pressure (default is bar(a)).",
         "is the unit for temperature (default is " + kDegC + ")."}},
    TRecordCase{"KX_AqNH3_WE_PmindX", "QBDD!", "X,X Unit,P_unit",
        "Returns minimum allowed pressure for dew point calculations.",
        {"is the fraction in mol% or mass%.", "is the unit for fraction (default is mass%).",
         "is the unit for pressure (default is bar(a))."}},
    TRecordCase{"KX_AqNH3_WE_TsolidX", "QBDD!", "X,X Unit,T_unit",
        "This function calculates solidification temperature as function of fraction.",
        {"is the fraction in mol% or mass%.", "is the unit for fraction (default is mass%).",
         "is the unit for temperature (default is " + kDegC + ")."}},
    TRecordCase{"KX_AqLiBr_FE_XX", "QBDD!", "X,X Org Unit,X Target Unit", "This function converts the fraction of AqLiBr.",
        {"is the fraction in mol% or mass%.", "is the unit for orignal fraction (default is mol%).",
         "is the unit for target fraction (default is mass%)."}},
    TRecordCase{"KX_AqLiBr_FE_PsatTX", "QBBDDD!", "T,X,T Unit,X Unit,P Unit",
        "This function calculates the saturation pressure of AqLiBr as function of temparature and fraction.",
        {"is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for temperature (default is " + kDegC + ").", "is the unit for fraction (default is mol%).",
         "is the unit for pressure (default is bar(a)). "}},
    TRecordCase{"KX_AqLiBr_FE_CpPTX", "QBBBDDDD!", "P,T,X,P Unit,T Unit,X Unit,Cp Unit",
        "This function calculates the isobaric heat capacity of AqLiBr as function of pressure, temparature and fraction.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mol%).", "is the unit for heat capacity (default is kJ/kgK). "}},
    TRecordCase{"KX_AqLiBr_FE_uLiBrPTX", "QBBBDDDD!", "P,T,X,P Unit,T Unit,X Unit,u Unit",
        "This function calculates the chemical potential of LiBr in AqLiBr as function of pressure, temparature and fraction.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mol%).", "is the unit for chem pot (default is kJ/kg). "}},
    TRecordCase{"KX_AqLiBr_FE_PrPTX", "QBBBDDD!", "P,T,X,P Unit,T Unit,X Unit",
        "This function calculates the Prandtl number of AqLiBr as function of temparature and fraction.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mol%)."}},
    TRecordCase{"KX_AqLiBr_WE_XcrT", "QBDD!", "T,T Unit,X Unit",
        "This function calculates crystalization fraction of AqLiBr as function of temperature.",
        {"is the temperature.", "is the unit for temperature (default is " + kDegC + ").",
         "is the fraction in mol% or mass%."}},
    TRecordCase{"KX_AqLiBr_WE_TcrX", "QBDD!", "X,X Unit,T Unit",
        "This function calculates crystalization temperature of AqLiBr as function of fraction.",
        {"is the fraction in mol% or mass%.", "is the unit for fraction (default is mol%).",
         "is the unit for temperature (default is " + kDegC + ")."}},
    TRecordCase{"KX_AqLiBr_WE_VTX", "QBBDDD!", "T,X,T Unit,X Unit,V Unit",
        "This function calculates the specific volume of AqLiBr as function of temparature and fraction.",
        {"is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for temperature (default is " + kDegC + ").", "is the unit for fraction (default is mol%).",
         "is the unit for volume (default is m3/kg). "}},
    TRecordCase{"KX_AqNH3_FE_DPTX", "QBBBDDDD!", "P,T,X,P Unit,T Unit,X Unit,D Unit",
        "This function calculates the density of AqNH3 as function of pressure, temparature and fraction.",
        {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mass%).", "is the unit for density (default is kg/m3). "}},
    TRecordCase{"KX_AqNH3_FE_PDTX", "QBBBDDDD!", "D,T,X,D Unit,T Unit,X Unit,P Unit",
        "This function calculates the pressure of AqNH3 as function of density, temparature and fraction.",
        {"is the density in D Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for density (default is kg/m3).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mass%).", "is the unit for pressure (default is bar(a)). "}},
    TRecordCase{"KX_AqNH3_FE_F1DTX", "QBBBDDD!", "D,T,X,D Unit,T Unit,X Unit",
        "This function calculates the fugacity 1 of AqNH3 as function of density, temperature and fraction.",
        {"is the density in D Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
         "is the unit for density (default is kg/m3).", "is the unit for temperature (default is " + kDegC + ").",
         "is the unit for fraction (default is mass%)."}}));
// clang-format on

}  // namespace
}  // namespace korvell_test
