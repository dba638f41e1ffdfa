#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"

#include <cmath>
#include <iterator>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "core/SysMath.h"
#include "helmholtz/Ancillaries.h"
#include "helmholtz/FluidConstants.h"
#include "helmholtz/fluids/H2O/WaterIceLines.h"

using kx::Exp;
using kx::Ln;
using kx::Power;
namespace ice = kx::waterice;

namespace {

constexpr const char* kDeg = "\xB0" "C";
constexpr double kTcK = kx::iapws95::Tc;

// IAPWS R6-95(2018), Eq. (5) with Table 1: the ideal-gas part
//   φ° = ln δ + n°1 + n°2 τ + n°3 ln τ + Σ n°_i ln(1 − exp(−γ°_i τ)), i = 4..8.
// Rows (n°_i, γ°_i), i = 4..8.
constexpr kx::TIdealPlanck kIdealPlanck[] = {
    {0.012436, 1.28728967},  // 4
    {0.97315, 3.53734222},   // 5
    {1.27950, 7.74073708},   // 6
    {0.96956, 9.24437796},   // 7
    {0.24873, 27.5075105},   // 8
};
constexpr kx::TIdealForm kIdeal{
    .a1 = -8.3204464837497, .a2 = 6.6832105275932, .a3 = 3.00632, .planck = kIdealPlanck};

// Low-temperature extension of the ideal-gas part (IAPWS guideline, 2012),
// added below 130 K, where it meets the formulation with its value and its
// first two derivatives: ε = Tc/130 K.
constexpr double kE = 0.278296458178592;
constexpr double kEps = kTcK / 130.0;

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_WS_IA95", .MM_ = kx::iapws95::MolarMass, .R_ = kx::iapws95::R, .Ac_ = 0.3443,
    .Tc_ = kTcK - 273.15 /* 373.946 °C */, .Tcr_ = kTcK - 273.15,
    .Tc_Max_ = 373.944 /* the Maxwell iteration falls onto one root from 373.945 °C */, .Pc_ = 220.64,
    // The density search starts from the saturated liquid at every pressure
    // below the critical temperature: the cubic start misses the compressed
    // liquid of water by so much that the search finds no bracket.
    .Pcr_ = 1e5, .Dcr_ = kx::iapws95::Rhoc, .Hc_ = 2084.256256 /* h at the critical point, Tc and 322 kg/m3 */,
    .Tt_ = 0.01, .Pt_ = 0.00611654771 /* the formulation's own saturation pressure at 273.16 K */, .Pmin = 1e-6,
    .Pmax = 10000.0 /* 1000 MPa and 1273.15 K: the range of validity of IAPWS-95 */, .Tmax = 1000.0};

// Ancillary saturation equations of Wagner and Pruß (2002), Eqs. (2.5),
// (2.6), (2.7), with ϑ = 1 − T/Tc.
constexpr kx::TAncillaryTerm kPs[] = {{-7.85951783, 1},  {1.84408259, 1.5}, {-11.7866497, 3},
                                      {22.6807411, 3.5}, {-15.9618719, 4}, {1.80122502, 7.5}};
constexpr kx::TAncillaryTerm kDl[] = {{1.99274064, 1.0 / 3},   {1.09965342, 2.0 / 3},  {-0.510839303, 5.0 / 3},
                                      {-1.75493479, 16.0 / 3}, {-45.5170352, 43.0 / 3}, {-6.74694450e5, 110.0 / 3}};
constexpr kx::TAncillaryTerm kDv[] = {{-2.03150240, 2.0 / 6},  {-2.68302940, 4.0 / 6},  {-5.38626492, 8.0 / 6},
                                      {-17.2991605, 18.0 / 6}, {-44.7586581, 37.0 / 6}, {-63.9201063, 71.0 / 6}};

// Ranges of the solid's lines in the library's units.
constexpr double kPtLines = ice::Pt / 1e5;                       // bar(a)
constexpr double kTmeltMin = ice::T_Ih_III - 273.15;            // °C, lowest end of ice Ih's line
constexpr double kTmeltMax = ice::TmeltMax - 273.15;            // °C
constexpr double kPmeltIhMax = ice::P_Ih_III / 1e5;             // bar(a), upper end of ice Ih's line
constexpr double kTsublMin = ice::TsublMin - 273.15;            // °C
constexpr double kTtLines = ice::Tt - 273.15;                   // °C

}  // namespace

KX_FLUID_UNIT(H2O)

TH2O_FE::TH2O_FE() : TIdealFormFluid(kIdeal) {
    kx::ApplyConstants(*this, kConstants);

    // The estimates take over from the Maxwell solution at Tc_Max_; they
    // are shifted there onto it, the shift fading to nothing at the critical
    // point, so that saturation has no step at Tc_Max_ (a step of 1.2e-5
    // bar would open the temperature round trip by 5e-6 K).
    unsigned char msg[256];
    std::int32_t code = 0;
    double Ps = 0, Dl = 0, Dv = 0;
    Maxwell_Criterion_Ps(Tc_Max_, Ps, Dl, Dv, msg, 255, code);
    if (code == 0) {
        shiftP_ = Ps - Pse(Tc_Max_);
        shiftDl_ = Dl - dsle(Tc_Max_);
        shiftDv_ = Dv - dsve(Tc_Max_);
    }
}

