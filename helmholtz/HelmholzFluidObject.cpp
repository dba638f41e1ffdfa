#include "helmholtz/HelmholzFluidObject.h"

#include <cmath>

#include "core/CubicEquationSolver.h"
#include "core/D1SolverUnit.h"
#include "core/KX_Utils.h"
#include "core/MathUtils.h"
#include "core/SysMath.h"

using kx::TPhirValues;

namespace {

constexpr const char* kDeg = "\xB0" "C";

// A step that catches its own faults, as the platform's try/except: the
// body runs with the caller's pending flags set aside; an exception or a
// floating-point fault raised in it ends it through onFault.
template <class Body, class OnFault>
double Protected(Body&& body, OnFault&& onFault) {
    kx::FpScope scope;
    try {
        const double r = body();
        kx::FpCheck();
        return r;
    } catch (...) {
        kx::FpClear();
        return onFault();
    }
}

// Raised by a flash callback whose density solution failed: it ends the
// temperature search, which then reports code 1.
struct EFailedDensity {};

// Bracket factors of the density search, tried in this order.
constexpr double kBracketFactors[] = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5};

// Peng-Robinson start: R in cm³ bar/(mol K), the a, b and κ coefficients
// and the parameters u, w of the generic cubic.
constexpr double kRPR = 83.14462175;
constexpr double kPRa = 0.45724, kPRb = 0.0778;
constexpr double kKappa0 = 0.37464, kKappa1 = 1.54226, kKappa2 = 0.26992;
constexpr double kU = 2, kW = -1;

// Least relative gap between the saturated-liquid and -vapour densities of a
// converged saturation state. Every fluid's highest Maxwell temperature lies
// where the true gap is tens of percent; a collapsed pair is within 1e-4.
constexpr double kSeparation = 1e-3;

}  // namespace

// The two flashes differ only in the quantity they take.
struct THelmholzFluid::TFlashKind {
    const char* Name;
    const char* Quantity;
    const char* Unit;
    std::int32_t CodeLow, CodeHigh;
    double THelmholzFluid::*Margin;
    double (THelmholzFluid::*OfPT)(double, double, TMsg, std::int32_t, std::int32_t&) const;
    double (THelmholzFluid::*OfDT)(double, double) const;
    double (THelmholzFluid::*OfPX)(double, double, TMsg, std::int32_t, std::int32_t&) const;
    kx::TD2Function (*Callback)(const THelmholzFluid*);
    bool LabelAfterSearch;  // outside the two-phase pressure range: label from h after the search
};

void HelmholzFluidObject_Initialize() {}
void HelmholzFluidObject_Finalize() {}

THelmholzFluid::THelmholzFluid() = default;

double THelmholzFluid::Tmin(double) const { return Tt_; }

double THelmholzFluid::Tmin_Dmax(double, std::int32_t& ErrorCode) const {
    ErrorCode = 0;
    return 0;
}

void THelmholzFluid::PhirValues(double Delta, double Tau, unsigned Need, TPhirValues& r) const {
    r = TPhirValues{};
    if (Need & kx::kPhir) r.phi = Phir(Delta, Tau);
    if (Need & kx::kPhirT) r.t = Phirt(Delta, Tau);
    if (Need & kx::kPhirTT) r.tt = Phirtt(Delta, Tau);
    if (Need & kx::kPhirD) r.d = Phird(Delta, Tau);
    if (Need & kx::kPhirDD) r.dd = Phirdd(Delta, Tau);
    if (Need & kx::kPhirDT) r.dt = Phirdt(Delta, Tau);
}

void THelmholzFluid::Fail(const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    ErrCode = 1;
    kx::SetMsg(ErrMsg, ErrMsgMax, Origin(Name) + "; Unknown error.");
}

