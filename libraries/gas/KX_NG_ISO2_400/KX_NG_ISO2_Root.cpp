#include "KX_NG_ISO2_Root.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <span>
#include <vector>

#include "KX_NG_ISO2_Constants.h"
#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx::gas::gerg {

namespace {

// τ^t = τ^(k/40) as the product of a whole power, an index into the table
// τ^-1, 1, τ, τ², ..., and a fractional one τ^(r/40).
struct TSplit {
    int whole, part;
};
TSplit Split(int t40) {
    const int q = t40 >= 0 ? t40 / 40 : -1;
    return {q + 1, t40 - 40 * q};
}

// Tables derived once from the published data: the pair factors of the
// reducing functions in both orientations and, for every term, the index of
// its temperature exponent among the distinct exponents, so that a τ^t
// shared by many terms is formed once per temperature.
struct TDerived {
    // For i < j (positions): 2 γ β (x_i + x_j)/(β² x_i + x_j) needs β² and
    // the constant 2 γ β C_ij.
    double bv2[kNGSlots][kNGSlots], cv[kNGSlots][kNGSlots];
    double bt2[kNGSlots][kNGSlots], ct[kNGSlots][kNGSlots];
    int depOf[kNGSlots][kNGSlots];           // index into Departures, or -1
    std::vector<double> tValues;             // distinct exponents
    std::vector<TSplit> split;               // each as a whole multiple of 1/40, split
    std::array<std::array<int, 24>, kNGSlots> pureT;
    std::array<std::array<int, 12>, 15> depT;
    std::vector<TDepartureTerm> expSets;     // distinct (d, η, ε, β, γ) of exponential terms
    std::array<std::array<int, 12>, 15> depSet;
    // Pure fluids whose equations share every (d, t, c) row (the twelve-term
    // and the 24-term forms): their coefficients are combined per row first.
    struct TFamily {
        std::span<const TPureTerm> rows;
        std::vector<int> members;
    };
    std::vector<TFamily> families;
    int familyOf[kNGSlots];
    // δα^r_δ at δ = τ = 1 of each pure fluid and of each departure function
    // (unweighted): the pressure at the reducing point costs one sum.
    double pureA01[kNGSlots];
    double depA01[15];
    // The departure functions as distinct term tables (the generalized one
    // serves eight pairs): each is summed once per call with the total
    // weight of its pairs.
    std::vector<int> functionPair;           // a pair (index into Departures) that uses the function
    int functionOf[15];
    // The exponents (indices into tValues) of each family and of each
    // departure function as a set, and how far into the tables of whole
    // and fractional powers they reach: a mixture forms only the powers of
    // τ its terms use.
    struct TExponents {
        std::uint64_t set[2] = {0, 0};
        int maxWhole = 1, maxPart = 1;
    };
    std::vector<TExponents> familyT, functionT;
};

void Add(const TDerived& g, TDerived::TExponents& e, int k) {
    e.set[k / 64] |= std::uint64_t{1} << (k % 64);
    const TSplit s = g.split[static_cast<std::size_t>(k)];
    e.maxWhole = std::max(e.maxWhole, s.whole);
    e.maxPart = std::max(e.maxPart, s.part);
}

int TIndex(std::vector<double>& v, double t) {
    for (std::size_t k = 0; k < v.size(); ++k)
        if (v[k] == t) return static_cast<int>(k);
    v.push_back(t);
    return static_cast<int>(v.size() - 1);
}

TDerived Derive() {
    TDerived g{};
    double betaV[kNGSlots][kNGSlots], gammaV[kNGSlots][kNGSlots];
    double betaT[kNGSlots][kNGSlots], gammaT[kNGSlots][kNGSlots];
    for (int i = 0; i < kNGSlots; ++i)
        for (int j = 0; j < kNGSlots; ++j) betaV[i][j] = gammaV[i][j] = betaT[i][j] = gammaT[i][j] = 1;
    for (const TPair& p : Pairs) {
        betaV[p.i][p.j] = p.betaV, betaV[p.j][p.i] = 1 / p.betaV;
        betaT[p.i][p.j] = p.betaT, betaT[p.j][p.i] = 1 / p.betaT;
        gammaV[p.i][p.j] = gammaV[p.j][p.i] = p.gammaV;
        gammaT[p.i][p.j] = gammaT[p.j][p.i] = p.gammaT;
    }
    for (int i = 0; i < kNGSlots; ++i)
        for (int j = 0; j < kNGSlots; ++j) {
            const TComponent &a = Components[i], &b = Components[j];
            const double v = 1 / std::cbrt(a.Dc) + 1 / std::cbrt(b.Dc);
            g.bv2[i][j] = betaV[i][j] * betaV[i][j];
            g.cv[i][j] = 2 * gammaV[i][j] * betaV[i][j] * v * v * v / 8;
            g.bt2[i][j] = betaT[i][j] * betaT[i][j];
            g.ct[i][j] = 2 * gammaT[i][j] * betaT[i][j] * std::sqrt(a.Tc * b.Tc);
            g.depOf[i][j] = -1;
        }
    for (int k = 0; k < static_cast<int>(Departures.size()); ++k) {
        const TDeparture& d = Departures[k];
        g.depOf[d.i][d.j] = g.depOf[d.j][d.i] = k;
        for (std::size_t n = 0; n < d.terms.size(); ++n) g.depT[k][n] = TIndex(g.tValues, d.terms[n].t);
    }
    for (int i = 0; i < kNGSlots; ++i)
        for (std::size_t n = 0; n < PureTerms[i].size(); ++n) g.pureT[i][n] = TIndex(g.tValues, PureTerms[i][n].t);
    // Every published exponent is a multiple of 1/8 or 1/20: τ^t is formed
    // as a whole power of τ^(1/40).
    for (double t : g.tValues) g.split.push_back(Split(static_cast<int>(std::lround(40 * t))));
    for (int i = 0; i < kNGSlots; ++i) {
        const auto& rows = PureTerms[i];
        int found = -1;
        for (std::size_t f = 0; f < g.families.size() && found < 0; ++f) {
            const auto& other = g.families[f].rows;
            bool same = other.size() == rows.size();
            for (std::size_t k = 0; same && k < rows.size(); ++k)
                same = other[k].d == rows[k].d && other[k].t == rows[k].t && other[k].c == rows[k].c;
            if (same) found = static_cast<int>(f);
        }
        if (found < 0) {
            g.families.push_back({rows, {}});
            found = static_cast<int>(g.families.size() - 1);
        }
        g.families[found].members.push_back(i);
        g.familyOf[i] = found;
    }
    for (int i = 0; i < kNGSlots; ++i) {
        g.pureA01[i] = 0;
        for (const TPureTerm& r : PureTerms[i]) g.pureA01[i] += r.n * (r.c == 0 ? r.d : (r.d - r.c) * std::exp(-1.0));
    }
    for (int k = 0; k < static_cast<int>(Departures.size()); ++k) {
        int f = -1;
        for (std::size_t q = 0; q < g.functionPair.size() && f < 0; ++q)
            if (Departures[g.functionPair[q]].terms.data() == Departures[k].terms.data()) f = static_cast<int>(q);
        if (f < 0) {
            g.functionPair.push_back(k);
            f = static_cast<int>(g.functionPair.size() - 1);
        }
        g.functionOf[k] = f;
    }
    for (int k = 0; k < static_cast<int>(Departures.size()); ++k) {
        const TDeparture& d = Departures[k];
        g.depA01[k] = 0;
        for (std::size_t n = 0; n < d.terms.size(); ++n) {
            const TDepartureTerm& r = d.terms[n];
            if (static_cast<int>(n) < d.KPol) {
                g.depA01[k] += r.n * r.d;
            } else {
                const double de = 1 - r.eps;
                g.depA01[k] += r.n * std::exp(-r.eta * de * de - r.beta * (1 - r.gamma)) *
                               (r.d - 2 * r.eta * de - r.beta);
            }
        }
    }
    g.familyT.resize(g.families.size());
    for (std::size_t f = 0; f < g.families.size(); ++f)
        for (std::size_t k = 0; k < g.families[f].rows.size(); ++k)
            Add(g, g.familyT[f], g.pureT[g.families[f].members[0]][k]);
    g.functionT.resize(g.functionPair.size());
    for (std::size_t f = 0; f < g.functionPair.size(); ++f) {
        const int k = g.functionPair[f];
        for (std::size_t n = 0; n < Departures[k].terms.size(); ++n) Add(g, g.functionT[f], g.depT[k][n]);
    }
    for (int k = 0; k < static_cast<int>(Departures.size()); ++k) {
        const TDeparture& d = Departures[k];
        for (std::size_t n = static_cast<std::size_t>(d.KPol); n < d.terms.size(); ++n) {
            const TDepartureTerm& r = d.terms[n];
            int found = -1;
            for (std::size_t q = 0; q < g.expSets.size() && found < 0; ++q) {
                const TDepartureTerm& e = g.expSets[q];
                if (e.d == r.d && e.eta == r.eta && e.eps == r.eps && e.beta == r.beta && e.gamma == r.gamma)
                    found = static_cast<int>(q);
            }
            if (found < 0) {
                g.expSets.push_back(r);
                found = static_cast<int>(g.expSets.size() - 1);
            }
            g.depSet[k][n] = found;
        }
    }
    return g;
}

const TDerived& Derived() {
    static const TDerived g = Derive();
    return g;
}

constexpr int kMaxT = 96;  // distinct exponents (76 in the published tables)

}  // namespace

