#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_Root.h"

#include <algorithm>
#include <cmath>

#include "core/KX_Utils.h"
#include "core/SysMath.h"
#include "core/SysString.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "libraries/aqueous/common/D1SolverUnit.h"
#include "libraries/aqueous/common/KX_AqNH3.h"
#include "water/KX_WS_IF97_Lib.h"

namespace kx::aqnh3 {

namespace {

// Ziegler, B. and Trepp, Ch. (1984), Equation of state for ammonia-water
// mixtures, Int. J. Refrig. 7, 101-106: pure-component coefficients of the
// liquid (A, B) and vapour (C, D), reduced reference enthalpies and
// entropies, reduced reference temperature (100 K) and pressure (10 bar).
struct TZieglerTreppPure {
    double A1, A2, A3, A4;
    double B1, B2, B3;
    double C1, C2, C3, C4;
    double D1, D2, D3;
    double M;  // kg/kmol
    double hL0, hG0, sL0, sG0;
    double Tr0, Pr0;
};
constexpr TZieglerTreppPure kPure[2] = {
    // water
    {0.02748796, -1.016665e-05, -0.004452025, 0.0008389246,  //
     12.14557, -1.898065, 0.2911966,                         //
     0.02136131, -31.69291, -46346.11, 0,                    //
     4.01917, -0.0517555, 0.01951939,                        //
     18.015268,                                              //
     21.821141, 60.965058, 5.733498, 13.45343,               //
     5.0705, 3},
    // ammonia
    {0.03971423, -1.790557e-05, -0.01308905, 0.003752836,  //
     16.34519, -6.508119, 1.448937,                        //
     -0.01049377, -8.288224, -664.7257, -3045.352,         //
     3.673647, 0.09989629, 0.03617622,                     //
     17.0305,                                              //
     4.878573, 26.468879, 1.644773, 8.339026,              //
     3.2252, 2},
};

// Excess Gibbs energy of the liquid, E1 to E16.
constexpr double kE[16] = {-46.26129,  0.02060225, 7.292369,   -0.01032613, 80.74824,     -84.61214,
                           24.52882,   0.009598767, -1.475383, -0.005038107, -96.40398,   122.6973,
                           -7.582637,  0.0006012445, 54.87018, -76.67596};

constexpr double kR = 8.314;     // kJ/(kmol K)
constexpr double kG = 831.4;     // R × 100 K: reduced Gibbs energy to kJ/kmol
constexpr double kGT = 8.314;    // per reduced temperature
constexpr double kV = 0.8314;    // R × 100 K / 10 bar: reduced volume to m3/kmol
constexpr double kT0 = 273.15;

double Tr(double T) { return (T + kT0) / 100; }
double Pr(double P) { return P / 10; }

// Reduced Gibbs energies and their Tr-derivatives.
double gL(const TZieglerTreppPure& c, double tr, double pr) {
    const double t0 = c.Tr0, p0 = c.Pr0;
    return c.hL0 - tr * c.sL0 + c.B1 * (tr - t0) + c.B2 / 2 * (tr * tr - t0 * t0) +
           c.B3 / 3 * (tr * tr * tr - t0 * t0 * t0) - c.B1 * tr * Ln(tr / t0) - c.B2 * tr * (tr - t0) -
           c.B3 / 2 * tr * (tr * tr - t0 * t0) + (c.A1 + c.A3 * tr + c.A4 * tr * tr) * (pr - p0) +
           c.A2 / 2 * (pr * pr - p0 * p0);
}
double gLdTr(const TZieglerTreppPure& c, double tr, double pr) {
    const double t0 = c.Tr0, p0 = c.Pr0;
    return -c.sL0 - c.B1 * Ln(tr / t0) - c.B2 * (tr - t0) - c.B3 / 2 * (tr * tr - t0 * t0) +
           (c.A3 + 2 * c.A4 * tr) * (pr - p0);
}
double gG(const TZieglerTreppPure& c, double tr, double pr) {
    const double t0 = c.Tr0, p0 = c.Pr0;
    const double tr3 = IntPower(tr, 3), tr11 = IntPower(tr, 11);
    const double t03 = IntPower(t0, 3), t04 = IntPower(t0, 4), t011 = IntPower(t0, 11), t012 = IntPower(t0, 12);
    return c.hG0 - tr * c.sG0 + c.D1 * (tr - t0) + c.D2 / 2 * (tr * tr - t0 * t0) +
           c.D3 / 3 * (tr * tr * tr - t0 * t0 * t0) - c.D1 * tr * Ln(tr / t0) - c.D2 * tr * (tr - t0) -
           c.D3 / 2 * tr * (tr * tr - t0 * t0) + tr * Ln(pr / p0) + c.C1 * (pr - p0) +
           c.C2 * (pr / tr3 - 4 * p0 / t03 + 3 * p0 * tr / t04) +
           c.C3 * (pr / tr11 - 12 * p0 / t011 + 11 * p0 * tr / t012) +
           c.C4 / 3 * (IntPower(pr, 3) / tr11 - 12 * IntPower(p0, 3) / t011 + 11 * IntPower(p0, 3) * tr / t012);
}
double gGdTr(const TZieglerTreppPure& c, double tr, double pr) {
    const double t0 = c.Tr0, p0 = c.Pr0;
    const double t04 = IntPower(t0, 4), t012 = IntPower(t0, 12);
    return -c.sG0 - c.D1 * Ln(tr / t0) - c.D2 * (tr - t0) - c.D3 / 2 * (tr * tr - t0 * t0) + Ln(pr / p0) +
           c.C2 * (-3 * pr / IntPower(tr, 4) + 3 * p0 / t04) + c.C3 * (-11 * pr / IntPower(tr, 12) + 11 * p0 / t012) +
           c.C4 / 3 * (-11 * IntPower(pr, 3) / IntPower(tr, 12) + 11 * IntPower(p0, 3) / t012);
}

// The three bracket functions of the excess Gibbs energy and their
// derivatives by Tr and Pr.
struct TExcessF {
    double F1, F2, F3;
};
TExcessF ExcessF(double tr, double pr) {
    const double* E = kE;
    return {E[0] + E[1] * pr + (E[2] + E[3] * pr) * tr + E[4] / tr + E[5] / (tr * tr),
            E[6] + E[7] * pr + (E[8] + E[9] * pr) * tr + E[10] / tr + E[11] / (tr * tr),
            E[12] + E[13] * pr + E[14] / tr + E[15] / (tr * tr)};
}
TExcessF ExcessFdTr(double tr, double pr) {
    const double* E = kE;
    const double tr2 = tr * tr, tr3 = tr2 * tr;
    return {E[2] + E[3] * pr - E[4] / tr2 - 2 * E[5] / tr3, E[8] + E[9] * pr - E[10] / tr2 - 2 * E[11] / tr3,
            -E[14] / tr2 - 2 * E[15] / tr3};
}
TExcessF ExcessFdPr(double tr) {
    const double* E = kE;
    return {E[1] + E[3] * tr, E[7] + E[9] * tr, E[13]};
}
// gE for given F values, x̂ the mole fraction.
double ExcessSum(const TExcessF& f, double xh) {
    const double u = 2 * xh - 1;
    return xh * (1 - xh) * (f.F1 + f.F2 * u + f.F3 * u * u);
}

// x ln x with its limit 0 at x = 0.
double XLnX(double x) { return x == 0 ? 0 : x * Ln(x); }
double Mixing(double xh) { return XLnX(1 - xh) + XLnX(xh); }

}  // namespace

double GibbsLiquidPure(int i, double P, double T) { return kG * gL(kPure[i], Tr(T), Pr(P)); }
double GibbsLiquidPureDT(int i, double P, double T) { return kGT * gLdTr(kPure[i], Tr(T), Pr(P)); }
double GibbsOverTLiquidPureDT(int i, double P, double T) {
    const double TK = T + kT0;
    return GibbsLiquidPureDT(i, P, T) / TK - GibbsLiquidPure(i, P, T) / (TK * TK);
}
double MolarVolumeLiquidPure(int i, double P, double T) {
    const TZieglerTreppPure& c = kPure[i];
    const double tr = Tr(T);
    return kV * (c.A1 + c.A3 * tr + c.A4 * tr * tr + c.A2 * Pr(P));
}
double GibbsVapourPure(int i, double P, double T) { return kG * gG(kPure[i], Tr(T), Pr(P)); }
double GibbsVapourPureDT(int i, double P, double T) { return kGT * gGdTr(kPure[i], Tr(T), Pr(P)); }
double GibbsOverTVapourPureDT(int i, double P, double T) {
    const double TK = T + kT0;
    return GibbsVapourPureDT(i, P, T) / TK - GibbsVapourPure(i, P, T) / (TK * TK);
}
double MolarVolumeVapourPure(int i, double P, double T) {
    const TZieglerTreppPure& c = kPure[i];
    const double tr = Tr(T), pr = Pr(P), tr11 = IntPower(tr, 11);
    return kV * (tr / pr + c.C1 + c.C2 / IntPower(tr, 3) + c.C3 / tr11 + c.C4 * pr * pr / tr11);
}

double ExcessGibbs(double P, double T, double x) { return kG * ExcessSum(ExcessF(Tr(T), Pr(P)), x / 100); }
double ExcessGibbsDT(double P, double T, double x) { return kGT * ExcessSum(ExcessFdTr(Tr(T), Pr(P)), x / 100); }
double ExcessVolume(double, double T, double x) { return kV * ExcessSum(ExcessFdPr(Tr(T)), x / 100); }
double ExcessGibbsDx(double P, double T, double x) {
    const TExcessF f = ExcessF(Tr(T), Pr(P));
    const double xh = x / 100, x2 = xh * xh;
    return kG * (f.F1 * (1 - 2 * xh) + f.F2 * (6 * xh - 6 * x2 - 1) + f.F3 * (24 * x2 - 16 * x2 * xh - 10 * xh + 1));
}

double GibbsLiquidMixture(double P, double T, double x) {
    if (x == 0) return GibbsLiquidPure(0, P, T);
    if (x == 100) return GibbsLiquidPure(1, P, T);
    const double xh = x / 100;
    return (1 - xh) * GibbsLiquidPure(0, P, T) + xh * GibbsLiquidPure(1, P, T) + kR * (T + kT0) * Mixing(xh) +
           ExcessGibbs(P, T, x);
}
double GibbsLiquidMixtureDT(double P, double T, double x) {
    const double xh = x / 100;
    return (1 - xh) * GibbsLiquidPureDT(0, P, T) + xh * GibbsLiquidPureDT(1, P, T) + kR * Mixing(xh) +
           ExcessGibbsDT(P, T, x);
}
double GibbsOverTLiquidMixtureDT(double P, double T, double x) {
    const double TK = T + kT0;
    return GibbsLiquidMixtureDT(P, T, x) / TK - GibbsLiquidMixture(P, T, x) / (TK * TK);
}
double GibbsLiquidMixtureDx(double P, double T, double x) {
    const double xh = x / 100;
    return GibbsLiquidPure(1, P, T) - GibbsLiquidPure(0, P, T) + kR * (T + kT0) * (Ln(xh) - Ln(1 - xh)) +
           ExcessGibbsDx(P, T, x);
}
double MolarVolumeLiquidMixture(double P, double T, double x) {
    const double xh = x / 100;
    return (1 - xh) * MolarVolumeLiquidPure(0, P, T) + xh * MolarVolumeLiquidPure(1, P, T) + ExcessVolume(P, T, x);
}
double GibbsVapourMixture(double P, double T, double y) {
    if (y == 0) return GibbsVapourPure(0, P, T);
    if (y == 100) return GibbsVapourPure(1, P, T);
    const double yh = y / 100;
    return (1 - yh) * GibbsVapourPure(0, P, T) + yh * GibbsVapourPure(1, P, T) + kR * (T + kT0) * Mixing(yh);
}
double GibbsVapourMixtureDT(double P, double T, double y) {
    const double yh = y / 100;
    return (1 - yh) * GibbsVapourPureDT(0, P, T) + yh * GibbsVapourPureDT(1, P, T) + kR * Mixing(yh);
}
double GibbsOverTVapourMixtureDT(double P, double T, double y) {
    const double TK = T + kT0;
    return GibbsVapourMixtureDT(P, T, y) / TK - GibbsVapourMixture(P, T, y) / (TK * TK);
}
double GibbsVapourMixtureDx(double P, double T, double y) {
    const double yh = y / 100;
    return GibbsVapourPure(1, P, T) - GibbsVapourPure(0, P, T) + kR * (T + kT0) * (Ln(yh) - Ln(1 - yh));
}
double MolarVolumeVapourMixture(double P, double T, double y) {
    const double yh = y / 100;
    return (1 - yh) * MolarVolumeVapourPure(0, P, T) + yh * MolarVolumeVapourPure(1, P, T);
}
double ChemPotWaterLiquid(double P, double T, double x) {
    return GibbsLiquidMixture(P, T, x) - x / 100 * GibbsLiquidMixtureDx(P, T, x);
}
double ChemPotAmmoniaLiquid(double P, double T, double x) {
    return GibbsLiquidMixture(P, T, x) + (1 - x / 100) * GibbsLiquidMixtureDx(P, T, x);
}
double ChemPotWaterVapour(double P, double T, double y) {
    return GibbsVapourMixture(P, T, y) - y / 100 * GibbsVapourMixtureDx(P, T, y);
}
double ChemPotAmmoniaVapour(double P, double T, double y) {
    return GibbsVapourMixture(P, T, y) + (1 - y / 100) * GibbsVapourMixtureDx(P, T, y);
}

double VolumeLiquidPure(int i, double P, double T) { return MolarVolumeLiquidPure(i, P, T) / kPure[i].M; }
double VolumeVapourPure(int i, double P, double T) { return MolarVolumeVapourPure(i, P, T) / kPure[i].M; }
double EnthalpyLiquidPure(int i, double P, double T) {
    const double TK = T + kT0;
    return -TK * TK * GibbsOverTLiquidPureDT(i, P, T) / kPure[i].M;
}
double EnthalpyVapourPure(int i, double P, double T) {
    const double TK = T + kT0;
    return -TK * TK * GibbsOverTVapourPureDT(i, P, T) / kPure[i].M;
}
double EntropyLiquidPure(int i, double P, double T) { return -GibbsLiquidPureDT(i, P, T) / kPure[i].M; }
double EntropyVapourPure(int i, double P, double T) { return -GibbsVapourPureDT(i, P, T) / kPure[i].M; }
double VolumeLiquidMixture(double P, double T, double x) {
    return MolarVolumeLiquidMixture(P, T, x) / MixtureMolarMass(x);
}
double VolumeVapourMixture(double P, double T, double y) {
    return MolarVolumeVapourMixture(P, T, y) / MixtureMolarMass(y);
}
double EnthalpyLiquidMixture(double P, double T, double x) {
    const double TK = T + kT0;
    return -TK * TK * GibbsOverTLiquidMixtureDT(P, T, x) / MixtureMolarMass(x);
}
double EnthalpyVapourMixture(double P, double T, double y) {
    const double TK = T + kT0;
    return -TK * TK * GibbsOverTVapourMixtureDT(P, T, y) / MixtureMolarMass(y);
}
double EntropyLiquidMixture(double P, double T, double x) { return -GibbsLiquidMixtureDT(P, T, x) / MixtureMolarMass(x); }
double EntropyVapourMixture(double P, double T, double y) { return -GibbsVapourMixtureDT(P, T, y) / MixtureMolarMass(y); }

// ---------------------------------------------------------------------------
// Phase equilibria

namespace {

constexpr double kWaterTt = 0.01, kWaterTc = 373.946;  // °C
constexpr double kWaterPt = 0.00611655, kWaterPc = 220.64;  // bar

// Sets the code and the text; the routine's result is then 0.
double Fail(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, std::int32_t code, const char* text) {
    ErrCode = code;
    SetMsg(ErrMsg, ErrMsgMax, text);
    return 0;
}

// RangeCheck with the library code: copies the text (empty when the value
// passes) and sets the code on a failure; true when it failed.
bool Check(double value, double limit, const char* relation, const char* name, const char* quantity, const char* unit,
           std::int32_t code, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    const ShortString text = RangeCheck(value, limit, relation, "KX_AqNH3_WE", name, quantity, unit);
    SetMsg(ErrMsg, ErrMsgMax, text);
    if (text.empty()) return false;
    ErrCode = code;
    return true;
}

bool CheckComposition(double x, const char* name, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t& ErrCode) {
    return Check(x, 0, "<", name, "Fraction", "%", 18, ErrMsg, ErrMsgMax, ErrCode) ||
           Check(x, 100, ">", name, "Fraction", "%", 147, ErrMsg, ErrMsgMax, ErrCode);
}

// Equal chemical potentials of both components between a liquid of x and a
// vapour of y at (P, T).
double WaterBalance(double P, double T, double x, double y) {
    return ChemPotWaterLiquid(P, T, x) - ChemPotWaterVapour(P, T, y);
}
double AmmoniaBalance(double P, double T, double x, double y) {
    return ChemPotAmmoniaLiquid(P, T, x) - ChemPotAmmoniaVapour(P, T, y);
}

double PureGibbsDifference(int i, double P, double T) { return GibbsLiquidPure(i, P, T) - GibbsVapourPure(i, P, T); }

// Below this ammonia fraction (mol%) an equilibrium is that of the dilute
// limit, linear in the fraction far below double precision of everything
// else: the Newton solves, which move at most half way to the bound 0 in a
// step, ran out of their 100 steps below about 1e-36 mol% from the simple
// lines' starts (which say nothing below about 0.1 mol%).
constexpr double kDilute = 1e-20;

// An equilibrium routine at a composition below kDilute: solved at kDilute,
// the other phase's composition scaled down to c. False when c is not so
// small.
bool DiluteLimit(TEquilibriumStep routine, double& v, double& other, double given, double c, bool CheckLimits,
                 unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    if (!(c > 0 && c < kDilute)) return false;
    routine(v, other, given, kDilute, CheckLimits, ErrMsg, ErrMsgMax, ErrCode);
    other *= c / kDilute;
    return true;
}

}  // namespace

double SaturationTemperaturePure(int i, double P, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    double lo, hi;
    if (i == 0) {
        if (P < kWaterPt) return Fail(ErrMsg, ErrMsgMax, ErrCode, 4, "KX_AqNH3_WE_TsatP; Pressure too low");
        if (P > kWaterPc) return Fail(ErrMsg, ErrMsgMax, ErrCode, 5, "KX_AqNH3_WE_TsatP; Pressure too high");
        // The model's vapour turns spuriously stable at low temperatures and
        // high pressures (its virial terms in 1/Tr^11), which puts a second
        // root into the whole triple-to-critical range (at 200 bar near
        // 36 °C): the search keeps to 10 K around the IF97 line, as the
        // ammonia search keeps near its reference line.
        unsigned char msg[256];
        std::int32_t code = 0;
        const double ts = KX_WS_IF97_TsatP(P, msg, 255, &code);
        lo = code != 0 ? kWaterTt : std::max(ts - 10, kWaterTt);
        hi = code != 0 ? kWaterTc : std::min(ts + 10, kWaterTc);
    } else {
        if (P < NH3_FE->Pt_) return Fail(ErrMsg, ErrMsgMax, ErrCode, 4, "KX_AqNH3_WE_TsatP; Pressure too low");
        if (P > NH3_FE->Pc_) return Fail(ErrMsg, ErrMsgMax, ErrCode, 5, "KX_AqNH3_WE_TsatP; Pressure too high");
        unsigned char msg[256];
        std::int32_t code = 0;
        const double ts = NH3_FE->TsatP(P, msg, 255, code);
        lo = std::max(ts - 5, NH3_FE->Tt_);
        hi = std::min(ts + 5, NH3_FE->Tc_);
    }
    const auto f = [i, P](double T) { return PureGibbsDifference(i, P, T); };
    return KX_D1Solver(TD1Function::Ref(f), 0, lo, hi, 0, 0, 0.001, ErrMsg, ErrMsgMax, ErrCode);
}

double SaturationPressurePure(int i, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    double lo, hi;
    if (i == 0) {
        if (T < kWaterTt) return Fail(ErrMsg, ErrMsgMax, ErrCode, 2, "KX_AqNH3_WE_PsatT; Temperature too low");
        if (T > kWaterTc) return Fail(ErrMsg, ErrMsgMax, ErrCode, 3, "KX_AqNH3_WE_PsatT; Temperature too high");
        // Over the whole triple-to-critical range the Gibbs difference has no
        // sign change from about 1 to 30 °C and a spurious root above 100 bar
        // (see above): the search keeps near the IF97 line.
        unsigned char msg[256];
        std::int32_t code = 0;
        const double ps = KX_WS_IF97_PsatT(T, msg, 255, &code);
        lo = code != 0 ? kWaterPt : std::max(0.8 * ps, kWaterPt);
        hi = code != 0 ? kWaterPc : std::min(1.25 * ps, kWaterPc);
    } else {
        if (T < NH3_FE->Tt_) return Fail(ErrMsg, ErrMsgMax, ErrCode, 2, "KX_AqNH3_WE_PsatT; Temperature too low");
        if (T > NH3_FE->Tc_) return Fail(ErrMsg, ErrMsgMax, ErrCode, 3, "KX_AqNH3_WE_PsatT; Temperature too high");
        unsigned char msg[256];
        std::int32_t code = 0;
        const double ps = NH3_FE->PsatT(T, msg, 255, code);
        lo = std::max(0.9 * ps, NH3_FE->Pt_);
        hi = std::min(1.1 * ps, NH3_FE->Pc_);
    }
    const auto f = [i, T](double P) { return PureGibbsDifference(i, P, T); };
    return KX_D1Solver(TD1Function::Ref(f), 0, lo, hi, 0, 0, 0.0001, ErrMsg, ErrMsgMax, ErrCode);
}

namespace {

using TPureProperty = double (*)(int, double, double);

// Temperature of the pure liquid (below Tsat) or vapour (above it) at P
// where the property equals value; 0 when not found. The bracket is closed
// to 1e-7 K (not 0.001 K) so that h -> s -> h round trips close.
double PureTemperatureFrom(int i, double P, double value, TPureProperty prop, bool liquid) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const double Ts = SaturationTemperaturePure(i, P, msg, 255, code);
    const double a = liquid ? kTmin : Ts, b = liquid ? Ts : kTmax;
    const auto f = [i, P, prop](double T) { return prop(i, P, T); };
    const double r = KX_D1Solver(TD1Function::Ref(f), value, a, b, prop(i, P, a), prop(i, P, b), 1e-7, msg, 255, code);
    return code != 0 ? 0 : r;
}

// The property `to` of pure i at P where the property `from` has the value
// v: liquid, vapour, or the two-phase mixture at Tsat.
double PureConvert(int i, double P, double v, TPureProperty fromL, TPureProperty fromV, TPureProperty toL,
                   TPureProperty toV) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const double Ts = SaturationTemperaturePure(i, P, msg, 255, code);
    const double vL = fromL(i, P, Ts), vV = fromV(i, P, Ts);
    if (v <= vL) return toL(i, P, PureTemperatureFrom(i, P, v, fromL, true));
    if (v >= vV) return toV(i, P, PureTemperatureFrom(i, P, v, fromV, false));
    const double q = (v - vL) / (vV - vL);
    return (1 - q) * toL(i, P, Ts) + q * toV(i, P, Ts);
}

}  // namespace