// A public method's frame: message emptied, code 0, any fault reported
// under its own origin.
template <class Body>
double THelmholzFluid::Guard(const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode,
                             Body body) const {
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    return Protected(body, [&] {
        Fail(Name, ErrMsg, ErrMsgMax, ErrCode);
        return 0.0;
    });
}

// ---------------------------------------------------------------------------
// Properties of density and temperature

double THelmholzFluid::PDT(double D, double t) const {
    const double delta = D / Dcr_;
    TPhirValues r;
    PhirValues(delta, Tau(t), kx::kPhirD, r);
    return D * R_ * (t + dta) * (1 + delta * r.d) / 100;
}

double THelmholzFluid::PTD(double t, double D) const { return PDT(D, t); }

double THelmholzFluid::dPdDT(double D, double t) const {
    const double delta = D / Dcr_;
    TPhirValues r;
    PhirValues(delta, Tau(t), kx::kPhirD | kx::kPhirDD, r);
    return R_ * (t + dta) * (1 + 2 * delta * r.d + delta * delta * r.dd) / 100;
}

double THelmholzFluid::HDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirT | kx::kPhirD, r);
    return R_ * (t + dta) * (tau * (Phiot(delta, tau) + r.t) + delta * r.d + 1);
}

double THelmholzFluid::SDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhir | kx::kPhirT, r);
    return R_ * (tau * (Phiot(delta, tau) + r.t) - Phio(delta, tau) - r.phi);
}

double THelmholzFluid::CvDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirTT, r);
    return -R_ * tau * tau * (Phiott(delta, tau) + r.tt);
}

double THelmholzFluid::CpDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirTT | kx::kPhirD | kx::kPhirDD | kx::kPhirDT, r);
    const double cv = -R_ * tau * tau * (Phiott(delta, tau) + r.tt);
    const double num = 1 + delta * r.d - delta * tau * r.dt;
    return cv + R_ * (num * num) / (1 + 2 * delta * r.d + delta * delta * r.dd);
}

double THelmholzFluid::WDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirTT | kx::kPhirD | kx::kPhirDD | kx::kPhirDT, r);
    const double cv = -R_ * tau * tau * (Phiott(delta, tau) + r.tt);
    const double num = 1 + delta * r.d - delta * tau * r.dt;
    return kx::Sqrt(1000 * R_ * (t + dta) *
                    (1 + 2 * delta * r.d + delta * delta * r.dd + (num * num) / (cv / R_)));
}

// ---------------------------------------------------------------------------
// Fixed points

#define KX_FIXED_POINT(Method, Field)                                                                  \
    double THelmholzFluid::Method(TMsg ErrMsg, std::int32_t, std::int32_t& ErrCode) const {          \
        kx::ClearMsg(ErrMsg);                                                                          \
        ErrCode = 0;                                                                                   \
        return Field;                                                                                  \
    }
KX_FIXED_POINT(MM, MM_)
KX_FIXED_POINT(Tc, Tc_)
KX_FIXED_POINT(Pc, Pc_)
KX_FIXED_POINT(Tt, Tt_)
KX_FIXED_POINT(Pt, Pt_)
#undef KX_FIXED_POINT

// ---------------------------------------------------------------------------
// Density from pressure and temperature

double THelmholzFluid::Rdelta(double ps, double tau, double delta) const {
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirD, r);
    return 1 + delta * r.d - 100 * ps * tau / (R_ * (Tcr_ + dta) * delta * Dcr_);
}

double THelmholzFluid::Rdeltad(double ps, double tau, double delta) const {
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirD | kx::kPhirDD, r);
    return r.d + delta * r.dd + 100 * ps * tau / (R_ * (Tcr_ + dta) * delta * delta * Dcr_);
}

