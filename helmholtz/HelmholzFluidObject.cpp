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

// A step that answers whether it succeeded: a fault raised in it (as in
// Protected) is a failure.
template <class Body>
bool Attempt(Body&& body) {
    bool ok = false;
    Protected(
        [&] {
            ok = body();
            return 0.0;
        },
        [] { return 0.0; });
    return ok;
}

// kx::CheckRange, its message formed only when the check fails (a passing
// check empties the message as it does).
bool CheckRange(double Value, double Limit, const char* Specifier, const kx::ShortString& LibCode,
                const char* FunctionName, const char* Quantity, const char* Unit, std::int32_t FailCode,
                unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    const bool below = Specifier[0] == '<', orEqual = Specifier[1] == '=';
    const bool fails = below ? (orEqual ? Value <= Limit : Value < Limit) : (orEqual ? Value >= Limit : Value > Limit);
    if (!fails) {
        kx::ClearMsg(ErrMsg);
        return false;
    }
    return kx::CheckRange(Value, Limit, Specifier, LibCode, FunctionName, Quantity, Unit, FailCode, ErrMsg,
                          ErrMsgMax, ErrCode);
}

// Least density (kg/m³) at which a flash trial takes its density from Newton
// steps: the density solver's tolerance, 1e-8 kg/m³, is then a share of it
// below 1e-8.
constexpr double kNewtonTrialLeastDensity = 1;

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

// How far inside the temperature range (K) a state the flash's Newton steps
// answer must lie: h and s rise by more than the range test's margins
// (1e-6) over it wherever the isobar rises, c_p/T above 1e-3 kJ/(kg K²).
constexpr double kFlashInside = 0.01;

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
    bool Entropy;           // the trial temperatures' property
    bool LabelAfterSearch;  // outside the two-phase pressure range: label from h after the search
};

struct THelmholzFluid::TIsotherm {
    const THelmholzFluid& F;
    double t;
    kx::TReducedTemperature T;
    kx::TIsothermScope Scope;
    TIsotherm(const THelmholzFluid& f, double t_) : F(f), t(t_), T(f.Tau(t_)), Scope(T) {}

    TPhirValues At(double delta, unsigned Need) const {
        TPhirValues r;
        F.PhirValues(delta, T.tau, Need, r);
        return r;
    }
    // PDT and dPdDT at t.
    double Pressure(double D) const {
        const double delta = D / F.Dcr_;
        const TPhirValues r = At(delta, kx::kPhirD);
        return D * F.R_ * (t + F.dta) * (1 + delta * r.d) / 100;
    }
    double Slope(double D) const {
        const double delta = D / F.Dcr_;
        const TPhirValues r = At(delta, kx::kPhirD | kx::kPhirDD);
        return F.R_ * (t + F.dta) * (1 + 2 * delta * r.d + delta * delta * r.dd) / 100;
    }
    // The density of pressure P inside the bracket lo < hi (pressures plo <
    // P < phi): Newton steps from the secant point, each kept inside the
    // bracket (halving it where a step would leave it), to a relative step
    // of 1e-13; false after 50 steps or on a fault.
    bool NewtonInBracket(double P, double lo, double plo, double hi, double phi, double& D) const {
        return Attempt([&] { return NewtonSteps(P, lo, plo, hi, phi, D); });
    }
    bool NewtonSteps(double P, double lo, double plo, double hi, double phi, double& D) const {
        D = lo + (P - plo) * (hi - lo) / (phi - plo);
        for (int n = 0; n < 50; ++n) {
            if (!(D > lo && D < hi)) D = 0.5 * (lo + hi);
            const double delta = D / F.Dcr_;
            const TPhirValues r = At(delta, kx::kPhirD | kx::kPhirDD);
            const double RT = F.R_ * (t + F.dta) / 100;
            const double f = D * RT * (1 + delta * r.d) - P;
            if (f < 0) lo = D; else hi = D;
            const double slope = RT * (1 + 2 * delta * r.d + delta * delta * r.dd);
            kx::FpCheck();
            if (!(slope > 0)) {
                D = 0.5 * (lo + hi);
                continue;
            }
            const double step = f / slope;
            if (std::fabs(step) <= 1e-13 * D) {
                D -= step;
                return true;
            }
            D -= step;
        }
        return false;
    }
    // The root finder's callback P(D) at t (its first argument, t, is this
    // isotherm's own).
    kx::TD2Function PressureFunction() const {
        return kx::TD2Function(this, [](const void* o, double, double D) {
            return static_cast<const TIsotherm*>(o)->Pressure(D);
        });
    }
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
    const kx::TReducedTemperature T(tau);
    const kx::TIsothermScope scope(T);
    return DensityIteration(ps, T, delta0, nullptr, ErrMsg, ErrMsgMax, ErrCode);
}

