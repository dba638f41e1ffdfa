#include "libraries/purefluid/correlation/PureFluidObject.h"

#include "core/KX_Utils.h"

namespace kx {

namespace {
constexpr const char* kT = "Temperature";
constexpr const char* kP = "Pressure";
constexpr const char* kX = "Vapour Fraction";
constexpr const char* kDegC = "\xB0" "C";
constexpr const char* kBar = "bar(a)";
}  // namespace

ShortString TPureFluid::Rewrite_ErrorMsg(const ShortString& ErrorMsg, std::string_view FunctionStr) const {
    if (ErrorMsg.empty()) return ShortString();
    try {
        ShortString rest = ErrorMsg;
        const int p = rest.find(';');
        if (p >= 0) rest.erase(0, static_cast<std::size_t>(p) + 1);
        return Code + "_" + FunctionStr + ";" + rest;
    } catch (...) {
        return Code + "_" + FunctionStr + "; Error during rewriting of Error Message.";
    }
}

bool TPureFluid::OutOfRange(double Value, double Limit, const char* Specifier, std::string_view Fn,
                            const char* Quantity, const char* Unit, std::int32_t FailCode, unsigned char* Msg,
                            std::int32_t& Code_) const {
    return CheckRange(Value, Limit, Specifier, Code, ShortString(Fn), Quantity, Unit, FailCode, Msg, kMax, Code_);
}

bool TPureFluid::StepFailed(std::string_view Fn, std::string_view Label, unsigned char* Msg,
                            std::int32_t& Code_) const {
    if (MsgEmpty(Msg)) return false;
    SetMsg(Msg, kMax, Code + "_" + Fn + "; " + Label + GetMsg(Msg));
    Code_ = errUnknown;
    return true;
}

bool TPureFluid::Reoriginated(std::string_view Fn, unsigned char* Msg) const {
    if (MsgEmpty(Msg)) return false;
    SetMsg(Msg, kMax, Rewrite_ErrorMsg(GetMsg(Msg), Fn));
    return true;
}

double TPureFluid::Fail(std::string_view Fn, std::string_view Text, unsigned char* Msg, std::int32_t& Code_) const {
    SetMsg(Msg, kMax, Code + "_" + Fn + "; " + Text);
    Code_ = errUnknown;
    return 0;
}

bool TPureFluid::LiquidPressureTooHigh(std::string_view Fn, double P, unsigned char* Msg,
                                       std::int32_t& Code_) const {
    if (std::isnan(P)) {
        Fail(Fn, "Pressure is not a number.", Msg, Code_);
        return true;
    }
    return OutOfRange(P, PmaxTSat, ">", Fn, kP, kBar, errPressHigh, Msg, Code_);
}

void TPureFluid::SetDerivedLimits() {
    unsigned char m[256];
    std::int32_t c = 0;
    TsatPMaxV = Tsat(Pmax_V, m, kMax, c);
    PsatTminV = Psat(Tmin_V, m, kMax, c);
    H_Max_L = HPT_L(TmaxH_L, m, kMax, c);
    PsatTMinH_L = Psat(TminH_L, m, kMax, c);
}

// ---- constants and reduced quantities ---------------------------------------

double TPureFluid::MM(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Frame("MM", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char*, std::int32_t&) { return MolarMass; });
}
double TPureFluid::Tc(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Frame("Tc", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char*, std::int32_t&) { return Tcritical; });
}
double TPureFluid::Pc(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Frame("Pc", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char*, std::int32_t&) { return Pcritical; });
}

double TPureFluid::R() const { return 8314.588 / MolarMass; }
double TPureFluid::Pr(double P) const { return Pcritical > 0 ? P / Pcritical : 0; }
double TPureFluid::Tr(double T) const { return T + 273.15 > 0 ? (Tcritical + 273.15) / (T + 273.15) : 0; }
double TPureFluid::Dr(double D) const { return D > 0 ? D / Dcritical : 0; }
double TPureFluid::Theta(double T) const {
    return Tcritical + 273.15 > 0 ? 1 - (T + 273.15) / (Tcritical + 273.15) : 0;
}

// ---- saturation temperature ---------------------------------------------------