double LiquidTemperatureFromEnthalpyPure(int i, double P, double h) {
    return PureTemperatureFrom(i, P, h, EnthalpyLiquidPure, true);
}
double LiquidTemperatureFromEntropyPure(int i, double P, double s) {
    return PureTemperatureFrom(i, P, s, EntropyLiquidPure, true);
}
double VapourTemperatureFromEnthalpyPure(int i, double P, double h) {
    return PureTemperatureFrom(i, P, h, EnthalpyVapourPure, false);
}
double VapourTemperatureFromEntropyPure(int i, double P, double s) {
    return PureTemperatureFrom(i, P, s, EntropyVapourPure, false);
}
double EntropyFromEnthalpyPure(int i, double P, double h) {
    return PureConvert(i, P, h, EnthalpyLiquidPure, EnthalpyVapourPure, EntropyLiquidPure, EntropyVapourPure);
}
double EnthalpyFromEntropyPure(int i, double P, double s) {
    return PureConvert(i, P, s, EntropyLiquidPure, EntropyVapourPure, EnthalpyLiquidPure, EnthalpyVapourPure);
}

void BubbleTemperature(double& T, double& y, double P, double x, bool CheckLimits, unsigned char* ErrMsg,
                       std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    T = 0;
    y = 0;
    if (CheckComposition(x, "TbXvbPX", ErrMsg, ErrMsgMax, ErrCode)) return;
    if (x == 0 || x == 100) {
        T = SaturationTemperaturePure(x == 0 ? 0 : 1, P, ErrMsg, ErrMsgMax, ErrCode);
        y = x;
        return;
    }
    if (DiluteLimit(BubbleTemperature, T, y, P, x, CheckLimits, ErrMsg, ErrMsgMax, ErrCode)) return;
    if (CheckLimits) {
        const double Pmin = BubblePressureMin(x, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(P, Pmin, "<", "TbXvbPX", "Pressure", "bar(a)", 4, ErrMsg, ErrMsgMax, ErrCode)) return;
        const double Pmax = BubblePressureMax(x, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(P, Pmax, ">", "TbXvbPX", "Pressure", "bar(a)", 5, ErrMsg, ErrMsgMax, ErrCode)) return;
    }
    const double T0 = BubbleTemperatureSimple(P, x), y0 = VapourCompositionSimple(P, x);
    const double Twater = SaturationTemperaturePure(0, P, ErrMsg, ErrMsgMax, ErrCode);
    if (!MsgEmpty(ErrMsg)) return;
    const double Tmax = std::min(Twater, kTmax);
    const double Tmin = SaturationTemperaturePure(1, P, ErrMsg, ErrMsgMax, ErrCode);
    if (!MsgEmpty(ErrMsg) || ErrCode != 0) return;
    const auto f1 = [P, x](double t, double yv) { return WaterBalance(P, t, x, yv); };
    const auto f2 = [P, x](double t, double yv) { return AmmoniaBalance(P, t, x, yv); };
    NewtonSolve2D(T, y, D2Ref(f1), D2Ref(f2), Tmin, Tmax, T0, 0.001, 0, 100, y0, 1e-5, ErrMsg, ErrMsgMax, ErrCode);
}

