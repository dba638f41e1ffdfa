// Term kinds of a residual Helmholtz energy φʳ(δ, τ) and their one-pass
// evaluation. A fluid writes its published table as rows of these kinds and
// sums each group with one evaluator; every derivative a state needs comes
// out of the same pass over the rows, sharing ln τ, ln δ and exp(−δ^l).
//
// Powers follow the platform's real power (kx::Power): an integral exponent
// is taken by repeated multiplication, any other as exp(y ln x), x^0 = 1 and
// 0^y = 0 for y > 0. Each distinct power is formed once per state, by the
// same operations, so the bits equal those of kx::Power term by term.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>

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

// An exponent of a table row, classified once when the table is built:
// integral exponents are applied by repeated multiplication.
struct TExponent {
    double v;
    bool integral;
    std::int32_t k;
    std::uint32_t slot;  // a fractional exponent's place in TPowers' memory
    constexpr TExponent(double y)
        : v(y),
          integral(y >= -2147483647.0 && y <= 2147483647.0 && y == static_cast<double>(static_cast<std::int32_t>(y))),
          k(integral ? static_cast<std::int32_t>(y) : 0), slot(FracSlot(y)) {}

    // The place of y among 32 by its bits: a table's few distinct exponents
    // rarely share one, and one that does is formed again, not mistaken.
    static constexpr std::uint32_t FracSlot(double y) {
        return static_cast<std::uint32_t>((std::bit_cast<std::uint64_t>(y) * 0x9E3779B97F4A7C15ull) >> 59);
    }
};

// Powers of one base as the platform forms them, sharing the work of one
// state: an integral power multiplies the repeated squares x, x², x⁴ … of
// its set bits in the order kx::IntPower does (so the bits are the same),
// the squares and the powers −4..59 are formed once; a fractional power is
// exp(y ln x) with ln x formed once, each distinct one remembered. One
// object may serve many evaluations at the same base (the τ powers of an
// isotherm): what it remembers is what it would form again.
class TPowers {
public:
    // Eager: x^0 .. x^16 formed at once, each by one product (x^k is
    // x^(k − 2^h) times the square x^(2^h) of its highest bit, as the
    // repeated squares give it), where no such power can overflow; the
    // powers of a reduced density or temperature are mostly of these.
    explicit TPowers(double x, bool Eager = true) : x_(x) {
        sq_[0] = x;
        if (Eager && std::fabs(x) <= 1e15) Fill();
    }

    double operator()(const TExponent& e) const {
        if (!e.integral) {
            if (((fracKnown_ >> e.slot) & 1u) && fracY_[e.slot] == e.v) return fracValue_[e.slot];
            return First(e);
        }
        const std::uint32_t slot = static_cast<std::uint32_t>(e.k) + static_cast<std::uint32_t>(kLowest);
        if (slot < 64u && ((known_ >> slot) & 1u)) return pow_[slot];
        return First(e);
    }
    double operator()(double y) const { return (*this)(TExponent(y)); }

    double Int(std::int32_t k) const {
        const std::uint32_t slot = static_cast<std::uint32_t>(k) + static_cast<std::uint32_t>(kLowest);
        if (slot < 64u && ((known_ >> slot) & 1u)) return pow_[slot];
        std::uint32_t y = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
        double r = 1.0;
        for (int i = 0; y != 0; ++i, y >>= 1)
            if (y & 1u) r *= Square(i);
        if (k < 0) {
            if (r == 0) RaiseMathError();
            r = 1.0 / r;
        }
        if (std::isinf(r) && std::isfinite(x_)) RaiseMathError();
        return r;
    }

    double Frac(double y) const {
        if (x_ == 0 && y > 0) return 0.0;
        const std::uint32_t slot = TExponent::FracSlot(y);
        if (((fracKnown_ >> slot) & 1u) && fracY_[slot] == y) return fracValue_[slot];
        if (!(x_ > 0)) return Exp(y * Ln(x_));  // raises as the platform does
        if (!haveLn_) {
            ln_ = std::log(x_);
            haveLn_ = true;
        }
        const double v = Exp(y * ln_);
        fracY_[slot] = y;
        fracValue_[slot] = v;
        fracKnown_ |= std::uint32_t{1} << slot;
        return v;
    }