double TPureFluid::Tsat(double P, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Frame("TsatP", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(P, PminTSat, "<", "TsatP", kP, kBar, errPressLow, m, c)) return 0;
        if (OutOfRange(P, PmaxTSat, ">", "TsatP", kP, kBar, errPressHigh, m, c)) return 0;
        double lo = TminPsat, hi = TmaxPsat, mid = 0, first = 0;
        std::int32_t steps = 0;
        bool met = false, within = false;
        do {
            mid = (lo + hi) / 2;
            const double p = Psat(mid, m, kMax, c);
            if (!MsgEmpty(m)) return Fail("Tsat", "Internal calculation error.", m, c);
            if (p > P)
                hi = mid;
            else
                lo = mid;
            ++steps;
            const bool close = std::fabs(p - P) / P * 100 < 0.001;
            if (close && !within && steps <= 100) within = true, first = mid;
            // Within the tolerance the midpoint is taken, where the steps
            // allow, from the side whose saturation pressure does not exceed
            // P: at the highest accepted pressure the steps that evaluate
            // Psat(Tsat(P)) then stay in range.
            met = close && p <= P;
        } while (!met && steps <= 100);
        // Success needs the tolerance met within 100 steps; at the bottom of
        // the bracket only the upper side meets it.
        if (!met || steps > 100) {
            if (!within) return Fail("TsatP", "Maximum number of iterations exceeded.", m, c);
            mid = first;
        }
        // That side lies a little below the true saturation temperature; at
        // the lowest accepted pressures it must not undercut the lowest
        // vapour or liquid temperature, which P reaches.
        if (P >= PsatTminV && mid < Tmin_V) mid = Tmin_V;
        if (P >= PsatTMinH_L && mid < TminH_L) mid = TminH_L;
        return mid;
    });
}

// ---- two-phase states -----------------------------------------------------------

bool TPureFluid::CheckX(std::string_view Fn, double X, unsigned char* m, std::int32_t& c) const {
    return OutOfRange(X, 0, "<", Fn, kX, "-", errFractionLow, m, c) ||
           OutOfRange(X, 1, ">", Fn, kX, "-", errFractionHigh, m, c);
}

// The saturated liquid at T and the vapour at (Ps, T), mixed by X.
double TPureFluid::Mix(TTwoPhase Kind, std::string_view Fn, double Ps, double T, double X, unsigned char* m,
                       std::int32_t& c) const {
    switch (Kind) {
        case TTwoPhase::Density: {
            const double dl = DPT_L(T, m, kMax, c);
            if (StepFailed(Fn, "D_Sat_L; ", m, c)) return 0;
            const double dv = DPT_V(Ps, T, m, kMax, c);
            if (StepFailed(Fn, "D_Sat_V; ", m, c)) return 0;
            return 1 / ((1 - X) / dl + X / dv);
        }
        case TTwoPhase::Enthalpy: {
            const double hl = HPT_L(T, m, kMax, c);
            if (StepFailed(Fn, "H_Sat_L; ", m, c)) return 0;
            const double hv = HPT_V(Ps, T, m, kMax, c);
            if (StepFailed(Fn, "H_Sat_V; ", m, c)) return 0;
            return (1 - X) * hl + X * hv;
        }
        case TTwoPhase::Entropy:
            break;
    }
    const double sl = SPT_L(Ps, T, m, kMax, c);
    if (StepFailed(Fn, "S_Sat_L; ", m, c)) return 0;
    const double sv = SPT_V(Ps, T, m, kMax, c);
    if (StepFailed(Fn, "S_Sat_V; ", m, c)) return 0;
    return (1 - X) * sl + X * sv;
}