void DewTemperature(double& T, double& x, double P, double y, bool CheckLimits, unsigned char* ErrMsg,
                    std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    T = 0;
    x = 0;
    if (CheckComposition(y, "TdXldPX", ErrMsg, ErrMsgMax, ErrCode)) return;
    if (y == 0 || y == 100) {
        T = SaturationTemperaturePure(y == 0 ? 0 : 1, P, ErrMsg, ErrMsgMax, ErrCode);
        x = y;
        return;
    }
    if (DiluteLimit(DewTemperature, T, x, P, y, CheckLimits, ErrMsg, ErrMsgMax, ErrCode)) return;
    if (CheckLimits) {
        const double Pmin = DewPressureMin(y, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(P, Pmin, "<", "TdXldPX", "Pressure", "bar(a)", 4, ErrMsg, ErrMsgMax, ErrCode)) return;
        const double Pmax = DewPressureMax(y, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(P, Pmax, ">", "TdXldPX", "Pressure", "bar(a)", 5, ErrMsg, ErrMsgMax, ErrCode)) return;
    }
    const double T0 = DewTemperatureSimple(P, y), x0 = LiquidCompositionSimple(P, y);
    const double Twater = SaturationTemperaturePure(0, P, ErrMsg, ErrMsgMax, ErrCode);
    if (!MsgEmpty(ErrMsg)) return;
    const double Tmax = std::min(Twater, kTmax);
    const double Tmin = SaturationTemperaturePure(1, P, ErrMsg, ErrMsgMax, ErrCode);
    if (!MsgEmpty(ErrMsg) || ErrCode != 0) return;
    const auto f1 = [P, y](double t, double xl) { return WaterBalance(P, t, xl, y); };
    const auto f2 = [P, y](double t, double xl) { return AmmoniaBalance(P, t, xl, y); };
    NewtonSolve2D(T, x, D2Ref(f1), D2Ref(f2), Tmin, Tmax, T0, 0.001, 0, 100, x0, 1e-5, ErrMsg, ErrMsgMax, ErrCode);
}