    double Base() const { return x_; }

private:
    static constexpr int kEager = 16;
    void Fill() {
        const double x = x_, s1 = x * x, s2 = s1 * s1, s3 = s2 * s2, s4 = s3 * s3;
        sq_[1] = s1;
        sq_[2] = s2;
        sq_[3] = s3;
        sq_[4] = s4;
        levels_ = 5;
        double* p = pow_ + kLowest;
        p[0] = 1.0;
        p[1] = x;
        p[2] = s1;
        p[3] = x * s1;
        p[4] = s2;
        p[5] = x * s2;
        p[6] = s1 * s2;
        p[7] = p[3] * s2;
        p[8] = s3;
        for (int k = 9; k < 16; ++k) p[k] = p[k - 8] * s3;
        p[16] = s4;
        known_ |= ((std::uint64_t{1} << (kEager + 1)) - 1) << kLowest;
    }

    // A power not yet formed at this state.
    [[gnu::noinline]] double First(const TExponent& e) const {
        if (!e.integral) return Frac(e.v);
        const std::uint32_t slot = static_cast<std::uint32_t>(e.k) + static_cast<std::uint32_t>(kLowest);
        if (slot >= 64u) return Int(e.k);
        pow_[slot] = Int(e.k);
        known_ |= std::uint64_t{1} << slot;
        return pow_[slot];
    }

    double Square(int i) const {
        while (levels_ <= i) {
            sq_[levels_] = sq_[levels_ - 1] * sq_[levels_ - 1];
            ++levels_;
        }
        return sq_[i];
    }

    double x_;
    mutable double sq_[32];
    static constexpr std::int32_t kLowest = 4;  // remembered exponents: −4 .. 59
    mutable double pow_[64];                    // x^k at slot k + kLowest, for the slots of known_
    mutable std::uint64_t known_ = 0;
    mutable int levels_ = 1;
    // The fractional powers formed so far (a table's few distinct
    // exponents) at their slots, each by the same operations as the first
    // time.
    mutable double fracY_[32], fracValue_[32];
    mutable std::uint32_t fracKnown_ = 0;
    mutable double ln_ = 0;
    mutable bool haveLn_ = false;
};

// The τ-dependent part of a reduced state: τ, 1/τ, 1/τ² and the powers of
// τ. Formed once per temperature, it serves every density evaluated there
// (the passes of a density or saturation iteration); an evaluation through
// it gives the bits of one formed afresh.
struct TReducedTemperature {
    double tau, invTau, invTau2;  // 1/τ, 1/τ²
    TPowers TauPow;
    // (Eager: see TPowers.)
    explicit TReducedTemperature(double Tau, bool Eager = true)
        : tau(Tau), invTau(1 / Tau), invTau2(invTau * invTau), TauPow(Tau, Eager) {}
    TReducedTemperature(const TReducedTemperature&) = delete;
    TReducedTemperature& operator=(const TReducedTemperature&) = delete;
};

// The reduced state with the powers every term shares: its own τ part, or
// that of an isotherm formed before.
struct TReducedState {
private:
    TReducedTemperature own_;

public:
    double delta, tau, invTau, invTau2;  // 1/τ, 1/τ²
    TPowers DeltaPow;
    const TPowers& TauPow;
    TReducedState(double Delta, double Tau) : TReducedState(Delta, Tau, nullptr) {}
    TReducedState(double Delta, const TReducedTemperature& T) : TReducedState(Delta, T.tau, &T) {}
    TReducedState(const TReducedState&) = delete;
    TReducedState& operator=(const TReducedState&) = delete;

private:
    TReducedState(double Delta, double Tau, const TReducedTemperature* T)
        : own_(T ? 1.0 : Tau, !T), delta(Delta), tau(Tau), invTau(T ? T->invTau : own_.invTau),
          invTau2(T ? T->invTau2 : own_.invTau2), DeltaPow(Delta), TauPow(T ? T->TauPow : own_.TauPow) {}
};