// DTX ... STX (A = T) and DPX ... SPX (A = P): the ranges, the saturation
// temperature or pressure, then the mix; VTX and VPX go through the density.
double TPureFluid::TwoPhase(TTwoPhase Kind, std::string_view Fn, bool ByPressure, double A, double X,
                            unsigned char* m, std::int32_t& c) const {
    struct TRange {
        double lo, hi;
        const char *quantity, *unit;
        std::int32_t below, above;
    };
    const TRange r = ByPressure ? TRange{PsatTminV, Pmax_V, kP, kBar, errPressLow, errPressHigh}
                                : TRange{Tmin_V, TsatPMaxV, kT, kDegC, errTempLow, errTempHigh};
    if (OutOfRange(A, r.lo, "<", Fn, r.quantity, r.unit, r.below, m, c) ||
        OutOfRange(A, r.hi, ">", Fn, r.quantity, r.unit, r.above, m, c) || CheckX(Fn, X, m, c))
        return 0;
    if (Fn == "VTX" || Fn == "VPX") {
        const double D = ByPressure ? DPX(A, X, m, kMax, c) : DTX(A, X, m, kMax, c);
        if (StepFailed(Fn, "Psat; ", m, c)) return 0;
        return D == 0 ? Fail(Fn, "D equals 0.", m, c) : 1 / D;
    }
    const double sat = ByPressure ? Tsat(A, m, kMax, c) : Psat(A, m, kMax, c);
    if (StepFailed(Fn, ByPressure ? "Tsat; " : "Psat; ", m, c)) return 0;
    return ByPressure ? Mix(Kind, Fn, A, sat, X, m, c) : Mix(Kind, Fn, sat, A, X, m, c);
}