namespace {

// Pressure box of the bubble- and dew-pressure solves at T: from just below
// water's saturation pressure (at most 50 bar) to just above ammonia's (at
// least 50 bar).
void PressureBox(double T, double& lo, double& hi, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode) {
    double Pw = SaturationPressurePure(0, T, ErrMsg, ErrMsgMax, ErrCode);
    if (ErrCode != 0) {
        // Below water's triple point: its fixed bound stands in, and the
        // failure is handled.
        Pw = 0.00611;
        ErrCode = 0;
        ClearMsg(ErrMsg);
    }
    Pw = std::min(Pw, kPmax);
    double Pa = kPmax;
    if (T < NH3_FE->Tc_) {
        Pa = std::max(SaturationPressurePure(1, T, ErrMsg, ErrMsgMax, ErrCode), kPmax);
        if (ErrCode != 0) {
            // Just below ammonia's critical temperature the model's line
            // leaves the search's bracket (capped at the critical pressure):
            // the critical pressure bounds the box instead.
            Pa = std::max(NH3_FE->Pc_, kPmax);
            ErrCode = 0;
            ClearMsg(ErrMsg);
        }
    }
    lo = 0.95 * Pw;
    hi = 1.05 * Pa;
}

// A start pressure of the Newton solve: the explicit line's, or where that
// search found none (0), the middle of the box on a logarithmic scale.
double StartPressure(double P0, double lo, double hi) { return P0 > 0 ? P0 : std::sqrt(lo * hi); }

}  // namespace