void KX_NG_ISO2_Constants_Initialize() { Derived(); }
void KX_NG_ISO2_Constants_Finalize() {}

TMixture MakeMixture(const TNGReduced& percent) {
    const TDerived& g = Derived();
    TMixture m;
    for (int i = 0; i < kNGSlots; ++i) {
        // A fraction that is not a number has no meaning here; the platform
        // would trap on it as soon as it entered a sum.
        if (!std::isfinite(percent[i])) RaiseMathError();
        m.x[i] = percent[i] / 100;
        if (m.x[i] != 0) m.present[m.count++] = i;
    }
    double vr = 0, tr = 0, mm = 0;
    for (int a = 0; a < m.count; ++a) {
        const int i = m.present[a];
        const double xi = m.x[i];
        const TComponent& ci = Components[i];
        mm += xi * ci.M;
        vr += xi * xi / ci.Dc;
        tr += xi * xi * ci.Tc;
        for (int b = a + 1; b < m.count; ++b) {
            const int j = m.present[b];
            const double xj = m.x[j];
            const double xx = xi * xj * (xi + xj);
            // (x_i + x_j)/(β² x_i + x_j) is 1 where β is 1, as for most pairs
            const double bv2 = g.bv2[i][j], bt2 = g.bt2[i][j];
            vr += bv2 == 1 ? xi * xj * g.cv[i][j] : xx * g.cv[i][j] / (bv2 * xi + xj);
            tr += bt2 == 1 ? xi * xj * g.ct[i][j] : xx * g.ct[i][j] / (bt2 * xi + xj);
            const int d = g.depOf[i][j];
            if (d >= 0 && Departures[d].F != 0) {
                m.dep[m.depCount] = d;
                m.depW[m.depCount++] = xi * xj * Departures[d].F;
            }
        }
    }
    m.Dr = 1 / vr;
    m.Tr = tr;
    m.M = mm;
    return m;
}