// n τ^t δ^d
struct TPolyTerm {
    double n;
    TExponent t, d, d1, d2;  // d1 = d − 1, d2 = d − 2
    constexpr TPolyTerm(double n_, double t_, double d_) : n(n_), t(t_), d(d_), d1(d_ - 1), d2(d_ - 2) {}
};

// n τ^t δ^d exp(−δ^l)
struct TExpTerm {
    double n;
    TExponent t, d, d1, d2;
    std::int32_t l;
    constexpr TExpTerm(double n_, double t_, double d_, std::int32_t l_)
        : n(n_), t(t_), d(d_), d1(d_ - 1), d2(d_ - 2), l(l_) {}
};

// n τ^t (exp(−δ^l) − 1): the δ-only terms of a Benedict-Webb-Rubin form
struct TExpMinusOneTerm {
    double n;
    TExponent t;
    std::int32_t l;
};

// n τ^t δ^d exp(−alpha (δ − epsilon)² − beta (τ − gamma)²)
struct TGaussTerm {
    double n;
    TExponent t, d, d1, d2;
    double alpha, epsilon, beta, gamma;
    constexpr TGaussTerm(double n_, double t_, double d_, double alpha_, double epsilon_, double beta_, double gamma_)
        : n(n_), t(t_), d(d_), d1(d_ - 1), d2(d_ - 2), alpha(alpha_), epsilon(epsilon_), beta(beta_), gamma(gamma_) {}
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

// body(need), need a constant where it is one of the sets the saturation
// line, the density solver and the two-phase states ask for (the
// evaluators' tests of it then fall away at compile time).
template <unsigned N>
using TNeedOf = std::integral_constant<unsigned, N>;
template <class Body>
inline void ByNeed(unsigned need, Body body) {
    switch (need) {
        case kPhirT | kPhirD:
            return body(TNeedOf<kPhirT | kPhirD>{});
        case kPhir | kPhirT:
            return body(TNeedOf<kPhir | kPhirT>{});
        case kPhirD:
            return body(TNeedOf<kPhirD>{});
        case kPhirD | kPhirDD:
            return body(TNeedOf<kPhirD | kPhirDD>{});
        case kPhir | kPhirD | kPhirDD:
            return body(TNeedOf<kPhir | kPhirD | kPhirDD>{});
        default:
            return body(need);
    }
}

// The evaluator of one kind's rows (an AddTermsOf overload), the tests of
// need resolved by ByNeed.
template <class Row>
struct TAddTerms {
    void operator()(const TReducedState& s, std::span<const Row> rows, unsigned need, TPhirValues& out) const;
};

}  // namespace detail

// Polynomial terms n τ^t δ^d. The δ-derivatives are formed with δ^(d−1) and
// δ^(d−2) rather than by dividing by δ, so that they stay finite at δ = 0.
template <class Need>
inline void AddTermsOf(const TReducedState& s, std::span<const TPolyTerm> rows, Need need, TPhirValues& out) {
    TPhirValues r = out;  // summed in registers, stored once
    for (const TPolyTerm& k : rows) {
        const double t = k.t.v, d = k.d.v;
        const double nt = k.n * s.TauPow(k.t);
        const double ft = t * s.invTau;
        if (need & (kPhir | kPhirT | kPhirTT)) detail::AddTau(need, nt * s.DeltaPow(k.d), ft, -t * s.invTau2, r);
        if ((need & (kPhirD | kPhirDT)) && d != 0) {
            const double dterm = nt * d * s.DeltaPow(k.d1);
            if (need & kPhirD) r.d += dterm;
            if (need & kPhirDT) r.dt += dterm * ft;
        }
        if ((need & kPhirDD) && d * (d - 1) != 0) r.dd += nt * d * (d - 1) * s.DeltaPow(k.d2);
    }
    out = r;
}

inline constexpr detail::TAddTerms<TPolyTerm> AddPolynomialTerms{};

