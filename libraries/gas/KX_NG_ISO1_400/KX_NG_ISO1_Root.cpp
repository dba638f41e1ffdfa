#include "KX_NG_ISO1_Root.h"

#include <cmath>

#include "KX_NG_ISO1_Constants.h"
#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx::gas::aga8 {

namespace {

typedef double TPair2 __attribute__((vector_size(16)));

// Binary tables filled once: the star values at [i][j] (i ≤ j; 1 where the
// standard lists none), E_ij and G_ij, and for every pair and n = 1 ... 18
// the composition-free factor a_n B*_nij E_ij^u_n (K_i K_j)^(3/2).
struct TBinaries {
    double U5[kNGSlots][kNGSlots];    // (U*^5 − 1)(E_i E_j)^(5/2)
    double K5[kNGSlots][kNGSlots];    // (K*^5 − 1)(K_i K_j)^(5/2)
    double G1[kNGSlots][kNGSlots];    // (G* − 1)(G_i + G_j)
    // 18 values as 9 pairs of doubles, so that the sums over the
    // composition run two terms at a time
    TPair2 Bs[kNGSlots][kNGSlots][9];
    double Ei25[kNGSlots], Ki25[kNGSlots];
};

template <std::size_t N>
void Fill(double (&t)[kNGSlots][kNGSlots], const std::array<TBinary, N>& rows) {
    for (auto& r : t)
        for (double& v : r) v = 1;
    for (const TBinary& b : rows) t[b.i][b.j] = b.value;
}

// x^y by the model's rule: y = 0 gives 1, x = 0 gives 0, whole y by
// multiplication, otherwise exp(y ln x) (a negative x is a fault).
double Pow(double x, double y) {
    if (y == 0) return 1;
    if (x == 0) return 0;
    if (y == std::floor(y) && std::fabs(y) < 2147483647.0) return IntPower(x, static_cast<int>(y));
    if (x < 0) RaiseMathError();
    return std::exp(y * std::log(x));
}

TBinaries Build() {
    TBinaries t{};
    double es[kNGSlots][kNGSlots], us[kNGSlots][kNGSlots], ks[kNGSlots][kNGSlots], gs[kNGSlots][kNGSlots];
    Fill(gs, GStar);
    Fill(es, EStar);
    Fill(us, UStar);
    Fill(ks, KStar);
    for (int i = 0; i < kNGSlots; ++i) {
        t.Ei25[i] = Pow(Character[i].E, 2.5);
        t.Ki25[i] = Pow(Character[i].K, 2.5);
    }
    for (int i = 0; i < kNGSlots; ++i)
        for (int j = i; j < kNGSlots; ++j) {
            const TCharacter &a = Character[i], &b = Character[j];
            const double Eij = es[i][j] * std::sqrt(a.E * b.E);
            const double Gij = gs[i][j] * (a.G + b.G) / 2;
            const double kk = Pow(a.K * b.K, 1.5);
            for (int n = 0; n < 18; ++n) {
                const TTerm& c = Terms[n];
                const double Bstar = Pow(Gij - c.g + 1, c.g) * Pow(a.Q * b.Q - c.q + 1, c.q) *
                                     Pow(std::sqrt(a.F * b.F) - c.f + 1, c.f) * Pow(a.S * b.S - c.s + 1, c.s) *
                                     Pow(a.W * b.W - c.w + 1, c.w);
                t.Bs[i][j][n / 2][n % 2] = c.a * Bstar * Pow(Eij, c.u) * kk;
            }
            t.U5[i][j] = (Pow(us[i][j], 5) - 1) * t.Ei25[i] * t.Ei25[j];
            t.K5[i][j] = (Pow(ks[i][j], 5) - 1) * t.Ki25[i] * t.Ki25[j];
            t.G1[i][j] = (gs[i][j] - 1) * (a.G + b.G);
        }
    return t;
}

const TBinaries& Binaries() {
    static const TBinaries t = Build();
    return t;
}

}  // namespace

void KX_NG_ISO1_Constants_Initialize() { Binaries(); }
void KX_NG_ISO1_Constants_Finalize() {}