namespace {
// Adds a coefficient to the bin of its key, opening the bin when needed.
template <std::size_t N>
void AddToBin(std::array<TBin, N>& bins, int& count, int (&slot)[64], int key, double a, double t) {
    int& k = slot[key];
    if (k < 0) {
        k = count++;
        bins[k] = {key, 0, 0, 0};
    }
    bins[k].a += a;
    bins[k].at += a * t;
    bins[k].att += a * t * (t - 1);
}
}  // namespace

void MakeTauTerms(const TMixture& m, double tau, TTauTerms& terms) {
    const TDerived& g = Derived();
    // The families present and the departure functions with their total
    // weight; then the exponents their terms use, each once.
    bool used[kNGSlots] = {};
    for (int a = 0; a < m.count; ++a) used[g.familyOf[m.present[a]]] = true;
    double weight[15] = {};
    for (int a = 0; a < m.depCount; ++a) weight[g.functionOf[m.dep[a]]] += m.depW[a];
    TDerived::TExponents e;
    auto need = [&](const TDerived::TExponents& f) {
        e.set[0] |= f.set[0], e.set[1] |= f.set[1];
        e.maxWhole = std::max(e.maxWhole, f.maxWhole);
        e.maxPart = std::max(e.maxPart, f.maxPart);
    };
    for (std::size_t f = 0; f < g.families.size(); ++f)
        if (used[f]) need(g.familyT[f]);
    for (std::size_t f = 0; f < g.functionPair.size(); ++f)
        if (weight[f] != 0) need(g.functionT[f]);
    // τ^t of those exponents t = k/40 as τ^(k div 40) τ^((k mod 40)/40),
    // each table filled as far as they reach
    double whole[32], part[40];
    part[0] = 1;
    part[1] = tau == 1 ? 1 : std::exp(std::log(tau) / 40);
    for (int j = 2; j <= e.maxPart; ++j) part[j] = part[j - 1] * part[1];
    whole[0] = 1 / tau;  // τ^-1
    whole[1] = 1;
    for (int j = 2; j <= e.maxWhole; ++j) whole[j] = whole[j - 1] * tau;
    double tp[kMaxT];
    for (int w = 0; w < 2; ++w)
        for (std::uint64_t bits = e.set[w]; bits != 0; bits &= bits - 1) {
            const int k = 64 * w + std::countr_zero(bits);
            const TSplit sp = g.split[static_cast<std::size_t>(k)];
            tp[k] = whole[sp.whole] * part[sp.part];
        }
    auto power = [&](int k) { return tp[k]; };
    terms.tau = tau;
    terms.pureCount = terms.polyCount = terms.expCount = 0;
    int pureSlot[64], polySlot[64], expSlot[64];
    for (int k = 0; k < 64; ++k) pureSlot[k] = polySlot[k] = expSlot[k] = -1;
    // Σ x_i n_ik per row of each family present, then one pass per row
    double coef[kNGSlots][24];
    bool started[kNGSlots] = {};
    for (int a = 0; a < m.count; ++a) {
        const int i = m.present[a], f = g.familyOf[i];
        const auto& rows = PureTerms[i];
        if (!started[f]) {
            started[f] = true;
            for (std::size_t k = 0; k < rows.size(); ++k) coef[f][k] = 0;
        }
        for (std::size_t k = 0; k < rows.size(); ++k) coef[f][k] += m.x[i] * rows[k].n;
    }
    for (std::size_t f = 0; f < g.families.size(); ++f) {
        if (!used[f]) continue;
        const auto& rows = g.families[f].rows;
        const int first = g.families[f].members[0];
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const TPureTerm& r = rows[k];
            AddToBin(terms.pure, terms.pureCount, pureSlot, 8 * static_cast<int>(r.d) + static_cast<int>(r.c),
                     coef[f][k] * power(g.pureT[first][k]), r.t);
        }
    }
    unsigned cMask = 0;
    for (int k = 0; k < terms.pureCount; ++k) cMask |= 1u << (terms.pure[k].key & 7);
    terms.cMask = cMask;
    for (std::size_t f = 0; f < g.functionPair.size(); ++f) {
        if (weight[f] == 0) continue;
        const int k = g.functionPair[f];
        const TDeparture& d = Departures[k];
        for (std::size_t n = 0; n < d.terms.size(); ++n) {
            const TDepartureTerm& r = d.terms[n];
            const double v = weight[f] * r.n * power(g.depT[k][n]);
            if (static_cast<int>(n) < d.KPol)
                AddToBin(terms.poly, terms.polyCount, polySlot, static_cast<int>(r.d), v, r.t);
            else
                AddToBin(terms.exp, terms.expCount, expSlot, g.depSet[k][n], v, r.t);
        }
    }
}

