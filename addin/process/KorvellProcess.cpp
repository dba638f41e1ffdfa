// "KX Procedures": humid air, a natural gas burner and a flue gas chiller,
// computed by the process library; the add-in checks and converts units,
// reads the compositions from worksheet ranges and answers a number or an
// array of flue gas fractions.
#include <cstring>

#include "addin/Korvell.h"
#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "addin/KorvellUtils.h"
#include "platform/outside/KX_Procs_400/KX_Procs_400.h"

namespace kx {

namespace {

// Property indices of the unit arguments.
constexpr std::int32_t kPressure = 2, kHeatFlow = 8, kMassFlow = 14, kTemperature = 31;

#define KX_TDB "is the dry bulb temp in T Unit."
#define KX_TWB "is the wet bulb temp in T Unit."
#define KX_B "is the barometric press in B Unit."
#define KX_RH "is the relative humidity in %."
// Split after the escape because C is a hex digit and would otherwise be absorbed into it.
#define KX_TUNIT "is the unit for temperature (default is \xB0" "C). "
#define KX_BUNIT "is the unit for pressure (default is bar(a))."
#define KX_ROW_HELP "if 0 then column (default) is returned, otherwise row."
// B stands before RH here, and the exported functions built by KX_AIR_BRH_FUNCTION take them in
// that order. All three values are plain numbers to Excel, so an exchanged pair would go unnoticed
// and give wrong results.
#define KX_AIR_BRH(Name, Topic, Help) \
    {Name, nullptr, "QBBBDD!", "Tdb,B,RH,T Unit,B Unit", Topic, Help, {KX_TDB, KX_B, KX_RH, KX_TUNIT, KX_BUNIT}}
// Has the same type text as the row form above but a different meaning: the second number is a wet
// bulb temperature and the third the pressure. The row must be paired with KX_AIR_TWB_FUNCTION, as
// the type text cannot reveal a mix-up.
#define KX_AIR_TWB(Name, Topic, Help) \
    {Name, nullptr, "QBBBDD!", "Tdb,Twb,B,T Unit,B Unit", Topic, Help, {KX_TDB, KX_TWB, KX_B, KX_TUNIT, KX_BUNIT}}
// Thirteen arguments: four numbers, two ranges, the setpoint number and six texts, matching
// "QBBBBQQBDDDDDD!" after the result letter. All four chiller functions take the full list,
// including the heat unit, even when they return something else.
#define KX_CHILLER(Name, Topic, Help)                                                                              \
    {Name,                                                                                                         \
     nullptr,                                                                                                      \
     "QBBBBQQBDDDDDD!",                                                                                            \
     "M FG In,P FG In,T FG In,P FG Out,Components,Composition In,Setpoint,Control,Standard,M Unit,P Unit,T Unit,"  \
     "Q Unit",                                                                                                     \
     Topic,                                                                                                        \
     Help,                                                                                                         \
     {"is the flue gas inlet flow in M Unit.", "is the flue gas inlet pressure in P Unit.",                       \
      "is the flue gas inlet temperature in T Unit.", "is the flue gas outlet pressure in P Unit.",               \
      "are the flue gas components.", "is the flue gas inlet composition in mol%.",                              \
      "is the setpoint for the chiller in appl unit.", "is the control mode.",                                    \
      "is the applied standard (default is VDI).", "is the unit for mass flow (default is kg/s).",                \
      "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).",      \
      "is the unit for heat (default is kW)."}}

// The type text, names and helps of a row must follow the parameters of the export with the same
// name. KX_AIR_RHTdbTdew is written out because it takes no pressure and no pressure unit, so
// neither row macro fits.
const TkxxlFunctionRow kProcRows[] = {
    {"KX_AIRCOMP", nullptr, "QBBBQADDD!", "P,T,RH,Components,Return as Row,Standard,P Unit,T Unit", 10101,
     "This procedure calculates the air composition.",
     {"is the pressure in P Unit.", "is the temperature in T Unit.", KX_RH,
      "are the components returned (N2,O2,Ar,Ne,H2O,CO2).", KX_ROW_HELP,
      "is the applied standard (default is ISO 2533).", "is the unit for pressure (default is bar(a)).",
      "is the unit for temperature (default is \xB0" "C). "}},
    KX_AIR_BRH("KX_AIR_TwbTdbBRH", 10104, "This procedure calculates the wet bulb temperature."),
    {"KX_AIR_RHTdbTdew", nullptr, "QBBD!", "Tdb,Tdew,T Unit", 10111, "This procedure calculates the relative humdity.",
     {KX_TDB, "is the dew point temp in T Unit.", KX_TUNIT}},
    KX_AIR_TWB("KX_AIR_RHTdbTwbB", 10105, "This procedure calculates the relative humdity."),
    KX_AIR_TWB("KX_AIR_AHTdbTwbB", 10108, "This procedure calculates the absolute humdity."),
    KX_AIR_TWB("KX_AIR_MRTdbTwbB", 10109, "This procedure calculates the mixing ratio."),
    KX_AIR_BRH("KX_AIR_AHTdbBRH", 10106, "This procedure calculates the absolute humidity."),
    KX_AIR_BRH("KX_AIR_MRTdbBRH", 10110, "This procedure calculates the mixing ratio."),
    KX_AIR_BRH("KX_AIR_TdewTdbBRH", 10107, "This procedure calculates the dew point temperature."),
    {"KX_NGBurner_MB", nullptr, "QBQQBQQBQADDD!",
     "M Air,Air Components,Air Composition,M NG,NG Components,NG Composition,M WS,FG Components,Return as Row,"
     "M Air Unit,M NG Unit,M WS Unit",
     10102, "This procedure calculates combustion gas composition for a natural gas (NG) burner.",
     {"is the air flow in M Air Unit.", "are the air components.", "is the air composition in mol%.",
      "is the NG flow in M Gas Unit.", "are the NG components.", "is the NG composition in mol%.",
      "is the water/steam injection flow in M WS Unit.", "are the components returned.", KX_ROW_HELP,
      "is the unit for air flow (default is kg/s).", "is the unit for NG flow (default is kg/s). ",
      "is the unit for WS flow (default is kg/s)."}},
    {"KX_NGO2_AIRFLOW", nullptr, "QQQBQQBBADDD!",
     "Air Components,Air Composition,M NG,NG Components,NG Composition,M WS,O2,O2 Method,M NG Unit,M WS Unit,"
     "M Air Unit",
     10103, "This procedure calculates air flow for a natural gas (NG) burner on residual oxygen.",
     {"are the air components.", "is the air composition in mol%.", "is the NG flow in M Gas Unit.",
      "are the NG components.", "is the NG composition in mol%.", "is the water/steam injection flow in M WS Unit.",
      "is the measured O2 in mol% or vol%.", "if 0 then O2 is measured dry, otherwise wet.",
      "is the unit for NG flow (default is kg/s). ", "is the unit for WS flow (default is kg/s).",
      "is the unit for air flow (default is kg/s)."}},
    KX_CHILLER("KX_FG_Chiller_X_Out", 10113, "This procedure calculates composition out of a flue gas chiller."),
    KX_CHILLER("KX_FG_Chiller_M_Out", 10114, "This procedure calculates the outlet flow of a flue gas chiller."),
    KX_CHILLER("KX_FG_Chiller_T_Out", 10115,
               "This procedure calculates the outlet temperature of a flue gas chiller."),
    KX_CHILLER("KX_FG_Chiller_Q", 10116, "This procedure calculates heat extracted from a flue gas chiller."),
};

// A text handed on to the library as its own 256-byte copy.
struct TTextArg {
    unsigned char buf[256];
    // The library receives buf as a bare pointer, so the object must outlive the library call. The
    // functions below therefore hold it in a named local.
    explicit TTextArg(const ShortString& s) { s.toBuffer(buf, 255); }
};

// Everything a chiller answers.
struct TChillerOut {
    // Eight fractions, the size that CompositionFunction's callback also uses; the copy in
    // ChillerFunction relies on the two being equal.
    double comp[8] = {};
    // Filled in the library's standard units; conversion to the user's units is left to
    // ChillerFunction.
    double m = 0, t = 0, q = 0;
};

// Selects which part of the answer is returned. The calculation is the same in each case, so
// asking for flow, temperature and heat in three cells runs the library three times.
enum class TChillerResult { Composition, MassFlow, Temperature, Heat };

// The steps the four chiller functions share; false when a step failed.
bool Chiller(TWorksheetCall& call, double MIn, double PIn, double TIn, double POut, lpxlOper12 Components,
             lpxlOper12 CompositionIn, double Setpoint, const ShortString& controlArg, const ShortString& standardArg,
             const ShortString& mUnit, const ShortString& pUnit, const ShortString& tUnit, const ShortString& qUnit,
             bool alwaysCheckQ, TChillerOut& out) {
    // Left unset here; the conversion below fills it, and it is not read unless the Ok test has
    // passed.
    double in[8];
    // A failure here does not return at once. The result is recorded in the call, the unit checks
    // still follow, and the single Ok test after them stops the calculation.
    ConvertExcelRangeTo_KX_FG_VDI_Comp(Components, CompositionIn, in, call.Origin, call.ErrMsg, 255);
    call.Unit(mUnit, kMassFlow);
    call.Unit(pUnit, kPressure);
    call.Unit(tUnit, kTemperature);
    // The heat unit is checked when heat is the result or the control is given as "Q". A mass flow
    // function with control T_OUT therefore does not check its Q Unit argument at all.
    if (alwaysCheckQ || controlArg == "Q") call.Unit(qUnit, kHeatFlow);
    if (!call.Ok()) return false;
    // Upper case makes the comparison independent of how the user typed it: "t_out" and "T_Out"
    // both become "T_OUT".
    const ShortString control = UpperCase(controlArg);
    // The modes that are recognised by name, which is wider than the set that can be calculated.
    // The split keeps two messages apart: "ABC" gives "Undefined Control.", while "TWB_OUT" gives
    // "TWB_OUT control not implemented yet".
    static const char* const kControls[] = {"T_OUT", "TDEW_OUT", "TWB_OUT", "RH_OUT", "Q"};
    bool known = false;
    for (const char* c : kControls) known = known || control == c;
    // The comma operator records the message and then yields false, so the failure and the return
    // fit in one statement.
    if (!known) return call.Fail("; Undefined Control."), false;
    ShortString standard = UpperCase(standardArg);
    // Must come before the validity test, which would refuse an empty text.
    if (standard.empty()) standard = "VDI";
    if (!(standard == "VDI") && !(standard == "PTC")) return call.Fail("; Invalid Standard."), false;
    // Tested after the standard, so a call with both an unsupported mode and an invalid standard
    // reports the standard. Everything below this line may assume T_OUT.
    if (!(control == "T_OUT")) return call.Fail("; " + control.str() + " control not implemented yet"), false;
    const TTextArg std(standard);
    // The setpoint is converted with the temperature unit because T_OUT is the one mode that gets
    // this far. A further mode such as RH_OUT or Q would need its own conversion as well as its
    // own library call. Both pressures share one unit, and the results land in out.
    KX_FG_Chiller_T_OUT_(ToStandardUnit(MIn, mUnit), ToStandardUnit(PIn, pUnit), ToStandardUnit(TIn, tUnit),
                         ToStandardUnit(POut, pUnit), in, ToStandardUnit(Setpoint, tUnit), std.buf, out.comp, &out.m,
                         &out.t, &out.q, call.ErrMsg, 255, &call.ErrCode);
    // The library reports through ErrMsg and ErrCode, so its success has to be read back from the
    // call.
    return call.Ok();
}

// Sends one calculation down two return paths: an array for the composition and a number for the
// others. The units needed for converting the result are the same strings that Chiller checked
// beforehand.
lpxlOper12 ChillerFunction(const char* name, TChillerResult what, double MIn, double PIn, double TIn, double POut,
                           lpxlOper12 Components, lpxlOper12 CompositionIn, double Setpoint,
                           const unsigned char* Control, const unsigned char* Standard, const unsigned char* MUnit,
                           const unsigned char* PUnit, const unsigned char* TUnit, const unsigned char* QUnit) {
    const ShortString control = ArgText(Control), standard = ArgText(Standard), m = ArgText(MUnit),
                      p = ArgText(PUnit), t = ArgText(TUnit), q = ArgText(QUnit);
    // The call object is created here and not inside a frame because both frames and the run
    // lambda work on the same one.
    TWorksheetCall call(name);
    TChillerOut out;
    // Captures by reference, out included, and does nothing until a frame calls it. The result
    // must therefore be read from out after run has returned true.
    auto run = [&](TWorksheetCall& c) {
        // The last flag but one makes the heat unit mandatory for KX_FG_Chiller_Q, which converts
        // its result with it.
        return Chiller(c, MIn, PIn, TIn, POut, Components, CompositionIn, Setpoint, control, standard, m, p, t, q,
                       what == TChillerResult::Heat, out);
    };
    // The false is the row flag, so the chiller composition is returned as a column; the function
    // has no argument to change that. Components serves twice: it labels the inlet fractions and
    // names the fractions to return.
    if (what == TChillerResult::Composition)
        return CompositionFunction(call, Components, false, [&](TWorksheetCall& c, double (&comp)[8]) {
            // On failure the frame's array is left untouched, so a partly filled result from the
            // library is not copied.
            if (run(c)) std::memcpy(comp, out.comp, sizeof comp);
        });
    return NumberFunction(call, [&](TWorksheetCall& c) {
        if (!run(c)) return 0.0;
        if (what == TChillerResult::MassFlow) return FromStandardUnit(out.m, m);
        if (what == TChillerResult::Temperature) return FromStandardUnit(out.t, t);
        // Heat is what remains: the composition case has already returned above, and flow and
        // temperature were handled in the two lines before. A new TChillerResult value would end
        // up here and be treated as heat unless given its own line.
        return FromStandardUnit(out.q, q);
    });
}

}  // namespace

void Fill_Proc_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX Procedures", kProcRows); }

}  // namespace kx