// Share of the shift at t: 1 at Tc_Max_, 0 at the critical point.
double TH2O_FE::ShiftWeight(double t) const { return t > Tc_Max_ ? (Tc_ - t) / (Tc_ - Tc_Max_) : 0.0; }

double TH2O_FE::Pse(double t) const {
    const double T = t + dta, th = 1 - T / kTcK;
    return Pc_ * Exp(kTcK / T * kx::AncillarySum(kPs, th)) + shiftP_ * ShiftWeight(t);
}

// The inverse of Pse, to the last digits: the saturation-temperature
// iteration keeps one slope and needs a close start.
double TH2O_FE::tse(double p) const {
    if (p >= Pc_) return Tc_;
    const double lnp = Ln(p);
    return kx::RootBetween([&](double t) { return Ln(Pse(t)) - lnp; }, -100.0, Tc_);
}

double TH2O_FE::dsle(double t) const {
    const double th = 1 - (t + dta) / kTcK;
    return Dcr_ * (1 + kx::AncillarySum(kDl, th)) + shiftDl_ * ShiftWeight(t);
}

double TH2O_FE::dsve(double t) const {
    const double th = 1 - (t + dta) / kTcK;
    return Dcr_ * Exp(kx::AncillarySum(kDv, th)) + shiftDv_ * ShiftWeight(t);
}

// The formulation's ideal part, and below 130 K (τ > ε) its extension.
double TH2O_FE::Phio(double Delta, double Tau) const {
    double r = TIdealFormFluid::Phio(Delta, Tau);
    if (Tau > kEps) {
        r += kE * (-1 / (2 * Tau) - 3 / (kEps * kEps) * (Tau + kEps) * Ln(Tau / kEps) - 9 / (2 * kEps) +
                   9 * Tau / (2 * kEps * kEps) + Tau * Tau / (2 * kEps * kEps * kEps));
    }
    return r;
}

double TH2O_FE::Phiot(double Delta, double Tau) const {
    double r = TIdealFormFluid::Phiot(Delta, Tau);
    if (Tau > kEps) {
        r += kE * (1 / (2 * Tau * Tau) - 3 / (Tau * kEps) - 3 / (kEps * kEps) * Ln(Tau / kEps) +
                   3 / (2 * kEps * kEps) + Tau / (kEps * kEps * kEps));
    }
    return r;
}

double TH2O_FE::Phiott(double Delta, double Tau) const {
    double r = TIdealFormFluid::Phiott(Delta, Tau);
    if (Tau > kEps) {
        const double d = 1 / kEps - 1 / Tau;
        r += kE * d * d * d;
    }
    return r;
}

// Where the liquid meets ice the fluid ends; beyond the pressure range the
// range check on P answers, so any P there gives the triple point.
double TH2O_FE::Tmin(double P) const {
    if (!(P >= kPtLines) || !(P <= Pmax)) return Tt_;
    return ice::MeltingTemperature(P * 1e5) - dta;
}

// ---------------------------------------------------------------------------
// The melting and sublimation lines

namespace {

template <class Body>
double LineFrame(const kx::ShortString& Code, const char* Name, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode, Body body) {
    return kx::PropertyFrame(std::string_view(Code.data(), Code.size()), Name, ErrMsg, ErrMsgMax, &ErrCode,
                             [&](unsigned char* m, std::int32_t mx, std::int32_t& c) { return body(m, mx, c); });
}

}  // namespace

double TH2O_FE::PmeltT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return LineFrame(Code, "PmeltT", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t mx, std::int32_t& c) {
        if (kx::CheckRange(T, kTmeltMin, "<", Code, "PmeltT", "Temperature", kDeg, 2, m, mx, c) ||
            kx::CheckRange(T, kTmeltMax, ">", Code, "PmeltT", "Temperature", kDeg, 3, m, mx, c))
            return 0.0;
        return ice::MeltingPressure(T + dta) / 1e5;
    });
}

double TH2O_FE::TmeltP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return LineFrame(Code, "TmeltP", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t mx, std::int32_t& c) {
        if (kx::CheckRange(P, kPtLines, "<", Code, "TmeltP", "Pressure", "bar(a)", 4, m, mx, c) ||
            kx::CheckRange(P, ice::MeltingPressureMax() / 1e5, ">", Code, "TmeltP", "Pressure", "bar(a)", 5, m, mx, c))
            return 0.0;
        return ice::MeltingTemperature(P * 1e5) - dta;
    });
}

double TH2O_FE::PsublT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return LineFrame(Code, "PsublT", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t mx, std::int32_t& c) {
        if (kx::CheckRange(T, kTsublMin, "<", Code, "PsublT", "Temperature", kDeg, 2, m, mx, c) ||
            kx::CheckRange(T, kTtLines, ">", Code, "PsublT", "Temperature", kDeg, 3, m, mx, c))
            return 0.0;
        return ice::SublimationPressure(T + dta) / 1e5;
    });
}

