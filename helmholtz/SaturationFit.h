// Each fluid's own saturation line (pressure, liquid and vapour density as
// the Maxwell criterion gives them on its equation of state) as piecewise
// Chebyshev expansions in t, fitted once by tools/satfit and kept as
// constexpr tables. Every piece meets the solved line to 1e-12 in ln Ps and
// 1e-11 in ln Dl and ln Dv, below what the saturation iteration resolves
// (it stops on a relative change of the pressure of 1e-10): where a fit
// covers a temperature it is the saturation state there, and no pass of
// the iteration is run.
#pragma once

#include <cmath>
#include <cstddef>
#include <string_view>

namespace kx {

// One piece: t from a to b (°C), x = (2t − a − b)/(b − a), and the
// coefficients of ln Ps (bar), ln Dl and ln Dv (kg/m³) in T_0(x) … T_n(x);
// and the inverse: x in T_0(u) … T_n(u), u = (2 ln Ps − lnPa − lnPb) /
// (lnPb − lnPa), to 1e-9 in x, below what one Newton step on the expansion
// of ln Ps needs to close it to its rounding.
struct TSatFitPiece {
    double a, b;
    double lnPa, lnPb;  // ln Ps at a and at b
    const double* lnP;
    const double* lnDl;
    const double* lnDv;
    const double* x;
};

class TSaturationFit {
public:
    static constexpr int kTerms = 17;

    constexpr TSaturationFit(const TSatFitPiece* pieces, std::size_t count, double foldPressure)
        : pieces_(pieces), count_(count), foldPressure_(foldPressure) {}

    // Below this pressure (bar) no isobar from the critical pressure up
    // folds: the heat capacity is positive at the lowest temperatures, so
    // h and s rise from there (the flashes need not search for their least
    // value). Found by the same generator on a fine grid of pressures.
    double FoldPressure() const { return foldPressure_; }

    double Tlow() const { return pieces_[0].a; }
    double Thigh() const { return pieces_[count_ - 1].b; }
    bool Covers(double t) const { return t >= Tlow() && t <= Thigh(); }
    // The saturation pressure at Thigh() (bar).
    double TopPressure() const { return std::exp(pieces_[count_ - 1].lnPb); }

    // The saturation state at t inside the range.
    void State(double t, double& Ps, double& Dl, double& Dv) const {
        const TSatFitPiece& p = Piece(t);
        const double x = X(p, t);
        Ps = std::exp(Chebyshev(p.lnP, x));
        Dl = std::exp(Chebyshev(p.lnDl, x));
        Dv = std::exp(Chebyshev(p.lnDv, x));
    }

    // The saturation pressure at t inside the range.
    double Pressure(double t) const {
        const TSatFitPiece& p = Piece(t);
        return std::exp(Chebyshev(p.lnP, X(p, t)));
    }

    // The saturation temperature at P (between the pressures of the range's
    // ends) and the slope dPs/dt there, bar/K: the inverse expansion, then
    // one Newton step on the expansion of ln Ps.
    bool Temperature(double P, double& t, double& slope) const { return Inverse(P, t, slope) != nullptr; }

    // The saturation temperature at P with the saturated densities there,
    // those of State at that temperature (from the piece the inverse took).
    bool TemperatureState(double P, double& t, double& Dl, double& Dv) const {
        double slope = 0;
        const TSatFitPiece* p = Inverse(P, t, slope);
        if (!p) return false;
        const double x = X(*p, t);
        Dl = std::exp(Chebyshev(p->lnDl, x));
        Dv = std::exp(Chebyshev(p->lnDv, x));
        return true;
    }

    // Σ c_k T_k(x), k < kTerms, by Clenshaw's recurrence.
    static double Chebyshev(const double* c, double x) {
        double b1 = 0, b2 = 0;
        for (int k = kTerms - 1; k >= 1; --k) {
            const double b0 = 2 * x * b1 - b2 + c[k];
            b2 = b1;
            b1 = b0;
        }
        return x * b1 - b2 + c[0];
    }

private:
    // Temperature's work; the piece it took, or none.
    const TSatFitPiece* Inverse(double P, double& t, double& slope) const {
        const double y = std::log(P);
        // (The ends' ln Ps are rounded: a hair beyond them is the end.)
        if (!(y >= pieces_[0].lnPa - 1e-12 && y <= pieces_[count_ - 1].lnPb + 1e-12)) return nullptr;
        std::size_t i = 0, last = count_ - 1;
        while (i < last) {
            const std::size_t mid = (i + last) / 2;
            if (y > pieces_[mid].lnPb) i = mid + 1; else last = mid;
        }
        const TSatFitPiece& p = pieces_[i];
        double x = Clamp(Chebyshev(p.x, (2 * y - p.lnPa - p.lnPb) / (p.lnPb - p.lnPa)));
        double d = 0;
        x = Clamp(x - (SumAndSlope(p.lnP, x, d) - y) / d);
        // (Rounded into the piece: its ends are the line's where x is ±1.)
        t = std::fmin(p.b, std::fmax(p.a, 0.5 * (p.a + p.b) + 0.5 * (p.b - p.a) * x));
        slope = P * d * 2 / (p.b - p.a);
        return &p;
    }

    const TSatFitPiece& Piece(double t) const {
        std::size_t lo = 0, hi = count_ - 1;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (t > pieces_[mid].b) lo = mid + 1; else hi = mid;
        }
        return pieces_[lo];
    }
    static double X(const TSatFitPiece& p, double t) { return (2 * t - p.a - p.b) / (p.b - p.a); }
    static double Clamp(double x) { return std::fmin(1.0, std::fmax(-1.0, x)); }

    // The sum and its derivative in x.
    static double SumAndSlope(const double* c, double x, double& d) {
        double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
        for (int k = kTerms - 1; k >= 1; --k) {
            const double b0 = 2 * x * b1 - b2 + c[k];
            const double e0 = 2 * b1 + 2 * x * d1 - d2;
            b2 = b1;
            b1 = b0;
            d2 = d1;
            d1 = e0;
        }
        d = b1 + x * d1 - d2;
        return x * b1 - b2 + c[0];
    }

    const TSatFitPiece* pieces_;
    std::size_t count_;
    double foldPressure_;
};

// The fit of the fluid of library code Code, or none (tools/satfit writes
// them, helmholtz/SaturationFits.cpp).
const TSaturationFit* SaturationFitOf(std::string_view Code);

}  // namespace kx
