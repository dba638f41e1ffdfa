#include "KX_NG_ISO1_Root.h"

#include <cmath>

#include "KX_NG_ISO1_Constants.h"
#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx::gas::aga8 {

namespace {

typedef double TPair2 __attribute__((vector_size(16)));

// x^y by the model's rule: y = 0 gives 1, x = 0 gives 0, whole y by
// multiplication, otherwise exp(y ln x) (a negative x is a fault).
double Pow(double x, double y) {
    if (y == 0) return 1;
    if (x == 0) return 0;
    if (y == std::floor(y) && std::fabs(y) < 2147483647.0) return IntPower(x, static_cast<int>(y));
    if (x < 0) RaiseMathError();
    return std::exp(y * std::log(x));
}

// The exponents u_n are multiples of 1/2 between these bounds.
constexpr int kHalfLow = -26, kHalfHigh = 46;

// Per-component and per-pair data filled once when the library is loaded.
//
// Second virial terms: with w_ij = 2 off the diagonal, B_n is the full double
// sum Σ_i Σ_j x_i x_j B_nij. Where a pair has no binary value (E* = G* = 1),
// B_nij separates: a_n h_ni h_nj times 1, or (G_i + G_j)/2 in the terms with
// g_n = 1, with h_ni = E_i^(u_n/2) K_i^(3/2) times Q_i, F_i^(1/2), S_i or W_i
// where q_n, f_n, s_n or w_n is 1 (all of them are 0 or 1 for n ≤ 18). So
// B_n = a_n (Σ x_i h_ni)(Σ x_i h_ni [G_i]) plus, over the pairs with a
// binary value only, 2 x_i x_j (B_nij − its separated form).
struct TBinaryPair {
    int i, j;
    TPair2 dB[9];          // (B_nij − a_n h_ni h_nj [(G_i + G_j)/2])/a_n, n = 1 ... 18 two at a time
    double U5, K5, G1;     // (U*^5 − 1)(E_i E_j)^(5/2), (K*^5 − 1)(K_i K_j)^(5/2), (G* − 1)(G_i + G_j)
};
struct TBinaries {
    TPair2 h[kNGSlots][9];  // h_ni
    double Ei25[kNGSlots], Ki25[kNGSlots];
    int pairCount = 0;
    std::array<TBinaryPair, kNGSlots * (kNGSlots - 1) / 2> pairs{};
    // terms n = 13 ... 58: their (b_n, k_n) bin and 2 u_n
    int binCount = 0;
    std::array<TCBin, 50> bins{};
    int termBin[58], termHalf[58];
};

template <std::size_t N>
void Fill(double (&t)[kNGSlots][kNGSlots], const std::array<TBinary, N>& rows) {
    for (auto& r : t)
        for (double& v : r) v = 1;
    for (const TBinary& b : rows) t[b.i][b.j] = b.value;
}

TBinaries Build() {
    TBinaries t{};
    double es[kNGSlots][kNGSlots], us[kNGSlots][kNGSlots], ks[kNGSlots][kNGSlots], gs[kNGSlots][kNGSlots];
    Fill(gs, GStar);
    Fill(es, EStar);
    Fill(us, UStar);
    Fill(ks, KStar);
    for (int i = 0; i < kNGSlots; ++i) {
        const TCharacter& c = Character[i];
        t.Ei25[i] = Pow(c.E, 2.5);
        t.Ki25[i] = Pow(c.K, 2.5);
        for (int n = 0; n < 18; ++n) {
            const TTerm& m = Terms[n];
            t.h[i][n / 2][n % 2] = Pow(c.E, m.u / 2) * Pow(c.K, 1.5) * Pow(c.Q, m.q) * Pow(std::sqrt(c.F), m.f) *
                                   Pow(c.S, m.s) * Pow(c.W, m.w);
        }
    }
    for (int i = 0; i < kNGSlots; ++i)
        for (int j = i + 1; j < kNGSlots; ++j) {
            if (es[i][j] == 1 && gs[i][j] == 1 && us[i][j] == 1 && ks[i][j] == 1) continue;
            const TCharacter &a = Character[i], &b = Character[j];
            TBinaryPair& p = t.pairs[t.pairCount++];
            p.i = i;
            p.j = j;
            const double Eij = es[i][j] * std::sqrt(a.E * b.E);
            const double Gij = gs[i][j] * (a.G + b.G) / 2;
            const double kk = Pow(a.K * b.K, 1.5);
            for (int n = 0; n < 18; ++n) {
                const TTerm& c = Terms[n];
                const double Bstar = Pow(Gij - c.g + 1, c.g) * Pow(a.Q * b.Q - c.q + 1, c.q) *
                                     Pow(std::sqrt(a.F * b.F) - c.f + 1, c.f) * Pow(a.S * b.S - c.s + 1, c.s) *
                                     Pow(a.W * b.W - c.w + 1, c.w);
                const double separated = t.h[i][n / 2][n % 2] * t.h[j][n / 2][n % 2] * (c.g ? (a.G + b.G) / 2 : 1);
                p.dB[n / 2][n % 2] = Bstar * Pow(Eij, c.u) * kk - separated;
            }
            p.U5 = (Pow(us[i][j], 5) - 1) * t.Ei25[i] * t.Ei25[j];
            p.K5 = (Pow(ks[i][j], 5) - 1) * t.Ki25[i] * t.Ki25[j];
            p.G1 = (gs[i][j] - 1) * (a.G + b.G);
        }
    int slot[50];
    for (int& k : slot) k = -1;
    for (int n = 12; n < 58; ++n) {
        const TTerm& c = Terms[n];
        int& k = slot[c.b * 5 + c.k];
        if (k < 0) {
            k = t.binCount++;
            t.bins[k] = {c.b, c.k, 0, 0, 0};
        }
        t.termBin[n] = k;
    }
    for (int n = 0; n < 58; ++n) t.termHalf[n] = static_cast<int>(2 * Terms[n].u);
    return t;
}

const TBinaries& Binaries() {
    static const TBinaries t = Build();
    return t;
}

// v^(h/2) for h = kHalfLow ... kHalfHigh from v, its root and their
// reciprocals, in eight interleaved products so that the chains are short.
struct THalfPowers {
    double p[kHalfHigh - kHalfLow + 1];
    explicit THalfPowers(double v) {
        double* up = p - kHalfLow;
        if (v < 0) RaiseMathError();
        const double r = std::sqrt(v);
        auto fill = [](double* q, double root, double whole, int count) {
            q[0] = 1;
            q[1] = root;
            q[2] = whole;
            q[3] = whole * root;
            q[4] = whole * whole;
            q[5] = q[4] * root;
            q[6] = q[4] * whole;
            q[7] = q[6] * root;
            q[8] = q[4] * q[4];
            for (int h = 9; h <= count; ++h) q[h] = q[h - 8] * q[8];
        };
        fill(up, r, v, kHalfHigh);
        double down[1 - kHalfLow];
        fill(down, 1 / r, 1 / v, -kHalfLow);
        for (int h = 1; h <= -kHalfLow; ++h) up[-h] = down[h];
    }
    double operator()(int half) const { return p[half - kHalfLow]; }
};

}  // namespace