double THelmholzFluid::Newton_Raphson_Density(double ps, double tau, double delta0, TMsg ErrMsg,
                                              std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto fail = [&] {
        ErrCode = 1;
        kx::SetMsg(ErrMsg, ErrMsgMax, "Unknown Error");
        return 0.0;
    };
    const double pterm = 100 * ps * tau / (R_ * (Tcr_ + dta) * Dcr_);
    return Protected(
        [&]() -> double {
            double delta = delta0;
            for (int n = 1;; ++n) {
                // Residual and slope from one pass over the terms.
                TPhirValues v;
                PhirValues(delta, tau, kx::kPhirD | kx::kPhirDD, v);
                const double r = 1 + delta * v.d - pterm / delta;
                const double rd = v.d + delta * v.dd + pterm / (delta * delta);
                const double next = delta - r / rd;
                const bool done = std::fabs(r) < 1e-6 && std::fabs(next - delta) / delta < 1e-10;
                kx::FpCheck();
                if (done) return next;
                if (n >= 1000) return fail();
                delta = next;
            }
        },
        fail);
}

double THelmholzFluid::PengRobinsonDensity(double P, double t) const {
    const double w = Ac_, Tc = Tc_ + dta, T = t + dta;
    const double kappa = kKappa0 + kKappa1 * w - kKappa2 * w * w;
    const double root = 1 + kappa * (1 - kx::Sqrt(T / Tc));
    const double alpha = root * root;
    const double a = kPRa * (kRPR * Tc) * (kRPR * Tc) / Pc_ * alpha;
    const double b = kPRb * kRPR * Tc / Pc_;
    const double A = a * P / ((kRPR * T) * (kRPR * T));
    const double B = b * P / (kRPR * T);
    double X1 = 0, X2 = 0, X3 = 0;
    std::int32_t count = 0;
    kx::SolveCubicEquation(1, -(1 + B - kU * B), A + kW * B * B - kU * B - kU * B * B,
                           -(A * B + kW * B * B + kW * B * B * B), X1, X2, X3, count);
    if (count == 0) return 0;
    const double Z = count == 3 ? kx::MaxValue3(X1, X2, X3) : X1;
    return P / (Z * kRPR * (t + 273.15)) * MM_ * 1000;
}

double THelmholzFluid::Solve_DPT(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t& ErrCode) const {
    auto fail = [&] {
        ErrCode = 1;
        return 0.0;
    };
    return Protected(
        [&]() -> double {
            double Dl = 0, Dv = 0, Ps = 0, D0 = 0;
            if (P < Pcr_) {
                // Its code is not looked at: a state it could not settle
                // simply starts from the cubic equation.
                Maxwell_Criterion_Ps(t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                if (Ps == 0 || P < Ps)
                    Dl = 0;
                else
                    D0 = Dl;
            }
            if (D0 == 0) D0 = PengRobinsonDensity(P, t);
            const double P0 = Dl != 0 ? Ps : PDT(D0, t);

            double lo = D0, plo = P0, hi = D0, phi = P0;
            bool found = false;
            for (double f : kBracketFactors) {
                if (P > P0) {
                    hi = D0 * (1 + f);
                    phi = PDT(hi, t);
                    found = phi > P;
                } else {
                    lo = D0 * (1 - f);
                    plo = PDT(lo, t);
                    found = plo < P;
                }
                if (found) break;
            }
            if (!found) return fail();
            const double D = kx::KX_D2Solver(kx::TD2Function::Bind<&THelmholzFluid::PTD>(this), t, P, lo, hi, plo,
                                             phi, 1e-8, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) return fail();
            return D;
        },
        fail);
}

template <class Formula>
double THelmholzFluid::CheckedDensity(double P, double T, const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                      std::int32_t& ErrCode, Formula f) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit,
                           std::int32_t code) {
                return kx::CheckRange(value, limit, specifier, Code, Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
            };
            if (out(T, Tmin(P), "<", "Temperature", kDeg, 2) || out(T, Tmax, ">", "Temperature", kDeg, 3) ||
                out(P, Pmin, "<", "Pressure", "bar(a)", 4) || out(P, Pmax, ">", "Pressure", "bar(a)", 5))
                return 0.0;
            if (Dmax > 0 && out(P, PDT(Dmax, T), ">", "Pressure", "bar(a)", 5)) return 0.0;
            const double D = Solve_DPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) {
                Fail(Name, ErrMsg, ErrMsgMax, ErrCode);
                return 0.0;
            }
            return f(D);
        });
}

