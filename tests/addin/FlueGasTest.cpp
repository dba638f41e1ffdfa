// The flue-gas worksheet functions through the host, on the flue-gas
// library and on the outside library: messages for bad units and
// compositions, every function against a direct library call with its
// flags and reference temperature, and mass against mole fractions.
#include <cstdint>
#include <cstdio>
#include <string>

#include "addin/gas/KorvellGas.h"
#include "tests/addin/AddInFixture.h"
#include "tests/addin/GasLibraries.h"

namespace korvell_test {
namespace {

// Calls worksheet functions through the host and compares the cells with what the library exports
// return when called directly. The table-driven test expands the add-in's own function lists into
// rows, picks a function-pointer type from the row's kind, and builds cell arguments in units that
// differ from the library's, so name lookup, argument order, conversion and flags are exercised
// together. The other tests pin refusal messages, the reference temperature, mass fractions and
// registration texts. One gas composition serves them, held as sheet arrays for the cells and as a
// number array for the direct calls.
const std::string kFG = "{\"N2\";\"O2\";\"H2O\";\"CO2\"}", kFGFrac = "{75;5;8;12}";
// The same gas in the libraries' fixed slots N2, O2, Ar, Ne, H2O, CO2, CO, SO2, as mole percent.
// It must change together with kFG and kFGFrac, or cells and direct calls describe different
// gases.
const double kComp[8] = {75, 5, 0, 0, 8, 12, 0, 0};

class FlueGasCalls : public CallTable {};
TEST_P(FlueGasCalls, CellShows) { RunCase(GetParam()); }

// Some cases hold two mistakes so that the message proves the order of the checks: {75;5;8;10}
// adds up to 98 and comes with the unit xyz, yet the sum is reported; with bar and xyz both wrong,
// bar is named because it stands first. The fraction type ppm comes back as PPM, while units keep
// their spelling.
INSTANTIATE_TEST_SUITE_P(
    Messages, FlueGasCalls,
    ::testing::Values(
        Shows("entropy_unit_of_another_property", "KX_FG_VDI_TPS", {kFG, kFGFrac, "", "1", "7.5", "FALSE", "", "kJ/kg", ""},
              Msg("KX_FG_VDI_TPS; kJ/kg is not a valid  unit for Entropy.")),
        Shows("enthalpy_unit_of_another_property", "KX_FG_VDI_HPS_V",
              {kFG, kFGFrac, "", "1", "7.5", "FALSE", "", "kJ/kgK", "°C"},
              Msg("KX_FG_VDI_HPS_V; °C is not a valid  unit for Enthalpy.")),
        Shows("no_result_unit", "KX_FG_VDI_KPT", {kFG, kFGFrac, "", "1", "200", "FALSE", "bar", "°C"},
              Msg("KX_FG_VDI_KPT; bar is not a valid  unit for Absolute Pressure.")),
        // The composition is refused before any unit is looked at.
        Shows("sum_not_100", "KX_FG_VDI_MM", {kFG, "{75;5;8;10}", "", "xyz"},
              Msg("KX_FG_VDI_MM; Sum of Fractions not equal to 100.")),
        Shows("ptc_sum_not_100", "KX_FG_PTC_HPT_V", {kFG, "{75;5;8;10}", "", "1", "200", "0", "", "xyz", ""},
              Msg("KX_FG_PTC_HPT_V; Sum of Fractions not equal to 100.")),
        Shows("unknown_component", "KX_FG_PTC_MM", {"{\"N2\";\"He\"}", "{90;10}", "", ""},
              Msg("KX_FG_PTC_MM; He is not a valid component name.")),
        Shows("fraction_type", "KX_FG_PTC_KT", {kFG, kFGFrac, "ppm", "200", ""},
              Msg("KX_FG_PTC_KT; PPM is not a valid fraction type.")),
        Shows("reference_unit_checked_third", "KX_FG_PTC_HPS_V", {kFG, kFGFrac, "", "1", "7.5", "300", "", "", "bar", "xyz"},
              Msg("KX_FG_PTC_HPS_V; bar is not a valid  unit for Temperature.")),
        Shows("ptc_entropy_unit", "KX_FG_PTC_TPS", {kFG, kFGFrac, "", "1", "7.5", "", "kJ/kg", ""},
              Msg("KX_FG_PTC_TPS; kJ/kg is not a valid  unit for Entropy."))));

using u8 = std::uint8_t;
// The tail shared by the library signatures: message buffer, its capacity and a code. The text
// starts with a length byte, so a capacity of 255 needs a 256-byte buffer.
#define KX_MSG unsigned char*, std::int32_t, std::int32_t*
using TMix = double (*)(const double*, KX_MSG);
using TVap = double (*)(double, double, const double*, u8, KX_MSG);
using TDisVap = double (*)(double, double, const double*, u8, u8, KX_MSG);
using TDis = double (*)(double, double, const double*, u8, KX_MSG);
using TRef = double (*)(double, double, double, const double*, u8, KX_MSG);
using TTemp = double (*)(double, const double*, KX_MSG);

// The library's value; a message fails the test.
template <class F>
double Value(F f) {
    // EXPECT is used because a gtest ASSERT can only return from a void function; after a message
    // the value is still returned, with the test already marked as failed.
    const TLibCall r = Direct(f);
    EXPECT_EQ(r.msg, "");
    return r.value;
}

// The kind decides both the pointer type of the direct call and the layout of the cell arguments,
// so a new kind needs a branch in each place.
enum TKind { Mix, Vap, DisVap, Dis, Ref, RefV, Temp };
struct TRow {
    std::string name, lib;
    TKind kind;
    int in2, result;  // property indices, -1 none
    int flag;         // vapour-only flag or, for RefV, which unit converts T_Ref (1 input, 2 result)
};
// kNone drops the result unit from the arguments, and UnitOf's default case then leaves the
// expected value unconverted.
constexpr int kNone = -1, kP = 2, kH = 4, kS = 5, kCp = 11, kD = 15, kV = 16, kR = 30, kT = 31, kMM = 38;

// Row makers for the add-in's function lists: each entry becomes one initializer with a trailing
// comma, and # turns the names into strings. Here the export name is the worksheet name plus an
// underscore; the other makers take it from the list.
#define R_MIX(Name, Fam, Result) {#Name, #Name "_", Mix, 0, Result, 0},
#define R_FGV(Name, Lib, Vapour, Result) {#Name, #Lib, Vap, kT, Result, Vapour},
#define R_FGDV(Name, Lib, In2, Result, Vapour) {#Name, #Lib, DisVap, In2, Result, Vapour},
#define R_FGD(Name, Lib, Result) {#Name, #Lib, Dis, kT, Result, 0},
#define R_FGDDIM(Name, Lib) {#Name, #Lib, Dis, kT, kNone, 0},
#define R_REF(Name, Lib, In2, Result) {#Name, #Lib, Ref, In2, Result, 0},
#define R_REFV(Name, Lib, In2, Result, Unit) {#Name, #Lib, RefV, In2, Result, Unit},
#define R_TEMP(Name, Lib, Result) {#Name, #Lib, Temp, 0, Result, 0},
#define R_TEMPDIM(Name, Lib) {#Name, #Lib, Temp, 0, kNone, 0},
// Expands to nothing, so an entry passed to it gets no table row and needs a check of its own.
#define R_X(Name)

// Units other than the standard ones: name, offset, factor.
struct TUnit {
    const char* name;
    double offset, factor;
};
// Gives the conversion from library to sheet as offset + factor * value: 1 bar(a) becomes 100
// kPa(a), and 200 °C becomes 473.15 K.
TUnit UnitOf(int property) {
    switch (property) {
        case kP: return {"kPa(a)", 0, 100};
        case kT: return {"K", 273.15, 1};
        case kMM: return {"kg/kmol", 0, 1};
        default: return {"", 0, 1};  // the standard unit, left empty
    }
}

class FlueGasLibraries : public AddInTest {};

// Each function at P = 1 bar(a), T = 200 °C (and H, S of that state), with
// pressure and temperature in kPa(a) and K, both Dissociation values and a
// reference temperature of 300 K for the _V twins of the outside library.
TEST_F(FlueGasLibraries, WorksheetAnswersTheLibraryValue) {
    const std::vector<TRow> vdi = {KORVELL_FG_VDI_FUNCTIONS(R_MIX, R_FGV, R_FGDV, R_FGD, R_FGDDIM)};
    const std::vector<TRow> ptc = {
        KORVELL_FG_PTC_FUNCTIONS(R_MIX, R_FGV, R_REF, R_REFV, R_TEMP, R_TEMPDIM, R_X)};
    const double P = 1, T = 200, TRefK = 300;
    int checked = 0;
    // The loop takes addresses, not copies, so that comparing rows with &vdi tells which library
    // is under test.
    for (const auto* rows : {&vdi, &ptc}) {
        const char* library = rows == &vdi ? "KX_FG_VDI_400" : "KX_FG_PTC_400";
        const std::string prefix = rows == &vdi ? "KX_FG_VDI_" : "KX_FG_PTC_";
        for (const TRow& r : *rows)
            for (u8 dis : {u8(0), u8(1)}) {
                // Only these two kinds take a dissociation argument; the others would merely
                // repeat the same call, so they run once.
                if (dis && r.kind != DisVap && r.kind != Dis) continue;
                SCOPED_TRACE(r.name + (dis ? " with dissociation" : ""));
                void* f = LibraryFunction(library, r.lib);
                ASSERT_NE(f, nullptr);
                // In a RefV row the flag field names a unit instead, so the library flag is set by
                // the kind alone.
                const bool flag = r.kind == RefV || r.flag == 1;
                // The library takes the reference in °C, so 300 K goes in as 26.85; kinds without
                // a reference on the sheet get 0.
                const double ref = r.kind == RefV ? TRefK - 273.15 : 0;
                // The second input at (P, T) by the library's own HPT or SPT.
                double x2 = T;
                // Enthalpy or entropy is computed with the same dissociation, flag and reference
                // as the call under test; with other settings x2 would belong to a different
                // state.
                if (r.in2 == kH || r.in2 == kS) {
                    void* at = LibraryFunction(library, prefix + (r.in2 == kH ? "HPT_" : "SPT_"));
                    x2 = Value([&](unsigned char* m, std::int32_t* c) {
                        // The two libraries order their arguments differently: one takes
                        // dissociation and flag after the composition, the other takes the
                        // reference temperature before it.
                        return rows == &vdi ? reinterpret_cast<TDisVap>(at)(P, T, kComp, dis, flag, m, 255, c)
                                            : reinterpret_cast<TRef>(at)(P, T, ref, kComp, flag, m, 255, c);
                    });
                }
                // The casts are unchecked, so each branch must match the export's real signature;
                // a wrong pointer type is undefined behaviour, not a test failure.
                const double lib = Value([&](unsigned char* m, std::int32_t* c) {
                    switch (r.kind) {
                        case Mix: return reinterpret_cast<TMix>(f)(kComp, m, 255, c);
                        case Vap: return reinterpret_cast<TVap>(f)(P, T, kComp, flag, m, 255, c);
                        case DisVap: return reinterpret_cast<TDisVap>(f)(P, x2, kComp, dis, flag, m, 255, c);
                        case Dis: return reinterpret_cast<TDis>(f)(P, T, kComp, dis, m, 255, c);
                        case Ref:
                        case RefV: return reinterpret_cast<TRef>(f)(P, x2, ref, kComp, flag, m, 255, c);
                        case Temp: return reinterpret_cast<TTemp>(f)(T, kComp, m, 255, c);
                    }
                    return 0.0;
                });
                std::vector<std::string> args = {kFG, kFGFrac, "MOL%"};
                const TUnit u2 = UnitOf(r.in2), uT = UnitOf(kT);
                if (r.kind == Temp) {
                    args.insert(args.end(), {Num(uT.offset + T), uT.name});
                } else if (r.kind != Mix) {
                    // 100 is P = 1 bar(a) in kPa(a). The second input is converted the same way,
                    // so a temperature becomes 473.15, while enthalpy and entropy keep their
                    // number and get an empty unit.
                    args.insert(args.end(), {"100", Num(u2.offset + u2.factor * x2)});
                    if (r.kind == DisVap || r.kind == Dis) args.push_back(dis ? "TRUE" : "FALSE");
                    if (r.kind == RefV) args.push_back(Num(TRefK));
                    // Units follow all the values, in the order of the inputs; the result unit
                    // comes last.
                    args.insert(args.end(), {"kPa(a)", u2.name});
                }
                const TUnit ur = UnitOf(r.result);
                if (r.kind == RefV && r.flag == 2) {
                    // These rows have no separate unit for the reference, so 300 means kelvin only
                    // if the unit it borrows is that of a temperature.
                    ASSERT_EQ(r.result, kT);  // T_Ref in the result unit, K
                }
                if (r.kind == RefV && r.flag == 1) {
                    ASSERT_EQ(r.in2, kT);  // T_Ref in the input unit, K
                }
                if (r.result != kNone) args.push_back(ur.name);
                const Result cell = Call(r.name, args);
                ASSERT_EQ(cell.Type, xltypeNum) << cell.Format();
                const double expected = ur.offset + ur.factor * lib;
                // The absolute term keeps the tolerance above zero when the expected value is
                // itself zero or close to it.
                EXPECT_NEAR(cell.Num, expected, 1e-9 * std::fabs(expected) + 1e-12);
                // The total is compared after the loop, so a function added to or dropped from the
                // lists fails the test until the count is adjusted.
                ++checked;
            }
    }
    // 19 + 13 second runs with dissociation; 18 of the outside list by the table.
    EXPECT_EQ(checked, 19 + 13 + 18);

    // The one row outside the table: T_Ref with its own unit.
    auto hps = reinterpret_cast<TRef>(LibraryFunction("KX_FG_PTC_400", "KX_FG_PTC_HPS_"));
    auto spt = reinterpret_cast<TRef>(LibraryFunction("KX_FG_PTC_400", "KX_FG_PTC_SPT_"));
    // 26.85 °C is the 300 K given to the cell below. The entropy found here feeds the enthalpy
    // call, which keeps both at one state.
    const double s = Value([&](unsigned char* m, std::int32_t* c) { return spt(P, T, 26.85, kComp, 1, m, 255, c); });
    const double h = Value([&](unsigned char* m, std::int32_t* c) { return hps(P, s, 26.85, kComp, 1, m, 255, c); });
    // The blanks leave pressure, entropy and enthalpy in standard units, so K applies to the
    // reference temperature alone.
    EXPECT_NEAR(Call("KX_FG_PTC_HPS_V", {kFG, kFGFrac, "", "1", Num(s), "300", "", "", "K", ""}).Num, h,
                1e-9 * std::fabs(h));
}

TEST_F(FlueGasLibraries, ReferenceTemperatureAndFlags) {
    auto hpt = reinterpret_cast<TRef>(LibraryFunction("KX_FG_PTC_400", "KX_FG_PTC_HPT_"));
    const double ref0 = Value([&](unsigned char* m, std::int32_t* c) { return hpt(1, 200, 0, kComp, 1, m, 255, c); });
    // Same state and reference as ref0 with the flag cleared, which is what the worksheet function
    // without _V must pass.
    const double plain = Value([&](unsigned char* m, std::int32_t* c) { return hpt(1, 200, 0, kComp, 0, m, 255, c); });
    // 32 °F is the library's 0 °C, with the variant flag set.
    EXPECT_NEAR(Call("KX_FG_PTC_HPT_V", {kFG, kFGFrac, "", "1", "392", "32", "", "°F", ""}).Num, ref0, 1e-9 * ref0);
    EXPECT_NEAR(Call("KX_FG_PTC_HPT", {kFG, kFGFrac, "", "1", "200", "", "", ""}).Num, plain, 1e-9 * plain);
    // A mass composition reaches the libraries as mole percent.
    double mass[8] = {75, 5, 0, 0, 8, 12, 0, 0};
    auto toMass = reinterpret_cast<void (*)(double*, const unsigned char*, const unsigned char*, KX_MSG)>(
        LibraryFunction("KX_FG_VDI_400", "KX_FG_VDI_Convert_Comp_To_Mass_"));
    ASSERT_NE(toMass, nullptr);
    // Library strings carry their length in the first byte, here 4 for MOL%.
    const unsigned char mol[] = {4, 'M', 'O', 'L', '%'}, origin[] = {0};
    unsigned char m[256] = {0};
    std::int32_t code = 0;
    // Converts in place: mass goes in as mole percent and comes out as mass percent.
    toMass(mass, mol, origin, m, 255, &code);
    ASSERT_EQ(m[0], 0);
    std::string fractions = "{";
    // Slots 0, 1, 4 and 5 are N2, O2, H2O and CO2, the order of kFG; slot 5 is last and closes the
    // array.
    for (int i : {0, 1, 4, 5}) fractions += Num(mass[i]) + (i == 5 ? "}" : ";");
    for (const char* f : {"KX_FG_VDI_HPT_V", "KX_FG_PTC_HPT"}) {
        // Index 6 is the first letter after KX_FG_, V for one library and P for the other.
        const bool vdi = f[6] == 'V';
        std::vector<std::string> molArgs = {kFG, kFGFrac, "MOL%", "1", "200"}, massArgs = {kFG, fractions, "MASS%", "1", "200"};
        for (auto* a : {&molArgs, &massArgs}) {
            // Only the VDI function has a dissociation argument, and it must come before the three
            // units.
            if (vdi) a->push_back("FALSE");
            a->insert(a->end(), {"", "", ""});
        }
        const Result byMole = Call(f, molArgs), byMass = Call(f, massArgs);
        ASSERT_EQ(byMass.Type, xltypeNum) << byMass.Format();
        EXPECT_NEAR(byMass.Num, byMole.Num, 1e-9 * std::fabs(byMole.Num)) << f;
    }
}

TEST_F(FlueGasLibraries, RegistrationRows) {
    Host& h = Host::Instance();
    const auto* hpsV = h.Find("KX_FG_PTC_HPS_V");
    ASSERT_NE(hpsV, nullptr);
    // In Excel's type codes the first Q is the return value. Ten arguments follow: QQ for the two
    // arrays, D for the fraction type, BBB for P, S and the reference, DDDD for four units. The !
    // marks the function volatile.
    EXPECT_EQ(hpsV->TypeText, "QQQDBBBDDDD!");
    ASSERT_EQ(hpsV->ArgumentHelps.size(), 10u);
    // The comparison is exact, including the blank after the full stop, which the help texts of
    // the other functions checked below do not have.
    EXPECT_EQ(hpsV->ArgumentHelps[8], "is the unit for temperature (default is °C). ");
    EXPECT_EQ(hpsV->ArgumentHelps[9], "is the unit for enthalpy (default is kJ/kg). ");
    EXPECT_EQ(h.Find("KX_FG_PTC_HPT_V")->ArgumentText,
              "Components,Composition,Fraction Type,P,T,T Ref,P Unit,T Unit,H Unit");
    // Only the last six characters are compared, so the part before the ! may vary.
    EXPECT_EQ(h.Find("KX_FG_VDI_VPT_V")->HelpTopic.substr(h.Find("KX_FG_VDI_VPT_V")->HelpTopic.size() - 6), "!13121");
    // This function has no result unit, so its last argument is the temperature unit.
    EXPECT_EQ(h.Find("KX_FG_VDI_KPT")->ArgumentHelps.back(), "is the unit for temperature (default is °C).");
    EXPECT_EQ(h.Find("KX_FG_PTC_KT")->ArgumentHelps.back(), "is the unit for temperature (default is °C).");
    // Index 7 follows two arrays, fraction type, P, H, dissociation and the pressure unit.
    EXPECT_EQ(h.Find("KX_FG_VDI_TPH")->ArgumentHelps[7], "is the unit for enthalpy (default is kJ/kg).");
    EXPECT_EQ(h.Find("KX_FG_VDI_DPT")->FunctionHelp, "This function calculates the density volume of fluegas.");
    EXPECT_EQ(h.Find("KX_FG_VDI_MM")->ArgumentHelps[0],
              "is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).");
}

}  // namespace
}  // namespace korvell_test
