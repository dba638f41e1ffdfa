// "KX FLOW": differential-pressure flow measurement and liquid hydrocarbon
// densities, computed by the flow measurement library. The add-in checks
// and converts units, writes a material given as a number anew in the
// standard unit of thermal expansion, and reads calibration tables from
// worksheet ranges.
#include "addin/KX_Validators.h"
#include "addin/Korvell.h"
#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "addin/KorvellUtils.h"
#include "core/SysUtils.h"
#include "platform/outside/KX_FLOW_400/KX_FLOW_400.h"

namespace kx {

namespace {

// Property indices of the unit arguments.
constexpr std::int32_t kDP = 1, kP = 2, kPg = 3, kDensity = 15, kMassFlow = 14, kViscosity = 17, kLength = 24,
                       kVolumeFlow = 28, kT = 31, kAlpha = 41;

// Argument helps.
#define H_DEVICE "is the device type."
#define H_T "is the temperature in T Unit."
#define H_MAT "is the material or mean coefficient of expansion."
#define H_PIPE_MAT "is the pipe material or mean coefficient of expansion."
#define H_DEV_MAT "is the device material or mean coefficient of expansion."
// The \xB0 byte is the degree sign in Windows-1252. The literal is split before the C because a
// hex escape swallows all hex digits that follow it: written in one piece, B0C would be read as a
// single escape too large for a char.
#define H_D20_PIPE "is the pipe diameter at 20 \xB0" "C."
#define H_D20_DEV "is the device diameter at 20 \xB0" "C."
#define H_P "is the pressure in P Unit."
#define H_DP "is the pressure differential in DP Unit."
#define H_K "is the isentropic exponent."
#define H_BETA "is the actual opening ratio BETA."
#define H_BETA_T "is the opening ratio at actual temperature."
#define H_M "is the mass flow in M Unit."
#define H_DV "is the dynamic viscosity in DV Unit."
#define H_RHO "is the density in D Unit."
#define H_RE "is the Reynolds number."
#define H_D_PIPE_T "is the pipe diameter at actual temperature in D_PIPE Unit."
#define U_T "is the unit for temperature (default is \xB0" "C)."
#define U_ALPHA "is the unit for coefficient of expansion (default is 1/K)."
// Pressures default to bar(a), an absolute pressure. KX_FLOW_LH_API_DPT works with gauge pressures
// and therefore carries its own help text with bar(g) instead of this one.
#define U_P "is the unit for pressure (default is bar(a))."
#define U_DP "is the unit for pressure differential (default is mbar)."
#define U_M "is the unit for mass flow (default is kg/s)."
#define U_DV "is the unit for dynamic viscosity (default is Pa.s)."
#define U_DIAMETER "is the unit for diameter (default is m)."
// In the rows that use this text D Unit means a density, but in KX_FLOW_Re and KX_FLOW_Re_D it
// means a diameter and is explained by U_DIAMETER. Choose the help by the property the function
// checks, not by the argument's name.
#define U_RHO "is the unit for density (default is kg/m3)."
// 18 names, Device first. It is one string literal, so KX_FLOW_M can extend it by writing ",M
// Unit" next to it. KX_FLOW_M_CAL has its C in second place and has to spell the list out, so a
// change here must be repeated there.
#define FLOW_MEASURE_ARGS "Device,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,D20 Unit,ALPHA Unit"
// 17 helps in the order of the names above without Device: ten for the values and materials, seven
// for the units. H_DEVICE stays outside so that KX_FLOW_M_CAL can put the help of C between it and
// this list.
#define FLOW_MEASURE_HELPS                                                                                   \
    H_P, H_T, H_DP, H_RHO, H_DV, H_K, H_D20_PIPE, H_D20_DEV, H_PIPE_MAT, H_DEV_MAT, U_P, U_T, U_DP, U_RHO, U_DV, \
        U_DIAMETER, U_ALPHA

// Each row starts with the exported name and holds the type text, argument names, description and
// one help per argument. In the type text the first letter is the returned cell value, then comes
// one letter per argument: B is a double, D a length-prefixed byte string, Q a cell value or
// range. The closing ! makes the function volatile. KX_FLOW_C_CAL is QBQ! for (double Re,
// lpxlOper12 Table). The letters must match the C++ parameters of the export in number, order and
// type, or the host passes the wrong data.
const TkxxlFunctionRow kFlowRows[] = {
    {"KX_FLOW_DEV_ABBR", "KX_FLOW_ABBR", "QD!", "Device", 10314,
     "This function returns the abbreviation for the given device.", {H_DEVICE}},
    {"KX_FLOW_DEV_DESCR", "KX_FLOW_DESCR", "QD!", "Device", 10314,
     "This function returns the description for the given device.", {H_DEVICE}},
    {"KX_FLOW_ALPHA", nullptr, "QBDDD!", "T,Material,T Unit,ALPHA Unit", 10304,
     "This function returns the mean coefficient of expansion for a given material as function of temperature.",
     {H_T, "is the material.", U_T, "is the unit for thermal expansion (default is 1/K)."}},
    {"KX_FLOW_D_TO_D20", nullptr, "QBBDDD!", "D,T,Material,T Unit,ALPHA Unit", 10305,
     "This function corrects the measured diameter at a given temperature to 20 \xB0" "C (68 \xB0" "F).",
     {"is the diameter at temperature T.", H_T, H_MAT, U_T, U_ALPHA}},
    {"KX_FLOW_D20_TO_D", nullptr, "QBBDDD!", "D,T,Material,T Unit,ALPHA Unit", 10306,
     "This function corrects the diameter at 20 \xB0" "C (68 \xB0" "F) to a given temperature.",
     {"is the diameter at 20 \xB0" "C.", H_T, H_MAT, U_T, U_ALPHA}},
    {"KX_FLOW_BETA", nullptr, "QDBBBDDDD!",
     "Device,T,D20_PIPE,D20_DEV,Pipe Material,Device Material,T Unit,ALPHA Unit", 10307,
     "This function calculates the opening ratio BETA at temperature T.",
     {H_DEVICE, H_T, H_D20_PIPE, H_D20_DEV, H_PIPE_MAT, H_DEV_MAT, U_T, U_ALPHA}},
    {"KX_FLOW_EPS", nullptr, "QDBBBBDD!", "Device,P,DP,K,BETA,P Unit,DP Unit", 10311,
     "This function calculation the expansibility factor EPS.", {H_DEVICE, H_P, H_DP, H_K, H_BETA, U_P, U_DP}},
    {"KX_FLOW_Re", nullptr, "QDBBBBDDD!", "Device,M,DV,D_PIPE,D_DEV,M Unit,DV Unit,D Unit", 10308,
     "This function calculation the Reynolds number Re.",
     {H_DEVICE, H_M, H_DV, "is the pipe diameter at actual temperature in D Unit.",
      "is the device diameter at actual temperature in D Unit.", U_M, U_DV, U_DIAMETER}},
    {"KX_FLOW_Re_D", nullptr, "QBBBDDD!", "M,DV,D,M Unit,DV Unit,D Unit", 10316,
     "This function calculation the Reynolds number Re.",
     {H_M, H_DV, "is the diameter at actual temperature in D Unit.", U_M, U_DV, U_DIAMETER}},
    {"KX_FLOW_C_MEAS", nullptr, "QDBBBBBBDDDD!", "Device,M,BETA,EPS,D_DEV,DP,D,M Unit,D_Dev Unit,DP Unit,D Unit",
     10315, "This function calculates the discharge coefficient based on measurement.",
     {H_DEVICE, H_M, H_BETA_T, "is the actual expansibility factor.",
      "is the device diameter at actual temperature in D_Dev Unit.", H_DP, H_RHO, U_M,
      "is the unit for device diameter (default is m).", U_DP, U_RHO}},
    {"KX_FLOW_C_CAL", nullptr, "QBQ!", "Re,C=f(Re)", 10310,
     "This function interpolates the discharge coefficient as function of Reynolds.",
     {H_RE, "is the table with discharge coefficient as function of Reynolds."}},
    {"KX_FLOW_C", nullptr, "QDBBBD!", "Device,D_PIPE,BETA,Re,D_Pipe Unit", 10309,
     "This function calculates the discharge coefficient as per standard.",
     {H_DEVICE, H_D_PIPE_T, H_BETA_T, H_RE, "is the unit for pipe diameter (default is m)."}},
    {"KX_FLOW_M_CAL", nullptr, "QDQBBBBBBBBDDDDDDDDDD!",
     "Device,C,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,"
     "D20 Unit,ALPHA Unit,M Unit",
     10302, "This function calculates the flow with discharge coefficient obtained from calibration.",
     {H_DEVICE, "is the discharge coefficient.", FLOW_MEASURE_HELPS, U_M}},
    {"KX_FLOW_M", nullptr, "QDBBBBBBBBDDDDDDDDDD!", FLOW_MEASURE_ARGS ",M Unit", 10301,
     "This function calculates the flow with discharge coefficient as per standard.",
     {H_DEVICE, FLOW_MEASURE_HELPS, U_M}},
    {"KX_FLOW_Check", nullptr, "QDBBBBBBBBDDDDDDDDD!", FLOW_MEASURE_ARGS, 10303,
     "This function checks the flow calculation as per standard.", {H_DEVICE, FLOW_MEASURE_HELPS}},
    {"KX_FLOW_PLOSS", nullptr, "QDBBB!", "Device,C,BETA,DP", 10312,
     "This function calculates the irreversible pressure loss.",
     {H_DEVICE, "is the actual discharge coefficient.", H_BETA, "is the pressure differential."}},
    {"KX_FLOW_DM", nullptr, "QDBBBBBBDDD!", "Device,BETA,D_PIPE,Re,K,P,DP,D_PIPE Unit,P Unit,DP Unit", 10313,
     "This function calculates relative uncertainty in %.",
     {H_DEVICE, H_BETA, H_D_PIPE_T, H_RE, H_K, H_P, H_DP, U_DIAMETER, U_P, U_DP}},
    {"KX_FLOW_MVD", nullptr, "QBBDDD!", "V,D,V Unit, D Unit,M Unit", 10317, "This function calculates the mass flow.",
     {"is the volume flow in V Unit.", H_RHO, "is the unit for volume flow (default is m3/s).", U_RHO, U_M}},
    {"KX_FLOW_LH_DIN_DT", nullptr, "QBBBDDDDD!", "T,Do,To,Group,T Unit,Do Unit,To Unit,D Unit", 10319,
     "This function converts liquid hydrocarbon density.",
     {H_T, "is the observed density in Do Unit.", "is the observed temperature in To Unit.",
      "is the hydrocarbon Group.", U_T, "is the unit for sample density (default is kg/m3).",
      "is the unit for sample temperature (default is \xB0" "C).",
      "is the unit for calculated density (default is kg/m3)."}},
    // The help of the group argument names alpha60, a letter without a
    // Windows-1252 byte: the 8-bit text carries "?" in its place, as every
    // text on its way to the host is an 8-bit text first.
    {"KX_FLOW_LH_API_DPT", nullptr, "QBBBBBBBDDDD!", "P,T,Pv,Do,Po,To,Pvo,Group/Alpha60_\xB0" "F,P Unit,T Unit,D Unit",
     10320, "This function converts liquid hydrocarbon density.",
     {H_P, H_T, "is the vapor pressure in P Unit.", "is the observed density in D Unit.",
      "is the observed pressure in P Unit.", "is the observed temperature in T Unit.",
      "is the vapor pressure at observed (p,t) in P Unit.", "is the hydrocarbon Group or ?60 in 1/T Unit.",
      "is the unit for pressure (default is bar(g)).", U_T, U_RHO}},
};

// A text handed on to the library as its own 256-byte copy.
struct TTextArg {
    // The bytes belong to the object, so a pointer to buf is good for as long as the object lives.
    // The exports keep these objects as locals outside the lambda, which uses them by reference
    // while the frame runs.
    unsigned char buf[256];
    // The limit of 255 is one less than the array size. The constructor is explicit, so a
    // ShortString does not turn into a library text unnoticed.
    explicit TTextArg(const ShortString& s) { s.toBuffer(buf, 255); }
};

// A material given as a number in ALPHA Unit goes on in 1/K, written anew
// in the general format; a name goes on unchanged.
TTextArg Material(const unsigned char* arg, const ShortString& alphaUnit) {
    // The callers build the material before the frame has checked ALPHA Unit. The check follows
    // inside the frame, and the call.Ok() test after it stands between this text and the library,
    // so that test must not be dropped.
    const ShortString text = ArgText(arg);
    double v = 0;
    // The library gets no unit along with the material, so a number has to be brought to 1/K here.
    // Even in the default unit, where the value stays the same, the text is rebuilt from v and its
    // spelling can change: 0.000010 need not keep its last zero.
    if (IsValidFloatText(text, &v)) return TTextArg(FloatToStr(ToStandardUnit(v, alphaUnit)));
    // Names are not looked up here. Whether a material is known is left to the library, which
    // receives the name as typed.
    return TTextArg(text);
}

// The frame of a text answer written by the library into a first buffer.
template <class Lib>
lpxlOper12 TextResult(const char* name, Lib&& lib) {
    // TextFunction supplies the frame and the call record; lib is given the record too, because it
    // needs call.ErrMsg for the library and, in KX_FLOW_Check, the unit checks.
    return TextFunction(name, [&](TWorksheetCall& call) {
        // The zero fill matters when lib returns without calling the library, as KX_FLOW_Check
        // does after a failed unit check: the buffer then reads as an empty text instead of stray
        // stack bytes.
        unsigned char text[256] = {0};
        lib(text, call);
        return ShortString::fromBuffer(text);
    });
}

// The arguments of the three measurement functions that share them.
struct TMeasure {
    // The texts are copied on construction, the values are kept as typed. The object is built
    // before the frame starts, while CheckUnits needs the call record and so runs inside the
    // lambda.
    const TTextArg device;
    // Upper case holds the value in the user's unit, lower case with parentheses returns it in the
    // standard unit: a.P against a.p(). K is dimensionless and has no accessor, so it is the one
    // value to be read directly.
    double P, T, DP, Rho, DV, K, D20Pipe, D20Dev;
    const ShortString pUnit, tUnit, dpUnit, rhoUnit, dvUnit, d20Unit, alphaUnit;
    // These two must stay declared below alphaUnit. Members are initialised in the order of their
    // declaration, whatever the constructor's list says, and Material reads alphaUnit; placed
    // above it, they would read a string that does not exist yet.
    const TTextArg pipeMaterial, deviceMaterial;