double THelmholzFluid::DPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return CheckedDensity(P, T, "DPT", ErrMsg, ErrMsgMax, ErrCode, [](double D) { return D; });
}

double THelmholzFluid::ZPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return CheckedDensity(P, T, "ZPT", ErrMsg, ErrMsgMax, ErrCode,
                          [&](double D) { return 100 * P / (D * R_ * (T + dta)); });
}

template <class Formula>
double THelmholzFluid::OfPT(double P, double T, const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t& ErrCode, Formula f) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            const double D = DPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) {
                kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(Name));
                return 0.0;
            }
            return f(D);
        });
}

double THelmholzFluid::VPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "VPT", ErrMsg, ErrMsgMax, ErrCode, [](double D) { return 1 / D; });
}
double THelmholzFluid::HPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "HPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return HDT(D, T); });
}
double THelmholzFluid::SPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "SPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return SDT(D, T); });
}
double THelmholzFluid::CpPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "CpPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return CpDT(D, T); });
}
double THelmholzFluid::CvPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "CvPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return CvDT(D, T); });
}
double THelmholzFluid::WPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "WPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return WDT(D, T); });
}
double THelmholzFluid::KPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "KPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) {
        const double w = WDT(D, T);
        return D * w * w / (100000 * P);
    });
}

// ---------------------------------------------------------------------------
// Saturation

void THelmholzFluid::Maxwell_Criterion_Ps(double t, double& Ps, double& Dl, double& Dv, TMsg ErrMsg,
                                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto fail = [&](std::int32_t code, const char* text) {
        ErrCode = code;
        kx::SetMsg(ErrMsg, ErrMsgMax, text);
        return 0.0;
    };
    Protected(
        [&]() -> double {
            Ps = Pse(t);
            Dl = dsle(t);
            Dv = dsve(t);
            // Near the critical point the estimates stand, the densities too:
            // without them the two-phase properties there would divide by
            // zero or fall back to the ideal gas. At the critical temperature
            // itself (a fluid that iterates up to it) there are no two phases
            // to solve for: the estimates are the critical point.
            if (t > Tc_Max_ || t >= Tc_) return 0;
            const double tau = Tau(t);
            double dl = Dl / Dcr_, dv = Dv / Dcr_;
            for (int n = 1;; ++n) {
                dl = Newton_Raphson_Density(Ps, tau, dl, ErrMsg, ErrMsgMax, ErrCode);
                dv = Newton_Raphson_Density(Ps, tau, dv, ErrMsg, ErrMsgMax, ErrCode);
                Dl = dl * Dcr_;
                Dv = dv * Dcr_;
                if (dl == 0 || dv == 0) return fail(1, "Unknown Error");
                const double Pold = Ps;
                TPhirValues l, v;
                PhirValues(dl, tau, kx::kPhir, l);
                PhirValues(dv, tau, kx::kPhir, v);
                const double Pnew = (l.phi - v.phi + kx::Ln(Dl / Dv)) * R_ * (t + dta) * Dl * Dv / (Dl - Dv) / 100;
                // A faulted update (both densities on one root: Dl − Dv = 0)
                // ends the step before it overwrites the last pressure.
                kx::FpCheck();
                Ps = Pnew;
                const bool done = std::fabs(Ps - Pold) / Pold < 1e-10;
                kx::FpCheck();
                if (n == 100) {
                    Ps = Dl = Dv = 0;
                    return fail(26, "No Convergence");
                }
                // Both densities converged onto nearly one root, or onto a
                // negative one (poor starts close to the critical point): the
                // trivial solution, not a two-phase state, and the same fault
                // as an exact collapse.
                if (done && !(Dv > 0 && Dl > Dv * (1 + kSeparation))) return fail(1, "Unknown Error");
                if (done) return 0;
            }
        },
        [&] { return fail(1, "Unknown Error"); });
}