void KX_NG_ISO1_Constants_Initialize() { Binaries(); }
void KX_NG_ISO1_Constants_Finalize() {}

TState MakeState(const TNGReduced& percent, double T) {
    const TBinaries& bt = Binaries();
    TState s;
    double sumU = 0, sumK = 0, U5 = 0, K5 = 0, G = 0, Q = 0, F = 0;
    TPair2 sh[9] = {}, shG[9] = {};
    for (int i = 0; i < kNGSlots; ++i) {
        if (!std::isfinite(percent[i])) RaiseMathError();
        const double xi = s.x[i] = percent[i] / 100;
        if (xi == 0) continue;
        const TCharacter& c = Character[i];
        s.M += xi * c.M;
        sumU += xi * bt.Ei25[i];
        sumK += xi * bt.Ki25[i];
        G += xi * c.G;
        Q += xi * c.Q;
        F += xi * xi * c.F;
        const TPair2* h = bt.h[i];
        const double xg = xi * c.G;
#pragma GCC unroll 9
        for (int n = 0; n < 9; ++n) {
            sh[n] += xi * h[n];
            shG[n] += xg * h[n];
        }
    }
    TPair2 bn[9];
    for (int n = 0; n < 9; ++n)
        for (int k = 0; k < 2; ++k) bn[n][k] = sh[n][k] * (Terms[2 * n + k].g ? shG[n][k] : sh[n][k]);
    for (int a = 0; a < bt.pairCount; ++a) {
        const TBinaryPair& p = bt.pairs[a];
        const double xij = s.x[p.i] * s.x[p.j];
        if (xij == 0) continue;
        U5 += xij * p.U5;
        K5 += xij * p.K5;
        G += xij * p.G1;
        const double w = 2 * xij;
#pragma GCC unroll 9
        for (int n = 0; n < 9; ++n) bn[n] += w * p.dB[n];
    }
    for (int n = 0; n < 18; ++n) s.Bn[n] = Terms[n].a * bn[n / 2][n % 2];
    U5 = sumU * sumU + 2 * U5;
    K5 = sumK * sumK + 2 * K5;
    const double U = Pow(U5, 0.2);
    s.K = Pow(K5, 0.2);
    s.K3 = s.K * s.K * s.K;

    const double tau = 1 / T;
    s.tau = tau;
    const THalfPowers tauPow(tau), uTauPow(U * tau);
    for (int n = 0; n < 18; ++n) {
        const double u = Terms[n].u, v = s.Bn[n] * tauPow(bt.termHalf[n]);
        s.B += v;
        s.Bu += u * v;
        s.Buu += u * (u - 1) * v;
    }
    s.binCount = bt.binCount;
    for (int k = 0; k < bt.binCount; ++k) s.bins[k] = bt.bins[k];
    const double factor[2][3] = {{1, 1, 1}, {G, Q * Q, F}};  // (G − g + 1)^g, (Q² − q + 1)^q, (F − f + 1)^f
    for (int n = 12; n < 58; ++n) {
        const TTerm& c = Terms[n];
        const double u = c.u;
        const double C = c.a * factor[c.g][0] * factor[c.q][1] * factor[c.f][2] * uTauPow(bt.termHalf[n]);
        if (n < 18) {
            s.S0 += C;
            s.Su += u * C;
            s.Suu += u * (u - 1) * C;
        }
        TCBin& b = s.bins[bt.termBin[n]];
        b.c0 += C;
        b.cu += u * C;
        b.cuu += u * (u - 1) * C;
    }
    return s;
}

