// The ammonia-water and lithium bromide-water worksheet functions through
// the host: fraction-type texts normalised before the library sees them
// (the family default for an empty text), the order in which two wrong
// texts are reported, the chemical potentials' unit, conversions against
// direct library calls, and every function of the nine lists answering a
// number for a valid state and the exact text for a bad first text.
#include "tests/addin/AqueousRows.h"

namespace korvell_test {
namespace {

using namespace aqueous_rows;

using TTail = std::int32_t;
using TD3S1 = double(double, double, double, const unsigned char*, unsigned char*, TTail, TTail*);
using TD2S2 = double(double, double, const unsigned char*, const unsigned char*, unsigned char*, TTail, TTail*);
using TD1S2 = double(double, const unsigned char*, const unsigned char*, unsigned char*, TTail, TTail*);

constexpr const char* kGibbs = "libKX_AqNH3_WE_400.so";
constexpr const char* kHelmholtz = "libKX_AqNH3_FE_400.so";
constexpr const char* kLiBr = "libKX_AqLiBr_FE_400.so";

TDirect GibbsHPTX(double p, double t, double x, const char* type) {
    return Direct<TD3S1>(kGibbs, "KX_AqNH3_WE_HPTX_", p, t, x, TShort(type).b);
}

class AqueousCalls : public TAqueousCalls {};

// An empty fraction type is the family default; any other text is upper-
// cased and trimmed, so the library only ever receives MOL% or MASS%.
TEST_F(AqueousCalls, FractionTypesReachTheLibraryNormalised) {
    const double mass = GibbsHPTX(10, 60, 30, "MASS%").value, mol = GibbsHPTX(10, 60, 30, "MOL%").value;
    ASSERT_GT(std::abs(mass - mol), 1.0);
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", "", ""}), mass);
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", "mass%", ""}), mass);
    for (const char* t : {" mol% ", "Mol%", "MOL%", "\tmol%"})
        EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", t, ""}), mol) << t;
    // Blanks only are no empty text: they trim to nothing and are refused.
    EXPECT_EQ(Shown("KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", "   ", ""}),
              Msg("KX_AqNH3_WE_HPTX;  is not a valid fraction type."));
    EXPECT_EQ(Shown("KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", "vol%", ""}),
              Msg("KX_AqNH3_WE_HPTX; VOL% is not a valid fraction type."));
    // Defaults: the type wanted of XX is mole percent for ammonia-water,
    // mass percent for lithium bromide-water, whose X defaults to mole.
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_XX", {"30", "", ""}),
                     Direct<TD1S2>(kGibbs, "KX_AqNH3_WE_XX_", 30.0, TShort("MASS%").b, TShort("MOL%").b).value);
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_FE_XX", {"30", "", ""}),
                     Direct<TD1S2>(kHelmholtz, "KX_AqNH3_FE_XX_", 30.0, TShort("MASS%").b, TShort("MOL%").b).value);
    EXPECT_DOUBLE_EQ(Num("KX_AqLiBr_FE_XX", {"10", "", ""}),
                     Direct<TD1S2>(kLiBr, "KX_AqLiBr_FE_XX_", 10.0, TShort("MOL%").b, TShort("MASS%").b).value);
    EXPECT_GT(Num("KX_AqLiBr_WE_XX", {"10", "", ""}), 30);  // 10 mol% is about 35 mass%
    // A fraction-valued result: its own type, default mass percent, unconverted.
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_XvbTX", {"40", "30", "", "", ""}),
                     Direct<TD2S2>(kGibbs, "KX_AqNH3_WE_XvbTX_", 40.0, 30.0, TShort("MASS%").b, TShort("MASS%").b).value);
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_XvbTX", {"40", "30", "", "", "mol%"}),
                     Direct<TD2S2>(kGibbs, "KX_AqNH3_WE_XvbTX_", 40.0, 30.0, TShort("MASS%").b, TShort("MOL%").b).value);
    EXPECT_EQ(Shown("KX_AqNH3_WE_XvbTX", {"40", "30", "", "", "ppm"}),
              Msg("KX_AqNH3_WE_XvbTX; PPM is not a valid fraction type."));
    // The composition itself reaches the library unchecked.
    EXPECT_EQ(Shown("KX_AqNH3_WE_HPTX", {"10", "60", "120", "", "", "", ""}), Msg(GibbsHPTX(10, 60, 120, "MASS%").message));
}