void BubblePressure(double& P, double& y, double T, double x, bool CheckLimits, unsigned char* ErrMsg,
                    std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    P = 0;
    y = 0;
    if (CheckComposition(x, "PbXvbTX", ErrMsg, ErrMsgMax, ErrCode)) return;
    if (x == 0 || x == 100) {
        P = SaturationPressurePure(x == 0 ? 0 : 1, T, ErrMsg, ErrMsgMax, ErrCode);
        y = x;
        return;
    }
    if (DiluteLimit(BubblePressure, P, y, T, x, CheckLimits, ErrMsg, ErrMsgMax, ErrCode)) return;
    if (CheckLimits) {
        const double Tmin = BubbleTemperatureMin(x, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(T, Tmin, "<", "PbXvbTX", "Temperature", "\xB0" "C", 2, ErrMsg, ErrMsgMax, ErrCode)) return;
        const double Tmax = BubbleTemperatureMax(x, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(T, Tmax, ">", "PbXvbTX", "Temperature", "\xB0" "C", 3, ErrMsg, ErrMsgMax, ErrCode)) return;
    }
    double lo, hi;
    PressureBox(T, lo, hi, ErrMsg, ErrMsgMax, ErrCode);
    if (!MsgEmpty(ErrMsg) || ErrCode != 0) return;
    const double P0 = StartPressure(BubblePressureSimple(T, x), lo, hi), y0 = VapourCompositionSimple(P0, x);
    const auto f1 = [T, x](double p, double yv) { return WaterBalance(p, T, x, yv); };
    const auto f2 = [T, x](double p, double yv) { return AmmoniaBalance(p, T, x, yv); };
    NewtonSolve2D(P, y, D2Ref(f1), D2Ref(f2), lo, hi, P0, 0.001, 0, 100, y0, 1e-5, ErrMsg, ErrMsgMax, ErrCode);
}

