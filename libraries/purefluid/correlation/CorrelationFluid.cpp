#include "libraries/purefluid/correlation/CorrelationFluid.h"

#include "core/KX_Utils.h"
#include "core/SysMath.h"

namespace kx {

namespace {
constexpr const char* kDegC = "\xB0" "C";

double ThetaSum(std::span<const TSaturationTerm> Terms, double theta) {
    double sum = 0;
    for (const TSaturationTerm& e : Terms) sum += e.n * Power(theta, e.x);
    return sum;
}
}  // namespace

TCorrelationFluid::TCorrelationFluid(const TCorrelationData& Data) : d_(Data) {
    Code = Data.Code;
    MolarMass = Data.MolarMass;
    Tcritical = Data.Tcritical;
    Pcritical = Data.Pcritical;
    Dcritical = Data.Dcritical;
    unsigned char m[256];
    std::int32_t c = 0;
    TminPsat = Data.TminPsat;
    TmaxPsat = Data.TmaxPsat;
    PminTSat = Psat(TminPsat, m, kMax, c);
    PmaxTSat = Psat(TmaxPsat, m, kMax, c);
    TminD_L = Data.TminD_L;
    TmaxD_L = Data.TmaxD_L;
    TminH_L = Data.TminH_L;
    TmaxH_L = Data.TmaxH_L;
    TminS_L = Data.TminS_L;
    TmaxS_L = Data.TmaxS_L;
    // Kelvin limits converted in double arithmetic: 200 K is
    // -73.14999999999998 °C, and the checks compare against exactly that.
    Tmin_V = Data.Tmin_V_K - 273.15;
    Tmax_V = Data.Tmax_V_K - 273.15;
    Pmax_V = Data.Pmax_V;
    SetDerivedLimits();
}

double TCorrelationFluid::Psat(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Frame("PsatT", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(T, TminPsat, "<", "PsatT", "Temperature", kDegC, errTempLow, m, c)) return 0;
        if (OutOfRange(T, TmaxPsat, ">", "PsatT", "Temperature", kDegC, errTempHigh, m, c)) return 0;
        const double theta = Theta(T);
        // theta = 0 gives exactly Pref.
        return d_.Pref * Exp(1 / (1 - theta) * ThetaSum(d_.VapourPressure, theta));
    });
}

double TCorrelationFluid::ZDT_V(double T, double D, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                std::int32_t& ErrCode) const {
    return Frame("ZDT_V", ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char*, std::int32_t&) {
        const double delta = Dr(D), tau = Tr(T);
        double Z = 1;
        for (const TResidualTerm& r : d_.Residual) Z += r.k * r.c * IntPower(delta, r.k) * Power(tau, r.t);
        return Z;
    });
}

double TCorrelationFluid::Vapour(TVapourKind Kind, double P, double T, unsigned char* ErrMsg,
                                 std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    const bool enthalpy = Kind == TVapourKind::Enthalpy;
    const std::string_view Fn = enthalpy ? "HPT_V" : "SPT_V";
    return Frame(Fn, ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(T, Tmin_V, "<", Fn, "Temperature", kDegC, errTempLow, m, c)) return 0;
        if (OutOfRange(T, Tmax_V, ">", Fn, "Temperature", kDegC, errTempHigh, m, c)) return 0;
        if (OutOfRange(P, 0, "<", Fn, "Pressure", "bar(a)", errPressLow, m, c)) return 0;
        if (OutOfRange(P, Pmax_V, ">", Fn, "Pressure", "bar(a)", errPressHigh, m, c)) return 0;
        const double D = DPT_V(P, T, m, kMax, c);
        if (StepFailed(Fn, d_.DensityLabel, m, c)) return 0;
        const double delta = Dr(D), tau = Tr(T);
        if (enthalpy) {
            double H = d_.a1 * tau + d_.mc;
            for (const TIdealPowerTerm& p : d_.IdealPower) H += p.m * Power(tau, p.tauPower) * p.inH;
            for (const TPlanckEinsteinTerm& e : d_.PlanckEinstein) {
                const double Vt = e.V * tau;
                H += e.m * Vt / (Exp(Vt) - 1);
            }
            for (const TResidualTerm& r : d_.Residual)
                if (r.t + r.k != 0) H += (r.t + r.k) * r.c * IntPower(delta, r.k) * Power(tau, r.t);
            return R() * (T + 273.15) * H / 1000;
        }
        const double lnTau = Ln(tau);
        double S = d_.a0 + (d_.mc - 1) * (1 - lnTau) - Ln(delta);
        for (const TIdealPowerTerm& p : d_.IdealPower) S += p.m * Power(tau, p.tauPower) * p.inS;
        for (const TPlanckEinsteinTerm& e : d_.PlanckEinstein) {
            const double Vt = e.V * tau;
            S += e.m * (Vt / (Exp(Vt) - 1) - Ln(1 - Exp(-Vt)));
        }
        for (const TResidualTerm& r : d_.Residual) S += (r.t - 1) * r.c * IntPower(delta, r.k) * Power(tau, r.t);
        return R() * S / 1000;
    });
}

double TCorrelationFluid::HPT_V(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                std::int32_t& ErrCode) const {
    return Vapour(TVapourKind::Enthalpy, P, T, ErrMsg, ErrMsgMax, ErrCode);
}

double TCorrelationFluid::SPT_V(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                std::int32_t& ErrCode) const {
    return Vapour(TVapourKind::Entropy, P, T, ErrMsg, ErrMsgMax, ErrCode);
}

// The saturated liquid's correlations report a range failure with codes 2
// and 3 as well; their callers decide by the message.
double TCorrelationFluid::Liquid(std::string_view Fn, double T, double Tmin, double Tmax, unsigned char* ErrMsg,
                                 std::int32_t ErrMsgMax, std::int32_t& ErrCode, bool Enthalpy) const {
    return Frame(Fn, ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t& c) -> double {
        if (OutOfRange(T, Tmin, "<", Fn, "Temperature", kDegC, errTempLow, m, c)) return 0;
        if (OutOfRange(T, Tmax, ">", Fn, "Temperature", kDegC, errTempHigh, m, c)) return 0;
        const double theta = Theta(T);
        if (Enthalpy) return d_.Hs * Exp(ThetaSum(d_.LiquidEnthalpy, theta)) + d_.H0;
        return d_.A0 + ThetaSum(d_.LiquidDensity, theta);
    });
}

double TCorrelationFluid::DPT_L(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Liquid("DPT_L", T, TminD_L, TmaxD_L, ErrMsg, ErrMsgMax, ErrCode, false);
}

double TCorrelationFluid::HPT_L(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Liquid("HPT_L", T, TminH_L, TmaxH_L, ErrMsg, ErrMsgMax, ErrCode, true);
}

}  // namespace kx