    // Takes the arguments in worksheet order: the device, eight doubles, two materials and seven
    // unit texts. Neighbours share a type, so the compiler accepts a swap of, say, the pipe and
    // the device diameter without a word.
    TMeasure(const unsigned char* Device, double p, double t, double dp, double rho, double dv, double k,
             double d20Pipe, double d20Dev, const unsigned char* PipeMaterial, const unsigned char* DeviceMaterial,
             const unsigned char* PUnit, const unsigned char* TUnit, const unsigned char* DPUnit,
             const unsigned char* DUnit, const unsigned char* DVUnit, const unsigned char* D20Unit,
             const unsigned char* AlphaUnit)
        : device(ArgText(Device)), P(p), T(t), DP(dp), Rho(rho), DV(dv), K(k), D20Pipe(d20Pipe), D20Dev(d20Dev),
          pUnit(ArgText(PUnit)), tUnit(ArgText(TUnit)), dpUnit(ArgText(DPUnit)), rhoUnit(ArgText(DUnit)),
          dvUnit(ArgText(DVUnit)), d20Unit(ArgText(D20Unit)), alphaUnit(ArgText(AlphaUnit)),
          pipeMaterial(Material(PipeMaterial, alphaUnit)), deviceMaterial(Material(DeviceMaterial, alphaUnit)) {}