namespace {
// The residual sums; the property pass (Full) adds α^r and the τ
// derivatives to the two δ derivatives the density solver needs.
template <bool full>
TResidual ResidualSums(const TTauTerms& terms, double delta) {
    const TDerived& gd = Derived();
    // δ^k, and exp(−δ^k) for the exponents c the bins have
    double dp[8], ex[7] = {1};
    dp[0] = 1;
    for (int k = 1; k < 8; ++k) dp[k] = dp[k - 1] * delta;
    for (int k = 1; k < 7; ++k)
        if (terms.cMask >> k & 1) ex[k] = std::exp(-dp[k]);
    TResidual r;
    // one bin: base = δ^d × its exponential, g = δ ∂ln(term)/∂δ, gg the
    // matching second-derivative factor
    auto add = [&](const TBin& b, double base, double g, double gg) {
        r.a01 += g * b.a * base;
        r.a02 += gg * b.a * base;
        if constexpr (full) {
            r.a00 += b.a * base;
            r.a10 += b.at * base;
            r.a20 += b.att * base;
            r.a11 += g * b.at * base;
        }
    };
    for (int k = 0; k < terms.pureCount; ++k) {
        const TBin& b = terms.pure[k];
        const int d = b.key >> 3, c = b.key & 7;
        if (c == 0) {
            add(b, dp[d], d, d * (d - 1.0));
        } else {
            const double cx = c * dp[c];  // c δ^c
            const double g = d - cx;
            add(b, dp[d] * ex[c], g, g * (d - 1 - cx) - c * cx);
        }
    }
    for (int k = 0; k < terms.polyCount; ++k) {
        const TBin& b = terms.poly[k];
        add(b, dp[b.key], b.key, b.key * (b.key - 1.0));
    }
    for (int k = 0; k < terms.expCount; ++k) {
        const TBin& b = terms.exp[k];
        const TDepartureTerm& e = gd.expSets[static_cast<std::size_t>(b.key)];
        const double de = delta - e.eps;
        const double G = std::exp(-e.eta * de * de - e.beta * (delta - e.gamma));
        const double g = e.d - 2 * e.eta * delta * de - e.beta * delta;
        add(b, dp[static_cast<int>(e.d)] * G, g, g * g - e.d - 2 * e.eta * delta * delta);
    }
    return r;
}
}  // namespace

