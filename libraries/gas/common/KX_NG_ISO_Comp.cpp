#include "KX_NG_ISO_Comp.h"

#include <cmath>
#include <cstring>

#include "GasComposition.h"
#include "GasFlash.h"
#include "GasFrame.h"
#include "core/KX_Utils.h"
#include "core/SysMath.h"

namespace kx::gas {

namespace {

constexpr const char* kDegC = "\xB0" "C";

ShortString Origin(const TNGLibrary& lib, const char* fn) { return ShortString(lib.Code) + "_" + fn; }

void Fail(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, const ShortString& text,
          std::int32_t code) {
    SetMsg(ErrMsg, ErrMsgMax, text);
    ErrCode = code;
}

}  // namespace

TNGComp NGCopyComp(const double* Comp) {
    if (!Comp) throw EMathError();
    TNGComp c;
    std::memcpy(c.data(), Comp, sizeof(double) * kNGComponents);
    return c;
}

double NGCompSum(const TNGComp& c) {
    double s = 0;
    for (double v : c) s += v;
    return s;
}

TNGReduced NGLump(const TNGComp& c) {
    TNGReduced r{};
    // a gas has few of the 58 components: adding a zero changes no slot
    for (int i = 0; i < kNGComponents; ++i)
        if (c[i] != 0) r[KX_NG_ISO_Components[i].Slot - 1] += c[i];
    return r;
}

void NGConvertComp(const TNGLibrary&, double* Comp, const unsigned char* FractionType, const unsigned char* Origin,
                   unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept {
    ConvertComposition<kNGComponents>(KX_NG_ISO_Components, Comp, FractionType, Origin, ErrMsg, ErrMsgMax, ErrCode);
}

bool NGCheckSum(const TNGLibrary& lib, const double* Comp, double Tolerance, unsigned char* ErrMsg,
                std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept {
    return CheckSum<kNGComponents>(Origin(lib, "CHECK_SUM").view(), Comp, Tolerance, ErrMsg, ErrMsgMax, ErrCode);
}

double NGMolarMass(const TNGLibrary& lib, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                   std::int32_t* ErrCode) noexcept {
    return GasFrame(Origin(lib, "MM").view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char*, std::int32_t, std::int32_t&) -> double {
                        const TNGComp c = NGCopyComp(Comp);
                        const double sum = NGCompSum(c);
                        if (!(sum > 0)) return 0;
                        double mm = 0;
                        for (int i = 0; i < kNGComponents; ++i) mm += KX_NG_ISO_Components[i].MolarMass * c[i] / sum;
                        return mm;
                    });
}

double NGGasConstant(const TNGLibrary& lib, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                     std::int32_t* ErrCode) noexcept {
    const ShortString origin = Origin(lib, "R");
    return GasFrame(origin.view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const double mm = NGMolarMass(lib, Comp, msg, max, &code);
                        if (!MsgEmpty(msg)) {
                            RewriteErrorMessage(msg, max, origin);
                            return 0;
                        }
                        if (mm == 0) RaiseMathError();  // a composition summing to 0
                        return lib.R / mm;
                    });
}

void NGCheckComp(const TNGLibrary& lib, std::span<const TNGLimit> limits, const char* RoutineName,
                 unsigned char* Result, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t* ErrCode) noexcept {
    const ShortString check = Origin(lib, "CHECK");
    ShortString out;
    GasFrame(Origin(lib, "Check").view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
             [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                 const TNGReduced x = NGLump(NGCopyComp(Comp));
                 ShortString text;
                 try {
                     FpScope scope;
                     for (const TNGLimit& l : limits) {
                         double v = 0;
                         for (int k = 0; k < l.SlotCount; ++k) v += x[l.Slots[k]];
                         if (v < l.Low) text += l.BelowText;
                         if (v > l.High) text += l.AboveText;
                     }
                     FpCheck();
                 } catch (...) {
                     Fail(msg, max, code, ShortString("Unknown Error in ") + RoutineName + ".", 1);
                     PrefixMsg(msg, max, check.view());
                     return 0;
                 }
                 if (text.empty())
                     text = "VALID";
                 else
                     text.truncate(text.size() - 1);
                 out = text;
                 return 0;
             });
    if (Result) {
        if (ErrCode && *ErrCode != 0) out = ShortString();
        out.toBuffer(Result, 255);
    }
}

double NGHeatingValue(const TNGLibrary& lib, bool Gross, double T, const unsigned char* Unit, const double* Comp,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept {
    const ShortString origin = Origin(lib, Gross ? "HHV" : "LHV");
    return GasFrame(origin.view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const TNGComp c = NGCopyComp(Comp);
                        const ShortString unit = UpperCase(ShortString::fromBuffer(Unit));
                        int column = -1;
                        if (unit.empty() || unit == kDegC) {
                            constexpr double refs[] = {0, 15, 20, 25};
                            for (int k = 0; k < 4 && column < 0; ++k)
                                if (T > refs[k] - 0.001 && T < refs[k] + 0.001) column = k;
                        }
                        if (column < 0 && unit == "\xB0" "F" && T > 59.999 && T < 60.001) column = 4;
                        if (column < 0) {
                            Fail(msg, max, code, origin + "; No valid reference temperature.", 69);
                            return 0;
                        }
                        if (Gross) column += 5;
                        double molar = 0;
                        for (int i = 0; i < kNGComponents; ++i) molar += c[i] / 100 * KX_NG_ISO_HeatingValues[i][column];
                        const double mm = NGMolarMass(lib, Comp, msg, max, &code);
                        if (!MsgEmpty(msg)) {
                            RewriteErrorMessage(msg, max, origin);
                            return 0;
                        }
                        if (mm == 0) RaiseMathError();
                        return molar / mm * 1000;
                    });
}

// Lohrenz-Bray-Clark: critical data of the reduced components, M (kg/kmol),
// Tc (K), Pc (MPa), critical molar density (mol/dm3).
namespace {
struct TLBCRow {
    double M, Tc, Pc, Dc;
};
constexpr std::array<TLBCRow, kNGSlots> kLBC{{
    {28.0134, 126.192, 3.3958, 11.1839},              // N2
    {44.0095, 304.1282, 7.3773, 10.624978698},        // CO2
    {16.04246, 190.564, 4.5992, 10.139342719},        // CH4
    {30.06904, 305.322, 4.8718, 6.87085454},          // C2H6
    {44.09562, 369.825, 4.24661, 5.000043088},        // C3H8
    {58.1222, 425.125, 3.79053, 3.920016792},         // n-C4H10
    {58.1222, 407.817, 3.63729, 3.86014294},          // i-C4H10
    {72.14878, 469.7, 3.37098, 3.215577588},          // n-C5H12
    {72.14878, 460.35, 3.37823, 3.271},               // i-C5H12
    {86.17536, 507.82, 3.04293, 2.705877875},         // C6H14
    {100.20194, 540.13, 2.73107, 2.315324434},        // C7H16
    {114.22852, 569.32, 2.49781, 2.056404127},        // C8H18
    {128.2551, 594.55, 2.28198, 1.81},                // C9H20
    {142.28168, 617.7, 2.10137, 1.64},                // C10H22
    {2.01588, 33.19, 1.315, 14.94},                   // H2
    {31.9988, 154.595, 5.03895, 13.63},               // O2
    {28.0101, 132.86, 3.49821, 10.85},                // CO
    {18.01528, 647.096, 22.064, 17.87371609},         // H2O
    {34.08088, 373.1, 8.99873, 10.19},                // H2S
    {4.002602, 5.1953, 0.22746, 17.399},              // He
    {39.948, 150.687, 4.85963, 13.407429659},         // Ar
}};
}  // namespace

double LBC_DVDT(double Rho, double TC, const TNGReduced& xp) {
    const double T = TC + 273.15;
    double Mm = 0, Tcm = 0, Pcm = 0, Vcm = 0, num = 0, den = 0;
    for (int k = 0; k < kNGSlots; ++k) {
        const double x = xp[k] / 100;
        if (x == 0) continue;
        const TLBCRow& c = kLBC[k];
        Mm += x * c.M;
        Tcm += x * c.Tc;
        Pcm += x * c.Pc;
        Vcm += x / c.Dc;
        // Stiel-Thodos dilute-gas viscosity (mPa.s), critical pressure in atm
        const double Tr = T / c.Tc;
        const double F = Tr <= 1.5 ? 3.4 * Power(Tr, 0.94) : 1.778 * Power(4.58 * Tr - 1.67, 0.625);
        const double sqrtM = std::sqrt(c.M);
        const double mu = 1e-4 * sqrtM * Power(c.Tc, -1.0 / 6) * Power(c.Pc / 0.101325, 2.0 / 3) * F;
        // Herning-Zipperer mixing
        num += x * mu * sqrtM;
        den += x * sqrtM;
    }
    // A composition without any of the 21 components has no mixture
    // critical point: a failure, not 0/0.
    if (!(den > 0) || !(Mm > 0) || !(Tcm > 0) || !(Pcm > 0) || !(Vcm > 0)) RaiseMathError();
    const double mu0 = num / den;
    const double cm = 1e-4 * Sqrt(Mm) * Power(Tcm, -1.0 / 6) * Power(Pcm / 0.101325, 2.0 / 3);
    const double r = Vcm * Rho / Mm;
    const double Q = 1.023 + r * (0.23364 + r * (0.58533 + r * (-0.40758 + r * 0.093324)));
    const double Q2 = Q * Q;
    return (mu0 + cm * (Q2 * Q2 - 1)) / 1000;
}

bool NGCheckPT(const TNGLibrary& lib, const char* fn, double P, double T, double TMin, double TMax, double PMax,
               unsigned char* msg, std::int32_t max, std::int32_t& code) {
    // a state inside all four limits passes every check below: no text built
    if (T >= TMin && T <= TMax && P >= kPMinGas && P <= PMax) {
        ClearMsg(msg);
        return false;
    }
    const ShortString lc(lib.Code), f(fn);
    return CheckRange(T, TMin, "<", lc, f, "Temperature", kDegC, 2, msg, max, code) ||
           CheckRange(T, TMax, ">", lc, f, "Temperature", kDegC, 3, msg, max, code) ||
           PressureFails(lc, f, P, kPMinGas, PMax, msg, max, code);
}

double NGDynamicViscosity(const TNGLibrary& lib, TNGExportPT DPT, double P, double T, const double* Comp,
                          unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept {
    const ShortString origin = Origin(lib, "DVPT");
    return GasFrame(origin.view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const TNGReduced x = NGLump(NGCopyComp(Comp));
                        if (NGCheckPT(lib, "DVPT", P, T, -20, 40, 100, msg, max, code)) return 0;
                        const double rho = DPT(P, T, Comp, msg, max, &code);
                        if (!MsgEmpty(msg)) {
                            RewriteErrorMessage(msg, max, origin);
                            return 0;
                        }
                        return LBC_DVDT(rho, T, x);
                    });
}

double NGKinematicViscosity(const TNGLibrary& lib, TNGExportPT DVPT, TNGExportPT DPT, double P, double T,
                            const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t* ErrCode) noexcept {
    const ShortString origin = Origin(lib, "KVPT");
    return GasFrame(origin.view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const double eta = DVPT(P, T, Comp, msg, max, &code);
                        if (!MsgEmpty(msg)) {
                            RewriteErrorMessage(msg, max, origin);
                            return 0;
                        }
                        const double rho = DPT(P, T, Comp, msg, max, &code);
                        if (!MsgEmpty(msg)) {
                            RewriteErrorMessage(msg, max, origin);
                            return 0;
                        }
                        if (!(rho > 0)) {
                            Fail(msg, max, code, origin + "; Density not >0.", 70);
                            return 0;
                        }
                        return eta / rho;
                    });
}