using namespace kx;

KX_EXPORT lpxlOper12 KX_AIRCOMP(double P, double T, double RH, lpxlOper12 Components, std::uint8_t Row,
                                const unsigned char* Standard, const unsigned char* PUnit,
                                const unsigned char* TUnit) {
    const ShortString p = ArgText(PUnit), t = ArgText(TUnit);
    // A named local, since the library reads the buffer from inside the lambda below.
    const TTextArg standard(ArgText(Standard));
    TWorksheetCall call("KX_AIRCOMP; ", "KX_AIRCOMP; Unknown error.");
    // Components chooses which fractions come back and in this function carries no input
    // composition. A non-zero Row returns them as a row, zero as a column.
    return CompositionFunction(call, Components, Row != 0, [&](TWorksheetCall& c, double (&comp)[8]) {
        c.Unit(p, kPressure);
        c.Unit(t, kTemperature);
        // With a bad unit the library call is skipped and comp stays as the frame supplied it. The
        // relative humidity goes through in percent, without conversion.
        if (c.Ok())
            KX_Air_Comp_(comp, standard.buf, ToStandardUnit(P, p), ToStandardUnit(T, t), RH, c.ErrMsg, 255,
                         &c.ErrCode);
    });
}

namespace {

// The psychrometric frame: T Unit, then B Unit when the function has one;
// lib(T, B, call) calls the library with the converted inputs; a
// temperature result goes back to T Unit, the others as the library gives.
template <class Lib>
lpxlOper12 Air(const char* name, const unsigned char* TUnit, const unsigned char* BUnit, bool resultIsT, Lib&& lib) {
    // A null BUnit means that the function has no pressure argument. This differs from an empty
    // text, which arrives as a valid pointer and is still checked as a pressure unit.
    const ShortString t = ArgText(TUnit), b = BUnit ? ArgText(BUnit) : ShortString();
    return NumberFunction(name, [&](TWorksheetCall& call) {
        call.Unit(t, kTemperature);
        if (BUnit) call.Unit(b, kPressure);
        if (!call.Ok()) return 0.0;
        // The two converters are handed to lib so that it can apply them to its own inputs: T once
        // or twice, B where there is a pressure. They are called only after both units have been
        // accepted.
        auto T = [&](double v) { return ToStandardUnit(v, t); };
        auto B = [&](double v) { return ToStandardUnit(v, b); };
        const double r = lib(T, B, call);
        // Temperatures alone are converted back; humidities and mixing ratios stay in the
        // library's unit. After a library failure the raw value is passed on without conversion.
        return resultIsT && call.Ok() ? FromStandardUnit(r, t) : r;
    });
}

}  // namespace