    // Has to run, with call.Ok() tested afterwards, before the accessors below are used. The
    // property index goes into this check alone; ToStandardUnit sees just a value and a unit text
    // and is not told that a pressure was expected. M Unit is not included because KX_FLOW_Check
    // has none, so the two flow functions check it themselves.
    void CheckUnits(TWorksheetCall& call) const {
        call.Unit(pUnit, kP);
        call.Unit(tUnit, kT);
        call.Unit(dpUnit, kDP);
        call.Unit(rhoUnit, kDensity);
        call.Unit(dvUnit, kViscosity);
        call.Unit(d20Unit, kLength);
        call.Unit(alphaUnit, kAlpha);
    }
    // The accessors convert anew on each call and store nothing, so the object can stay const.
    double p() const { return ToStandardUnit(P, pUnit); }
    double t() const { return ToStandardUnit(T, tUnit); }
    double dp() const { return ToStandardUnit(DP, dpUnit); }
    double rho() const { return ToStandardUnit(Rho, rhoUnit); }
    double dv() const { return ToStandardUnit(DV, dvUnit); }
    // The pipe and the device diameter share D20 Unit; a user cannot give one in mm and the other
    // in m.
    double d20Pipe() const { return ToStandardUnit(D20Pipe, d20Unit); }
    double d20Dev() const { return ToStandardUnit(D20Dev, d20Unit); }
};

}  // namespace

// Hands over the whole table at once, so a new function needs its row in kFlowRows besides its
// export.
void Fill_FLOW_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX FLOW", kFlowRows); }

}  // namespace kx