void THelmholzFluid::Maxwell_Criterion_Ts(double& t, double P, double& Dl, double& Dv, TMsg ErrMsg,
                                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto fail = [&](std::int32_t code, const char* text) {
        ErrCode = code;
        kx::SetMsg(ErrMsg, ErrMsgMax, text);
        return 0.0;
    };
    Protected(
        [&]() -> double {
            t = tse(P);
            // Slope of the saturation pressure, bar/K, kept for the whole
            // iteration; never taken above the reducing temperature.
            const double S = t < Tcr_ - 0.1 ? (Pse(t + 0.1) - Pse(t)) / 0.1 : (Pse(t) - Pse(t - 0.1)) / 0.1;
            Dl = dsle(t);
            Dv = dsve(t);
            double Pcalc = 0;
            for (int n = 1;; ++n) {
                Maxwell_Criterion_Ps(t, Pcalc, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                // The fixed slope can step a hair past the critical point
                // when P is the critical pressure; the estimates have no
                // value there (hydrogen's vapour pressure faults), so the
                // next pass starts from the critical temperature instead.
                t = kx::MinValue2(t + (P - Pcalc) / S, Tc_);
                const bool done = std::fabs(Pcalc - P) / P < 1e-10;
                kx::FpCheck();
                if (n > 10) {
                    t = Dl = Dv = 0;
                    return fail(26, "No Convergence");
                }
                if (done) return 0;
            }
        },
        [&] { return fail(1, "Unknown Error"); });
}

double THelmholzFluid::SatMix(double t, double X, double Dl, double Dv, TSatResult What) const {
    switch (What) {
        case TSatResult::D:
            return 1 / ((1 - X) / Dl + X / Dv);
        case TSatResult::V:
            return (1 - X) / Dl + X / Dv;
        case TSatResult::H:
            return (1 - X) * HDT(Dl, t) + X * HDT(Dv, t);
        case TSatResult::S:
            return (1 - X) * SDT(Dl, t) + X * SDT(Dv, t);
        case TSatResult::Sat:
            break;
    }
    return 0;
}

namespace {

// A failed saturation step: the method's origin, "; " and the step's text.
void PrefixStepMessage(const kx::ShortString& origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    kx::SetMsg(ErrMsg, ErrMsgMax, origin + "; " + kx::GetMsg(ErrMsg));
}

}  // namespace

bool THelmholzFluid::SaturationState(double A, double X, bool ByPressure, bool WithX, const char* Name, double& t,
                                     double& Ps, double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                     std::int32_t& ErrCode) const {
    auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit, std::int32_t code) {
        return kx::CheckRange(value, limit, specifier, Code, Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
    };
    if (ByPressure ? out(A, Pt_, "<", "Pressure", "bar(a)", 4) || out(A, Pc_, ">", "Pressure", "bar(a)", 5)
                   : out(A, Tt_, "<", "Temperature", kDeg, 2) || out(A, Tc_, ">", "Temperature", kDeg, 3))
        return false;
    if (WithX && (out(X, 0, "<", "Vapour Fraction", "-", 6) || out(X, 1, ">", "Vapour Fraction", "-", 7)))
        return false;
    if (ByPressure) {
        Ps = A;
        Maxwell_Criterion_Ts(t, A, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    } else {
        t = A;
        Maxwell_Criterion_Ps(A, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    }
    if (ErrCode == 0) return true;
    PrefixStepMessage(Origin(Name), ErrMsg, ErrMsgMax);
    return false;
}

double THelmholzFluid::SatMethod(double A, double X, bool ByPressure, const char* Name, TSatResult What, TMsg ErrMsg,
                                 std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
        double t = 0, Ps = 0, Dl = 0, Dv = 0;
        if (!SaturationState(A, X, ByPressure, What != TSatResult::Sat, Name, t, Ps, Dl, Dv, ErrMsg, ErrMsgMax,
                             ErrCode))
            return 0.0;
        if (What == TSatResult::Sat) return ByPressure ? t : Ps;
        return SatMix(t, X, Dl, Dv, What);
    });
}

double THelmholzFluid::PsatT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return SatMethod(T, 0, false, "PsatT", TSatResult::Sat, ErrMsg, ErrMsgMax, ErrCode);
}