// ResultIsT must be true exactly when the library function returns a temperature, otherwise the
// result either stays in the standard unit or a humidity is converted as if it were a temperature.
// The converter parameter is called Bs because B is already the pressure argument and would be
// hidden.
#define KX_AIR_BRH_FUNCTION(Name, ResultIsT)                                                                     \
    KX_EXPORT lpxlOper12 Name(double Tdb, double B, double RH, const unsigned char* TUnit,                      \
                              const unsigned char* BUnit) {                                                     \
        return Air(#Name, TUnit, BUnit, ResultIsT, [&](auto T, auto Bs, TWorksheetCall& call) {                  \
            return Name##_(T(Tdb), Bs(B), RH, call.ErrMsg, 255, &call.ErrCode);                                  \
        });                                                                                                     \
    }
// Both temperatures go through the same converter, so Tdb and Twb have to be given in the same
// unit. No function of this form returns a temperature, hence the fixed false.
#define KX_AIR_TWB_FUNCTION(Name)                                                                                \
    KX_EXPORT lpxlOper12 Name(double Tdb, double Twb, double B, const unsigned char* TUnit,                     \
                              const unsigned char* BUnit) {                                                     \
        return Air(#Name, TUnit, BUnit, false, [&](auto T, auto Bs, TWorksheetCall& call) {                      \
            return Name##_(T(Tdb), T(Twb), Bs(B), call.ErrMsg, 255, &call.ErrCode);                              \
        });                                                                                                     \
    }