using namespace kx;

using Text = const unsigned char*;

// The exports from here on follow one course: copy the argument texts, enter the frame under the
// worksheet name, check the units, stop if a check failed, convert, call the library and convert
// the answer back where it has a unit. This one and the next have no units and go straight to the
// library.
KX_EXPORT lpxlOper12 KX_FLOW_DEV_ABBR(Text Device) {
    const TTextArg device(ArgText(Device));
    return TextResult("KX_FLOW_DEV_ABBR", [&](unsigned char* text, TWorksheetCall& call) {
        // The library gets call.ErrMsg with its limit of 255 for a message. The closing 0 stands
        // where KX_FLOW_ALPHA passes the address of call.ErrCode.
        KX_FLOW_Get_Device_Abbr_(text, device.buf, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_DEV_DESCR(Text Device) {
    const TTextArg device(ArgText(Device));
    return TextResult("KX_FLOW_DEV_DESCR", [&](unsigned char* text, TWorksheetCall& call) {
        KX_FLOW_Get_Device_Descr_(text, device.buf, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_ALPHA(double T, Text MaterialArg, Text TUnit, Text AlphaUnit) {
    // Taken as typed and not through Material(): the coefficient is the answer here, so a number
    // in this argument is not converted as one.
    const TTextArg material(ArgText(MaterialArg));
    const ShortString t = ArgText(TUnit), alpha = ArgText(AlphaUnit);
    return NumberFunction("KX_FLOW_ALPHA", [&](TWorksheetCall& call) {
        call.Unit(t, kT);
        call.Unit(alpha, kAlpha);
        // It has to be 0.0 and not 0. The lambda's return type is deduced from its return
        // statements, and an int here beside the double below would not compile. The same holds
        // for the other number functions.
        if (!call.Ok()) return 0.0;
        // This is the one library call here that receives the address of call.ErrCode; the others
        // pass 0 in that place.
        const double a = KX_FLOW_ALPHA_(ToStandardUnit(T, t), material.buf, call.ErrMsg, 255, &call.ErrCode);
        // ALPHA Unit is the unit of the answer in this function. In the functions that take a
        // material as a number it is the unit of that input.
        return FromStandardUnit(a, alpha);
    });
}

// Makes one export per direction of the diameter correction. #Name gives the frame the worksheet
// name and Name##_ forms the library function's name, so Name must be spelled as both expect. D
// has no unit argument: it goes in as typed and the answer comes back as the library gives it.
#define KX_FLOW_DIAMETER(Name)                                                                   \
    KX_EXPORT lpxlOper12 Name(double D, double T, Text MaterialArg, Text TUnit, Text AlphaUnit) { \
        const ShortString t = ArgText(TUnit), alpha = ArgText(AlphaUnit);                        \
        const TTextArg material = Material(MaterialArg, alpha);                                  \
        return NumberFunction(#Name, [&](TWorksheetCall& call) {                                 \
            call.Unit(t, kT);                                                                    \
            call.Unit(alpha, kAlpha);                                                            \
            if (!call.Ok()) return 0.0;                                                          \
            return Name##_(D, ToStandardUnit(T, t), material.buf, call.ErrMsg, 255, 0);          \
        });                                                                                      \
    }
// Expands to the export KX_FLOW_D_TO_D20, which calls KX_FLOW_D_TO_D20_; the next line does the
// same for the way back.
KX_FLOW_DIAMETER(KX_FLOW_D_TO_D20)
KX_FLOW_DIAMETER(KX_FLOW_D20_TO_D)

KX_EXPORT lpxlOper12 KX_FLOW_BETA(Text Device, double T, double D20Pipe, double D20Dev, Text PipeMaterial,
                                  Text DeviceMaterial, Text TUnit, Text AlphaUnit) {
    const TTextArg device(ArgText(Device));
    const ShortString t = ArgText(TUnit), alpha = ArgText(AlphaUnit);
    // One ALPHA Unit serves both materials. It acts on whichever is given as a number and leaves a
    // name alone, so a named pipe material can be combined with a numeric device coefficient.
    const TTextArg pipe = Material(PipeMaterial, alpha), dev = Material(DeviceMaterial, alpha);
    return NumberFunction("KX_FLOW_BETA", [&](TWorksheetCall& call) {
        call.Unit(t, kT);
        call.Unit(alpha, kAlpha);
        if (!call.Ok()) return 0.0;
        // The diameters have no unit argument and are passed as typed. As BETA is a ratio, both
        // must be given in the same unit.
        return KX_FLOW_BETA_(device.buf, ToStandardUnit(T, t), D20Pipe, D20Dev, pipe.buf, dev.buf, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_EPS(Text Device, double P, double DP, double K, double Beta, Text PUnit, Text DPUnit) {
    const TTextArg device(ArgText(Device));
    const ShortString p = ArgText(PUnit), dp = ArgText(DPUnit);
    return NumberFunction("KX_FLOW_EPS", [&](TWorksheetCall& call) {
        // Checked as kP and not as the gauge pressure kPg, since an expansibility factor depends
        // on a ratio of absolute pressures.
        call.Unit(p, kP);
        call.Unit(dp, kDP);
        if (!call.Ok()) return 0.0;
        // K, BETA and the answer are dimensionless, so the two pressures are all there is to
        // convert.
        return KX_FLOW_EPS_(device.buf, ToStandardUnit(P, p), ToStandardUnit(DP, dp), K, Beta, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_Re(Text Device, double M, double DV, double DPipe, double DDev, Text MUnit, Text DVUnit,
                                Text DUnit) {
    const TTextArg device(ArgText(Device));
    const ShortString m = ArgText(MUnit), dv = ArgText(DVUnit), d = ArgText(DUnit);
    return NumberFunction("KX_FLOW_Re", [&](TWorksheetCall& call) {
        call.Unit(m, kMassFlow);
        call.Unit(dv, kViscosity);
        // D Unit is a length in this function and covers both diameters, so one check is enough.
        call.Unit(d, kLength);
        if (!call.Ok()) return 0.0;
        // All four quantities have to be in standard units before the call. The answer is
        // dimensionless and carries no trace of a diameter left in mm, which would simply be wrong
        // by a factor of 1000.
        return KX_FLOW_Re_(device.buf, ToStandardUnit(M, m), ToStandardUnit(DV, dv), ToStandardUnit(DPipe, d),
                           ToStandardUnit(DDev, d), call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_Re_D(double M, double DV, double D, Text MUnit, Text DVUnit, Text DUnit) {
    const ShortString m = ArgText(MUnit), dv = ArgText(DVUnit), d = ArgText(DUnit);
    return NumberFunction("KX_FLOW_Re_D", [&](TWorksheetCall& call) {
        call.Unit(m, kMassFlow);
        call.Unit(dv, kViscosity);
        call.Unit(d, kLength);
        if (!call.Ok()) return 0.0;
        // By the usual definition Re is 4*M/(pi*D*DV): 1 kg/s, 0.001 Pa.s and 0.1 m give about
        // 12732. No device is needed, as the caller says directly which diameter counts.
        return KX_FLOW_Re_D_(ToStandardUnit(M, m), ToStandardUnit(DV, dv), ToStandardUnit(D, d), call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_C_MEAS(Text Device, double M, double Beta, double Eps, double DDev, double DP, double Rho,
                                    Text MUnit, Text DDevUnit, Text DPUnit, Text DUnit) {
    const TTextArg device(ArgText(Device));
    const ShortString m = ArgText(MUnit), dd = ArgText(DDevUnit), dp = ArgText(DPUnit), rho = ArgText(DUnit);
    return NumberFunction("KX_FLOW_C_MEAS", [&](TWorksheetCall& call) {
        call.Unit(m, kMassFlow);
        // The length is D_Dev Unit here, while D Unit is the density. The two checks keep dd and
        // rho apart, so their property indices must not be exchanged.
        call.Unit(dd, kLength);
        call.Unit(dp, kDP);
        call.Unit(rho, kDensity);
        if (!call.Ok()) return 0.0;
        // The library takes the density before the pressure differential.
        return KX_FLOW_C_MEAS_(device.buf, ToStandardUnit(M, m), Beta, Eps, ToStandardUnit(DDev, dd),
                               ToStandardUnit(Rho, rho), ToStandardUnit(DP, dp), call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_C_CAL(double Re, lpxlOper12 Table) {
    return NumberFunction("KX_FLOW_C_CAL", [&](TWorksheetCall& call) {
        // Built inside the lambda because reading the range needs the frame's Origin and error
        // text. It must outlive the library call, which works on it through a pointer.
        TD1Table table;
        // A range that cannot be read is reported through call.ErrMsg, so the call.Ok() test has
        // to come after this line and before the table is used.
        ConvertExcelRangeTo1DTable(Table, table, call.Origin, call.ErrMsg, 255);
        if (!call.Ok()) return 0.0;
        // The library wants the address of a pointer to the table, and an address needs a named
        // pointer to be taken from. The table itself remains a local of the lambda.
        TD1Table* ref = &table;
        return KX_FLOW_C_CAL_(Re, &ref, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_C(Text Device, double DPipe, double Beta, double Re, Text DPipeUnit) {
    const TTextArg device(ArgText(Device));
    const ShortString d = ArgText(DPipeUnit);
    return NumberFunction("KX_FLOW_C", [&](TWorksheetCall& call) {
        // BETA and Re have no unit, which leaves the pipe diameter as the one value to check and
        // convert.
        call.Unit(d, kLength);
        if (!call.Ok()) return 0.0;
        // The library takes BETA and Re before the pipe diameter.
        return KX_FLOW_C_(device.buf, Beta, Re, ToStandardUnit(DPipe, d), call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_M_CAL(Text Device, lpxlOper12 C, double P, double T, double DP, double Rho, double DV,
                                   double K, double D20Pipe, double D20Dev, Text PipeMaterial, Text DeviceMaterial,
                                   Text PUnit, Text TUnit, Text DPUnit, Text DUnit, Text DVUnit, Text D20Unit,
                                   Text AlphaUnit, Text MUnit) {
    // With the shared arguments bundled, this function and KX_FLOW_M differ only in the source of
    // the discharge coefficient: here the user's C, there the standard.
    const TMeasure a(Device, P, T, DP, Rho, DV, K, D20Pipe, D20Dev, PipeMaterial, DeviceMaterial, PUnit, TUnit, DPUnit,
                     DUnit, DVUnit, D20Unit, AlphaUnit);
    const ShortString m = ArgText(MUnit);
    return NumberFunction("KX_FLOW_M_CAL", [&](TWorksheetCall& call) {
        TD1Table table;
        // The range is read first and the units are checked next, and the single call.Ok() test
        // below covers both. No step that can fail may be moved behind that test.
        ConvertExcelRangeTo1DTable(C, table, call.Origin, call.ErrMsg, 255);
        a.CheckUnits(call);
        call.Unit(m, kMassFlow);
        if (!call.Ok()) return 0.0;
        TD1Table* ref = &table;
        // The table goes second, as C does on the worksheet. The rest follows the order of
        // KX_FLOW_M_, so the two calls should be changed together.
        const double flow = KX_FLOW_M_CAL_(a.device.buf, &ref, a.p(), a.t(), a.dp(), a.rho(), a.dv(), a.K,
                                           a.d20Pipe(), a.d20Dev(), a.pipeMaterial.buf, a.deviceMaterial.buf,
                                           call.ErrMsg, 255, 0);
        return FromStandardUnit(flow, m);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_M(Text Device, double P, double T, double DP, double Rho, double DV, double K,
                               double D20Pipe, double D20Dev, Text PipeMaterial, Text DeviceMaterial, Text PUnit,
                               Text TUnit, Text DPUnit, Text DUnit, Text DVUnit, Text D20Unit, Text AlphaUnit,
                               Text MUnit) {
    const TMeasure a(Device, P, T, DP, Rho, DV, K, D20Pipe, D20Dev, PipeMaterial, DeviceMaterial, PUnit, TUnit, DPUnit,
                     DUnit, DVUnit, D20Unit, AlphaUnit);
    const ShortString m = ArgText(MUnit);
    return NumberFunction("KX_FLOW_M", [&](TWorksheetCall& call) {
        a.CheckUnits(call);
        // M Unit concerns only the answer but is checked with the inputs, so a wrong one stops the
        // function before the library does any work.
        call.Unit(m, kMassFlow);
        if (!call.Ok()) return 0.0;
        // No coefficient is passed in; the library determines it for the device.
        const double flow = KX_FLOW_M_(a.device.buf, a.p(), a.t(), a.dp(), a.rho(), a.dv(), a.K, a.d20Pipe(),
                                       a.d20Dev(), a.pipeMaterial.buf, a.deviceMaterial.buf, call.ErrMsg, 255, 0);
        return FromStandardUnit(flow, m);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_Check(Text Device, double P, double T, double DP, double Rho, double DV, double K,
                                   double D20Pipe, double D20Dev, Text PipeMaterial, Text DeviceMaterial, Text PUnit,
                                   Text TUnit, Text DPUnit, Text DUnit, Text DVUnit, Text D20Unit, Text AlphaUnit) {
    const TMeasure a(Device, P, T, DP, Rho, DV, K, D20Pipe, D20Dev, PipeMaterial, DeviceMaterial, PUnit, TUnit, DPUnit,
                     DUnit, DVUnit, D20Unit, AlphaUnit);
    return TextResult("KX_FLOW_Check", [&](unsigned char* text, TWorksheetCall& call) {
        a.CheckUnits(call);
        // Leaves the buffer as TextResult zeroed it, so the text is empty and the failed check is
        // known through the call record alone.
        if (!call.Ok()) return;
        // Takes the same inputs as KX_FLOW_M_ with the text buffer put in front, so a user can
        // check a calculation by repeating its arguments without M Unit.
        KX_FLOW_Check_(text, a.device.buf, a.p(), a.t(), a.dp(), a.rho(), a.dv(), a.K, a.d20Pipe(), a.d20Dev(),
                       a.pipeMaterial.buf, a.deviceMaterial.buf, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_PLOSS(Text Device, double C, double Beta, double DP) {
    const TTextArg device(ArgText(Device));
    return NumberFunction("KX_FLOW_PLOSS", [&](TWorksheetCall& call) {
        // There is no unit argument and so no call.Ok() test. DP is passed as typed, and the
        // answer is returned as the library gives it.
        return KX_FLOW_PLOSS_(device.buf, C, Beta, DP, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_DM(Text Device, double Beta, double DPipe, double Re, double K, double P, double DP,
                                Text DPipeUnit, Text PUnit, Text DPUnit) {
    const TTextArg device(ArgText(Device));
    const ShortString d = ArgText(DPipeUnit), p = ArgText(PUnit), dp = ArgText(DPUnit);
    return NumberFunction("KX_FLOW_DM", [&](TWorksheetCall& call) {
        call.Unit(d, kLength);
        call.Unit(p, kP);
        call.Unit(dp, kDP);
        if (!call.Ok()) return 0.0;
        // Re and K stand between the converted values unconverted. The answer is a percentage and
        // needs no unit.
        return KX_FLOW_DM_(device.buf, Beta, ToStandardUnit(DPipe, d), Re, K, ToStandardUnit(P, p),
                           ToStandardUnit(DP, dp), call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_MVD(double V, double Rho, Text VUnit, Text DUnit, Text MUnit) {
    const ShortString v = ArgText(VUnit), rho = ArgText(DUnit), m = ArgText(MUnit);
    return NumberFunction("KX_FLOW_MVD", [&](TWorksheetCall& call) {
        call.Unit(v, kVolumeFlow);
        call.Unit(rho, kDensity);
        call.Unit(m, kMassFlow);
        if (!call.Ok()) return 0.0;
        // The inner conversions bring V and D to m3/s and kg/m3, the outer one takes the answer
        // from kg/s to M Unit. 2 m3/s at 1000 kg/m3 is 2000 kg/s, which is then expressed in the
        // user's unit.
        return FromStandardUnit(
            KX_FLOW_MVD_(ToStandardUnit(V, v), ToStandardUnit(Rho, rho), call.ErrMsg, 255, 0), m);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_LH_DIN_DT(double T, double Do, double To, Text Group, Text TUnit, Text DoUnit,
                                       Text ToUnit, Text DUnit) {
    const TTextArg group(ArgText(Group));
    const ShortString t = ArgText(TUnit), d0 = ArgText(DoUnit), t0 = ArgText(ToUnit), d = ArgText(DUnit);
    return NumberFunction("KX_FLOW_LH_DIN_DT", [&](TWorksheetCall& call) {
        // The observed state and the wanted one have units of their own. T and To are both checked
        // as temperatures, Do and the answer both as densities, so mixing up t with t0 or d with
        // d0 would pass the checks and show only in the number.
        call.Unit(t, kT);
        call.Unit(d0, kDensity);
        call.Unit(t0, kT);
        call.Unit(d, kDensity);
        if (!call.Ok()) return 0.0;
        return FromStandardUnit(KX_FLOW_LH_DIN_DT_(ToStandardUnit(T, t), ToStandardUnit(Do, d0), ToStandardUnit(To, t0),
                                                   group.buf, call.ErrMsg, 255, 0),
                                d);
    });
}

KX_EXPORT lpxlOper12 KX_FLOW_LH_API_DPT(double P, double T, double Pv, double Do, double Po, double To, double Pvo,
                                        Text GroupAlpha60, Text PUnit, Text TUnit, Text DUnit) {
    const TTextArg group(ArgText(GroupAlpha60));
    const ShortString p = ArgText(PUnit), t = ArgText(TUnit), d = ArgText(DUnit);
    return NumberFunction("KX_FLOW_LH_API_DPT", [&](TWorksheetCall& call) {
        // Every pressure here is a gauge pressure.
        call.Unit(p, kPg);
        call.Unit(t, kT);
        // D Unit serves twice, for the observed density going in and for the answer coming out.
        call.Unit(d, kDensity);
        if (!call.Ok()) return 0.0;
        // Short forms that tie a value to its unit: the four pressures all use P Unit and the two
        // temperatures T Unit. Both may be called only after the checks above.
        auto P_ = [&](double v) { return ToStandardUnit(v, p); };
        auto T_ = [&](double v) { return ToStandardUnit(v, t); };
        return FromStandardUnit(KX_FLOW_LH_API_DPT_(P_(P), T_(T), P_(Pv), ToStandardUnit(Do, d), P_(Po), T_(To),
                                                    P_(Pvo), group.buf, call.ErrMsg, 255, 0),
                                d);
    });
}
