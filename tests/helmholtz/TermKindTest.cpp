// Every term kind and every derivative against a centred difference of the
// quantity it derives from: catches hand-derivation slips once for all
// fluids built from these kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helmholtz/HelmholzTerms.h"

namespace {

using kx::TPhirValues;

// Rows chosen to exercise fractional and negative exponents, d = 1 and a
// fractional d, several l, and bells on both sides of their centres.
constexpr kx::TPolyTerm kPoly[] = {{0.7, 1.5, 2}, {-0.3, -0.5, 1}, {0.2, 2, 1.5}, {0.05, 0, 4}};
constexpr kx::TExpTerm kExp[] = {{0.4, 2.5, 3, 2}, {-0.6, 1, 1, 1}, {0.1, 7, 2, 3}, {-0.02, 12, 5, 4}};
constexpr kx::TExpMinusOneTerm kExpMinusOne[] = {{0.8, 3, 2}, {-0.25, 4.5, 1}};
constexpr kx::TGaussTerm kGauss[] = {{0.9, 1.2, 2, 20, 1, 300, 1.1}, {-0.5, 0, 1, 10, 0.9, 150, 1.2}};
// Non-analytic rows with wide bells (small C, D), a fractional and an integral a.
constexpr kx::TNonAnalyticTerm kNonAnalytic[] = {{-0.7, 3.5, 0.875, 0.3, 0.7, 0.3, 1.5, 2}, {0.4, 3, 0.925, 0.3, 0.7, 1, 2.5, 4}};

using Kind = void (*)(const kx::TReducedState&, unsigned, TPhirValues&);

struct KindCase {
    const char* name;
    Kind add;
};

const KindCase kKinds[] = {
    {"polynomial", [](const kx::TReducedState& s, unsigned n, TPhirValues& r) { kx::AddPolynomialTerms(s, kPoly, n, r); }},
    {"exponential", [](const kx::TReducedState& s, unsigned n, TPhirValues& r) { kx::AddExponentialTerms(s, kExp, n, r); }},
    {"exp_minus_one", [](const kx::TReducedState& s, unsigned n, TPhirValues& r) { kx::AddExpMinusOneTerms(s, kExpMinusOne, n, r); }},
    {"gaussian", [](const kx::TReducedState& s, unsigned n, TPhirValues& r) { kx::AddGaussianTerms(s, kGauss, n, r); }},
    {"non_analytic", [](const kx::TReducedState& s, unsigned n, TPhirValues& r) { kx::AddNonAnalyticTerms(s, kNonAnalytic, n, r); }},
};

TPhirValues Eval(Kind add, double delta, double tau) {
    TPhirValues r;
    add(kx::TReducedState(delta, tau), kx::kPhirAll, r);
    return r;
}

// A derivative, the quantity it derives from and the variable.
struct DerivCase {
    const char* name;
    double TPhirValues::*deriv;
    double TPhirValues::*of;
    bool byDelta;
};

const DerivCase kDerivs[] = {
    {"t", &TPhirValues::t, &TPhirValues::phi, false},  {"tt", &TPhirValues::tt, &TPhirValues::t, false},
    {"d", &TPhirValues::d, &TPhirValues::phi, true},   {"dd", &TPhirValues::dd, &TPhirValues::d, true},
    {"dt", &TPhirValues::dt, &TPhirValues::d, false},
};

class TermDerivative : public ::testing::TestWithParam<std::tuple<KindCase, DerivCase>> {};

TEST_P(TermDerivative, AgreesWithCentredDifference) {
    const auto& [kind, deriv] = GetParam();
    const double h = 1e-5;
    for (double delta : {0.35, 0.95, 1.8}) {
        for (double tau : {0.85, 1.15, 2.1}) {
            const double dp = deriv.byDelta ? delta + h : delta, dm = deriv.byDelta ? delta - h : delta;
            const double tp = deriv.byDelta ? tau : tau + h, tm = deriv.byDelta ? tau : tau - h;
            const double numeric = (Eval(kind.add, dp, tp).*deriv.of - Eval(kind.add, dm, tm).*deriv.of) / (2 * h);
            const double analytic = Eval(kind.add, delta, tau).*deriv.deriv;
            EXPECT_NEAR(analytic, numeric, 1e-6 * (1 + std::fabs(numeric)))
                << kind.name << " " << deriv.name << " at delta " << delta << ", tau " << tau;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TermDerivative, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kDerivs)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A pass computes only what it is asked for, and the first δ-derivative
// stays finite at zero density (the ideal-gas limit of the enthalpy).
TEST(TermKinds, PartialPassesAndZeroDensity) {
    for (const KindCase& k : kKinds) {
        TPhirValues all = Eval(k.add, 0.7, 1.3), part;
        k.add(kx::TReducedState(0.7, 1.3), kx::kPhirD, part);
        EXPECT_EQ(part.d, all.d) << k.name;
        EXPECT_EQ(part.phi, 0) << k.name;
        EXPECT_EQ(part.dd, 0) << k.name;
        TPhirValues zero;
        k.add(kx::TReducedState(0, 1.3), kx::kPhir | kx::kPhirT | kx::kPhirD, zero);
        EXPECT_TRUE(std::isfinite(zero.d)) << k.name;
    }
}

}  // namespace

namespace {

// An isotherm's τ part, formed once and handed to evaluations at many
// densities (in any order, each with its own derivatives), gives every bit
// of an evaluation formed afresh: its remembered powers are the ones it
// would form again.
TEST(TermKinds, SharedTauPartGivesTheBitsOfAFreshOne) {
    for (const KindCase& k : kKinds) {
        for (double tau : {0.85, 1.15, 2.1}) {
            const kx::TReducedTemperature T(tau);
            int i = 0;
            for (double delta : {1.8, 0.35, 0.95, 1e-3, 0.95, 2.4}) {
                const unsigned need = ++i % 2 ? kx::kPhirAll : (kx::kPhirD | kx::kPhirDD);
                TPhirValues shared, fresh;
                k.add(kx::TReducedState(delta, T), need, shared);
                k.add(kx::TReducedState(delta, tau), need, fresh);
                for (double TPhirValues::*m : {&TPhirValues::phi, &TPhirValues::t, &TPhirValues::tt, &TPhirValues::d,
                                               &TPhirValues::dd, &TPhirValues::dt})
                    EXPECT_EQ(shared.*m, fresh.*m) << k.name << " at delta " << delta << ", tau " << tau;
            }
        }
    }
}

// Powers of one base remembered across many exponents, integral and
// fractional, more of them than it keeps: each equals the platform's power.
TEST(TermKinds, RememberedPowersEqualThePlatformsPower) {
    const kx::TPowers p(1.37);
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = -6; k <= 70; ++k) EXPECT_EQ(p(static_cast<double>(k)), kx::Power(1.37, k)) << k;
        for (int k = 1; k <= 30; ++k) EXPECT_EQ(p(k / 7.0), kx::Power(1.37, k / 7.0)) << k;
    }
}

}  // namespace