// The wet bulb and dew point functions, first and last in this list, pass true. Each name is also
// the stem of the library function, so KX_AIR_TwbTdbBRH calls KX_AIR_TwbTdbBRH_.
KX_AIR_BRH_FUNCTION(KX_AIR_TwbTdbBRH, true)
KX_AIR_TWB_FUNCTION(KX_AIR_RHTdbTwbB)
KX_AIR_TWB_FUNCTION(KX_AIR_AHTdbTwbB)
KX_AIR_TWB_FUNCTION(KX_AIR_MRTdbTwbB)
KX_AIR_BRH_FUNCTION(KX_AIR_AHTdbBRH, false)
KX_AIR_BRH_FUNCTION(KX_AIR_MRTdbBRH, false)
KX_AIR_BRH_FUNCTION(KX_AIR_TdewTdbBRH, true)

KX_EXPORT lpxlOper12 KX_AIR_RHTdbTdew(double Tdb, double Tdew, const unsigned char* TUnit) {
    // The null pointer switches off the pressure unit check, and the unused pressure converter is
    // left unnamed in the lambda.
    return Air("KX_AIR_RHTdbTdew", TUnit, nullptr, false, [&](auto T, auto, TWorksheetCall& call) {
        return KX_AIR_RHTdbTdew_(T(Tdb), T(Tdew), call.ErrMsg, 255, &call.ErrCode);
    });
}