TState MakeState(const TNGReduced& percent, double T) {
    const TBinaries& bt = Binaries();
    TState s;
    int present[kNGSlots], count = 0;
    for (int i = 0; i < kNGSlots; ++i) {
        if (!std::isfinite(percent[i])) RaiseMathError();
        s.x[i] = percent[i] / 100;
        if (s.x[i] != 0) present[count++] = i;
    }
    double sumU = 0, sumK = 0, U5 = 0, K5 = 0, G = 0, Q = 0, F = 0;
    TPair2 bn[9] = {};
    for (int a = 0; a < count; ++a) {
        const int i = present[a];
        const double xi = s.x[i];
        const TCharacter& c = Character[i];
        s.M += xi * c.M;
        sumU += xi * bt.Ei25[i];
        sumK += xi * bt.Ki25[i];
        G += xi * c.G;
        Q += xi * c.Q;
        F += xi * xi * c.F;
        const TPair2* bs = bt.Bs[i][i];
        for (int n = 0; n < 9; ++n) bn[n] += xi * xi * bs[n];
        for (int b = a + 1; b < count; ++b) {
            const int j = present[b];
            const double xij = xi * s.x[j];
            U5 += xij * bt.U5[i][j];
            K5 += xij * bt.K5[i][j];
            G += xij * bt.G1[i][j];
            const TPair2* p = bt.Bs[i][j];
            const double w = 2 * xij;
#pragma GCC unroll 9
            for (int n = 0; n < 9; ++n) bn[n] += w * p[n];
        }
    }
    for (int n = 0; n < 18; ++n) s.Bn[n] = bn[n / 2][n % 2];
    U5 = sumU * sumU + 2 * U5;
    K5 = sumK * sumK + 2 * K5;
    const double U = Pow(U5, 0.2);
    s.K = Pow(K5, 0.2);
    s.K3 = s.K * s.K * s.K;

    // τ^u and (Uτ)^u for u = k/2 by multiplication from the value and its root
    const double tau = 1 / T;
    s.tau = tau;
    struct THalfPowers {
        double up[47], down[27], root;
        explicit THalfPowers(double v) : root(Pow(v, 0.5)) {
            up[0] = down[0] = 1;
            for (int k = 1; k <= 46; ++k) up[k] = up[k - 1] * v;
            for (int k = 1; k <= 26; ++k) down[k] = down[k - 1] / v;
        }
        double operator()(double u) const {
            const int whole = static_cast<int>(std::floor(u));
            const double p = whole >= 0 ? up[whole] : down[-whole];
            return u == whole ? p : p * root;
        }
    };
    const THalfPowers tauPow(tau), uTauPow(U * tau);
    for (int n = 0; n < 18; ++n) {
        const double u = Terms[n].u, v = s.Bn[n] * tauPow(u);
        s.B += v;
        s.Bu += u * v;
        s.Buu += u * (u - 1) * v;
    }
    int slot[50];
    for (int& k : slot) k = -1;
    for (int n = 12; n < 58; ++n) {
        const TTerm& c = Terms[n];
        const double u = c.u;
        const double C = c.a * Pow(G - c.g + 1, c.g) * Pow(Q * Q - c.q + 1, c.q) * Pow(F - c.f + 1, c.f) * uTauPow(u);
        if (n < 18) {
            s.S0 += C;
            s.Su += u * C;
            s.Suu += u * (u - 1) * C;
        }
        int& k = slot[c.b * 5 + c.k];
        if (k < 0) {
            k = s.binCount++;
            s.bins[k] = {c.b, c.k, 0, 0, 0};
        }
        s.bins[k].c0 += C;
        s.bins[k].cu += u * C;
        s.bins[k].cuu += u * (u - 1) * C;
    }
    return s;
}

namespace {
// The residual sums; the property pass (Full) adds α^r and its τ
// derivatives to the pressure derivatives the density solver needs.
template <bool full>
TResidual ResidualSums(const TState& s, double rhoR) {
    TResidual r;
    const double rhoM = rhoR / s.K3;
    double rp[10], ex[5];
    rp[0] = 1;
    for (int k = 1; k < 10; ++k) rp[k] = rp[k - 1] * rhoR;
    ex[0] = 1;
    for (int k = 1; k < 5; ++k) ex[k] = std::exp(-rp[k]);
    // the −ρ_r Σ C*_n τ^u_n terms of n = 13 ... 18 and the second virial
    // coefficient
    double z = s.B * rhoM - rhoR * s.S0;
    double a11 = 2 * (s.B * rhoM - rhoR * s.S0);
    double a12 = rhoM * (s.B - s.Bu) - rhoR * (s.S0 - s.Su);
    double ar = z, tar = rhoM * s.Bu - rhoR * s.Su, ttar = rhoM * s.Buu - rhoR * s.Suu;
    for (int j = 0; j < s.binCount; ++j) {
        const TCBin& b = s.bins[j];
        const double ck = b.k ? b.k * rp[b.k] : 0;  // c k ρ_r^k with c = 1 wherever k ≠ 0
        const double v = rp[b.b] * ex[b.k];
        const double g = b.b - ck;
        z += b.c0 * v * g;
        a11 += b.c0 * v * (b.b - (b.k + 1) * ck + g * g);
        a12 += (b.c0 - b.cu) * v * g;
        if constexpr (full) {
            ar += b.c0 * v;
            tar += b.cu * v;
            ttar += b.cuu * v;
        }
    }
    r.Z = 1 + z;
    r.A11 = 1 + a11;
    r.A12 = 1 + a12;
    if constexpr (full) {
        r.ar = ar;
        r.tAr = tar;
        r.ttAr = ttar;
    }
    return r;
}
}  // namespace

TResidual Residual(const TState& s, double rhoR, bool full) {
    return full ? ResidualSums<true>(s, rhoR) : ResidualSums<false>(s, rhoR);
}