// Exponential terms n τ^t δ^d exp(−δ^l); δ^l and exp(−δ^l) are formed once
// per distinct l.
template <class Need>
inline void AddTermsOf(const TReducedState& s, std::span<const TExpTerm> rows, Need need, TPhirValues& out) {
    TPhirValues r = out;
    // Rows of one l usually stand together: exp(−δ^l) is kept for the last l.
    bool first = true;
    std::int32_t lastL = 0;
    double dl = 0, e = 0;
    for (const TExpTerm& k : rows) {
        if (first || k.l != lastL) {
            dl = s.DeltaPow.Int(k.l);
            e = Exp(-dl);
            lastL = k.l;
            first = false;
        }
        const double t = k.t.v, d = k.d.v;
        const double nte = k.n * s.TauPow(k.t) * e;
        const double ft = t * s.invTau;
        const double ldl = k.l * dl;
        if (need & (kPhir | kPhirT | kPhirTT)) detail::AddTau(need, nte * s.DeltaPow(k.d), ft, -t * s.invTau2, r);
        if (need & (kPhirD | kPhirDT)) {
            const double dterm = nte * s.DeltaPow(k.d1) * (d - ldl);
            if (need & kPhirD) r.d += dterm;
            if (need & kPhirDT) r.dt += dterm * ft;
        }
        if (need & kPhirDD) r.dd += nte * s.DeltaPow(k.d2) * ((d - ldl) * (d - 1 - ldl) - k.l * ldl);
    }
    out = r;
}

inline constexpr detail::TAddTerms<TExpTerm> AddExponentialTerms{};

// Terms n τ^t (exp(−δ^l) − 1); the τ-derivatives carry the −1 along.
template <class Need>
inline void AddTermsOf(const TReducedState& s, std::span<const TExpMinusOneTerm> rows, Need need,
                       TPhirValues& out) {
    TPhirValues r = out;
    for (const TExpMinusOneTerm& k : rows) {
        const double t = k.t.v;
        const double e = Exp(-s.DeltaPow.Int(k.l));
        const double nt = k.n * s.TauPow(k.t), nte = nt * e;
        const double ft = t * s.invTau;
        if (need & (kPhir | kPhirT | kPhirTT)) detail::AddTau(need, nt * (e - 1), ft, -t * s.invTau2, r);
        if (need & (kPhirD | kPhirDT)) {
            const double dterm = -nte * k.l * s.DeltaPow.Int(k.l - 1);
            if (need & kPhirD) r.d += dterm;
            if (need & kPhirDT) r.dt += dterm * ft;
        }
        if (need & kPhirDD) {
            const double l = k.l;
            const double lower = l * (l - 1) != 0 ? l * (l - 1) * s.DeltaPow.Int(k.l - 2) : 0.0;
            r.dd += nte * (l * l * s.DeltaPow.Int(2 * k.l - 2) - lower);
        }
    }
    out = r;
}

inline constexpr detail::TAddTerms<TExpMinusOneTerm> AddExpMinusOneTerms{};

// Gaussian bell-shaped terms n τ^t δ^d exp(−α(δ − ε)² − β(τ − γ)²).
template <class Need>
inline void AddTermsOf(const TReducedState& s, std::span<const TGaussTerm> rows, Need need, TPhirValues& out) {
    TPhirValues r = out;
    const TGaussTerm* last = nullptr;
    double bell = 0;
    for (const TGaussTerm& k : rows) {
        const double t = k.t.v, d = k.d.v;
        const double de = s.delta - k.epsilon;
        const double te = s.tau - k.gamma;
        // (Rows of one bell, as a table often has them, share its value.)
        if (!last || k.alpha != last->alpha || k.epsilon != last->epsilon || k.beta != last->beta ||
            k.gamma != last->gamma)
            bell = Exp(-k.alpha * de * de - k.beta * te * te);
        last = &k;
        const double ntg = k.n * s.TauPow(k.t) * bell;
        const double ft = t * s.invTau - 2 * k.beta * te;
        const double ftt = -t * s.invTau2 - 2 * k.beta;
        const double pd = s.DeltaPow(k.d);
        if (need & (kPhir | kPhirT | kPhirTT)) detail::AddTau(need, ntg * pd, ft, ftt, r);
        if (need & (kPhirD | kPhirDT | kPhirDD)) {
            const double pd1 = d != 0 ? s.DeltaPow(k.d1) : 0.0;
            const double dterm = ntg * (d * pd1 - 2 * k.alpha * de * pd);
            if (need & kPhirD) r.d += dterm;
            if (need & kPhirDT) r.dt += dterm * ft;
            if (need & kPhirDD) {
                const double pd2 = d * (d - 1) != 0 ? d * (d - 1) * s.DeltaPow(k.d2) : 0.0;
                r.dd += ntg * (pd2 - 4 * k.alpha * d * de * pd1 + (4 * k.alpha * k.alpha * de * de - 2 * k.alpha) * pd);
            }
        }
    }
    out = r;
}