namespace {
// Powers ρ_r^0 ... ρ_r^9 and the four exponentials exp(−ρ_r^k) (c_n = 1
// wherever k_n ≠ 0), shared by every pass at one density.
struct TDensityPowers {
    double rp[10], ex[5];
    explicit TDensityPowers(double rhoR) {
        rp[0] = 1;
        for (int k = 1; k < 10; ++k) rp[k] = rp[k - 1] * rhoR;
        ex[0] = 1;
        for (int k = 1; k < 5; ++k) ex[k] = std::exp(-rp[k]);
    }
};

// The residual sums in one pass: the pressure derivatives (Z and A11 serve
// the density solver), and in the property pass (full) α^r and its τ
// derivatives as well.
template <bool full>
TResidual ResidualSums(const TState& s, double rhoR) {
    TResidual r;
    const double rhoM = rhoR / s.K3;
    const TDensityPowers d(rhoR);
    const double *rp = d.rp, *ex = d.ex;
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
    // the compression factor alone, as the damped substitution needs it
    const TDensityPowers d(rhoR);
    const double rhoM = rhoR / s.K3;
    double z = s.B * rhoM - rhoR * s.S0;
    for (int j = 0; j < s.binCount; ++j) {
        const TCBin& b = s.bins[j];
        z += b.c0 * d.rp[b.b] * d.ex[b.k] * (b.b - (b.k ? b.k * d.rp[b.k] : 0));
    }
    return 1 + z;
}

TIdealPart IdealPart(const TState& s, double rhoM, bool withPhi) {
    constexpr double kInvTTheta = 0.00335401643468053;  // 1/298.15 K
    constexpr double kLn2 = 0.693147180559945309;
    const double rhoTheta = 101.325 / (R * 298.15);
    const double tau = s.tau, lnTau = withPhi ? std::log(tau) : 0;
    TIdealPart r;
    for (int i = 0; i < kNGSlots; ++i) {
        const double x = s.x[i];
        if (x == 0) continue;
        const TIdeal& c = Ideal[i];
        double a = withPhi ? c.A + c.B * tau + c.C * lnTau : 0;
        double ta = c.B + (c.C - 1) / tau;
        double tta = -(c.C - 1) / (tau * tau);
        // With y = θτ and q = exp(−2y): ln sinh y = y − ln 2 + ln(1 − q),
        // coth y = (1 + q)/(1 − q), 1/sinh² y = 4q/(1 − q)², and the same
        // for cosh with −q in place of q: one exponential and one logarithm
        // per term.
        auto hyperbolicTerm = [&](double n, double th, double sign) {
            if (n == 0) return;
            const double y = th * tau, q = sign * std::exp(-2 * y);
            if (withPhi) a += sign * n * (y - kLn2 + std::log1p(-q));
            if (th != 0) ta += sign * n * th * (1 + q) / (1 - q);
            tta -= n * th * th * 4 * sign * q / ((1 - q) * (1 - q));
        };
        hyperbolicTerm(c.D, c.theta1, 1);
        hyperbolicTerm(c.E, c.theta2, -1);
        hyperbolicTerm(c.F, c.theta3, 1);
        hyperbolicTerm(c.G, c.theta4, -1);
        if (withPhi) {
            r.a += x * a;
            if (x > 0) r.a += x * std::log(x);
        }
        r.ta += x * ta * tau;
        r.tta += x * tta * tau * tau;
    }
    if (withPhi) r.a += std::log(rhoM / rhoTheta) + std::log(kInvTTheta / tau);
    return r;
}

namespace {
// Pressure (bar) at reduced density ρ_r with compression factor Z.
double PressureAt(const TState& s, double rhoR, double Z) { return rhoR * R / s.tau / s.K3 * Z / 100; }

// The damped successive substitution on the pressure from molar density
// rhoM, whose pressure Pc is known: true with the reduced density after the
// step that met the tolerance.
bool DampedSubstitution(const TState& s, double P, double rhoM, double Pc, double& rhoR) {
    for (int k = 1; k <= 100; ++k) {
        if (k > 1) Pc = PressureAt(s, s.K3 * rhoM, ISO1L_Z(s, s.K3 * rhoM));
        rhoM += 0.5 * rhoM * (P / Pc - 1);
        if (std::fabs(P - Pc) < 1e-6) {
            rhoR = s.K3 * rhoM;
            return true;
        }
    }
    return false;
}
}  // namespace

double ISO1L_DrPT(const TState& s, double P, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    const double ideal = 100 * P * s.tau / R;
    double lnRho = std::log(ideal);
    TResidual r = ResidualSums<false>(s, s.K3 * ideal);
    const double idealP = PressureAt(s, s.K3 * ideal, r.Z);
    double rhoR = 0;
    // At low pressure the substitution ends at its first step.
    if (std::fabs(P - idealP) < 1e-6 && DampedSubstitution(s, P, ideal, idealP, rhoR)) return rhoR;
    // Otherwise it gains about one bit per step, and in dense gas, where
    // (∂ln p/∂ln ρ)_T exceeds about 3, it oscillates and may not settle at
    // all. Newton's method on ln ρ (pressure and slope from one pass) finds
    // the density to 1e-10 relative first, so that the substitution started
    // there ends at its first step, within its own tolerance.
    double Pc = idealP;
    bool found = false;
    for (int k = 1; k <= 100; ++k) {
        if (!(r.A11 > 0) || !(Pc > 0)) break;
        if (std::fabs(P - Pc) <= 1e-10 * P) {
            found = true;
            break;
        }
        double step = (P - Pc) / (Pc * r.A11 / r.Z);  // Δ ln ρ
        if (step > 0.5) step = 0.5;
        if (step < -0.5) step = -0.5;
        lnRho += step;
        const double rhoRN = s.K3 * std::exp(lnRho);
        r = ResidualSums<false>(s, rhoRN);
        Pc = PressureAt(s, rhoRN, r.Z);
    }
    if (found && DampedSubstitution(s, P, std::exp(lnRho), Pc, rhoR)) return rhoR;
    // Where Newton's method has found a dense root on which the substitution
    // does not settle, the substitution from the ideal gas may still find
    // the gas root; failing that, the root Newton's method found stands.
    if (DampedSubstitution(s, P, ideal, idealP, rhoR)) return rhoR;
    if (found) return s.K3 * std::exp(lnRho);
    SetMsg(ErrMsg, ErrMsgMax, "No convergence while resolving density.");
    ErrCode = 68;
    return 0;
}

TProperties Properties(const TState& s, double rhoR, double P, bool withIdeal, bool withEntropy) {
    TProperties p{};
    const double T = 1 / s.tau;
    p.rhoM = rhoR / s.K3;
    p.Z = 100 * P / (p.rhoM * R * T);
    p.D = p.rhoM * s.M;
    if (!withIdeal) return p;
    const TResidual r = Residual(s, rhoR, true);
    const TIdealPart i = IdealPart(s, p.rhoM, withEntropy);
    const double tauPhit = i.ta + r.tAr, phi = i.a + r.ar;
    const double A9 = i.tta + r.ttAr, A11 = r.A11, A12 = r.A12;
    p.h = (tauPhit + r.Z) * R * T / s.M;
    p.s = withEntropy ? (tauPhit - phi) * R / s.M : 0;
    p.cv = -A9 * R / s.M;
    p.cp = (-A9 + A12 * A12 / A11) * R / s.M;
    p.kappa = (A11 - A12 * A12 / A9) / r.Z;
    p.w = Sqrt((A11 - A12 * A12 / A9) * R * T / s.M * 1000);
    p.jt = (A12 - A11) * 100 / ((A12 * A12 - A9 * A11) * R * p.rhoM);
    return p;
}

}  // namespace kx::gas::aga8