TResidual Residual(const TTauTerms& terms, double delta, bool full) {
    return full ? ResidualSums<true>(terms, delta) : ResidualSums<false>(terms, delta);
}

TIdealPart IdealPart(const TMixture& m, double c, double T) {
    TIdealPart r;
    for (int a = 0; a < m.count; ++a) {
        const int i = m.present[a];
        const double xi = m.x[i];
        const TComponent& ci = Components[i];
        const TIdeal& id = Ideal[i];
        const double ti = ci.Tc / T;
        const double* n = id.n;
        // the bracket of α°_oi, τ_i ∂/∂τ_i of it and τ_i² ∂²/∂τ_i²
        double b0 = n[0] + n[1] * ti + n[2] * std::log(ti);
        double b1 = n[1] * ti + n[2];
        double b2 = -n[2];
        for (int k = 0; k < 4; ++k) {
            const double th = id.theta[k];
            if (th == 0) continue;
            const double y = th * ti;
            const double nk = n[3 + k];
            // sinh and cosh from one exponential (y stays above 0.25 up to 700 K)
            const double e = std::exp(y), sh = (e - 1 / e) / 2, ch = (e + 1 / e) / 2;
            if (k % 2 == 0) {  // θ°4, θ°6: ln|sinh|
                b0 += nk * std::log(std::fabs(sh));
                b1 += nk * y * ch / sh;
                b2 -= nk * (y / sh) * (y / sh);
            } else {           // θ°5, θ°7: −ln cosh
                b0 -= nk * std::log(ch);
                b1 -= nk * y * sh / ch;
                b2 -= nk * (y / ch) * (y / ch);
            }
        }
        if (xi > 0) r.a += xi * (std::log(c / ci.Dc) + RStarByR * b0 + std::log(xi));
        r.ta += xi * RStarByR * b1;
        r.tta += xi * RStarByR * b2;
    }
    return r;
}

TState Properties(const TMixture& m, const TTauTerms& terms, double c, double T, bool withIdeal) {
    const TResidual ar = Residual(terms, c / m.Dr, withIdeal);
    TState s{};
    s.c = c;
    s.T = T;
    s.Z = 1 + ar.a01;
    s.P = c * R * T * s.Z;
    const double A = 1 + 2 * ar.a01 + ar.a02;
    s.dPdc = R * T * A;
    if (!withIdeal) return s;
    const TIdealPart a0 = IdealPart(m, c, T);
    const double B = 1 + ar.a01 - ar.a11;
    const double tt = a0.tta + ar.a20;          // τ²Φ_ττ
    s.h = R * T * (1 + ar.a01 + a0.ta + ar.a10);
    s.s = R * (a0.ta + ar.a10 - a0.a - ar.a00);
    s.cv = -R * tt;
    s.cp = R * (-tt + B * B / A);
    s.w = Sqrt(8314.472 * T / m.M * (A - B * B / tt));
    s.jt = 12.027221933034353 / c * (B - A) / (B * B - tt * A);
    s.kappa = A / s.Z * (1 - B * B / (tt * A));
    return s;
}