double TH2O_FE::TsublP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return LineFrame(Code, "TsublP", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t mx, std::int32_t& c) {
        // The lowest pressure is far below anything a fixed-decimal message
        // shows; it is the line's value at 50 K.
        if (kx::CheckRange(P, ice::SublimationPressure(ice::TsublMin) / 1e5, "<", Code, "TsublP", "Pressure",
                           "bar(a)", 4, m, mx, c) ||
            kx::CheckRange(P, kPtLines, ">", Code, "TsublP", "Pressure", "bar(a)", 5, m, mx, c))
            return 0.0;
        return ice::SublimationTemperature(P * 1e5) - dta;
    });
}

// A state of ice Ih in equilibrium with the liquid (Melting) or the vapour,
// X the ice fraction, from the temperature or the pressure of the line.
double TH2O_FE::IceLineState(bool Melting, double A, double X, bool ByPressure, const char* Name, TIceResult What,
                             TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return LineFrame(Code, Name, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t mx, std::int32_t& c) {
        auto out = [&](double v, double limit, const char* relation, const char* q, const char* unit, std::int32_t code) {
            return kx::CheckRange(v, limit, relation, Code, Name, q, unit, code, m, mx, c);
        };
        // Ice Ih is the only solid with an equation of state: the melting
        // states end where it stops melting (2085.66 bar(a), -21.985 °C).
        const double lo = ByPressure ? (Melting ? kPtLines : ice::SublimationPressure(ice::TsublMin) / 1e5)
                                     : (Melting ? kTmeltMin : kTsublMin);
        const double hi = ByPressure ? (Melting ? kPmeltIhMax : kPtLines) : kTtLines;
        if (ByPressure ? out(A, lo, "<", "Pressure", "bar(a)", 4) || out(A, hi, ">", "Pressure", "bar(a)", 5)
                       : out(A, lo, "<", "Temperature", kDeg, 2) || out(A, hi, ">", "Temperature", kDeg, 3))
            return 0.0;
        if (out(X, 0, "<", "Ice Fraction", "-", 6) || out(X, 1, ">", "Ice Fraction", "-", 7)) return 0.0;

        double TK = 0, PPa = 0;
        if (ByPressure) {
            PPa = A * 1e5;
            TK = Melting ? ice::MeltingTemperature(PPa) : ice::SublimationTemperature(PPa);
        } else {
            TK = A + dta;
            PPa = Melting ? ice::MeltingPressure(TK) : ice::SublimationPressure(TK);
        }
        const double t = TK - dta, P = PPa / 1e5;
        const ice::TIceState s = ice::IceIh(TK, PPa);
        double D = 0;
        if (Melting) {
            D = Solve_DPT(P, t, m, mx, c);
        } else {
            // The vapour at a pressure this low is nearly ideal: its start.
            const double tau = (Tcr_ + dta) / TK;
            D = Dcr_ * Newton_Raphson_Density(P, tau, 100 * P / (R_ * TK * Dcr_), m, mx, c);
        }
        if (c != 0 || !(D > 0)) {
            c = 1;
            kx::SetMsg(m, mx, kx::ShortString(Code) + "_" + Name + "; No fluid density on the line.");
            return 0.0;
        }
        switch (What) {
            case TIceResult::D:
                return 1 / ((1 - X) / D + X / s.D);
            case TIceResult::V:
                return (1 - X) / D + X / s.D;
            case TIceResult::H:
                return (1 - X) * HDT(D, t) + X * s.H;
            case TIceResult::S:
                return (1 - X) * SDT(D, t) + X * s.S;
        }
        return 0.0;
    });
}

#define KX_ICE_METHOD(Method, Melting, ByPressure, Result)                                                      \
    double TH2O_FE::Method(double A, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const { \
        return IceLineState(Melting, A, X, ByPressure, #Method, TIceResult::Result, ErrMsg, ErrMsgMax, ErrCode);  \
    }
KX_ICE_METHOD(DTXmelt, true, false, D)
KX_ICE_METHOD(VTXmelt, true, false, V)
KX_ICE_METHOD(HTXmelt, true, false, H)
KX_ICE_METHOD(STXmelt, true, false, S)
KX_ICE_METHOD(DPXmelt, true, true, D)
KX_ICE_METHOD(VPXmelt, true, true, V)
KX_ICE_METHOD(HPXmelt, true, true, H)
KX_ICE_METHOD(SPXmelt, true, true, S)
KX_ICE_METHOD(DTXsubl, false, false, D)
KX_ICE_METHOD(VTXsubl, false, false, V)
KX_ICE_METHOD(HTXsubl, false, false, H)
KX_ICE_METHOD(STXsubl, false, false, S)
KX_ICE_METHOD(DPXsubl, false, true, D)
KX_ICE_METHOD(VPXsubl, false, true, V)
KX_ICE_METHOD(HPXsubl, false, true, H)
KX_ICE_METHOD(SPXsubl, false, true, S)
#undef KX_ICE_METHOD