KX_EXPORT lpxlOper12 KX_NGBurner_MB(double MAir, lpxlOper12 AirComponents, lpxlOper12 AirComposition, double MNG,
                                    lpxlOper12 NGComponents, lpxlOper12 NGComposition, double MWS,
                                    lpxlOper12 FGComponents, std::uint8_t Row, const unsigned char* MAirUnit,
                                    const unsigned char* MNGUnit, const unsigned char* MWSUnit) {
    const ShortString ma = ArgText(MAirUnit), mn = ArgText(MNGUnit), mw = ArgText(MWSUnit);
    TWorksheetCall call("KX_NG_BURNER_MB");
    // FGComponents selects the flue gas fractions to return, while the air and gas components
    // describe the inputs. The three lists are independent and may differ in length and order.
    return CompositionFunction(call, FGComponents, Row != 0, [&](TWorksheetCall& c, double (&fg)[8]) {
        // The sizes are those the two conversion functions and the library work with: 8 fractions
        // for air and flue gas, 58 for natural gas. The variable further receives an additional
        // library output that is not returned to the worksheet.
        double air[8], ng[58], further = 0;
        ConvertExcelRangeTo_KX_FG_VDI_Comp(AirComponents, AirComposition, air, "KX_NGBURNER_MB", c.ErrMsg, 255);
        // Read only if the air composition was accepted, so a message about the air is not
        // followed by one about the gas.
        if (c.Ok()) ConvertExcelRangeTo_KX_NG_ISO1_Comp(NGComponents, NGComposition, ng, "KX_NGBURNER_MB", c.ErrMsg, 255);
        // Each flow has its own unit argument, so the three may be given in different units; all
        // are checked as mass flow and converted to the same standard unit before the balance.
        c.Unit(ma, kMassFlow);
        c.Unit(mn, kMassFlow);
        c.Unit(mw, kMassFlow);
        if (c.Ok())
            KX_NGBurner_MB_(ToStandardUnit(MAir, ma), air, ToStandardUnit(MNG, mn), ng, ToStandardUnit(MWS, mw),
                            &further, fg, c.ErrMsg, 255, &c.ErrCode);
    });
}