double THelmholzFluid::DensityIteration(double ps, const kx::TReducedTemperature& T, double delta0,
                                        const TPhaseValues* known, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                        std::int32_t& ErrCode) const {
    const double tau = T.tau;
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
                // Residual and slope from one pass over the terms (the
                // start's from the saturation pass that gave it).
                TPhirValues v;
                if (n == 1 && known && known->delta == delta)
                    v = known->v;
                else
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

namespace {

// A density search: a fault or a failed step inside ends it with code 1.
template <class Body>
double DensitySearch(std::int32_t& ErrCode, Body body) {
    return Protected(body, [&] {
        ErrCode = 1;
        return 0.0;
    });
}

}  // namespace

double THelmholzFluid::Solve_DPT(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t& ErrCode) const {
    const double D = SolveDensityFromStart(P, t, ErrMsg, ErrMsgMax, ErrCode);
    if (ErrCode == 0 || !(P > 0)) return D;
    // The cubic start has no root, faults or lies beyond the reach of the
    // bracket (a cold liquid far above the critical pressure): the state is
    // there all the same. Start again from the liquid or the gas side.
    std::int32_t code = 0;
    const double Dalt = DensityFromSide(P, t, ErrMsg, ErrMsgMax, code);
    if (code != 0) return D;
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    return Dalt;
}

double THelmholzFluid::SolveDensityFromStart(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                             std::int32_t& ErrCode) const {
    const TIsotherm I(*this, t);
    return DensitySearch(ErrCode, [&]() -> double {
        double Dl = 0, Dv = 0, Ps = 0, D0 = 0;
        if (P < Pcr_) {
            // Its code is not looked at: a state it could not settle
            // simply starts from the cubic equation. A pressure well away
            // from the fluid's own saturation line is single-phase beyond
            // doubt: that line's state serves as the start.
            if (CloseStart(t)) SatFit_->State(t, Ps, Dl, Dv);
            if (Ps == 0 || std::fabs(P - Ps) <= 1e-6 * Ps) {
                Maxwell_Criterion_Ps(t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                // A step that failed (within a hair of the critical
                // temperature its densities may fall onto one negative
                // root) gives no start: the cubic's serves.
                if (ErrCode != 0 || !(Ps > 0 && Dv > 0 && Dl > Dv)) Ps = Dl = Dv = 0;
            }
            if (Ps == 0 || P < Ps)
                Dl = 0;
            else
                D0 = Dl;
        }
        if (D0 == 0) D0 = PengRobinsonDensity(P, t);
        const double P0 = Dl != 0 ? Ps : I.Pressure(D0);

        double lo = D0, plo = P0, hi = D0, phi = P0;
        bool found = false;
        for (double f : kBracketFactors) {
            if (P > P0) {
                hi = D0 * (1 + f);
                phi = I.Pressure(hi);
                found = phi > P;
            } else {
                lo = D0 * (1 - f);
                plo = I.Pressure(lo);
                found = plo < P;
            }
            if (found) break;
        }
        if (!found) throw EFailedDensity{};
        // The root inside the bracket: Newton steps kept inside it close
        // it far below the root finder's tolerance in a few passes; where
        // they do not, the root finder does.
        // (A bracket reached from a start at or below zero density holds
        // no state: its root is not one.)
        if (!(lo > 0)) throw EFailedDensity{};
        double D = 0;
        if (I.NewtonInBracket(P, lo, plo, hi, phi, D)) {
            // As the root finder, it answers with an empty message and code
            // (the saturation step's are not looked at).
            kx::ClearMsg(ErrMsg);
            ErrCode = 0;
            return D;
        }
        D = kx::KX_D2Solver(I.PressureFunction(), t, P, lo, hi, plo, phi, 1e-8, ErrMsg, ErrMsgMax, ErrCode);
        if (ErrCode != 0 || !(D > 0)) throw EFailedDensity{};
        return D;
    });
}

double THelmholzFluid::DensityFromSide(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                       std::int32_t& ErrCode) const {
    const TIsotherm I(*this, t);
    return DensitySearch(ErrCode, [&]() -> double {
        // Below the critical pressure and temperature the saturation
        // state says which branch, and each is monotonic from its
        // saturated end. Elsewhere the stable root is walked to from the
        // dense side, in steps that keep dP/dD > 0 (an equation far
        // outside its range may swing through huge pressures between
        // the branches), or else from the dilute gas.
        double lo = 0, hi = 0;
        // Probes far outside the equation's range may overflow: such a
        // point counts as no point (NaN), its fault spent here.
        auto pAt = [&](double D) { return Protected([&] { return I.Pressure(D); }, [] { return NAN; }); };
        auto rising = [&](double D) { return Protected([&] { return I.Slope(D); }, [] { return NAN; }) > 0; };
        bool sided = false;
        double Ps = 0, Dl = 0, Dv = 0;
        if (P < Pc_ && t < Tc_) Maxwell_Criterion_Ps(t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
        // (Where no saturation step ran, or it failed within a hair of the
        // critical temperature, the walk below searches.)
        if (ErrCode == 0 && Dl > Dv && Dv > 0) {
            // Near the critical point, where the estimates stand for the
            // line, the root may lie on the other side of the estimated
            // density: the branch is then walked the other way while it
            // rises.
            if (P >= Ps) {
                lo = hi = Dl;
                for (int k = 0; k < 200 && pAt(hi) <= P; ++k) lo = hi, hi *= 1.05;
                if (lo == hi)
                    for (int k = 0; k < 200 && pAt(lo) > P && rising(lo); ++k) hi = lo, lo *= 0.99;
            } else {
                lo = hi = Dv;
                for (int k = 0; k < 200 && pAt(lo) >= P; ++k) hi = lo, lo *= 0.8;
                if (lo == hi)
                    for (int k = 0; k < 200 && pAt(hi) < P && rising(hi); ++k) lo = hi, hi *= 1.01;
            }
            // A branch that turns before it reaches P has no root of it:
            // the stable root is the other branch's, found as elsewhere.
            sided = pAt(lo) <= P && pAt(hi) >= P;
        }
        if (!sided) {
            hi = Dcr_;
            for (int k = 0; k < 60 && !(pAt(hi) > P && rising(hi)); ++k) hi *= 1.5;
            lo = hi;
            for (int k = 0; k < 400 && pAt(lo) > P && rising(lo); ++k) hi = lo, lo *= 0.97;
            if (!(pAt(lo) <= P)) {
                // No crossing on the dense branch: the gas.
                lo = hi = 0.5 * 100 * P / (R_ * (t + dta));
                for (int k = 0; k < 60 && pAt(lo) >= P; ++k) lo *= 0.5;
                hi = lo;
                for (int k = 0; k < 400 && pAt(hi) < P && rising(hi); ++k) lo = hi, hi *= 1.03;
            }
        }
        if (!(pAt(lo) <= P && pAt(hi) >= P)) throw EFailedDensity{};
        const double D = kx::KX_D2Solver(I.PressureFunction(), t, P, lo, hi, 0, 0, 1e-8, ErrMsg, ErrMsgMax, ErrCode);
        if (ErrCode != 0 || !(D > 0)) throw EFailedDensity{};
        return D;
    });
}

template <class Formula>
double THelmholzFluid::CheckedDensity(double P, double T, const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                      std::int32_t& ErrCode, Formula f) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit,
                           std::int32_t code) {
                return CheckRange(value, limit, specifier, Code, Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
            };
            if (out(T, Tmin(P), "<", "Temperature", kDeg, 2) || out(T, Tmax, ">", "Temperature", kDeg, 3) ||
                out(P, Pmin, PressureFloor(), "Pressure", "bar(a)", 4) || out(P, Pmax, ">", "Pressure", "bar(a)", 5))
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

namespace {

// The bracketed search's state replaces that of a failed saturation step,
// whose failure it ends.
void TakeBracketed(double x, double dl, double dv, double& X, double& Dl, double& Dv, unsigned char* ErrMsg,
                   std::int32_t& ErrCode) {
    X = x;
    Dl = dl;
    Dv = dv;
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
}

}  // namespace

void THelmholzFluid::Maxwell_Criterion_Ps(double t, double& Ps, double& Dl, double& Dv, TMsg ErrMsg,
                                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    MaxwellIterationPs(t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    // The iteration from the estimates fails on some states close to the
    // critical point (its densities fall onto one root) and a few elsewhere;
    // the saturation state exists there all the same.
    if (ErrCode == 0 || t > Tc_Max_ || t >= Tc_) return;
    double ps = 0, dl = 0, dv = 0;
    if (SaturationByBracket(t, ps, dl, dv)) TakeBracketed(ps, dl, dv, Ps, Dl, Dv, ErrMsg, ErrCode);
}

void THelmholzFluid::MaxwellIterationPs(double t, double& Ps, double& Dl, double& Dv, TMsg ErrMsg,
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
            // Near the critical point the estimates stand, the densities too:
            // without them the two-phase properties there would divide by
            // zero or fall back to the ideal gas. At the critical temperature
            // itself (a fluid that iterates up to it) there are no two phases
            // to solve for: the estimates are the critical point.
            const bool iterate = !(t > Tc_Max_ || t >= Tc_);
            if (iterate && CloseStart(t)) {
                // The fluid's own line, solved to below this iteration's
                // tolerance: its state is the answer.
                SatFit_->State(t, Ps, Dl, Dv);
                return 0;
            }
            Ps = Pse(t);
            Dl = dsle(t);
            Dv = dsve(t);
            // The line ends at the critical point itself where the estimate
            // misses its pressure by rounding alone.
            if (t == Tc_ && std::fabs(Ps - Pc_) <= 1e-9 * Pc_) Ps = Pc_;
            if (!iterate) return 0;
            const kx::TReducedTemperature T(Tau(t));
            const kx::TIsothermScope scope(T);
            double dl = Dl / Dcr_, dv = Dv / Dcr_;
            // Each pass ends with φʳ at both densities; with φʳ_δ and φʳ_δδ
            // from the same pass over the terms, they start the next pass's
            // density iterations.
            TPhaseValues L, V;
            constexpr unsigned kNeed = kx::kPhir | kx::kPhirD | kx::kPhirDD;
            for (int n = 1;; ++n) {
                dl = DensityIteration(Ps, T, dl, &L, ErrMsg, ErrMsgMax, ErrCode);
                dv = DensityIteration(Ps, T, dv, &V, ErrMsg, ErrMsgMax, ErrCode);
                Dl = dl * Dcr_;
                Dv = dv * Dcr_;
                if (dl == 0 || dv == 0) return fail(1, "Unknown Error");
                const double Pold = Ps;
                L.delta = dl;
                PhirValues(dl, T.tau, kNeed, L.v);
                V.delta = dv;
                PhirValues(dv, T.tau, kNeed, V.v);
                const double Pnew =
                    (L.v.phi - V.v.phi + kx::Ln(Dl / Dv)) * R_ * (t + dta) * Dl * Dv / (Dl - Dv) / 100;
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
    MaxwellIterationTs(t, P, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    // The fixed slope of the estimates does not always carry the iteration
    // home in ten passes (an estimate far from this equation's saturation
    // line, or the steep end near the critical point).
    if (ErrCode == 0) return;
    double ts = 0, dl = 0, dv = 0;
    if (SaturationTemperatureByBracket(P, ts, dl, dv)) TakeBracketed(ts, dl, dv, t, Dl, Dv, ErrMsg, ErrCode);
}

void THelmholzFluid::MaxwellIterationTs(double& t, double P, double& Dl, double& Dv, TMsg ErrMsg,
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
            // On the fluid's own line, its inverse is the answer (see
            // MaxwellIterationPs).
            double S = 0;
            if (SatFit_ && SatFit_->Temperature(P, t, S) && CloseStart(t)) {
                double ps = 0;
                SatFit_->State(t, ps, Dl, Dv);
                return 0;
            }
            // Elsewhere start and slope of the saturation pressure (bar/K)
            // from the estimates, kept for the whole iteration, the slope
            // never taken above the reducing temperature.
            t = tse(P);
            S = t < Tcr_ - 0.1 ? (Pse(t + 0.1) - Pse(t)) / 0.1 : (Pse(t) - Pse(t - 0.1)) / 0.1;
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

namespace {

// Root of f between a and b by halving, fa and fb its values there of
// opposite signs (or one zero), to an absolute width tol: the safeguard
// where the interpolating root finder runs out of passes. A fault of f
// ends it with false.
template <class F>
bool Bisection(const F& f, double a, double b, double fa, double fb, double tol, double& x) {
    if (!(fa * fb <= 0)) return false;
    try {
        for (int i = 0; i < 200 && std::fabs(b - a) > tol; ++i) {
            const double m = 0.5 * (a + b), fm = f(m);
            if (!std::isfinite(fm)) return false;
            if ((fm < 0) == (fa < 0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
                fb = fm;
            }
        }
    } catch (...) {
        kx::FpClear();
        return false;
    }
    x = std::fabs(fa) < std::fabs(fb) ? a : b;
    return true;
}

// Root of f(x) = 0 between a and b (f of opposite signs there) by the
// bracketed root finder, to an absolute width tol; f is any callable.
template <class F>
bool BracketedRoot(const F& f, double a, double b, double tol, double& x) {
    const kx::TD2Function fn(&f, [](const void* o, double, double v) { return (*static_cast<const F*>(o))(v); });
    unsigned char msg[256];
    std::int32_t code = 0;
    x = kx::KX_D2Solver(fn, 0, 0, a, b, 0, 0, tol, msg, 255, code);
    if (code == 26) return Bisection(f, a, b, f(a), f(b), tol, x);
    return code == 0;
}

// Points of the scan of an isotherm for its van der Waals loop, spaced
// evenly in ln δ.
constexpr int kLoopScan = 2000;

}  // namespace

// The saturation state at t without the estimates: the isotherm's loop is
// found by a scan for the two spinodals, each density at a trial pressure is
// bracketed on its own branch of the loop, and the pressure of equal Gibbs
// energy is bracketed between the lower spinodal (or zero) and the upper.
bool THelmholzFluid::SaturationByBracket(double t, double& Ps, double& Dl, double& Dv) const {
    return Attempt([&]() -> bool {
        const kx::TReducedTemperature T(Tau(t));
        const kx::TIsothermScope scope(T);
        const double tau = T.tau;
        const double RT = R_ * (t + dta) * Dcr_ / 100;  // P = RT·δ·(1 + δφʳ_δ), bar
        auto pressure = [&](double d) {
            TPhirValues r;
            PhirValues(d, tau, kx::kPhirD, r);
            return RT * d * (1 + d * r.d);
        };
        auto slope = [&](double d) {
            TPhirValues r;
            PhirValues(d, tau, kx::kPhirD | kx::kPhirDD, r);
            return 1 + 2 * d * r.d + d * d * r.dd;
        };
        double top = 1.3 * kx::MaxValue2(dsle(t) / Dcr_, 1.0);
        if (!std::isfinite(top)) top = 4;
        const double ulo = std::log(1e-7), uhi = std::log(top);
        // The first falling point from below ends the vapour branch, the
        // first from above the liquid branch.
        int first = -1, last = -1;
        for (int i = 0; i <= kLoopScan; ++i) {
            if (slope(std::exp(ulo + (uhi - ulo) * i / kLoopScan)) < 0) {
                if (first < 0) first = i;
                last = i;
            }
        }
        if (first <= 0 || last >= kLoopScan) return false;
        auto at = [&](int i) { return std::exp(ulo + (uhi - ulo) * i / kLoopScan); };
        double dvs = 0, dls = 0;
        if (!BracketedRoot(slope, at(first - 1), at(first), 1e-13, dvs) ||
            !BracketedRoot(slope, at(last), at(last + 1), 1e-13, dls))
            return false;
        const double pmax = pressure(dvs), pls = pressure(dls);
        if (!(pmax > 0) || !(pls < pmax)) return false;

        // Densities of both branches at p, in ln δ; their Gibbs energy
        // difference (liquid minus vapour) over RT.
        double dl = 0, dv = 0;
        auto gibbsGap = [&](double lnp) {
            const double p = std::exp(lnp);
            auto f = [&](double u) { return pressure(std::exp(u)) - p; };
            double lo = std::log(0.5 * p / RT);
            if (lo >= std::log(dvs)) lo = std::log(dvs) - 1;
            double hi = std::log(top);
            for (int k = 0; k < 40 && pressure(std::exp(hi)) < p; ++k) hi += 0.1;
            double uv = 0, ul = 0;
            if (!BracketedRoot(f, lo, std::log(dvs), 1e-14, uv) || !BracketedRoot(f, std::log(dls), hi, 1e-14, ul))
                throw kx::EMathError();
            dv = std::exp(uv);
            dl = std::exp(ul);
            TPhirValues l, v;
            PhirValues(dl, tau, kx::kPhir | kx::kPhirD, l);
            PhirValues(dv, tau, kx::kPhir | kx::kPhirD, v);
            return (l.phi + dl * l.d + ul) - (v.phi + dv * v.d + uv);
        };
        // Below the saturation pressure the vapour has the lower Gibbs
        // energy; at the upper spinodal the liquid.
        // (The ends stay a hair inside the spinodals, where each branch
        // still has its root.)
        const double inside = 1e-9 * (pmax - pls);
        double plo = pls > 0 ? pls + inside : 1e-3 * pmax;
        for (int k = 0; k < 30 && pls <= 0 && gibbsGap(std::log(plo)) <= 0; ++k) plo *= 1e-3;
        double lnp = 0;
        if (!BracketedRoot(gibbsGap, std::log(plo), std::log(pmax - inside), 1e-13, lnp)) return false;
        gibbsGap(lnp);
        if (!(dl > dv * (1 + kSeparation))) return false;
        Ps = std::exp(lnp);
        Dl = dl * Dcr_;
        Dv = dv * Dcr_;
        return true;
    });
}

// The saturation temperature at P without the fixed slope: the saturation
// pressure of the step above, bracketed in ln P between the triple point
// (extended down while the line there still lies above P) and the critical
// temperature. A pressure above that of the critical temperature is the
// critical point.
bool THelmholzFluid::SaturationTemperatureByBracket(double P, double& t, double& Dl, double& Dv) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    auto gap = [&](double T) {
        double Ps = 0, dl = 0, dv = 0;
        Maxwell_Criterion_Ps(T, Ps, dl, dv, msg, 255, code);
        if (code != 0) throw kx::EMathError();
        return kx::Ln(Ps / P);
    };
    return Attempt([&]() -> bool {
        if (!(P > 0)) return false;
        double hi = Tc_;
        if (gap(hi) <= 0) {
            t = Tc_;
        } else {
            double lo = Tt_;
            for (int k = 0; k < 10 && gap(lo) > 0; ++k) lo -= 1;
            if (!BracketedRoot(gap, lo, hi, 1e-9, t)) return false;
        }
        double Ps = 0;
        Maxwell_Criterion_Ps(t, Ps, Dl, Dv, msg, 255, code);
        return code == 0;
    });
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

double THelmholzFluid::SaturationEnd(double A, bool ByPressure) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    double t = A, Ps = A, Dl = 0, Dv = 0;
    const double r = Protected(
        [&]() -> double {
            if (ByPressure) {
                Maxwell_Criterion_Ts(t, A, Dl, Dv, msg, 255, code);
                return t;
            }
            Maxwell_Criterion_Ps(A, Ps, Dl, Dv, msg, 255, code);
            return Ps;
        },
        [&] {
            code = 1;
            return 0.0;
        });
    if (code == 0 && std::isfinite(r)) return r;
    return ByPressure ? Tt_ : Pt_;
}

bool THelmholzFluid::SaturationState(double A, double X, bool ByPressure, bool WithX, const char* Name, double& t,
                                     double& Ps, double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                     std::int32_t& ErrCode) const {
    auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit, std::int32_t code) {
        return CheckRange(value, limit, specifier, Code, Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
    };
    // The ends of the saturation line as its two functions reach them: the
    // equation's saturation pressure at Tt_ may lie a little below Pt_ (or
    // its temperature at Pt_ below Tt_), and at Tc_ above Pc_. Each function
    // accepts what the other answers there, to its iteration's tolerance.
    double lowest = ByPressure ? Pt_ : Tt_, highest = ByPressure ? Pc_ : Tc_;
    if (ByPressure && A < Pt_) lowest = kx::MinValue2(Pt_, SaturationEnd(Tt_, false)) * (1 - 1e-9);
    if (ByPressure && A > Pc_) highest = kx::MaxValue2(Pc_, SaturationEnd(Tc_, false)) * (1 + 1e-9);
    if (!ByPressure && A < Tt_) lowest = kx::MinValue2(Tt_, SaturationEnd(Pt_, true)) - 1e-7;
    if (ByPressure ? out(A, lowest, "<", "Pressure", "bar(a)", 4) || out(A, highest, ">", "Pressure", "bar(a)", 5)
                   : out(A, lowest, "<", "Temperature", kDeg, 2) || out(A, highest, ">", "Temperature", kDeg, 3))
        return false;
    if (WithX && (out(X, 0, "<", "Vapour Fraction", "-", 6) || out(X, 1, ">", "Vapour Fraction", "-", 7)))
        return false;
    if (ByPressure && A >= Pc_ && SaturationEnd(Tc_, false) <= Pc_) {
        // At the critical pressure (and the hair above it admitted), where
        // the line ends there, its end: the critical temperature.
        Ps = A;
        t = Tc_;
        double ps = 0;
        Maxwell_Criterion_Ps(Tc_, ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    } else if (ByPressure) {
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

double THelmholzFluid::PropertyOfFlashPT(double P, double T, bool Entropy, double* Density) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    double D = DPT(P, T, msg, 255, code);
    if (Density) *Density = code == 0 ? D : 0.0;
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

// Which root the density solver finds at a trial temperature is known
// from the side of the flash: below the saturation temperature in the
// two-phase pressure range the liquid (at or above the saturated-liquid
// density), above it the vapour (at or below the saturated-vapour density,
// any root above the critical temperature); at or above the critical
// pressure, above the critical temperature, the one root of the isotherm.
struct THelmholzFluid::TFlashTrial {
    enum TSide { Liquid, Vapour, Supercritical, Other };
    const THelmholzFluid& F;
    double P;
    bool Entropy;
    TSide Side;
    double D;  // the last trial's density; 0: none yet

    double operator()(double T) {
        double y = 0;
        if (D > 0 && F.TrialByNewton(*this, T, y)) return y;
        double Dnew = 0;
        y = F.PropertyOfFlashPT(P, T, Entropy, &Dnew);
        if (Dnew > 0) D = Dnew;
        return y;
    }
    kx::TD2Function Function() {
        return kx::TD2Function(this, [](const void* o, double, double T) {
            return (*static_cast<TFlashTrial*>(const_cast<void*>(o)))(T);
        });
    }
};

bool THelmholzFluid::TrialByNewton(TFlashTrial& Trial, double T, double& y) const {
    const double P = Trial.P;
    if (Trial.Side == TFlashTrial::Other || !(T >= Tmin(P) && T <= Tmax)) return false;
    // Above the critical pressure only a supercritical isotherm has one
    // root beyond doubt.
    if (Trial.Side == TFlashTrial::Supercritical && T < Tc_) return false;
    // Whether the side bounds the root by a saturated density.
    const bool bounded = Trial.Side == TFlashTrial::Liquid || (Trial.Side == TFlashTrial::Vapour && T < Tc_);
    if (bounded && !CloseStart(T)) return false;
    return Attempt([&]() -> bool {
        const TIsotherm I(*this, T);
        const double tau = I.T.tau, RT = R_ * (T + dta) / 100;  // P = D·RT·(1 + δφʳ_δ), bar
        const unsigned need = kx::kPhirD | kx::kPhirDD | kx::kPhirT | (Trial.Entropy ? kx::kPhir : 0u);
        double D = Trial.D;
        for (int n = 0; n < 16; ++n) {
            const double delta = D / Dcr_;
            const TPhirValues v = I.At(delta, need);
            const double p = D * RT * (1 + delta * v.d);
            const double slope = RT * (1 + 2 * delta * v.d + delta * delta * v.dd);
            if (!(slope > 0)) return false;
            const double step = (p - P) / slope;
            if (std::fabs(step) <= 1e-12 * D) {
                // The root's side: the one the density solver reaches.
                if (bounded && !OnBranch(T, D, Trial.Side == TFlashTrial::Liquid)) return false;
                // A dilute gas's density is the solver's only to its
                // absolute tolerance, too coarse a share of it there to
                // stand for the solver's answer.
                if (!(D > kNewtonTrialLeastDensity)) return false;
                if (Dmax > 0 && !(D < Dmax)) return false;
                const double ht = tau * (Phiot(delta, tau) + v.t);
                y = Trial.Entropy ? R_ * (ht - Phio(delta, tau) - v.phi) : R_ * (T + dta) * (ht + delta * v.d + 1);
                kx::FpCheck();
                Trial.D = D;
                return true;
            }
            D -= step;
            if (!(D > 0)) return false;
        }
        return false;
    });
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
    false,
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
    true,
    true,
};

}  // namespace

const char* THelmholzFluid::PressureFloor() const {
    // A range that admits zero pressure still has no state there.
    return Pmin > 0 ? "<" : "<=";
}

double THelmholzFluid::IsobarMinimum(double P, double Tlo, double Thi, bool AtDmax) const {
    auto cp = [&](double T) {
        unsigned char msg[256];
        std::int32_t code = 0;
        const double D = Solve_DPT(P, T, msg, 255, code);
        if (code != 0) throw EFailedDensity{};
        return CpDT(D, T);
    };
    // A fold lies within the lowest few percent of the range: the heat
    // capacity is probed at Tlo + (Thi − Tlo)·(k/32)², k = 0 … 8, and the
    // search then starts where it turns positive after its last negative
    // probe (further up if it is still negative at the last probe).
    constexpr int kProbes = 8, kSteps = 32;
    auto at = [&](int k) { return Tlo + (Thi - Tlo) * (k * k) / (kSteps * kSteps); };
    int lastNegative = -1;
    for (int k = 0; k <= kProbes; ++k)
        if ((k == 0 && AtDmax ? CpDT(Dmax, Tlo) : cp(at(k))) <= 0) lastNegative = k;
    if (lastNegative < 0) return Tlo;
    for (int k = lastNegative + 1; k <= kSteps; ++k) {
        if (k > kProbes && cp(at(k)) <= 0) continue;
        double Tm = at(k);
        BracketedRoot(cp, at(k - 1), at(k), 1e-9, Tm);
        return Tm;
    }
    return Tlo;
}

bool THelmholzFluid::OnBranch(double t, double D, bool Liquid) const {
    if (!CloseStart(t)) return false;
    double Ps = 0, Dl = 0, Dv = 0;
    SatFit_->State(t, Ps, Dl, Dv);
    return Liquid ? D >= Dl * (1 - 1e-6) : D <= Dv * (1 + 1e-6);
}

bool THelmholzFluid::FlashFloor(double P, double& Tlo) const {
    if (DensityLimited(P)) {
        std::int32_t code = 0;
        Tlo = Tmin_Dmax(P, code);
        return code == 0;
    }
    Tlo = Tmin(P);
    return true;
}

bool THelmholzFluid::IsobarFolds(double P) const {
    const bool unfolded = Attempt([&] {
        double Tlo = 0;
        return FlashFloor(P, Tlo) && !(IsobarMinimum(P, Tlo, Tmax, DensityLimited(P)) > Tlo);
    });
    return !unfolded;
}

bool THelmholzFluid::FlashFromSaturation(const TFlashKind& K, double P, double Y, double& x, double& T, double& Dl,
                                         double& Dv, double& State) const {
    if (!(Pt_ <= P && P < Pc_) || !SatFit_) return false;
    return Attempt([&]() -> bool {
        // The saturation state as the bracketed search takes it: the
        // fluid's own line where its fit covers it, else the iteration.
        unsigned char msg[256];
        std::int32_t code = 0;
        double Ts = 0, dl = 0, dv = 0, floor = 0;
        Maxwell_Criterion_Ts(Ts, P, dl, dv, msg, 255, code);
        if (code != 0 || !FlashFloor(P, floor)) return false;
        // A saturation temperature this far inside the range puts both
        // saturated phases inside it beyond the range test's margin
        // (the isobar rises by at least 1e-5 kJ/(kg K) over 0.01 K);
        // closer to its ends the range test decides.
        if (!(Ts >= floor + kFlashInside && Ts <= Tmax - kFlashInside)) return false;
        const double yl = (this->*K.OfDT)(dl, Ts), yv = (this->*K.OfDT)(dv, Ts);
        double t = Ts, X = 0, D = 0;
        if (yl <= Y && Y <= yv) {
            X = (Y - yl) / (yv - yl);
        } else {
            // The liquid's temperatures from the lowest of the range up
            // to the saturation temperature, the vapour's from there.
            const bool liquid = Y < yl;
            if (!FlashByNewton(K.Entropy, P, Y, liquid, Ts, liquid ? dl : dv, floor, liquid ? floor : Ts,
                               liquid ? Ts : Tmax, t, D))
                return false;
            X = liquid ? 0 : 1;
        }
        kx::FpCheck();
        x = X;
        T = t;
        Dl = dl;
        Dv = dv;
        State = D;
        return true;
    });
}

bool THelmholzFluid::FlashByNewton(bool Entropy, double P, double Y, bool LiquidLike, double t0, double D0,
                                   double floor, double lo, double hi, double& T, double& D) const {
    const unsigned need = kx::kPhirT | kx::kPhirTT | kx::kPhirD | kx::kPhirDD | kx::kPhirDT | (Entropy ? kx::kPhir : 0u);
    double t = t0, d = D0;
    for (int n = 0; n < 30; ++n) {
        const double Tk = t + dta, tau = Tau(t), delta = d / Dcr_;
        TPhirValues r;
        PhirValues(delta, tau, need, r);
        const double ot = Phiot(delta, tau), ott = Phiott(delta, tau);
        // p (bar) and y with their derivatives in D and T.
        const double z = 1 + delta * r.d;
        const double f1 = d * R_ * Tk * z / 100 - P;
        const double pD = R_ * Tk * (1 + 2 * delta * r.d + delta * delta * r.dd) / 100;
        const double pT = d * R_ * (z - delta * tau * r.dt) / 100;
        double y, yD, yT;
        if (Entropy) {
            y = R_ * (tau * (ot + r.t) - Phio(delta, tau) - r.phi);
            yD = R_ / d * (delta * tau * r.dt - z);
            yT = -R_ * tau * tau * (ott + r.tt) / Tk;
        } else {
            y = R_ * Tk * (tau * (ot + r.t) + z);
            yD = R_ * Tk / d * (delta * tau * r.dt + delta * r.d + delta * delta * r.dd);
            yT = R_ * (z - tau * tau * (ott + r.tt) - delta * tau * r.dt);
        }
        const double f2 = y - Y, det = pD * yT - pT * yD;
        kx::FpCheck();
        if (!(pD > 0) || !(det != 0)) return false;
        const double dD = (f2 * pT - f1 * yT) / det, dT = (f1 * yD - f2 * pD) / det;
        double tn = t + dT, Dn = d + dD;
        if (std::fabs(dT) < 1e-9 && std::fabs(dD) < 1e-12 * d) {
            // Converged: the state must lie inside the side's temperatures
            // and kFlashInside inside the range (so beyond the range test's
            // margin, see FlashFromSaturation), on the rising isobar
            // (a positive heat capacity), on the side's branch of its
            // isotherm (below the critical temperature the liquid at or
            // above the saturated liquid's density, the vapour at or below
            // the saturated vapour's) and below the density limit.
            if (!(tn >= lo && tn <= hi && tn >= floor + kFlashInside && tn <= Tmax - kFlashInside)) return false;
            if (!(yT - yD * pT / pD > 0)) return false;
            if (Dmax > 0 && !(Dn < Dmax)) return false;
            // (Between the fit's top and the critical temperature an
            // isotherm may hold more than one root on a side, R1234yf's
            // does: the bracketed search decides there.)
            if (tn < Tc_ && !OnBranch(tn, Dn, LiquidLike)) return false;
            T = tn;
            D = Dn;
            return true;
        }
        // Steps that would leave the side's temperatures go halfway to its
        // edge; a density step through zero halves the density.
        if (tn > hi) tn = 0.5 * (t + hi);
        if (tn < lo) tn = 0.5 * (t + lo);
        if (!(Dn > 0)) Dn = 0.5 * d;
        t = tn;
        d = Dn;
    }
    return false;
}

bool THelmholzFluid::FlashOffSaturation(const TFlashKind& K, double P, double Y, double& x, double& T,
                                        double& State) const {
    if (!(P >= Pc_ ? UnfoldedIsobar(P) : P < Pt_ && SatFit_)) return false;
    return Attempt([&]() -> bool {
        // At or above the critical pressure from the critical
        // temperature (below it the isobar's states are the liquid);
        // below the triple-point pressure, every state a vapour, from
        // the lowest temperature. The start's density is the cubic's;
        // the isobar rises throughout the range.
        const bool above = P >= Pc_;
        double floor = 0;
        if (!FlashFloor(P, floor)) return false;
        const double t0 = above ? Tc_ : floor, D0 = PengRobinsonDensity(P, t0);
        double t = 0, D = 0;
        if (!(D0 > 0) || !FlashByNewton(K.Entropy, P, Y, above, t0, D0, floor, floor, Tmax, t, D)) return false;
        // The side of the label: by h against the critical enthalpy.
        const double h = K.Entropy ? HDT(D, t) : Y;
        kx::FpCheck();
        x = h < Hc_ ? 0 : 1;
        T = t;
        State = D;
        return true;
    });
}

void THelmholzFluid::Flash(const TFlashKind& K, double P, double Y, double& x, double& T, double& Dl, double& Dv,
                           TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, double* State) const {
    x = T = Dl = Dv = 0;
    double D = 0;
    if (State) *State = 0;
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
        // A saturation step that did not converge keeps its own code, so
        // one failure reads alike wherever the flash meets it.
        if (ErrCode != 26) ErrCode = 1;
        return 0.0;
    };
    auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit, std::int32_t code) {
        return CheckRange(value, limit, specifier, Code, K.Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
    };
    const double margin = this->*K.Margin;
    Protected(
        [&]() -> double {
            if (out(P, Pmin, PressureFloor(), "Pressure", "bar(a)", 4) || out(P, Pmax, ">", "Pressure", "bar(a)", 5))
                return 0;
            if (FlashFromSaturation(K, P, Y, x, T, Dl, Dv, D) || FlashOffSaturation(K, P, Y, x, T, D)) {
                if (State) *State = D;
                return 0;
            }

            double Thi = Tmax;
            double yhi = (this->*K.OfPT)(P, Tmax, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) return failedBound();
            if (out(Y, yhi - margin, ">", K.Quantity, K.Unit, K.CodeHigh)) return 0;

            double Tlo, ylo;
            if (DensityLimited(P)) {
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
            bool folded = false;
            if (P >= Pc_ && !UnfoldedIsobar(P)) {
                // Far beyond the melting line some equations give a negative
                // heat capacity at the lowest temperatures: the isobar falls
                // before it rises, and its least value, not the one at Tlo,
                // bounds the flash (and keeps the search on the rising branch).
                const double Tm = IsobarMinimum(P, Tlo, Thi, DensityLimited(P));
                if (Tm > Tlo) {
                    folded = true;
                    Tlo = Tm;
                    ylo = (this->*K.OfPT)(P, Tlo, ErrMsg, ErrMsgMax, ErrCode);
                    if (ErrCode != 0) return failedBound();
                }
            }
            if (out(Y, ylo + margin, "<", K.Quantity, K.Unit, K.CodeLow)) return 0;

            const bool twoPhaseRange = Pt_ <= P && P < Pc_;
            if (twoPhaseRange) {
                double Ts = 0;
                Maxwell_Criterion_Ts(Ts, P, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) {
                    // As the saturation methods report it: origin, "; ", text.
                    PrefixStepMessage(Origin(K.Name), ErrMsg, ErrMsgMax);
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

            // Each trial temperature's density starts from the last one's
            // (the first from the saturated phase at the bracket's end).
            TFlashTrial trial{*this, P, K.Entropy, TFlashTrial::Other, 0.0};
            if (twoPhaseRange) {
                trial.Side = x == 0 ? TFlashTrial::Liquid : TFlashTrial::Vapour;
                trial.D = x == 0 ? Dl : Dv;
            } else if (P >= Pc_ && !folded) {
                // (On a folded isobar the heat capacity nears zero above
                // the fold, where the least difference from the solver's
                // density would move the temperature found.)
                trial.Side = TFlashTrial::Supercritical;
            }
            const kx::TD2Function f = trial.Function();
            T = kx::KX_D2Solver(f, P, Y, Tlo, Thi, ylo, yhi, 1e-6, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode == 26) {
                // The interpolation can stall where the isobar is nearly
                // vertical (at the critical pressure close to Hc_); plain
                // halving of the bracket always ends.
                if (!Bisection([&](double t) { return f(P, t) - Y; }, Tlo, Thi, ylo - Y, yhi - Y, 1e-6, T))
                    return unknown();
                kx::ClearMsg(ErrMsg);
                ErrCode = 0;
            }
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

double THelmholzFluid::ResultAt(TFlashResult What, double D, double T) const {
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

double THelmholzFluid::FlashResult(const TFlashKind& K, double P, double Y, const char* Name, TFlashResult What,
                                   TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            double x = 0, T = 0, Dl = 0, Dv = 0, State = 0;
            Flash(K, P, Y, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode, &State);
            if (!kx::MsgEmpty(ErrMsg) || ErrCode != 0) {
                kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(Name));
                if (ErrCode == 0) ErrCode = 1;
                return 0.0;
            }
            if (What == TFlashResult::T) return T;
            if (What == TFlashResult::X) return x;
            // A state of the Newton steps lies on its side's branch: its
            // own density is the result's.
            if ((x == 0 || x == 1) && State > 0) return ResultAt(What, State, T);
            if (x == 0 || x == 1) {
                // The flash's own temperature is inside the range by
                // construction (at the triple-point pressure it may lie a
                // rounding below Tt_): no range check on it again.
                double D = Solve_DPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) {
                    Fail(Name, ErrMsg, ErrMsgMax, ErrCode);
                    return 0.0;
                }
                // A temperature at the saturation temperature within rounding
                // can find the other branch's root: only that is replaced by
                // its side's saturated density. A liquid may be lighter than
                // the saturated liquid (water below 4 °C), so no clamp.
                if (Dl > 0 && Dv > 0) {
                    const double mid = 0.5 * (Dl + Dv);
                    if (x == 0 && D < mid) D = Dl;
                    if (x == 1 && D > mid) D = Dv;
                }
                return ResultAt(What, D, T);
            }
            // A mixture: of the saturated states the flash found at its
            // temperature (those SPX, HPX, VPX and DPX would solve again).
            const TSatResult Of = What == TFlashResult::S   ? TSatResult::S
                                  : What == TFlashResult::H ? TSatResult::H
                                  : What == TFlashResult::V ? TSatResult::V
                                                            : TSatResult::D;
            return SatMix(T, x, Dl, Dv, Of);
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
            if (CheckRange(Y, yl - tol, "<", Code, Name, Quantity, Unit, low, ErrMsg, ErrMsgMax, ErrCode) ||
                CheckRange(Y, yv + tol, ">", Code, Name, Quantity, Unit, high, ErrMsg, ErrMsgMax, ErrCode))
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