void DewPressure(double& P, double& x, double T, double y, bool CheckLimits, unsigned char* ErrMsg,
                 std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    P = 0;
    x = 0;
    if (CheckComposition(y, "PdXldTX", ErrMsg, ErrMsgMax, ErrCode)) return;
    if (y == 0 || y == 100) {
        P = SaturationPressurePure(y == 0 ? 0 : 1, T, ErrMsg, ErrMsgMax, ErrCode);
        x = y;
        return;
    }
    if (DiluteLimit(DewPressure, P, x, T, y, CheckLimits, ErrMsg, ErrMsgMax, ErrCode)) return;
    if (CheckLimits) {
        const double Tmin = DewTemperatureMin(y, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(T, Tmin, "<", "PdXldTX", "Temperature", "\xB0" "C", 2, ErrMsg, ErrMsgMax, ErrCode)) return;
        const double Tmax = DewTemperatureMax(y, ErrMsg, ErrMsgMax, ErrCode);
        if (!MsgEmpty(ErrMsg)) return;
        if (Check(T, Tmax, ">", "PdXldTX", "Temperature", "\xB0" "C", 3, ErrMsg, ErrMsgMax, ErrCode)) return;
    }
    double lo, hi;
    PressureBox(T, lo, hi, ErrMsg, ErrMsgMax, ErrCode);
    if (!MsgEmpty(ErrMsg) || ErrCode != 0) return;
    const double P0 = StartPressure(DewPressureSimple(T, y), lo, hi), x0 = LiquidCompositionSimple(P0, y);
    const auto f1 = [T, y](double p, double xl) { return WaterBalance(p, T, xl, y); };
    const auto f2 = [T, y](double p, double xl) { return AmmoniaBalance(p, T, xl, y); };
    NewtonSolve2D(P, x, D2Ref(f1), D2Ref(f2), lo, hi, P0, 0.001, 0, 100, x0, 1e-5, ErrMsg, ErrMsgMax, ErrCode);
}