double SolveDensity(const TMixture& m, const TTauTerms& terms, double P, double tC, unsigned char* ErrMsg,
                    std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    auto fail = [&](const char* text, std::int32_t code) {
        SetMsg(ErrMsg, ErrMsgMax, text);
        ErrCode = code;
        return 0.0;
    };
    if (P <= 0) return fail("Pressure too low", 4);
    const double p = 100 * P, T = tC + 273.15, lnp = std::log(p);
    // pressure at the reducing point (δ = τ = 1), which picks the start
    const TDerived& g = Derived();
    double a01 = 0;
    for (int a = 0; a < m.count; ++a) a01 += m.x[m.present[a]] * g.pureA01[m.present[a]];
    for (int a = 0; a < m.depCount; ++a) a01 += m.depW[a] * g.depA01[m.dep[a]];
    const double pr = m.Dr * R * m.Tr * (1 + a01);
    // Above that pressure a liquid-like start finds the dense root. A pure
    // fluid above its critical temperature has only one root, which the
    // ideal-gas start reaches in about half the steps.
    const bool dense = p > pr && !(m.count == 1 && T > m.Tr);
    double c = dense ? 3 * m.Dr : p / (R * T);
    double v = -std::log(c);
    int restarts = 0;
    for (int i = 1; i <= 50; ++i) {
        if (v < -7 || v > 100 || i == 20 || i == 30 || i == 40) {
            ++restarts;
            if (restarts == 4) break;
            c = (restarts == 1 ? 3 : restarts == 2 ? 2.5 : 2) * m.Dr;
            v = -std::log(c);
        }
        c = std::exp(-v);
        const TResidual ar = Residual(terms, c / m.Dr, false);
        const double p2 = c * R * T * (1 + ar.a01);
        const double d = R * T * (1 + 2 * ar.a01 + ar.a02);
        if (d < 0 || p2 <= 0) {
            double s = c > m.Dr ? -0.1 : 0.1;
            if (i > 5) s /= 2;
            if (i > 10 && i < 20) s /= 5;
            v += s;
            continue;
        }
        const double step = (std::log(p2) - lnp) * p2 / (-c * d);
        v -= step;
        if (std::fabs(step) < 1e-8) return std::exp(-v);
    }
    return fail("No stable solution found.", 26);
}

namespace {
TState StateAt(double rho, double T, const TNGReduced& x, bool withIdeal) {
    const TMixture m = MakeMixture(x);
    TTauTerms terms;
    MakeTauTerms(m, m.Tr / T, terms);
    return Properties(m, terms, rho / m.M, T, withIdeal);
}
}  // namespace

double ISO2L_MM(const TNGReduced& x) { return MakeMixture(x).M; }
double ISO2L_Tr(const TNGReduced& x) { return MakeMixture(x).Tr; }
double ISO2L_Dr(const TNGReduced& x) { return MakeMixture(x).Dr; }
double ISO2L_ZDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, false).Z; }
double ISO2L_PDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, false).P; }
double ISO2L_dPdDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, false).dPdc; }
double ISO2L_HDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, true).h; }
double ISO2L_SDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, true).s; }
double ISO2L_CvDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, true).cv; }
double ISO2L_CpDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, true).cp; }
double ISO2L_WDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, true).w; }
double ISO2L_JTCDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, true).jt; }
double ISO2L_KDT(double rho, double T, const TNGReduced& x) { return StateAt(rho, T, x, true).kappa; }

double ISO2L_DPT(double P, double tC, const TNGReduced& x, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode) {
    const TMixture m = MakeMixture(x);
    TTauTerms terms;
    MakeTauTerms(m, m.Tr / (tC + 273.15), terms);
    return SolveDensity(m, terms, P, tC, ErrMsg, ErrMsgMax, ErrCode) * m.M;
}

}  // namespace kx::gas::gerg