double THelmholzFluid::TsatP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return SatMethod(P, 0, true, "TsatP", TSatResult::Sat, ErrMsg, ErrMsgMax, ErrCode);
}

#define KX_SAT_METHOD(Method, ByPressure, Result)                                                              \
    double THelmholzFluid::Method(double A, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) \
        const {                                                                                                 \
        return SatMethod(A, X, ByPressure, #Method, TSatResult::Result, ErrMsg, ErrMsgMax, ErrCode);           \
    }
KX_SAT_METHOD(DTX, false, D)
KX_SAT_METHOD(VTX, false, V)
KX_SAT_METHOD(HTX, false, H)
KX_SAT_METHOD(STX, false, S)
KX_SAT_METHOD(DPX, true, D)
KX_SAT_METHOD(VPX, true, V)
KX_SAT_METHOD(HPX, true, H)
KX_SAT_METHOD(SPX, true, S)
#undef KX_SAT_METHOD

// ---------------------------------------------------------------------------
// Flash calculations

double THelmholzFluid::PropertyOfFlashPT(double P, double T, bool Entropy) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    double D = DPT(P, T, msg, 255, code);
    // A trial temperature outside the fluid's range (the root finder also
    // probes points it then discards) is taken at zero density; a density
    // that could not be solved ends the search.
    if (code == 1) throw EFailedDensity{};
    if (code != 0 && Entropy) {
        // The entropy has no value at zero density (ln 0), and a fault here
        // would end a search whose answer lies inside the range. Such a
        // probe is given the entropy at the nearest temperature of the
        // range (a state beyond the density limit, at its own temperature).
        const double Tlow = Tmin(P);
        const double Tin = T < Tlow ? Tlow : T > Tmax ? Tmax : T;
        code = 0;
        D = Solve_DPT(P, Tin, msg, 255, code);
        if (code != 0) throw EFailedDensity{};
        return SDT(D, Tin);
    }
    return Entropy ? SDT(D, T) : HDT(D, T);
}

double THelmholzFluid::HPTFunction(double P, double T) const { return PropertyOfFlashPT(P, T, false); }
double THelmholzFluid::SPTFunction(double P, double T) const { return PropertyOfFlashPT(P, T, true); }

namespace {

const THelmholzFluid::TFlashKind kEnthalpyFlash = {
    "XTPH",
    "Enthalpy",
    "kJ/kg",
    8,
    9,
    &THelmholzFluid::dH,
    &THelmholzFluid::HPT,
    &THelmholzFluid::HDT,
    &THelmholzFluid::HPX,
    [](const THelmholzFluid* f) { return kx::TD2Function::Bind<&THelmholzFluid::HPTFunction>(f); },
    false,
};

const THelmholzFluid::TFlashKind kEntropyFlash = {
    "XTPS",
    "Entropy",
    "kJ/kgK",
    10,
    11,
    &THelmholzFluid::dS,
    &THelmholzFluid::SPT,
    &THelmholzFluid::SDT,
    &THelmholzFluid::SPX,
    [](const THelmholzFluid* f) { return kx::TD2Function::Bind<&THelmholzFluid::SPTFunction>(f); },
    true,
};

}  // namespace