void FlashPTX(double& xL, double& yV, double& Q, double P, double T, double z, unsigned char* ErrMsg,
              std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    FlashPTXSteps(BubbleTemperature, DewTemperature, xL, yV, Q, P, T, z, ErrMsg, ErrMsgMax, ErrCode);
}

void FlashPTXSteps(TEquilibriumStep Bubble, TEquilibriumStep Dew, double& xL, double& yV, double& Q, double P,
                   double T, double z, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    xL = 0;
    yV = 0;
    Q = 0;
    if (z == 0 || z == 100) {
        xL = yV = z;
        const double Tsat = SaturationTemperaturePure(z == 0 ? 0 : 1, P, ErrMsg, ErrMsgMax, ErrCode);
        Q = T > Tsat ? 100 : 0;
        if (!MsgEmpty(ErrMsg)) Q = -1;
        return;
    }
    double Tb, yb;
    Bubble(Tb, yb, P, z, false, ErrMsg, ErrMsgMax, ErrCode);
    // A failed bubble step ends the flash with its own message and code:
    // the split cannot be formed from its empty outputs.
    if (!MsgEmpty(ErrMsg) || ErrCode != 0) return;
    if (Tb > T) {
        xL = z;
        yV = 100;
        return;
    }
    double Td, xd;
    Dew(Td, xd, P, z, false, ErrMsg, ErrMsgMax, ErrCode);
    if (!MsgEmpty(ErrMsg) || ErrCode != 0) return;
    if (T > Td) {
        yV = z;
        Q = 100;
        return;
    }
    const double f = (T - Tb) / (Td - Tb);
    const double xL0 = z + f * (xd - z), yV0 = yb + f * (z - yb);
    const auto f1 = [P, T](double xl, double yv) { return WaterBalance(P, T, xl, yv); };
    const auto f2 = [P, T](double xl, double yv) { return AmmoniaBalance(P, T, xl, yv); };
    NewtonSolve2D(xL, yV, D2Ref(f1), D2Ref(f2), xd, z, xL0, 1e-5, z, yb, yV0, 1e-5, ErrMsg, ErrMsgMax, ErrCode);
    if (ErrCode != 0) return;
    Q = (z - xL) / (yV - xL) * 100;
}

