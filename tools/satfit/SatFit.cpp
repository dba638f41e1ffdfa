// Writes the saturation fits of the framework's fluids: for each fluid its
// saturation line from the triple point (or from the temperature of the
// triple-point pressure, where that lies below it) up to Tc_Max_ as piecewise
// Chebyshev expansions (17 terms) of ln Ps, ln Dl and ln Dv in t, each
// piece halved until the expansion meets the solved line between its nodes
// (1e-11 in the logarithm of the densities, 1e-12 in that of the pressure):
// the fluids answer their saturation states from these expansions, so a
// line that does not meet them within the depth limit is not written. Each
// piece also carries its inverse, x of the piece in its own ln Ps, fitted
// on the expansion of ln Ps itself to 1e-9 in x: one Newton step on that
// expansion then gives the temperature of a pressure to its rounding.
//
// The line is the Maxwell criterion on the fluid's own equation, solved to
// the last bits: the fluid's saturation step, then Newton steps on equal
// pressure and equal Gibbs energy of the two densities. The pressure is the
// vapour's: the liquid's compression factor 1 + δφʳ_δ is a small difference
// of large terms at low temperatures (1e-8 at R22's triple point, 1e-10 at
// propane's), so the liquid's pressure carries their rounding over that
// factor (errors of 1e-6 in ln Ps), while the vapour's factor is near 1.
//
// Each fluid's table goes to helmholtz/fluids/<fluid>/<name>SaturationFit.cpp,
// the lookup by library code to helmholtz/SaturationFits.cpp:
//
//   bench_satfit <source dir> [fluid]   (built with the benchmarks)
//
// With a fluid named only that fluid's table is written (the lookup names
// them all, so it is left as it is).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "helmholtz/SaturationFit.h"
#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "tests/helmholtz/SweepFluids.h"