double ISO1L_Z(const TState& s, double rhoR) {
    // the compression factor alone, as the density solver needs it
    const double rhoM = rhoR / s.K3;
    double rp[10], ex[5];
    rp[0] = 1;
    for (int k = 1; k < 10; ++k) rp[k] = rp[k - 1] * rhoR;
    ex[0] = 1;
    for (int k = 1; k < 5; ++k) ex[k] = std::exp(-rp[k]);
    double z = s.B * rhoM - rhoR * s.S0;
    for (int j = 0; j < s.binCount; ++j) {
        const TCBin& b = s.bins[j];
        z += b.c0 * rp[b.b] * ex[b.k] * (b.b - (b.k ? b.k * rp[b.k] : 0));
    }
    return 1 + z;
}

TIdealPart IdealPart(const TState& s, double rhoM) {
    constexpr double kInvTTheta = 0.00335401643468053;  // 1/298.15 K
    const double rhoTheta = 101.325 / (R * 298.15);
    const double tau = s.tau;
    TIdealPart r;
    for (int i = 0; i < kNGSlots; ++i) {
        const double x = s.x[i];
        if (x == 0) continue;
        const TIdeal& c = Ideal[i];
        double a = c.A + c.B * tau + c.C * std::log(tau);
        double ta = c.B + (c.C - 1) / tau;
        double tta = -(c.C - 1) / (tau * tau);
        auto sinhTerm = [&](double n, double th) {
            if (n == 0) return;
            const double y = th * tau, sh = std::sinh(y);
            a += n * std::log(sh);
            if (th != 0) ta += n * th * std::cosh(y) / sh;
            tta -= n * (th / sh) * (th / sh);
        };
        auto coshTerm = [&](double n, double th) {
            if (n == 0) return;
            const double y = th * tau, ch = std::cosh(y);
            a -= n * std::log(ch);
            if (th != 0) ta -= n * th * std::sinh(y) / ch;
            tta -= n * (th / ch) * (th / ch);
        };
        sinhTerm(c.D, c.theta1);
        coshTerm(c.E, c.theta2);
        sinhTerm(c.F, c.theta3);
        coshTerm(c.G, c.theta4);
        r.a += x * a;
        if (x > 0) r.a += x * std::log(x);
        r.ta += x * ta * tau;
        r.tta += x * tta * tau * tau;
    }
    r.a += std::log(rhoM / rhoTheta) + std::log(kInvTTheta / tau);
    return r;
}

double ISO1L_DrPT(const TState& s, double P, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    double rhoM = 100 * P * s.tau / R;
    for (int k = 1; k <= 100; ++k) {
        const double rhoR = s.K3 * rhoM;
        const double Pc = rhoR * R / s.tau / s.K3 * ISO1L_Z(s, rhoR) / 100;
        rhoM += 0.5 * rhoM * (P / Pc - 1);
        if (std::fabs(P - Pc) < 1e-6) return s.K3 * rhoM;
    }
    // Dense gas (high pressure, low temperature): the damped substitution
    // oscillates once (∂ln p/∂ln ρ)_T exceeds about 3 and may not settle
    // within its steps, although the state exists. Newton's method on ln ρ
    // from the same start finds it.
    double lnRho = std::log(100 * P * s.tau / R);
    for (int k = 1; k <= 100; ++k) {
        const double rhoR = s.K3 * std::exp(lnRho);
        const TResidual r = Residual(s, rhoR, false);
        const double Pc = rhoR * R / s.tau / s.K3 * r.Z / 100;
        if (!(r.A11 > 0) || !(Pc > 0)) break;
        double step = (P - Pc) / (Pc * r.A11 / r.Z);  // Δ ln ρ
        if (step > 0.5) step = 0.5;
        if (step < -0.5) step = -0.5;
        lnRho += step;
        if (std::fabs(P - Pc) < 1e-6) return s.K3 * std::exp(lnRho);
    }
    SetMsg(ErrMsg, ErrMsgMax, "No convergence while resolving density.");
    ErrCode = 68;
    return 0;
}

TProperties Properties(const TState& s, double rhoR, double P, bool withIdeal) {
    TProperties p{};
    const double T = 1 / s.tau;
    p.rhoM = rhoR / s.K3;
    p.Z = 100 * P / (p.rhoM * R * T);
    p.D = p.rhoM * s.M;
    if (!withIdeal) return p;
    const TResidual r = Residual(s, rhoR, true);
    const TIdealPart i = IdealPart(s, p.rhoM);
    const double tauPhit = i.ta + r.tAr, phi = i.a + r.ar;
    const double A9 = i.tta + r.ttAr, A11 = r.A11, A12 = r.A12;
    p.h = (tauPhit + r.Z) * R * T / s.M;
    p.s = (tauPhit - phi) * R / s.M;
    p.cv = -A9 * R / s.M;
    p.cp = (-A9 + A12 * A12 / A11) * R / s.M;
    p.kappa = (A11 - A12 * A12 / A9) / r.Z;
    p.w = Sqrt((A11 - A12 * A12 / A9) * R * T / s.M * 1000);
    p.jt = (A12 - A11) * 100 / ((A12 * A12 - A9 * A11) * R * p.rhoM);
    return p;
}

}  // namespace kx::gas::aga8