namespace {

// Corners of the region where the bubble and dew lines leave it.
constexpr double kBubbleMaxX = 14.3779467516444;
constexpr double kDewMaxY = 49.492177504605;
constexpr double kBubbleMinX = 57.1420970514935;
constexpr double kDewMinY = 99.9947460960603;

double LinePoint(TEquilibriumStep routine, double given, double composition, unsigned char* ErrMsg,
                 std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    double v, other;
    routine(v, other, given, composition, false, ErrMsg, ErrMsgMax, ErrCode);
    return MsgEmpty(ErrMsg) && ErrCode == 0 ? v : 0;
}

}  // namespace

double BubblePressureMax(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return x < kBubbleMaxX ? LinePoint(BubblePressure, kTmax, x, ErrMsg, ErrMsgMax, ErrCode) : kPmax;
}
double BubbleTemperatureMax(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return x > kBubbleMaxX ? LinePoint(BubbleTemperature, kPmax, x, ErrMsg, ErrMsgMax, ErrCode) : kTmax;
}
double DewPressureMax(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return y < kDewMaxY ? LinePoint(DewPressure, kTmax, y, ErrMsg, ErrMsgMax, ErrCode) : kPmax;
}
double DewTemperatureMax(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return y > kDewMaxY ? LinePoint(DewTemperature, kPmax, y, ErrMsg, ErrMsgMax, ErrCode) : kTmax;
}
double BubblePressureMin(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return x > kBubbleMinX ? LinePoint(BubblePressure, kTmin, x, ErrMsg, ErrMsgMax, ErrCode) : kPmin;
}
double BubbleTemperatureMin(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return x < kBubbleMinX ? LinePoint(BubbleTemperature, kPmin, x, ErrMsg, ErrMsgMax, ErrCode) : kTmin;
}
double DewPressureMin(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return y > kDewMinY ? LinePoint(DewPressure, kTmin, y, ErrMsg, ErrMsgMax, ErrCode) : kPmin;
}
double DewTemperatureMin(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return y < kDewMinY ? LinePoint(DewTemperature, kPmin, y, ErrMsg, ErrMsgMax, ErrCode) : kTmin;
}

}  // namespace kx::aqnh3
