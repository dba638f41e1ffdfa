#include "platform/outside/KX_SW_IA08_400/SeawaterIAPWS08.h"

#include <cmath>
#include <cstdint>

#include "core/SysMath.h"
#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "helmholtz/fluids/H2O/WaterIceLines.h"

namespace kx::iapws08 {

namespace {

// IAPWS R13-08, Table 2: the coefficients g_ijk of the saline part
//   g^S = g* Σ_jk [g_1jk ξ² ln ξ + Σ_(i>1) g_ijk ξ^i] τ^j π^k,
// ξ² = S/S*, S* = Sn·40/35, τ = (T − T0)/40 K, π = (p − p0)/1e8 Pa,
// g* = 1 J/kg; rows (i, j, k, g_ijk).
struct TSalineTerm {
    int i, j, k;
    double g;
};
constexpr TSalineTerm kSaline[] = {
    {1, 0, 0, 0.581281456626732e4},
    {2, 0, 0, 0.141627648484197e4},
    {3, 0, 0, -0.243214662381794e4},
    {4, 0, 0, 0.202580115603697e4},
    {5, 0, 0, -0.109166841042967e4},
    {6, 0, 0, 0.37460123787784e3},
    {7, 0, 0, -0.485891069025409e2},
    {1, 1, 0, 0.851226734946706e3},
    {2, 1, 0, 0.168072408311545e3},
    {3, 1, 0, -0.493407510141682e3},
    {4, 1, 0, 0.543835333000098e3},
    {5, 1, 0, -0.196028306689776e3},
    {6, 1, 0, 0.367571622995805e2},
    {2, 2, 0, 0.880031352997204e3},
    {3, 2, 0, -0.430664675978042e2},
    {4, 2, 0, -0.685572509204491e2},
    {2, 3, 0, -0.225267649263401e3},
    {3, 3, 0, -0.100227370861875e2},
    {4, 3, 0, 0.493667694856254e2},
    {2, 4, 0, 0.914260447751259e2},
    {3, 4, 0, 0.875600661808945},
    {4, 4, 0, -0.171397577419788e2},
    {2, 5, 0, -0.216603240875311e2},
    {4, 5, 0, 0.249697009569508e1},
    {2, 6, 0, 0.213016970847183e1},
    {2, 0, 1, -0.331049154044839e4},
    {3, 0, 1, 0.199459603073901e3},
    {4, 0, 1, -0.547919133532887e2},
    {5, 0, 1, 0.360284195611086e2},
    {2, 1, 1, 0.729116529735046e3},
    {3, 1, 1, -0.175292041186547e3},
    {4, 1, 1, -0.226683558512829e2},
    {2, 2, 1, -0.860764303783977e3},
    {3, 2, 1, 0.383058066002476e3},
    {2, 3, 1, 0.694244814133268e3},
    {3, 3, 1, -0.460319931801257e3},
    {2, 4, 1, -0.297728741987187e3},
    {3, 4, 1, 0.234565187611355e3},
    {2, 0, 2, 0.384794152978599e3},
    {3, 0, 2, -0.522940909281335e2},
    {4, 0, 2, -0.408193978912261e1},
    {2, 1, 2, -0.343956902961561e3},
    {3, 1, 2, 0.831923927801819e2},
    {2, 2, 2, 0.337409530269367e3},
    {3, 2, 2, -0.541917262517112e2},
    {2, 3, 2, -0.204889641964903e3},
    {2, 4, 2, 0.74726141138756e2},
    {2, 0, 3, -0.965324320107458e2},
    {3, 0, 3, 0.680444942726459e2},
    {4, 0, 3, -0.301755111971161e2},
    {2, 1, 3, 0.124687671116248e3},
    {3, 1, 3, -0.29483064349429e2},
    {2, 2, 3, -0.178314556207638e3},
    {3, 2, 3, 0.256398487389914e2},
    {2, 3, 3, 0.113561697840594e3},
    {2, 4, 3, -0.364872919001588e2},
    {2, 0, 4, 0.158408172766824e2},
    {3, 0, 4, -0.341251932441282e1},
    {2, 1, 4, -0.31656964386073e2},
    {2, 2, 4, 0.442040358308e2},
    {2, 3, 4, -0.111282734326413e2},
    {2, 0, 5, -0.262480156590992e1},
    {2, 1, 5, 0.704658803315449e1},
    {2, 2, 5, -0.792001547211682e1},
};
constexpr double kSstar = Sn * 40 / 35, kTstar = 40, kPstar = 1e8;

}  // namespace

TGibbs Saline(double S, double T, double p) {
    TGibbs r;
    if (!(S > 0)) return r;
    const double xi = std::sqrt(S / kSstar), lnxi = std::log(xi);
    const double tau = (T - T0) / kTstar, pi = (p - P0) / kPstar;
    // Each term is c(ξ) τ^j π^k; c and ∂c/∂S by the kind of term.
    double g = 0, gT = 0, gp = 0, gTT = 0, gTp = 0, gpp = 0, gS = 0, gSp = 0;
    for (const TSalineTerm& t : kSaline) {
        const double x = t.i == 1 ? xi * xi * lnxi : kx::IntPower(xi, t.i);
        const double xS = t.i == 1 ? (2 * lnxi + 1) / (2 * kSstar) : t.i * kx::IntPower(xi, t.i - 2) / (2 * kSstar);
        const double tj = kx::IntPower(tau, t.j), pk = kx::IntPower(pi, t.k);
        const double tj1 = t.j >= 1 ? t.j * kx::IntPower(tau, t.j - 1) : 0;
        const double tj2 = t.j >= 2 ? t.j * (t.j - 1) * kx::IntPower(tau, t.j - 2) : 0;
        const double pk1 = t.k >= 1 ? t.k * kx::IntPower(pi, t.k - 1) : 0;
        const double pk2 = t.k >= 2 ? t.k * (t.k - 1) * kx::IntPower(pi, t.k - 2) : 0;
        g += t.g * x * tj * pk;
        gT += t.g * x * tj1 * pk;
        gp += t.g * x * tj * pk1;
        gTT += t.g * x * tj2 * pk;
        gTp += t.g * x * tj1 * pk1;
        gpp += t.g * x * tj * pk2;
        gS += t.g * xS * tj * pk;
        gSp += t.g * xS * tj * pk1;
    }
    r.g = g;
    r.gT = gT / kTstar;
    r.gp = gp / kPstar;
    r.gTT = gTT / (kTstar * kTstar);
    r.gTp = gTp / (kTstar * kPstar);
    r.gpp = gpp / (kPstar * kPstar);
    r.mu = g - S * gS;
    r.mup = (gp - S * gSp) / kPstar;
    return r;
}

TGibbs Water(double T, double p) {
    const TH2O_FE& w = *H2O_FE;
    unsigned char msg[256];
    std::int32_t code = 0;
    const double t = T - w.dta;
    // The liquid at any temperature of seawater, also below its own
    // freezing point: the density search itself, without the fluid's range.
    const double rho = w.Solve_DPT(p / 1e5, t, msg, 255, code);
    if (code != 0 || !(rho > 0)) kx::RaiseMathError();
    const double R = w.R_ * 1000;  // J/(kg K)
    const double delta = rho / w.Dcr_, tau = (w.Tcr_ + w.dta) / T;
    kx::TPhirValues r;
    w.PhirValues(delta, tau, kx::kPhirAll, r);
    const double fo = w.Phio(delta, tau), fot = w.Phiot(delta, tau), fott = w.Phiott(delta, tau);
    const double pr = rho * R * T * (1 + delta * r.d);  // Pa, the pressure of the state found
    const double dpdrho = R * T * (1 + 2 * delta * r.d + delta * delta * r.dd);
    const double dpdT = rho * R * (1 + delta * r.d - delta * tau * r.dt);
    const double cv = -R * tau * tau * (fott + r.tt);
    TGibbs g;
    g.g = R * T * (fo + r.phi) + pr / rho;
    g.gT = -R * (tau * (fot + r.t) - fo - r.phi);
    g.gp = 1 / rho;
    g.gpp = -1 / (rho * rho * dpdrho);
    g.gTp = dpdT / (rho * rho * dpdrho);
    g.gTT = -(cv + T * dpdT * dpdT / (rho * rho * dpdrho)) / T;
    g.mu = g.g;
    g.mup = g.gp;
    return g;
}

TGibbs Ice(double T, double p) {
    TGibbs g;
    kx::waterice::IceIhGibbs(T, p, g.g, g.gT, g.gp);
    g.mu = g.g;
    g.mup = g.gp;
    return g;
}

TSeawater Properties(double S, double T, double p) {
    const TGibbs w = Water(T, p), s = Saline(S, T, p);
    const double gT = w.gT + s.gT, gp = w.gp + s.gp, gTT = w.gTT + s.gTT, gTp = w.gTp + s.gTp,
                 gpp = w.gpp + s.gpp;
    TSeawater r;
    r.rho = 1 / gp;
    r.s = -gT;
    r.h = w.g + s.g - T * gT;
    r.cp = -T * gTT;
    r.w = gp * kx::Sqrt(gTT / (gTp * gTp - gTT * gpp));
    return r;
}

double FreezingTemperature(double S, double p) {
    // Chemical potential of water in seawater minus that of ice: it falls
    // with the temperature (the entropy of the liquid exceeds the ice's).
    auto f = [&](double T) { return Water(T, p).g + Saline(S, T, p).mu - Ice(T, p).g; };
    constexpr double lo = T0 - 20, hi = T0 + 1;
    if (!(f(lo) > 0 && f(hi) < 0)) kx::RaiseMathError();  // no freezing point in reach
    return kx::RootBetween(f, lo, hi);
}

double OsmoticPressure(double S, double T, double p) {
    const double gw = Water(T, p).g;
    // Newton on the excess pressure π: g^W(T, p + π) + μ^S(S, T, p + π) = g^W(T, p).
    double pi = 0;
    for (int n = 0; n < 50; ++n) {
        const TGibbs w = Water(T, p + pi), s = Saline(S, T, p + pi);
        const double f = w.g + s.mu - gw, df = w.gp + s.mup;
        const double step = f / df;
        pi -= step;
        // Relative to the whole pressure p + π: the water's Gibbs function
        // comes from a density iteration whose rounding moves the step by
        // more than 1e-9 Pa, so a tolerance of 1e-9 (π + 1 Pa) at a small
        // osmotic pressure (salinities below about 0.01 g/kg) was never met.
        if (std::fabs(step) < 1e-9 * (std::fabs(pi) + p)) return pi;
    }
    kx::RaiseMathError();
}

double SurfaceTension(double t, double SgPerKg) {
    const double tau = 1 - (t + 273.15) / 647.096;
    const double sw = 0.2358 * kx::Power(tau, 1.256) * (1 - 0.625 * tau);
    return sw * (1 + 3.766e-4 * SgPerKg + 2.347e-6 * SgPerKg * t);
}

}  // namespace kx::iapws08
