// Shared by the units of the Helmholtz fluid object (HelmholzFluidObject.cpp,
// HelmholzDensity.cpp, HelmholzSaturation.cpp, HelmholzFlash.cpp,
// HelmholzFlashResults.cpp) and by nothing else: the guarded step, the range
// check, the numerical constants of the solvers, the isotherm the density
// solver and the flash trials walk, and the two flash kinds.
#pragma once

#include <cmath>

#include "core/CubicEquationSolver.h"
#include "core/D1SolverUnit.h"
#include "core/KX_Utils.h"
#include "core/MathUtils.h"
#include "core/SysMath.h"
#include "helmholtz/HelmholzFluidObject.h"

using kx::TPhirValues;

namespace {

constexpr const char* kDeg = "\xB0" "C";

// The reduced density of the ideal gas at (P, t). Below kIdealDelta the
// residual part of every fluid's equation is far below one ulp of the ideal
// part, so the gas is ideal to the last digit.
constexpr double kIdealDelta = 1e-20;
inline double IdealGasDelta(const THelmholzFluid& F, double P, double t) {
    return 100 * P / (F.R_ * (t + F.dta)) / F.Dcr_;
}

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
inline bool CheckRange(double Value, double Limit, const char* Specifier, const kx::ShortString& LibCode,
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

// The flash's Newton steps stop on a temperature step below
// kFlashLastStepT (K) together with a relative density step below
// kFlashLastStepD, and take that step: from there they close quadratically,
// so what is left is of the order of their squares (below 1e-9 K).
constexpr double kFlashLastStepT = 1e-5;
constexpr double kFlashLastStepD = 1e-8;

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

namespace {

// A failed saturation step: the method's origin, "; " and the step's text.
inline void PrefixStepMessage(const kx::ShortString& origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    kx::SetMsg(ErrMsg, ErrMsgMax, origin + "; " + kx::GetMsg(ErrMsg));
}

}  // namespace