// With two wrong texts the first examined is reported: argument order in
// the Gibbs list and in the members whose only input is X; the unit texts
// before the fraction type elsewhere, but for TPHX and TPSX of AqLiBr FE.
TEST_F(AqueousCalls, TheFirstWrongTextExaminedIsReported) {
    const std::vector<TCallCase> cases = {
        Shows("gibbs_p_unit", "KX_AqNH3_WE_HPTX", {"10", "60", "30", "K", "", "vol%", ""},
              Msg("KX_AqNH3_WE_HPTX; K is not a valid  unit for Absolute Pressure.")),
        Shows("gibbs_type_before_h", "KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", "vol%", "K"},
              Msg("KX_AqNH3_WE_HPTX; VOL% is not a valid fraction type.")),
        Shows("gibbs_h_unit", "KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", "", "kJ/kgK"},
              Msg("KX_AqNH3_WE_HPTX; kJ/kgK is not a valid  unit for Enthalpy.")),
        Shows("gibbs_case", "KX_AqNH3_WE_HPTX", {"10", "60", "30", "", "", "", "KJ/KG"},
              Msg("KX_AqNH3_WE_HPTX; KJ/KG is not a valid  unit for Enthalpy.")),
        Shows("gibbs_only_x", "KX_AqNH3_WE_TsolidX", {"30", "vol%", "bar(a)"},
              Msg("KX_AqNH3_WE_TsolidX; VOL% is not a valid fraction type.")),
        Shows("gibbs_tsat_result", "KX_AqNH3_WE_TsatP_NH3", {"10", "", "bar(a)"},
              Msg("KX_AqNH3_WE_TsatP_NH3; bar(a) is not a valid  unit for Temperature.")),
        Shows("helmholtz_result_before_type", "KX_AqNH3_FE_DPTX", {"10", "40", "30", "", "", "vol%", "K"},
              Msg("KX_AqNH3_FE_DPTX; K is not a valid  unit for Density.")),
        Shows("helmholtz_type", "KX_AqNH3_FE_HPTX", {"10", "40", "30", "", "", "VOL%", "kJ/kg"},
              Msg("KX_AqNH3_FE_HPTX; VOL% is not a valid fraction type.")),
        Shows("helmholtz_fugacity_type", "KX_AqNH3_FE_F1DTX", {"600", "40", "30", "", "", "x"},
              Msg("KX_AqNH3_FE_F1DTX; X is not a valid fraction type.")),
        Shows("helmholtz_mm_type_first", "KX_AqNH3_FE_MMX", {"30", "vol%", "K"},
              Msg("KX_AqNH3_FE_MMX; VOL% is not a valid fraction type.")),
        Shows("helmholtz_xx_target", "KX_AqNH3_FE_XX", {"30", "mol%", "vol%"},
              Msg("KX_AqNH3_FE_XX; VOL% is not a valid fraction type.")),
        Shows("libr_result_before_type", "KX_AqLiBr_FE_DTX", {"40", "10", "", "vol%", "K"},
              Msg("KX_AqLiBr_FE_DTX; K is not a valid  unit for Density.")),
        Shows("libr_tphx_argument_order", "KX_AqLiBr_FE_TPHX", {"1", "100", "10", "", "", "vol%", "kJ/kg"},
              Msg("KX_AqLiBr_FE_TPHX; VOL% is not a valid fraction type.")),
        Shows("libr_tpsx_argument_order", "KX_AqLiBr_FE_TPSX", {"1", "1", "10", "", "", "vol%", "kJ/kg"},
              Msg("KX_AqLiBr_FE_TPSX; VOL% is not a valid fraction type.")),
        Shows("libr_chem_pot_is_energy", "KX_AqLiBr_FE_uwPTX", {"1", "40", "10", "", "", "", "kJ/kmol"},
              Msg("KX_AqLiBr_FE_uwPTX; kJ/kmol is not a valid  unit for Enthalpy.")),
        Shows("libr_we_pr_type", "KX_AqLiBr_WE_PrTX", {"40", "10", "bar(a)", "vol%"},
              Msg("KX_AqLiBr_WE_PrTX; bar(a) is not a valid  unit for Temperature.")),
        Shows("libr_we_xcr_type", "KX_AqLiBr_WE_XcrT", {"40", "", "wt%"},
              Msg("KX_AqLiBr_WE_XcrT; WT% is not a valid fraction type.")),
        Shows("libr_we_thx_units_first", "KX_AqLiBr_WE_THX", {"100", "10", "", "vol%", "bar(a)"},
              Msg("KX_AqLiBr_WE_THX; bar(a) is not a valid  unit for Temperature.")),
    };
    for (const TCallCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunCase(c);
    }
}