#define KX_PF_TWOPHASE(Name, ByP, Kind, A)                                                                   \
    double TPureFluid::Name(double A, double X, unsigned char* ErrMsg, std::int32_t ErrMsgMax,               \
                            std::int32_t& ErrCode) const {                                                  \
        return Frame(#Name, ErrMsg, ErrMsgMax, ErrCode,                                                      \
                     [&](unsigned char* m, std::int32_t& c) { return TwoPhase(TTwoPhase::Kind, #Name, ByP, A, X, m, c); }); \
    }
KX_PF_TWOPHASE(DTX, false, Density, T)
KX_PF_TWOPHASE(VTX, false, Density, T)
KX_PF_TWOPHASE(HTX, false, Enthalpy, T)
KX_PF_TWOPHASE(STX, false, Entropy, T)
KX_PF_TWOPHASE(DPX, true, Density, P)
KX_PF_TWOPHASE(VPX, true, Density, P)
KX_PF_TWOPHASE(HPX, true, Enthalpy, P)
KX_PF_TWOPHASE(SPX, true, Entropy, P)
#undef KX_PF_TWOPHASE

// ---- vapour density and saturated-liquid entropy ------------------------------

double TPureFluid::DPT_V(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const {
    return Frame("DPT_V", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(T, Tmin_V, "<", "DPT_V", kT, kDegC, errTempLow, m, c)) return 0;
        if (OutOfRange(T, Tmax_V, ">", "DPT_V", kT, kDegC, errTempHigh, m, c)) return 0;
        const double RT = R() * (T + 273.15);
        double D = P * 100000 / RT;  // ideal gas
        for (std::int32_t step = 1;; ++step) {
            // A message of ZDT_V stays with the density (the caller decides).
            const double Z = ZDT_V(T, D, m, kMax, c);
            const double Pcalc = Z * D * RT / 100000;
            D = D * P / Pcalc;
            if (step > 100) return Fail("DPT_V", "Maximum number of iterations exceeded.", m, c);
            if (std::fabs(Pcalc - P) / P * 100 < 0.0001) return D;
        }
    });
}

double TPureFluid::SPT_L(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const {
    (void)P;  // the saturated liquid at T, whatever the pressure
    return Frame("SPT_L", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(T, TminS_L, "<", "SPT_L", kT, kDegC, errTempLow, m, c)) return 0;
        if (OutOfRange(T, TmaxS_L, ">", "SPT_L", kT, kDegC, errTempHigh, m, c)) return 0;
        const double Ps = Psat(T, m, kMax, c);
        if (StepFailed("SPT_L", "Psat; ", m, c)) return 0;
        const double hl = HPT_L(T, m, kMax, c);
        if (StepFailed("SPT_L", "H_Sat_L; ", m, c)) return 0;
        const double hv = HPT_V(Ps, T, m, kMax, c);
        if (StepFailed("SPT_L", "H_Sat_V; ", m, c)) return 0;
        const double sv = SPT_V(Ps, T, m, kMax, c);
        if (StepFailed("SPT_L", "S_Sat_V; ", m, c)) return 0;
        // Clausius: s' = s'' - r / T.
        return sv - (hv - hl) / (T + 273.15);
    });
}

// ---- properties of pressure and temperature -----------------------------------

#define KX_PF_PT(Name, Liquid, Vapour, LiquidTest)                                                      \
    double TPureFluid::Name(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,              \
                            std::int32_t& ErrCode) const {                                                  \
        return Frame(#Name, ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {   \
            if (OutOfRange(P, PsatTMinH_L, "<", #Name, kP, kBar, errPressLow, m, c)) return 0;              \
            if (LiquidPressureTooHigh(#Name, P, m, c)) return 0;                                             \
            if (OutOfRange(T, TminH_L, "<", #Name, kT, kDegC, errTempLow, m, c)) return 0;                  \
            if (LiquidTest) {                                                                                \
                const double Ps = Psat(T, m, kMax, c);                                                       \
                if (StepFailed(#Name, "Ps;", m, c)) return 0;                                                \
                /* a pressure equal to the saturation pressure gives vapour */                               \
                if (P > Ps) {                                                                                \
                    const double r = Liquid(T, m, kMax, c);                                                  \
                    StepFailed(#Name, "", m, c);                                                             \
                    return r;                                                                                \
                }                                                                                            \
            }                                                                                                \
            if (OutOfRange(T, Tmin_V, "<", #Name, kT, kDegC, errTempLow, m, c)) return 0;                   \
            if (OutOfRange(T, Tmax_V, ">", #Name, kT, kDegC, errTempHigh, m, c)) return 0;                  \
            if (OutOfRange(P, Pmax_V, ">", #Name, kP, kBar, errPressHigh, m, c)) return 0;                  \
            if (OutOfRange(P, PminTSat, "<", #Name, kP, kBar, errPressLow, m, c)) return 0;                 \
            const double r = Vapour(P, T, m, kMax, c);                                                       \
            StepFailed(#Name, "", m, c);                                                                     \
            return r;                                                                                        \
        });                                                                                                  \
    }
// DPT takes the liquid path below TmaxH_L, HPT up to and including it.
KX_PF_PT(DPT, DPT_L, DPT_V, T < TmaxH_L)
KX_PF_PT(HPT, HPT_L, HPT_V, T <= TmaxH_L)
#undef KX_PF_PT

double TPureFluid::VPT(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t& ErrCode) const {
    return Frame("VPT", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        const double D = DPT(P, T, m, kMax, c);
        if (Reoriginated("VPT", m)) return 0;  // DPT's own code stays
        return D > 0 ? 1 / D : Fail("VPT", "D equals 0.", m, c);
    });
}

double TPureFluid::SPT(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t& ErrCode) const {
    return Frame("SPT", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(T, Tmin_V, "<", "SPT", kT, kDegC, errTempLow, m, c)) return 0;
        if (OutOfRange(T, Tmax_V, ">", "SPT", kT, kDegC, errTempHigh, m, c)) return 0;
        if (OutOfRange(P, Pmax_V, ">", "SPT", kP, kBar, errPressHigh, m, c)) return 0;
        if (OutOfRange(P, PsatTminV, "<", "SPT", kP, kBar, errPressLow, m, c)) return 0;
        // The phase is decided on the saturation temperature, so its failure
        // is reported rather than taken for a temperature of 0.
        const double Ts = Tsat(P, m, kMax, c);
        if (StepFailed("SPT", "Tsat; ", m, c)) return 0;
        const bool vapour = T >= Ts || T > Tc(m, kMax, c);
        const double r = vapour ? SPT_V(P, T, m, kMax, c) : SPT_L(P, T, m, kMax, c);
        StepFailed("SPT", "", m, c);
        return r;
    });
}

// ---- inverse temperatures --------------------------------------------------------

template <class F>
double TPureFluid::Bisect(std::string_view Fn, std::string_view Label, double lo, double hi, double y,
                          double Tolerance, unsigned char* m, std::int32_t& c, F&& f) const {
    double mid = 0;
    std::int32_t steps = 1;
    do {
        mid = (lo + hi) / 2;
        const double ym = f(mid);
        if (StepFailed(Fn, Label, m, c)) return 0;
        if (y > ym)
            lo = mid;
        else
            hi = mid;
        ++steps;
        if (std::fabs(ym - y) < Tolerance) break;
    } while (steps <= 1000);
    // Success needs the test met within 999 steps.
    if (steps > 1000) return Fail(Fn, "Maximum number of iterations exceeded.", m, c);
    return mid;
}

double TPureFluid::VaporTemperature(TYKind Kind, double P, double y, unsigned char* m, std::int32_t& c) const {
    const bool h = Kind == TYKind::Enthalpy;
    const std::string_view Fn = h ? "TPH_V" : "TPS_V";
    const double Ts = Tsat(P, m, kMax, c);
    if (StepFailed(Fn, "T_Min; ", m, c)) return 0;
    // Below the saturation pressure of Tmin_V the search starts at Tmin_V:
    // the saturated vapour is outside the vapour equation there.
    const bool belowSaturatedVapour = P < PsatTminV;
    const double lo = belowSaturatedVapour ? Tmin_V : Ts;
    // Only the failure of these two counts; y is not compared with them.
    if (!belowSaturatedVapour) {
        h ? HPX(P, 1, m, kMax, c) : SPX(P, 1, m, kMax, c);
        if (StepFailed(Fn, h ? "H_Min; " : "S_Min; ", m, c)) return 0;
    }
    h ? HPT_V(P, Tmax_V, m, kMax, c) : SPT_V(P, Tmax_V, m, kMax, c);
    if (StepFailed(Fn, h ? "H_Max; " : "S_Max; ", m, c)) return 0;
    return Bisect(Fn, h ? "H_New during iteration; " : "S_New during iteration; ", lo, Tmax_V, y, h ? 1e-6 : 1e-7,
                  m, c, [&](double T) { return h ? HPT_V(P, T, m, kMax, c) : SPT_V(P, T, m, kMax, c); });
}

double TPureFluid::TPH_V(double P, double h, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const {
    return Frame("TPH_V", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) {
        return VaporTemperature(TYKind::Enthalpy, P, h, m, c);
    });
}

double TPureFluid::TPS_V(double P, double s, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const {
    return Frame("TPS_V", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) {
        return VaporTemperature(TYKind::Entropy, P, s, m, c);
    });
}

double TPureFluid::TPH_L(double h, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Frame("TPH_L", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) {
        return Bisect("TPH_L", "H_New during iteration; ", TminH_L, TmaxH_L, h, 1e-6, m, c,
                      [&](double T) { return HPT_L(T, m, kMax, c); });
    });
}

double TPureFluid::TPS_L(double P, double s, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const {
    return Frame("TPS_L", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        const double hi = Tsat(P, m, kMax, c);
        if (StepFailed("TPS_L", "", m, c)) return 0;
        SPT_L(P, Tmin_V, m, kMax, c);
        if (StepFailed("TPS_L", "S_Min; ", m, c)) return 0;
        SPX(P, 0, m, kMax, c);
        if (StepFailed("TPS_L", "S_Max; ", m, c)) return 0;
        return Bisect("TPS_L", "S_New during iteration; ", Tmin_V, hi, s, 1e-6, m, c,
                      [&](double T) { return SPT_L(P, T, m, kMax, c); });
    });
}

// ---- flashes -----------------------------------------------------------------------

void TPureFluid::XTPH(double P, double h, double& X, double& T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t& ErrCode) const {
    double x = 0, t = 0;
    Frame("XTPH", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(P, PsatTMinH_L, "<", "XTPH", kP, kBar, errPressLow, m, c)) return 0;
        if (LiquidPressureTooHigh("XTPH", P, m, c)) return 0;
        if (std::isnan(h)) return Fail("XTPH", "Enthalpy is not a number.", m, c);
        const double hMin = HPT_L(TminH_L, m, kMax, c);
        if (StepFailed("XTPH", "H_Min_L; ", m, c)) return 0;
        if (OutOfRange(h, hMin, "<", "XTPH", "Enthalpy", "kJ/kg", errEnthalpyLow, m, c)) return 0;
        // The same value as the field H_Max_L; kept local, so that a flash
        // writes nothing into the fluid object.
        const double hMaxL = HPT_L(TmaxH_L, m, kMax, c);
        if (StepFailed("XTPH", "H_Max_L; ", m, c)) return 0;
        if (h < hMaxL) {
            // Both steps are inspected: a failed liquid temperature must not
            // pass as a liquid state on the strength of a later Psat.
            const double TL = TPH_L(h, m, kMax, c);
            if (StepFailed("XTPH", "T (liquid); ", m, c)) return 0;
            const double Ps = Psat(TL, m, kMax, c);
            if (StepFailed("XTPH", "Psat; ", m, c)) return 0;
            if (P >= Ps) {
                t = TL;
                return 0;
            }
        }
        if (OutOfRange(P, Pmax_V, ">", "XTPH", kP, kBar, errPressHigh, m, c)) return 0;
        const double hMaxV = HPT(P, Tmax_V, m, kMax, c);
        if (StepFailed("XTPH", "H_Max_V; ", m, c)) return 0;
        if (OutOfRange(h, hMaxV, ">", "XTPH", "Enthalpy", "kJ/kg", errEnthalpyHigh, m, c)) return 0;
        if (P < PsatTminV) {
            // The saturated vapour at this pressure lies below the vapour
            // equation's lowest temperature: only a vapour at or above that
            // temperature can be answered; for any other state this is the
            // lowest pressure.
            const double hMinV = HPT_V(P, Tmin_V, m, kMax, c);
            if (StepFailed("XTPH", "H_Min_V; ", m, c)) return 0;
            if (h < hMinV) {
                OutOfRange(P, PsatTminV, "<", "XTPH", kP, kBar, errPressLow, m, c);
                return 0;
            }
            const double Tv = TPH_V(P, h, m, kMax, c);
            if (StepFailed("XTPH", "T (vapour); ", m, c)) return 0;
            x = 1;
            t = Tv;
            return 0;
        }
        const double hv = HPX(P, 1, m, kMax, c);
        if (StepFailed("XTPH", "H_Sat_V; ", m, c)) return 0;
        if (h > hv) {
            const double Tv = TPH_V(P, h, m, kMax, c);
            if (StepFailed("XTPH", "T (vapour); ", m, c)) return 0;
            x = 1;
            t = Tv;
            return 0;
        }
        const double hl = HPT_L(Tsat(P, m, kMax, c), m, kMax, c);
        if (StepFailed("XTPH", "H_Sat_L; ", m, c)) return 0;
        if (hv == hl) return Fail("XTPH", "Error when calculating X", m, c);
        const double xs = (h - hl) / (hv - hl);
        const double Ts = Tsat(P, m, kMax, c);
        if (StepFailed("XTPH", "Tsat; ", m, c)) return 0;
        x = xs;
        t = Ts;
        return 0;
    });
    if (ErrCode != 0 || !std::isfinite(x) || !std::isfinite(t)) x = t = 0;
    X = x;
    T = t;
}

void TPureFluid::XTPS(double P, double s, double& X, double& T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t& ErrCode) const {
    double x = 0, t = 0;
    Frame("XTPS", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(P, PsatTminV, "<", "XTPS", kP, kBar, errPressLow, m, c)) return 0;
        if (OutOfRange(P, Pmax_V, ">", "XTPS", kP, kBar, errPressHigh, m, c)) return 0;
        if (std::isnan(s)) return Fail("XTPS", "Entropy is not a number.", m, c);
        const double sMin = SPT_L(P, Tmin_V, m, kMax, c);
        if (StepFailed("XTPS", "S_Min_L; ", m, c)) return 0;
        if (OutOfRange(s, sMin, "<", "XTPS", "Entropy", "kJ/kgK", errEntropyLow, m, c)) return 0;
        const double sMax = SPT_V(P, Tmax_V, m, kMax, c);
        if (StepFailed("XTPS", "S_Max_V; ", m, c)) return 0;
        if (OutOfRange(s, sMax, ">", "XTPS", "Entropy", "kJ/kgK", errEntropyHigh, m, c)) return 0;
        const double sl = SPX(P, 0, m, kMax, c);
        if (StepFailed("XTPS", "S_Sat_L; ", m, c)) return 0;
        const double sv = SPX(P, 1, m, kMax, c);
        if (StepFailed("XTPS", "S_Sat_V; ", m, c)) return 0;
        if (s < sl || s > sv) {
            const bool liquid = s < sl;
            const double Tx = liquid ? TPS_L(P, s, m, kMax, c) : TPS_V(P, s, m, kMax, c);
            if (StepFailed("XTPS", liquid ? "T (liquid); " : "T (vapour); ", m, c)) return 0;
            x = liquid ? 0 : 1;
            t = Tx;
            return 0;
        }
        if (sv == sl) return Fail("XTPS", "Error when calculating X", m, c);
        const double xs = (s - sl) / (sv - sl);
        const double Ts = Tsat(P, m, kMax, c);
        if (StepFailed("XTPS", "Tsat; ", m, c)) return 0;
        x = xs;
        t = Ts;
        return 0;
    });
    if (ErrCode != 0 || !std::isfinite(x) || !std::isfinite(t)) x = t = 0;
    X = x;
    T = t;
}

// ---- functions on the flashes -------------------------------------------------------

#define KX_PF_FLASH_RESULT(Name, Flash, Result)                                                              \
    double TPureFluid::Name(double P, double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax,              \
                            std::int32_t& ErrCode) const {                                                  \
        return Frame(#Name, ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {   \
            double X = 0, T = 0;                                                                             \
            Flash(P, y, X, T, m, kMax, c);                                                                   \
            if (Reoriginated(#Name, m)) return 0;                                                            \
            return Result;                                                                                   \
        });                                                                                                  \
    }
KX_PF_FLASH_RESULT(TPH, XTPH, T)
KX_PF_FLASH_RESULT(XPH, XTPH, X)
KX_PF_FLASH_RESULT(TPS, XTPS, T)
KX_PF_FLASH_RESULT(XPS, XTPS, X)
#undef KX_PF_FLASH_RESULT

// The property of the flashed state: the liquid at T, the vapour at (P, T),
// or the two-phase mix at (P, X), whose message, code and value pass through.
double TPureFluid::StateOfFlash(TTwoPhase Kind, std::string_view Fn, double P, double X, double T,
                                unsigned char* m, std::int32_t& c) const {
    if (X != 0 && X != 1) {
        switch (Kind) {
            case TTwoPhase::Density:
                return DPX(P, X, m, kMax, c);
            case TTwoPhase::Enthalpy:
                return HPX(P, X, m, kMax, c);
            case TTwoPhase::Entropy:
                break;
        }
        return SPX(P, X, m, kMax, c);
    }
    const bool liquid = X == 0;
    double r = 0;
    switch (Kind) {
        case TTwoPhase::Density:
            r = liquid ? DPT_L(T, m, kMax, c) : DPT_V(P, T, m, kMax, c);
            break;
        case TTwoPhase::Enthalpy:
            r = liquid ? HPT_L(T, m, kMax, c) : HPT_V(P, T, m, kMax, c);
            break;
        case TTwoPhase::Entropy:
            r = liquid ? SPT_L(P, T, m, kMax, c) : SPT_V(P, T, m, kMax, c);
            break;
    }
    return StepFailed(Fn, "", m, c) ? 0 : r;
}

#define KX_PF_FLASH_STATE(Name, Flash, Kind, Checks)                                                         \
    double TPureFluid::Name(double P, double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax,              \
                            std::int32_t& ErrCode) const {                                                  \
        return Frame(#Name, ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {   \
            if (Checks && (OutOfRange(P, Pmax_V, ">", #Name, kP, kBar, errPressHigh, m, c) ||               \
                           OutOfRange(P, PsatTminV, "<", #Name, kP, kBar, errPressLow, m, c)))              \
                return 0;                                                                                    \
            double X = 0, T = 0;                                                                             \
            Flash(P, y, X, T, m, kMax, c);                                                                   \
            if (Reoriginated(#Name, m)) return 0;                                                            \
            return StateOfFlash(TTwoPhase::Kind, #Name, P, X, T, m, c);                                      \
        });                                                                                                  \
    }
KX_PF_FLASH_STATE(SPH, XTPH, Entropy, true)
KX_PF_FLASH_STATE(DPH, XTPH, Density, false)
KX_PF_FLASH_STATE(HPS, XTPS, Enthalpy, false)
KX_PF_FLASH_STATE(DPS, XTPS, Density, false)
#undef KX_PF_FLASH_STATE

#define KX_PF_FLASH_VOLUME(Name, Density)                                                                    \
    double TPureFluid::Name(double P, double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax,              \
                            std::int32_t& ErrCode) const {                                                  \
        return Frame(#Name, ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {   \
            const double D = Density(P, y, m, kMax, c);                                                      \
            if (Reoriginated(#Name, m)) return 0;                                                            \
            return D == 0 ? Fail(#Name, "D=0.", m, c) : 1 / D;                                               \
        });                                                                                                  \
    }
KX_PF_FLASH_VOLUME(VPH, DPH)
KX_PF_FLASH_VOLUME(VPS, DPS)
#undef KX_PF_FLASH_VOLUME

}  // namespace kx