inline constexpr detail::TAddTerms<TGaussTerm> AddGaussianTerms{};

template <class Row>
inline void detail::TAddTerms<Row>::operator()(const TReducedState& s, std::span<const Row> rows, unsigned need,
                                               TPhirValues& out) const {
    ByNeed(need, [&](auto n) { AddTermsOf(s, rows, n, out); });
}

// Non-analytic terms of the critical region, n Δ^b δ ψ, with x = (δ − 1)²,
//   θ = (1 − τ) + A x^(1/(2β)),  Δ = θ² + B x^a,  ψ = exp(−C (δ − 1)² − D (τ − 1)²)
// (Span & Wagner 1996; Wagner & Pruß 2002).
struct TNonAnalyticTerm {
    double n, a, b, beta, A, B, C, D;
};

// θ, Δ, ψ of one term at one state and their derivatives, each formed from
// the shared pieces on demand. ∂²Δ/∂δ² is written without dividing by δ − 1,
// so δ = 1 gives its limit 0 instead of a fault. At the critical point itself
// (Δ = 0) the products of Δ^(b−1) or Δ^(b−2) with a factor that vanishes
// there take their limit 0; only ∂²(Δ^b)/∂τ², which grows without bound
// (an infinite isochoric heat capacity), raises.
class TNonAnalyticParts {
public:
    // (X: the powers of x = (δ − 1)² that every term of the state shares,
    // formed once for all of them; without it the term forms its own.)
    TNonAnalyticParts(const TNonAnalyticTerm& k, double delta, double tau, const TPowers* X = nullptr)
        : TNonAnalyticParts(k, delta, tau, X, Psi(k, delta, tau)) {}
    // (Psi: ψ, formed before.)
    TNonAnalyticParts(const TNonAnalyticTerm& k, double delta, double tau, const TPowers* X, double Psi)
        : k_(k), u_(delta - 1), x_(u_ * u_), tu_(tau - 1), ownX_(X ? 0.0 : x_, false), X_(X ? *X : ownX_),
          theta_(-tu_ + k.A * X_(0.5 / k.beta)), Delta_(theta_ * theta_ + k.B * X_(k.a)), DeltaPow_(Delta_, false),
          psi_(Psi) {}
    static double Psi(const TNonAnalyticTerm& k, double delta, double tau) {
        const double u = delta - 1, tu = tau - 1;
        return Exp(-k.C * u * u - k.D * tu * tu);
    }
    TNonAnalyticParts(const TNonAnalyticParts&) = delete;
    TNonAnalyticParts& operator=(const TNonAnalyticParts&) = delete;