namespace {

constexpr int N = kx::TSaturationFit::kTerms;
// In ln Dl and ln Dv, and in ln Ps: the saturation step's passes close the
// rest.
constexpr double kTol = 1e-11, kTolP = 1e-12;
// In x of the piece, for the inverse.
constexpr double kTolX = 1e-9;

struct TLine {
    double lnP, lnDl, lnDv;
};

// The temperature of node x in [a, b]: the rounding of the mapping must not
// carry the last node past b (the top of a fit is Tc_Max_, beyond which the
// saturation step gives the estimates and no two-phase solution).
double Node(double a, double b, double x) { return std::fmin(b, std::fmax(a, 0.5 * (a + b) + 0.5 * (b - a) * x)); }

// Reduced pressure J = δ(1 + δφʳ_δ) and Gibbs energy K = δφʳ_δ + φʳ + ln δ
// over RT, with their δ-derivatives.
void JK(const THelmholzFluid& F, double d, double tau, double& J, double& Jd, double& K, double& Kd) {
    kx::TPhirValues r;
    F.PhirValues(d, tau, kx::kPhir | kx::kPhirD | kx::kPhirDD, r);
    J = d * (1 + d * r.d);
    Jd = 1 + 2 * d * r.d + d * d * r.dd;
    K = d * r.d + r.phi + std::log(d);
    Kd = Jd / d;
}

bool Solve(const THelmholzFluid& F, double t, TLine& out) {
    unsigned char msg[256];
    std::int32_t code = 0;
    double Ps, Dl, Dv;
    F.Maxwell_Criterion_Ps(t, Ps, Dl, Dv, msg, 255, code);
    if (code != 0) return false;
    const double tau = (F.Tcr_ + F.dta) / (t + F.dta);
    double dl = Dl / F.Dcr_, dv = Dv / F.Dcr_;
    for (int n = 0; n < 50; ++n) {
        double Jl, Jld, Kl, Kld, Jv, Jvd, Kv, Kvd;
        JK(F, dl, tau, Jl, Jld, Kl, Kld);
        JK(F, dv, tau, Jv, Jvd, Kv, Kvd);
        const double f1 = Jl - Jv, f2 = Kl - Kv;
        const double det = -Jld * Kvd + Jvd * Kld;
        const double sl = (-f1 * -Kvd - -Jvd * -f2) / det;
        const double sv = (Jld * -f2 - Kld * -f1) / det;
        dl += sl;
        dv += sv;
        if (std::fabs(sl) < 1e-16 * dl && std::fabs(sv) < 1e-16 * dv) break;
    }
    kx::TPhirValues r;
    F.PhirValues(dv, tau, kx::kPhirD, r);
    const double P = dv * F.Dcr_ * F.R_ * (t + F.dta) * (1 + dv * r.d) / 100;
    if (!(dl > dv * 1.001) || !(P > 0)) return false;
    out = {std::log(P), std::log(dl * F.Dcr_), std::log(dv * F.Dcr_)};
    return true;
}

struct TPiece {
    double a, b;
    double c[4][N];  // ln Ps, ln Dl, ln Dv in x; x in u
};

double Cheb(const double* c, double x) { return kx::TSaturationFit::Chebyshev(c, x); }

// The coefficients of the values v on the N Chebyshev nodes of [−1, 1].
void Coefficients(const double* v, double* c) {
    for (int k = 0; k < N; ++k) {
        double s = 0;
        for (int j = 0; j < N; ++j) s += v[j] * std::cos(M_PI * k * (j + 0.5) / N);
        c[k] = s * 2 / N * (k == 0 ? 0.5 : 1);
    }
}

// x of the piece where its expansion c of ln Ps is y: Newton steps from the
// chord, kept inside [−1, 1] (the expansion rises throughout the piece).
double XOfLnP(const double* c, double ya, double yb, double y) {
    double x = std::fmin(1.0, std::fmax(-1.0, -1 + 2 * (y - ya) / (yb - ya)));
    for (int n = 0; n < 100; ++n) {
        constexpr double h = 1e-6;
        const double f = Cheb(c, x) - y, d = (Cheb(c, x + h) - Cheb(c, x - h)) / (2 * h);
        const double next = std::fmin(1.0, std::fmax(-1.0, x - f / d));
        if (next == x) break;
        x = next;
    }
    return x;
}

// The inverse of the piece's ln Ps; false where it misses kTolX.
bool Inverse(TPiece& p) {
    const double ya = Cheb(p.c[0], -1), yb = Cheb(p.c[0], 1);
    auto y = [&](double u) { return 0.5 * (ya + yb) + 0.5 * (yb - ya) * u; };
    double v[N];
    for (int j = 0; j < N; ++j) v[j] = XOfLnP(p.c[0], ya, yb, y(std::cos(M_PI * (j + 0.5) / N)));
    Coefficients(v, p.c[3]);
    double worst = 0;
    for (int j = 0; j <= 4 * N; ++j) {
        const double u = std::cos(M_PI * j / (4 * N));
        worst = std::fmax(worst, std::fabs(Cheb(p.c[3], u) - XOfLnP(p.c[0], ya, yb, y(u))));
    }
    if (worst <= kTolX) return true;
    std::fprintf(stderr, "  [%.9g, %.9g] inverse misses by %.3g\n", p.a, p.b, worst);
    return false;
}

bool Fit(const THelmholzFluid& F, double a, double b, double top, int depth, std::vector<TPiece>& out) {
    TPiece p{a, b, {}};
    TLine v[N];
    for (int j = 0; j < N; ++j) {
        const double x = std::cos(M_PI * (j + 0.5) / N);
        if (!Solve(F, Node(a, b, x), v[j])) return false;
    }
    double lnP[N], lnDl[N], lnDv[N];
    for (int j = 0; j < N; ++j) {
        lnP[j] = v[j].lnP;
        lnDl[j] = v[j].lnDl;
        lnDv[j] = v[j].lnDv;
    }
    Coefficients(lnP, p.c[0]);
    Coefficients(lnDl, p.c[1]);
    Coefficients(lnDv, p.c[2]);
    double worst = 0;
    for (int j = 0; j <= 2 * N; ++j) {
        const double x = std::cos(M_PI * j / (2 * N));
        TLine e;
        if (!Solve(F, Node(a, b, x), e)) return false;
        worst = std::fmax(worst, std::fabs(Cheb(p.c[0], x) - e.lnP) * (kTol / kTolP));
        worst = std::fmax(worst, std::fabs(Cheb(p.c[1], x) - e.lnDl));
        worst = std::fmax(worst, std::fabs(Cheb(p.c[2], x) - e.lnDv));
    }
    if (std::getenv("SATFIT_TRACE")) std::fprintf(stderr, "  [%.9g, %.9g] %.3g\n", a, b, worst);
    if (worst <= kTol) {
        out.push_back(p);
        return Inverse(out.back());
    }
    if (depth >= 12) {
        // Within the last kelvin of the line, steep as the critical point
        // nears, the solved line itself is that rough (1e-10 in the
        // densities 0.01 K below CO2's critical point): no halving of the
        // piece brings it closer.
        if (a >= top - 1) {
            out.push_back(p);
            return Inverse(out.back());
        }
        std::fprintf(stderr, "  [%.9g, %.9g] misses the tolerance by %.3g\n", a, b, worst / kTol);
        return false;
    }
    const double m = 0.5 * (a + b);
    return Fit(F, a, m, top, depth + 1, out) && Fit(F, m, b, top, depth + 1, out);
}

// The lowest pressure from the critical one up at which the isobar folds
// (on a grid of 2,000 pressures even in ln P up to the range's highest):
// the last pressure of the grid below the first folded isobar; the range's
// highest where none folds.
double FoldPressure(const THelmholzFluid& F) {
    const double top = F.Pmax;
    if (!(top > F.Pc_)) return F.Pc_;
    constexpr int kGrid = 2000;
    double last = F.Pc_;
    for (int i = 0; i <= kGrid; ++i) {
        const double P = i == kGrid ? top : F.Pc_ * std::exp(std::log(top / F.Pc_) * i / kGrid);
        if (F.IsobarFolds(P)) return last;
        last = P;
    }
    return top;
}

// How to write a generated file again, in its head.
constexpr const char* kRerun =
    "// Written by bench_satfit (tools/satfit/SatFit.cpp) from the fluids' own\n"
    "// equations of state; do not edit. To write it again from the source dir:\n"
    "//   cmake --build build --target bench_satfit && build/bin/bench_satfit .\n";

// The folder of a fluid under helmholtz/fluids: the ortho and para forms of
// hydrogen live with normal hydrogen.
std::string Folder(const std::string& name) { return name == "H2p" || name == "H2o" ? "H2" : name; }

void Print(std::FILE* out, const char* name, const std::vector<TPiece>& pieces, double foldPressure, bool belowTt) {
    std::fprintf(out,
                 "// %s's saturation line from %s to Tc_Max_, the fit the fluid\n"
                 "// answers its saturation states from.\n%s#include \"helmholtz/SaturationFit.h\"\n\n"
                 "namespace kx {\n\nnamespace {\n\n",
                 name, belowTt ? "below its triple point (its line passes Pt_ there)" : "its triple point", kRerun);
    const char* q[4] = {"lnP", "lnDl", "lnDv", "x"};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            std::fprintf(out, "constexpr double k%s_%zu_%s[] = {", name, i, q[k]);
            for (int j = 0; j < N; ++j) std::fprintf(out, "%s%.17g", j ? ", " : "", pieces[i].c[k][j]);
            std::fprintf(out, "};\n");
        }
    std::fprintf(out, "constexpr TSatFitPiece k%sPieces[] = {\n", name);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        std::fprintf(out, "    {%.17g, %.17g, %.17g, %.17g, k%s_%zu_lnP, k%s_%zu_lnDl, k%s_%zu_lnDv, k%s_%zu_x},\n",
                     pieces[i].a, pieces[i].b, Cheb(pieces[i].c[0], -1), Cheb(pieces[i].c[0], 1), name, i, name, i,
                     name, i, name, i);
    std::fprintf(out,
                 "};\n\n}  // namespace\n\nextern constexpr TSaturationFit k%sSaturationFit(k%sPieces, %zu, %.17g);\n\n"
                 "}  // namespace kx\n",
                 name, name, pieces.size(), foldPressure);
}

