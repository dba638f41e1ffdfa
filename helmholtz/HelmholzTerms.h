// Term kinds of a residual Helmholtz energy φʳ(δ, τ) and their one-pass
// evaluation. A fluid writes its published table as rows of these kinds and
// sums each group with one evaluator; every derivative a state needs comes
// out of the same pass over the rows, sharing ln τ, ln δ and exp(−δ^l).
//
// Powers follow the platform's real power (kx::Power): an integral exponent
// is taken by repeated multiplication, any other as exp(y ln x), x^0 = 1 and
// 0^y = 0 for y > 0. The logarithms are formed once per state, so the bits
// equal those of kx::Power term by term.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "core/SysMath.h"

namespace kx {

// Which of φʳ and its derivatives a pass computes.
enum TPhirNeed : unsigned {
    kPhir = 1u << 0,    // φʳ
    kPhirT = 1u << 1,   // ∂φʳ/∂τ
    kPhirTT = 1u << 2,  // ∂²φʳ/∂τ²
    kPhirD = 1u << 3,   // ∂φʳ/∂δ
    kPhirDD = 1u << 4,  // ∂²φʳ/∂δ²
    kPhirDT = 1u << 5,  // ∂²φʳ/∂δ∂τ
    kPhirAll = 63u,
};

// φʳ and its derivatives at one state; the members not asked for stay 0.
struct TPhirValues {
    double phi = 0, t = 0, tt = 0, d = 0, dd = 0, dt = 0;
};

// The platform's real power with ln x supplied (NaN when x ≤ 0).
inline double PowerLn(double x, double lnx, double y) {
    if (y == 0) return 1.0;
    if (x == 0 && y > 0) return 0.0;
    if (y == std::trunc(y) && std::fabs(y) <= 2147483647.0) return IntPower(x, static_cast<int>(y));
    if (!(x > 0)) return Exp(y * Ln(x));  // raises as the platform does
    return Exp(y * lnx);
}

// The reduced state with the logarithms every real power shares.
struct TReducedState {
    double delta, tau, lnDelta, lnTau;
    TReducedState(double Delta, double Tau)
        : delta(Delta),
          tau(Tau),
          lnDelta(Delta > 0 ? std::log(Delta) : NAN),
          lnTau(Tau > 0 ? std::log(Tau) : NAN) {}
    double DeltaPow(double y) const { return PowerLn(delta, lnDelta, y); }
    double TauPow(double y) const { return PowerLn(tau, lnTau, y); }
};

// n τ^t δ^d
struct TPolyTerm {
    double n, t, d;
};

// n τ^t δ^d exp(−δ^l)
struct TExpTerm {
    double n, t, d;
    std::int32_t l;
};

// n τ^t δ^d exp(−alpha (δ − epsilon)² − beta (τ − gamma)²)
struct TGaussTerm {
    double n, t, d, alpha, epsilon, beta, gamma;
};

namespace detail {

// Adds a term whose τ-part is τ^t·(factor of τ) to the τ-derivatives: base
// is the whole term, ft its logarithmic τ-derivative, ftt the derivative of
// ft with respect to τ.
inline void AddTau(unsigned need, double base, double ft, double ftt, TPhirValues& r) {
    if (need & kPhir) r.phi += base;
    if (need & kPhirT) r.t += base * ft;
    if (need & kPhirTT) r.tt += base * (ft * ft + ftt);
}

}  // namespace detail

// Polynomial terms n τ^t δ^d. The δ-derivatives are formed with δ^(d−1) and
// δ^(d−2) rather than by dividing by δ, so that they stay finite at δ = 0.
inline void AddPolynomialTerms(const TReducedState& s, std::span<const TPolyTerm> rows, unsigned need,
                               TPhirValues& r) {
    for (const TPolyTerm& k : rows) {
        const double nt = k.n * s.TauPow(k.t);
        const double ft = k.t / s.tau;
        if (need & (kPhir | kPhirT | kPhirTT)) detail::AddTau(need, nt * s.DeltaPow(k.d), ft, -k.t / (s.tau * s.tau), r);
        if ((need & (kPhirD | kPhirDT)) && k.d != 0) {
            const double dterm = nt * k.d * s.DeltaPow(k.d - 1);
            if (need & kPhirD) r.d += dterm;
            if (need & kPhirDT) r.dt += dterm * ft;
        }
        if ((need & kPhirDD) && k.d * (k.d - 1) != 0) r.dd += nt * k.d * (k.d - 1) * s.DeltaPow(k.d - 2);
    }
}

// Exponential terms n τ^t δ^d exp(−δ^l); δ^l and exp(−δ^l) are formed once
// per distinct l.
inline void AddExponentialTerms(const TReducedState& s, std::span<const TExpTerm> rows, unsigned need,
                                TPhirValues& r) {
    constexpr int kCached = 12;
    double pl[kCached], el[kCached];
    bool have[kCached] = {};
    for (const TExpTerm& k : rows) {
        double dl, e;
        if (k.l > 0 && k.l < kCached) {
            if (!have[k.l]) {
                pl[k.l] = IntPower(s.delta, k.l);
                el[k.l] = Exp(-pl[k.l]);
                have[k.l] = true;
            }
            dl = pl[k.l];
            e = el[k.l];
        } else {
            dl = IntPower(s.delta, k.l);
            e = Exp(-dl);
        }
        const double nte = k.n * s.TauPow(k.t) * e;
        const double ft = k.t / s.tau;
        const double ldl = k.l * dl;
        if (need & (kPhir | kPhirT | kPhirTT)) detail::AddTau(need, nte * s.DeltaPow(k.d), ft, -k.t / (s.tau * s.tau), r);
        if (need & (kPhirD | kPhirDT)) {
            const double dterm = nte * s.DeltaPow(k.d - 1) * (k.d - ldl);
            if (need & kPhirD) r.d += dterm;
            if (need & kPhirDT) r.dt += dterm * ft;
        }
        if (need & kPhirDD)
            r.dd += nte * s.DeltaPow(k.d - 2) * ((k.d - ldl) * (k.d - 1 - ldl) - k.l * ldl);
    }
}

// Gaussian bell-shaped terms n τ^t δ^d exp(−α(δ − ε)² − β(τ − γ)²).
inline void AddGaussianTerms(const TReducedState& s, std::span<const TGaussTerm> rows, unsigned need,
                             TPhirValues& r) {
    for (const TGaussTerm& k : rows) {
        const double de = s.delta - k.epsilon;
        const double te = s.tau - k.gamma;
        const double ntg = k.n * s.TauPow(k.t) * Exp(-k.alpha * de * de - k.beta * te * te);
        const double ft = k.t / s.tau - 2 * k.beta * te;
        const double ftt = -k.t / (s.tau * s.tau) - 2 * k.beta;
        const double pd = s.DeltaPow(k.d);
        if (need & (kPhir | kPhirT | kPhirTT)) detail::AddTau(need, ntg * pd, ft, ftt, r);
        if (need & (kPhirD | kPhirDT | kPhirDD)) {
            const double pd1 = k.d != 0 ? s.DeltaPow(k.d - 1) : 0.0;
            const double dterm = ntg * (k.d * pd1 - 2 * k.alpha * de * pd);
            if (need & kPhirD) r.d += dterm;
            if (need & kPhirDT) r.dt += dterm * ft;
            if (need & kPhirDD) {
                const double pd2 = k.d * (k.d - 1) != 0 ? k.d * (k.d - 1) * s.DeltaPow(k.d - 2) : 0.0;
                r.dd += ntg * (pd2 - 4 * k.alpha * k.d * de * pd1 + (4 * k.alpha * k.alpha * de * de - 2 * k.alpha) * pd);
            }
        }
    }
}

}  // namespace kx