    double Theta() const { return theta_; }
    double DDelta() const { return Delta_; }
    double DDeltab() const { return DeltaPow_(k_.b); }
    double DDeltad() const { return u_ * DdOverU(); }
    double DDeltadd() const {
        const double p = X_(0.5 / k_.beta - 1);
        return DdOverU() + 4 * k_.B * k_.a * (k_.a - 1) * X_(k_.a - 1) +
               2 * k_.A * k_.A / (k_.beta * k_.beta) * p * p * x_ + k_.A * theta_ * (4 / k_.beta) * (0.5 / k_.beta - 1) * p;
    }
    double DDeltabid() const { return Delta_ == 0 ? 0.0 : k_.b * DeltaPow_(k_.b - 1) * DDeltad(); }
    double DDeltabidd() const {
        if (Delta_ == 0) return 0.0;
        const double dd = DDeltad();
        return k_.b * (DeltaPow_(k_.b - 1) * DDeltadd() + (k_.b - 1) * DeltaPow_(k_.b - 2) * dd * dd);
    }
    double DDeltabit() const { return Delta_ == 0 ? 0.0 : -2 * theta_ * k_.b * DeltaPow_(k_.b - 1); }
    double DDeltabitt() const {
        return 2 * k_.b * DeltaPow_(k_.b - 1) + 4 * theta_ * theta_ * k_.b * (k_.b - 1) * DeltaPow_(k_.b - 2);
    }
    double DDeltabidt() const {
        if (Delta_ == 0) return 0.0;
        return -k_.A * k_.b * (2 / k_.beta) * DeltaPow_(k_.b - 1) * u_ * X_(0.5 / k_.beta - 1) -
               2 * theta_ * k_.b * (k_.b - 1) * DeltaPow_(k_.b - 2) * DDeltad();
    }
    double Psi() const { return psi_; }
    double Psid() const { return -2 * k_.C * u_ * psi_; }
    double Psidd() const { return (2 * k_.C * u_ * u_ - 1) * 2 * k_.C * psi_; }
    double Psit() const { return -2 * k_.D * tu_ * psi_; }
    double Psitt() const { return (2 * k_.D * tu_ * tu_ - 1) * 2 * k_.D * psi_; }
    double Psidt() const { return 4 * k_.C * k_.D * u_ * tu_ * psi_; }

private:
    // ∂Δ/∂δ / (δ − 1)
    double DdOverU() const {
        return k_.A * theta_ * (2 / k_.beta) * X_(0.5 / k_.beta - 1) + 2 * k_.B * k_.a * X_(k_.a - 1);
    }

    const TNonAnalyticTerm& k_;
    double u_, x_, tu_;  // δ − 1, (δ − 1)², τ − 1
    TPowers ownX_;
    const TPowers& X_;  // powers of x
    double theta_, Delta_;
    TPowers DeltaPow_;  // powers of Δ
    double psi_;
};

inline void AddNonAnalyticTerms(const TReducedState& s, std::span<const TNonAnalyticTerm> rows, unsigned need,
                                TPhirValues& out) {
    TPhirValues r = out;
    const double delta = s.delta, u = delta - 1;
    const TPowers X(u * u, false);
    for (const TNonAnalyticTerm& k : rows) {
        // Far from the critical point ψ underflows to 0, and with it every
        // part of the term (each carries ψ or one of its derivatives as a
        // factor): it adds nothing.
        const double psi0 = TNonAnalyticParts::Psi(k, delta, s.tau);
        if (psi0 == 0) continue;
        const TNonAnalyticParts p(k, delta, s.tau, &X, psi0);
        const double Db = p.DDeltab(), psi = p.Psi();
        if (need & kPhir) r.phi += k.n * delta * Db * psi;
        if (need & (kPhirT | kPhirTT | kPhirDT)) {
            const double Dbt = p.DDeltabit(), psit = p.Psit();
            if (need & kPhirT) r.t += k.n * delta * (Dbt * psi + Db * psit);
            if (need & kPhirTT) r.tt += k.n * delta * (p.DDeltabitt() * psi + 2 * Dbt * psit + Db * p.Psitt());
            if (need & kPhirDT) {
                r.dt += k.n * (Db * (psit + delta * p.Psidt()) + delta * p.DDeltabid() * psit +
                               Dbt * (psi + delta * p.Psid()) + p.DDeltabidt() * delta * psi);
            }
        }
        if (need & (kPhirD | kPhirDD)) {
            const double psid = p.Psid(), Dbd = p.DDeltabid();
            if (need & kPhirD) r.d += k.n * (Db * (psi + delta * psid) + Dbd * delta * psi);
            if (need & kPhirDD) {
                r.dd += k.n * (Db * (2 * psid + delta * p.Psidd()) + 2 * Dbd * (psi + delta * psid) +
                               p.DDeltabidd() * delta * psi);
            }
        }
    }
    out = r;
}

}  // namespace kx