// The chemical potentials come in kJ/kmol, which the unit table does not
// hold: "" and "kJ/kmol" give the library's value, every other text the
// unit message, after the texts before it.
TEST_F(AqueousCalls, ChemicalPotentialUnit) {
    const TDirect d = Direct<TD3S1>(kGibbs, "KX_AqNH3_WE_uPTX_NH3_l_", 10.0, 40.0, 30.0, TShort("MASS%").b);
    ASSERT_TRUE(d.message.empty()) << d.message;
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_uPTX_NH3_l", {"10", "40", "30", "", "", "", ""}), d.value);
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_WE_uPTX_NH3_l", {"1000", "313.15", "30", "kPa(a)", "K", "mass%", "kJ/kmol"}), d.value);
    for (const char* unit : {"kJ/kg", "kj/kmol", "kJ/kmol ", "J/mol"})
        EXPECT_EQ(Shown("KX_AqNH3_WE_uPTX_NH3_l", {"10", "40", "30", "", "", "", unit}),
                  Msg(std::string("KX_AqNH3_WE_uPTX_NH3_l; ") + unit + " is not a valid  unit for Chemical Potential."));
    EXPECT_EQ(Shown("KX_AqNH3_WE_uPTX_H2O_g", {"10", "40", "30", "", "", "vol%", "kJ/kg"}),
              Msg("KX_AqNH3_WE_uPTX_H2O_g; VOL% is not a valid fraction type."));
}

// Inputs converted to the standard units, the result from them.
TEST_F(AqueousCalls, ConversionsAgainstTheLibrary) {
    const double h = GibbsHPTX(10, 60, 30, "MOL%").value;
    EXPECT_NEAR(Num("KX_AqNH3_WE_HPTX", {N(Convert(10, "bar(a)", "psi(a)")), "333.15", "30", "psi(a)", "K", "MOL%", "BTU/lb"}),
                Convert(h, "kJ/kg", "BTU/lb"), 1e-9 * std::abs(Convert(h, "kJ/kg", "BTU/lb")));
    const double d = Num("KX_AqNH3_FE_DPTX", {"10", "40", "30", "", "", "", ""});
    EXPECT_NEAR(Num("KX_AqNH3_FE_DPTX", {"10", "40", "30", "", "", "", "lb/ft3"}), Convert(d, "kg/m3", "lb/ft3"), 1e-9 * d);
    const double p = Num("KX_AqNH3_FE_PDTX", {N(d), "40", "30", "", "", "", ""});
    EXPECT_NEAR(p, 10, 1e-5);  // the density search stops within 1e-6 of the pressure
    EXPECT_NEAR(Num("KX_AqNH3_FE_PDTX", {N(Convert(d, "kg/m3", "lb/ft3")), "40", "30", "lb/ft3", "", "", "psi(a)"}),
                Convert(p, "bar(a)", "psi(a)"), 1e-6);
    // The fugacities pass unconverted.
    EXPECT_DOUBLE_EQ(Num("KX_AqNH3_FE_F2DTX", {N(d), "40", "30", "", "", ""}),
                     Direct<TD3S1>(kHelmholtz, "KX_AqNH3_FE_F2DTX_", d, 40.0, 30.0, TShort("MASS%").b).value);
    // Lithium bromide-water: T in kelvin, enthalpy and its inverse.
    const double hl = Num("KX_AqLiBr_FE_HPTX", {"1", "40", "10", "", "", "", ""});
    EXPECT_DOUBLE_EQ(Num("KX_AqLiBr_FE_HPTX", {"1", "313.15", "10", "", "K", "mol%", ""}), hl);
    EXPECT_NEAR(Num("KX_AqLiBr_FE_TPHX", {"100", N(hl), "10", "kPa(a)", "", "", "K"}), 313.15, 1e-6);
    const double hw = Num("KX_AqLiBr_WE_HTX", {"40", "50", "", "mass%", ""});
    EXPECT_NEAR(Num("KX_AqLiBr_WE_THX", {N(hw), "50", "", "MASS%", ""}), 40, 1e-6);
}

// Every worksheet function of the nine lists answers a number for a valid
// state and, with a wrong first text, the message naming it.
TEST_F(AqueousCalls, EveryFunctionAnswers) {
    int numbers = 0, messages = 0;
    for (const TList& list : Lists()) {
        for (const TRow& row : list.rows) {
            std::vector<std::string> args = ValidArgs(row);
            const Result r = Call(row.name, args);
            EXPECT_EQ(r.Type, xltypeNum) << row.name << ": " << r.Format();
            numbers += r.Type == xltypeNum;
            // The first text: the first input's, or the result's.
            std::string expected;
            if (row.inputs.empty()) {
                args[0] = "m/s";
                const char* p = row.result == "MM" ? "Molar Mass" : row.result == "Tc" ? "Temperature" : "Absolute Pressure";
                expected = row.name + "; m/s is not a valid  unit for " + p + ".";
            } else if (PropertyOf(row.inputs[0], list.mixture).empty()) {
                args[row.numbers] = "vol%";
                expected = row.name + "; VOL% is not a valid fraction type.";
            } else {
                args[row.numbers] = "m/s";
                expected = row.name + "; m/s is not a valid  unit for " + PropertyOf(row.inputs[0], list.mixture) + ".";
            }
            EXPECT_EQ(Shown(row.name, args), Msg(expected));
            ++messages;
        }
    }
    EXPECT_EQ(numbers, 239);
    EXPECT_EQ(messages, 239);
}

}  // namespace
}  // namespace korvell_test