KX_EXPORT lpxlOper12 KX_NGO2_AIRFLOW(lpxlOper12 AirComponents, lpxlOper12 AirComposition, double MNG,
                                     lpxlOper12 NGComponents, lpxlOper12 NGComposition, double MWS, double O2,
                                     std::uint8_t O2Method, const unsigned char* MNGUnit, const unsigned char* MWSUnit,
                                     const unsigned char* MAirUnit) {
    // The argument order differs from KX_NGBurner_MB: the air flow unit comes last here because it
    // belongs to the result.
    const ShortString mn = ArgText(MNGUnit), mw = ArgText(MWSUnit), ma = ArgText(MAirUnit);
    return NumberFunction("KX_NGO2_AIRFLOW", [&](TWorksheetCall& c) {
        double air[8], ng[58];
        ConvertExcelRangeTo_KX_FG_VDI_Comp(AirComponents, AirComposition, air, "KX_NGO2_AIRFLOW", c.ErrMsg, 255);
        if (c.Ok()) ConvertExcelRangeTo_KX_NG_ISO1_Comp(NGComponents, NGComposition, ng, "KX_NGO2_AIRFLOW", c.ErrMsg, 255);
        c.Unit(mn, kMassFlow);
        c.Unit(mw, kMassFlow);
        // Checked before the calculation although it is used only for the result, so a wrong unit
        // is reported without running the library.
        c.Unit(ma, kMassFlow);
        if (!c.Ok()) return 0.0;
        // The measured O2 is passed in percent as given. Any non-zero method byte becomes 1,
        // measured wet, and 0 stays dry, so a value such as 5 reaches the library as 1.
        const double m = KX_NGO2_AIRFLOW_(air, ToStandardUnit(MNG, mn), ng, ToStandardUnit(MWS, mw), O2,
                                          O2Method ? 1 : 0, c.ErrMsg, 255, &c.ErrCode);
        // Converted from the standard mass flow unit only after success; after a failure the
        // number is 0.
        return c.Ok() ? FromStandardUnit(m, ma) : 0.0;
    });
}

// The parameter list repeats the thirteen arguments of KX_CHILLER in the same order and must be
// changed along with it. What is pasted after TChillerResult::, so it has to be the exact name of
// one of its values.
#define KX_CHILLER_FUNCTION(Name, What)                                                                           \
    KX_EXPORT lpxlOper12 Name(double MIn, double PIn, double TIn, double POut, lpxlOper12 Components,            \
                              lpxlOper12 CompositionIn, double Setpoint, const unsigned char* Control,           \
                              const unsigned char* Standard, const unsigned char* MUnit,                         \
                              const unsigned char* PUnit, const unsigned char* TUnit, const unsigned char* QUnit) { \
        return ChillerFunction(#Name, TChillerResult::What, MIn, PIn, TIn, POut, Components, CompositionIn,      \
                               Setpoint, Control, Standard, MUnit, PUnit, TUnit, QUnit);                         \
    }
// The four exports differ in name and selected result alone. Their checks and messages come from
// the shared Chiller steps, so a change there affects all of them.
KX_CHILLER_FUNCTION(KX_FG_Chiller_X_Out, Composition)
KX_CHILLER_FUNCTION(KX_FG_Chiller_M_Out, MassFlow)
KX_CHILLER_FUNCTION(KX_FG_Chiller_T_Out, Temperature)
KX_CHILLER_FUNCTION(KX_FG_Chiller_Q, Heat)