void PrintLookup(std::FILE* out, const std::vector<std::pair<std::string, std::string>>& done) {
    std::fprintf(out,
                 "// The saturation fit of a fluid by its library code; the fits themselves\n"
                 "// are the fluids' own, helmholtz/fluids/<fluid>/<name>SaturationFit.cpp.\n%s"
                 "#include \"helmholtz/SaturationFit.h\"\n\nnamespace kx {\n\n",
                 kRerun);
    for (const auto& d : done) std::fprintf(out, "extern const TSaturationFit k%sSaturationFit;\n", d.first.c_str());
    std::fprintf(out, "\nconst TSaturationFit* SaturationFitOf(std::string_view Code) {\n");
    for (const auto& [name, code] : done)
        std::fprintf(out, "    if (Code == \"%s\") return &k%sSaturationFit;\n", code.c_str(), name.c_str());
    std::fprintf(out, "    return nullptr;\n}\n\n}  // namespace kx\n");
}

// Opens a file to write, or says why not.
std::FILE* Create(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_satfit <source dir> [fluid]\n");
        return 2;
    }
    const std::string root = argv[1];
    const TModuleUnits module = kx_sweep::AllFluidUnits();
    std::vector<std::pair<std::string, std::string>> done;
    int failed = 0;
    // With the framework's fluids, the IAPWS-95 water of the outside
    // library's stand-in.
    static TH2O_FE water;
    std::vector<kx_sweep::TSweepFluid> fluids = kx_sweep::SweepFluids();
    fluids.push_back({"H2O", []() -> THelmholzFluid* { return &water; }});
    for (const kx_sweep::TSweepFluid& f : fluids) {
        if (argc > 2 && std::string(argv[2]) != f.name) continue;
        THelmholzFluid& F = *f.fluid();
        // The line is solved from the estimates: the fluid answers its
        // saturation states from its present fit, which this one replaces.
        F.SatFit_ = nullptr;
        const double b = F.Tc_Max_ < F.Tc_ ? F.Tc_Max_ : F.Tc_ - 0.01;
        std::vector<TPiece> pieces;
        if (!Fit(F, F.Tt_, b, b, 0, pieces)) {
            std::fprintf(stderr, "%s: the saturation line could not be solved\n", f.name);
            continue;
        }
        // Where the equation's line at the triple-point temperature lies
        // above the triple-point pressure, the pressures between have their
        // saturation temperatures below Tt_: the line is carried down past
        // the one of Pt_ by a piece of its own (the pieces above stay as
        // they are).
        const double lnPt = Cheb(pieces[0].c[0], -1);
        if (lnPt > std::log(F.Pt_)) {
            double d = 0;
            for (int k = 1; k < N; ++k) d += k * k * pieces[0].c[0][k] * (k % 2 ? 1 : -1);  // T_k'(−1)
            const double slope = d * 2 / (pieces[0].b - pieces[0].a);                       // d ln Ps / dt
            const double below = std::ceil(2 * (lnPt - std::log(F.Pt_)) / slope * 1000 + 1) / 1000;
            std::vector<TPiece> low;
            if (!(slope > 0) || !Fit(F, F.Tt_ - below, F.Tt_, b, 0, low)) {
                std::fprintf(stderr, "%s: the line below the triple point could not be solved\n", f.name);
                continue;
            }
            pieces.insert(pieces.begin(), low.begin(), low.end());
        }
        // A line that will not fit in a few dozen pieces (its solution too
        // rough at the noise of its lowest pressures) keeps the estimates.
        if (pieces.size() > 64) {
            std::fprintf(stderr, "%s: %zu pieces, left to its estimates\n", f.name, pieces.size());
            continue;
        }
        const double fold = FoldPressure(F);
        std::fprintf(stderr, "%s: %zu pieces, isobars unfolded below %.6g bar\n", f.name, pieces.size(), fold);
        std::FILE* out =
            Create(root + "/helmholtz/fluids/" + Folder(f.name) + "/" + f.name + "SaturationFit.cpp");
        if (!out) {
            ++failed;
            continue;
        }
        Print(out, f.name, pieces, fold, pieces[0].a < F.Tt_);
        std::fclose(out);
        done.push_back({f.name, F.Code.str()});
    }
    if (argc > 2) return failed == 0 ? 0 : 1;
    std::FILE* out = Create(root + "/helmholtz/SaturationFits.cpp");
    if (!out) return 1;
    PrintLookup(out, done);
    std::fclose(out);
    return failed == 0 ? 0 : 1;
}