void THelmholzFluid::Flash(const TFlashKind& K, double P, double Y, double& x, double& T, double& Dl, double& Dv,
                           TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    x = T = Dl = Dv = 0;
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto unknown = [&] {
        x = T = 0;
        Fail(K.Name, ErrMsg, ErrMsgMax, ErrCode);
        return 0.0;
    };
    // A failed bound: its message under the flash's origin, code 1.
    auto failedBound = [&] {
        kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(K.Name));
        ErrCode = 1;
        return 0.0;
    };
    auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit, std::int32_t code) {
        return kx::CheckRange(value, limit, specifier, Code, K.Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
    };
    const double margin = this->*K.Margin;
    Protected(
        [&]() -> double {
            if (out(P, Pmin, "<", "Pressure", "bar(a)", 4) || out(P, Pmax, ">", "Pressure", "bar(a)", 5)) return 0;

            double Thi = Tmax;
            double yhi = (this->*K.OfPT)(P, Tmax, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) return failedBound();
            if (out(Y, yhi - margin, ">", K.Quantity, K.Unit, K.CodeHigh)) return 0;

            double Tlo, ylo;
            if (Dmax > 0 && P > Pmax_Dmax) {
                Tlo = Tmin_Dmax(P, ErrCode);
                // It writes no message of its own; a code without a text
                // would read as success to callers that judge by the text.
                if (ErrCode != 0) return unknown();
                ylo = (this->*K.OfDT)(Dmax, Tlo);
            } else {
                Tlo = Tmin(P);
                ylo = (this->*K.OfPT)(P, Tlo, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) return failedBound();
                if (Pt_ <= P && P < 2 * Pt_) {
                    // Just above the triple point the saturated liquid may
                    // lie below the state at the lowest temperature.
                    const double ysl = (this->*K.OfPX)(P, 0, ErrMsg, ErrMsgMax, ErrCode);
                    if (ErrCode != 0) return failedBound();
                    if (ysl < ylo) ylo = ysl;
                }
            }
            if (out(Y, ylo + margin, "<", K.Quantity, K.Unit, K.CodeLow)) return 0;

            const bool twoPhaseRange = Pt_ <= P && P < Pc_;
            if (twoPhaseRange) {
                double Ts = 0;
                Maxwell_Criterion_Ts(Ts, P, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) {
                    kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(K.Name));
                    return 0;
                }
                const double yl = (this->*K.OfDT)(Dl, Ts), yv = (this->*K.OfDT)(Dv, Ts);
                if (yl <= Y && Y <= yv) {
                    T = Ts;
                    x = (Y - yl) / (yv - yl);
                    return 0;
                }
                if (Y < yl) {
                    Thi = Ts;
                    yhi = yl;
                    x = 0;
                } else {
                    Tlo = Ts;
                    ylo = yv;
                    x = 1;
                }
            } else if (!K.LabelAfterSearch) {
                x = Y < Hc_ ? 0 : 1;
            }

            T = kx::KX_D2Solver(K.Callback(this), P, Y, Tlo, Thi, ylo, yhi, 1e-6, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) return unknown();
            if (!twoPhaseRange && K.LabelAfterSearch) {
                const double h = HPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) return unknown();
                x = h < Hc_ ? 0 : 1;
            }
            return 0;
        },
        [&] {
            Dl = Dv = 0;
            return unknown();
        });
}