double NGFlashT(const TNGLibrary& lib, const TNGFlash& f, double P, double Target, const double* Comp,
                unsigned char* msg, std::int32_t max, std::int32_t& code) {
    const ShortString origin = Origin(lib, f.Function);
    const ShortString lc(lib.Code), fn(f.Function);
    (void)NGLump(NGCopyComp(Comp));
    if (PressureFails(lc, fn, P, kPMinGas, f.PMax, msg, max, code)) return 0;
    auto eval = [&](double t) { return f.X(P, t, Comp, msg, max, &code); };
    // An inner export's message behind the flash's origin; a failure without
    // a code of its own is still a failure.
    auto failInner = [&]() {
        PrefixMsg(msg, max, origin.view());
        if (code == 0) code = 1;
        return 0.0;
    };
    double TL = f.TLow, TU = f.THigh, xL = 0;
    if (f.CpPT) {
        for (;;) {
            ClearMsg(msg);
            const double cp = f.CpPT(P, TL, Comp, msg, max, &code);
            xL = eval(TL);
            if (MsgEmpty(msg) && std::isfinite(xL) && cp > 0) break;
            TL += 10;
            if (TL >= TU) return failInner();
        }
    } else {
        xL = eval(TL);
        if (!MsgEmpty(msg)) return failInner();
    }
    double xU = eval(TU);
    if (!MsgEmpty(msg)) return failInner();
    const char* quantity = f.Entropy ? "Entropy" : "Enthalpy";
    const char* unit = f.Entropy ? "kJ/kgK" : "kJ/kg";
    if (CheckRange(Target, xL, "<", lc, fn, quantity, unit, f.Entropy ? 10 : 8, msg, max, code) ||
        CheckRange(Target, xU, ">", lc, fn, quantity, unit, f.Entropy ? 11 : 9, msg, max, code))
        return 0;
    return FalsePositionT(eval, Target, {TL, TU, xL, xU}, f.LogInterpolation, f.Tolerance, 101, origin, msg, max,
                          code);
}

}  // namespace kx::gas
