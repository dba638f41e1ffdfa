#include "KX_NG_ISO2_Root.h"

#include <cmath>
#include <vector>

#include "KX_NG_ISO2_Constants.h"
#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx::gas::gerg {

namespace {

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
    std::array<std::array<int, 24>, kNGSlots> pureT;
    std::array<std::array<int, 12>, 15> depT;
};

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
    return g;
}

const TDerived& Derived() {
    static const TDerived g = Derive();
    return g;
}

constexpr int kMaxT = 96;

}  // namespace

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
            vr += xx * g.cv[i][j] / (g.bv2[i][j] * xi + xj);
            tr += xx * g.ct[i][j] / (g.bt2[i][j] * xi + xj);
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

void MakeTauTerms(const TMixture& m, double tau, TTauTerms& terms) {
    const TDerived& g = Derived();
    // τ^t for each distinct exponent, formed when first needed
    double tp[kMaxT];
    bool have[kMaxT] = {};
    const double lnTau = std::log(tau);
    auto power = [&](int k) {
        if (!have[k]) {
            const double t = g.tValues[k];
            tp[k] = t == 0 ? 1 : std::exp(t * lnTau);
            have[k] = true;
        }
        return tp[k];
    };
    terms.tau = tau;
    int np = 0;
    for (int a = 0; a < m.count; ++a) {
        const int i = m.present[a];
        const auto& rows = PureTerms[i];
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const TPureTerm& r = rows[k];
            terms.pure[np++] = {m.x[i] * r.n * power(g.pureT[i][k]), r.t, static_cast<int>(r.d), static_cast<int>(r.c)};
        }
    }
    terms.pureCount = np;
    int nd = 0;
    for (int a = 0; a < m.depCount; ++a) {
        const int k = m.dep[a];
        const TDeparture& d = Departures[k];
        for (std::size_t n = 0; n < d.terms.size(); ++n) {
            const TDepartureTerm& r = d.terms[n];
            terms.dep[nd++] = {m.depW[a] * r.n * power(g.depT[k][n]), r.t, r.d, r.eta, r.eps, r.beta, r.gamma,
                               static_cast<int>(n) >= d.KPol};
        }
    }
    terms.depCount = nd;
}

TResidual Residual(const TTauTerms& terms, double delta, bool full) {
    // δ^k and exp(−δ^k) for the whole numbers the exponents take
    double dp[8], ex[7];
    dp[0] = 1;
    for (int k = 1; k < 8; ++k) dp[k] = dp[k - 1] * delta;
    for (int k = 1; k < 7; ++k) ex[k] = std::exp(-dp[k]);
    TResidual r;
    for (int k = 0; k < terms.pureCount; ++k) {
        const TPureCoef& p = terms.pure[k];
        const double d = p.d;
        if (p.c == 0) {
            const double v = p.a * dp[p.d];
            r.a01 += d * v;
            r.a02 += d * (d - 1) * v;
            if (full) {
                r.a00 += v;
                r.a10 += p.t * v;
                r.a20 += p.t * (p.t - 1) * v;
                r.a11 += d * p.t * v;
            }
        } else {
            const double v = p.a * dp[p.d] * ex[p.c];
            const double cx = p.c * dp[p.c];   // c δ^c
            const double g = d - cx;
            r.a01 += g * v;
            r.a02 += (g * (d - 1 - cx) - p.c * cx) * v;
            if (full) {
                r.a00 += v;
                r.a10 += p.t * v;
                r.a20 += p.t * (p.t - 1) * v;
                r.a11 += g * p.t * v;
            }
        }
    }
    for (int k = 0; k < terms.depCount; ++k) {
        const TDepCoef& p = terms.dep[k];
        const double v0 = p.a * dp[static_cast<int>(p.d)];
        double v = v0, g = p.d, gg = p.d * (p.d - 1);
        if (p.exp) {
            const double de = delta - p.eps;
            v = v0 * std::exp(-p.eta * de * de - p.beta * (delta - p.gamma));
            g = p.d - 2 * p.eta * delta * de - p.beta * delta;
            gg = g * g - p.d - 2 * p.eta * delta * delta;
        }
        r.a01 += g * v;
        r.a02 += gg * v;
        if (full) {
            r.a00 += v;
            r.a10 += p.t * v;
            r.a20 += p.t * (p.t - 1) * v;
            r.a11 += g * p.t * v;
        }
    }
    return r;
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
            if (k % 2 == 0) {  // θ°4, θ°6: ln|sinh|
                const double sh = std::sinh(y), ch = std::cosh(y);
                b0 += nk * std::log(std::fabs(sh));
                b1 += nk * y * ch / sh;
                b2 -= nk * (y / sh) * (y / sh);
            } else {           // θ°5, θ°7: −ln cosh
                const double sh = std::sinh(y), ch = std::cosh(y);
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
    // pressure at the reducing point, which picks the start
    TTauTerms reducing;
    MakeTauTerms(m, 1, reducing);
    const double pr = m.Dr * R * m.Tr * (1 + Residual(reducing, 1, false).a01);
    double c = p > pr ? 3 * m.Dr : p / (R * T);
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
