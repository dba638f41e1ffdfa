// The ideal-gas part of a fluid's reduced Helmholtz energy as a table of
// terms, and the fluid base that answers the three τ slots from it:
//
//   φ° = a1 + a2 τ + ln δ + a3 ln τ + Σ n_k τ^t_k
//        + Σ v_k ln(1 − exp(−θ_k τ))            (Planck-Einstein terms)
//        + Σ m_k ln(c_k + d_k exp(θ_k τ))       (the general exponential form)
//
// Every fluid's published ideal part is of this form (a fluid with no terms
// of a kind leaves that list empty); the general exponential form carries
// oxygen's ln(exp(k6 τ) − 1) and ln(1 + (2/3) exp(−k7 τ)). The δ-derivatives
// are those of ln δ, which THelmholzTableFluid gives. Each kind has one
// evaluator of its value and its first two τ-derivatives; the sums run in
// the order above, the terms of a kind in the order of their rows.
#pragma once

#include <span>

#include "core/SysMath.h"
#include "helmholtz/HelmholzFluidObject.h"

namespace kx {

// One struct per term kind: its value and its first two τ-derivatives.
struct TIdealPower {  // n τ^t
    double n, t;
    double Phi(double Tau) const { return n * Power(Tau, t); }
    double PhiT(double Tau) const { return n * t * Power(Tau, t - 1); }
    double PhiTT(double Tau) const { return n * (t * (t - 1)) * Power(Tau, t - 2); }
};

struct TIdealPlanck {  // v ln(1 − exp(−θ τ)), θ > 0
    double v, theta;
    double Phi(double Tau) const { return v * Ln(1 - Exp(-theta * Tau)); }
    double PhiT(double Tau) const {
        const double e = Exp(-theta * Tau);
        return v * theta * e / (1 - e);
    }
    double PhiTT(double Tau) const {
        const double e = Exp(-theta * Tau);
        return -v * theta * theta * e / ((1 - e) * (1 - e));
    }
};

struct TIdealExp {  // m ln(c + d exp(θ τ))
    double m, c, d, theta;
    double Phi(double Tau) const { return m * Ln(c + d * Exp(theta * Tau)); }
    double PhiT(double Tau) const {
        const double x = d * Exp(theta * Tau);
        return m * theta * x / (c + x);
    }
    double PhiTT(double Tau) const {
        const double x = d * Exp(theta * Tau);
        return m * theta * theta * c * x / ((c + x) * (c + x));
    }
};

struct TIdealForm {
    double a1 = 0, a2 = 0, a3 = 0;
    std::span<const TIdealPower> power{};
    std::span<const TIdealPlanck> planck{};
    std::span<const TIdealExp> exp{};
};

namespace ideal_detail {

// r plus term(k) of every row k, the kinds in the order of the form.
template <class Term>
double AddTerms(const TIdealForm& f, double r, Term term) {
    for (const TIdealPower& k : f.power) r += term(k);
    for (const TIdealPlanck& k : f.planck) r += term(k);
    for (const TIdealExp& k : f.exp) r += term(k);
    return r;
}

}  // namespace ideal_detail

// φ°, φ°_τ and φ°_ττ.
inline double IdealPhi(const TIdealForm& f, double Delta, double Tau) {
    return ideal_detail::AddTerms(f, f.a1 + f.a2 * Tau + Ln(Delta) + f.a3 * Ln(Tau),
                                  [&](const auto& k) { return k.Phi(Tau); });
}
inline double IdealPhiT(const TIdealForm& f, double Tau) {
    return ideal_detail::AddTerms(f, f.a2 + f.a3 / Tau, [&](const auto& k) { return k.PhiT(Tau); });
}
inline double IdealPhiTT(const TIdealForm& f, double Tau) {
    return ideal_detail::AddTerms(f, -f.a3 / (Tau * Tau), [&](const auto& k) { return k.PhiTT(Tau); });
}

// A tabulated fluid (Base: THelmholzTableFluid or a fluid made from it)
// whose ideal part is the form Ideal, a row of static storage.
template <class Base>
class TIdealFormFluid : public Base {
public:
    explicit TIdealFormFluid(const TIdealForm& Ideal) : Ideal_(Ideal) {}

    double Phio(double Delta, double Tau) const override { return IdealPhi(Ideal_, Delta, Tau); }
    double Phiot(double, double Tau) const override { return IdealPhiT(Ideal_, Tau); }
    double Phiott(double, double Tau) const override { return IdealPhiTT(Ideal_, Tau); }

private:
    const TIdealForm& Ideal_;
};

}  // namespace kx