void THelmholzFluid::XTPH(double P, double H, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    Flash(kEnthalpyFlash, P, H, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
}

void THelmholzFluid::XTPS(double P, double S, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    Flash(kEntropyFlash, P, S, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
}

double THelmholzFluid::FlashResult(const TFlashKind& K, double P, double Y, const char* Name, TFlashResult What,
                                   TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            double x = 0, T = 0, Dl = 0, Dv = 0;
            Flash(K, P, Y, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
            if (!kx::MsgEmpty(ErrMsg) || ErrCode != 0) {
                kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(Name));
                if (ErrCode == 0) ErrCode = 1;
                return 0.0;
            }
            if (What == TFlashResult::T) return T;
            if (What == TFlashResult::X) return x;
            if (x == 0 || x == 1) {
                double D = DPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) {
                    Fail(Name, ErrMsg, ErrMsgMax, ErrCode);
                    return 0.0;
                }
                // Keep the density on its side of the saturation line.
                if (Dl > 0 && Dv > 0) D = x == 0 ? kx::MaxValue2(D, Dl) : kx::MinValue2(D, Dv);
                switch (What) {
                    case TFlashResult::S:
                        return SDT(D, T);
                    case TFlashResult::H:
                        return HDT(D, T);
                    case TFlashResult::V:
                        return 1 / D;
                    default:
                        return D;
                }
            }
            const double r = What == TFlashResult::S   ? SPX(P, x, ErrMsg, ErrMsgMax, ErrCode)
                             : What == TFlashResult::H ? HPX(P, x, ErrMsg, ErrMsgMax, ErrCode)
                             : What == TFlashResult::V ? VPX(P, x, ErrMsg, ErrMsgMax, ErrCode)
                                                       : DPX(P, x, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) {
                Fail(Name, ErrMsg, ErrMsgMax, ErrCode);
                return 0.0;
            }
            return r;
        });
}

#define KX_FLASH_METHOD(Method, Kind, Result)                                                                  \
    double THelmholzFluid::Method(double P, double Y, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) \
        const {                                                                                                 \
        return FlashResult(Kind, P, Y, #Method, TFlashResult::Result, ErrMsg, ErrMsgMax, ErrCode);          \
    }
KX_FLASH_METHOD(TPH, kEnthalpyFlash, T)
KX_FLASH_METHOD(XPH, kEnthalpyFlash, X)
KX_FLASH_METHOD(SPH, kEnthalpyFlash, S)
KX_FLASH_METHOD(VPH, kEnthalpyFlash, V)
KX_FLASH_METHOD(DPH, kEnthalpyFlash, D)
KX_FLASH_METHOD(TPS, kEntropyFlash, T)
KX_FLASH_METHOD(XPS, kEntropyFlash, X)
KX_FLASH_METHOD(HPS, kEntropyFlash, H)
KX_FLASH_METHOD(VPS, kEntropyFlash, V)
KX_FLASH_METHOD(DPS, kEntropyFlash, D)
#undef KX_FLASH_METHOD

double THelmholzFluid::XTY(double T, double Y, bool Entropy, TMsg ErrMsg, std::int32_t ErrMsgMax,
                           std::int32_t& ErrCode) const {
    const char* Name = Entropy ? "XTS" : "XTH";
    const char* Quantity = Entropy ? "Entropy" : "Enthalpy";
    const char* Unit = Entropy ? "kJ/kgK" : "kJ/kg";
    const double tol = Entropy ? dS_XTS : dH_XTH;
    const std::int32_t low = Entropy ? 10 : 8, high = Entropy ? 11 : 9;
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            double t = 0, Ps = 0, Dl = 0, Dv = 0;
            if (!SaturationState(T, 0, false, false, Name, t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode)) return 0.0;
            const double yl = Entropy ? SDT(Dl, T) : HDT(Dl, T);
            const double yv = Entropy ? SDT(Dv, T) : HDT(Dv, T);
            if (kx::CheckRange(Y, yl - tol, "<", Code, Name, Quantity, Unit, low, ErrMsg, ErrMsgMax, ErrCode) ||
                kx::CheckRange(Y, yv + tol, ">", Code, Name, Quantity, Unit, high, ErrMsg, ErrMsgMax, ErrCode))
                return 0.0;
            return (Y - yl) / (yv - yl);
        });
}

double THelmholzFluid::XTH(double T, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return XTY(T, H, false, ErrMsg, ErrMsgMax, ErrCode);
}
double THelmholzFluid::XTS(double T, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return XTY(T, S, true, ErrMsg, ErrMsgMax, ErrCode);
}
