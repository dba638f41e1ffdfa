#include "libraries/aqueous/common/KX_AqNH3.h"

#include <cmath>
#include <cstdint>

#include "core/SysMath.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "libraries/aqueous/common/D1SolverUnit.h"
#include "water/KX_WS_IF97_Lib.h"

namespace kx::aqnh3 {

namespace {

enum class TBasis { Mol, Mass, Other };

TBasis Basis(const ShortString& type) {
    const ShortString t = UpperCase(Trim(type));
    if (t == "MOL%") return TBasis::Mol;
    if (t == "MASS%") return TBasis::Mass;
    return TBasis::Other;
}

// Solidification line of the solution, four cubic pieces in the ammonia
// mass fraction W (0..1), T in K.
struct TSolidPiece {
    double wFrom;  // mass percent where the piece starts
    double c0, c1, c2, c3;
};
constexpr TSolidPiece kSolidPieces[] = {
    {33.4053, 42.0407, 444.1634, 101.1359, -765.7687},
    {56.9291, -553.9288, 2846.7704, -3474.4164, 1331.7369},
    {80.6754, -520.1819, 1999.2499, -1893.0898, 609.5272},
};

// Pátek, J. and Klomfar, J. (1995), Simple functions for fast calculations
// of selected thermodynamic properties of the ammonia-water system,
// Int. J. Refrig. 18, 228-234: Table 2 (bubble temperature, eq. 6) and
// Table 3 (dew temperature, eq. 7), rows (m, n, a).
struct TPKRow {
    int m, n;
    double a;
};
constexpr TPKRow kBubbleRows[] = {
    {0, 0, 0.322302e1},  {0, 1, -0.384206e0},  {0, 2, 0.460965e-1}, {0, 3, -0.378945e-2}, {0, 4, 0.135610e-3},
    {1, 0, 0.487755e0},  {1, 1, -0.120108e0},  {1, 2, 0.106154e-1}, {2, 3, -0.533589e-3}, {4, 0, 0.785041e1},
    {5, 0, -0.115941e2}, {5, 1, -0.523150e-1}, {6, 0, 0.489596e1},  {13, 1, 0.421059e-1},
};
constexpr TPKRow kDewRows[] = {
    {0, 0, 0.324004e1},  {0, 1, -0.395920e0}, {0, 2, 0.435624e-1}, {0, 3, -0.218943e-2}, {1, 0, -0.143526e1},
    {1, 1, 0.105256e1},  {1, 2, -0.719281e-1}, {2, 0, 0.122362e2},  {2, 1, -0.224368e1},  {3, 0, -0.201780e2},
    {3, 1, 0.110834e1},  {4, 0, 0.145399e2},  {4, 2, 0.644312e0},  {5, 0, -0.221246e1},  {5, 2, -0.756266e0},
    {6, 0, -0.135529e1}, {7, 2, 0.183541e0},
};
constexpr double kPKT0 = 100;  // K
constexpr double kPKp0 = 20;   // bar

double BracketWaterPressure(double T) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const double p = KX_WS_IF97_PsatT(T, msg, 255, &code);
    return code != 0 ? kTriplePressureWater : p;
}

double BracketAmmoniaPressure(double T) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const double p = NH3_FE->PsatT(T, msg, 255, code);
    return code != 0 ? NH3_FE->Pc_ : p;
}

// Root of F(v) = Target in [a, b]; 0 on any failure.
double Quiet(TD1Function F, double Target, double a, double b, double fa, double fb, double tol) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const double r = KX_D1Solver(F, Target, a, b, fa, fb, tol, msg, 255, code);
    return code != 0 ? 0 : r;
}

}  // namespace

double MolarMassAmmonia() { return NH3_FE->MM_; }

double ConvertComposition(double Value, const ShortString& FromType, const ShortString& ToType) {
    const TBasis from = Basis(FromType), to = Basis(ToType);
    if (from == to || from == TBasis::Other || to == TBasis::Other) return Value;
    const double Mw = kMolarMassWater, Ma = MolarMassAmmonia();
    const double f = Value / 100;
    if (from == TBasis::Mol) return 100 * f * Ma / (f * Ma + (1 - f) * Mw);
    return 100 * f * Mw / (f * Mw + (1 - f) * Ma);
}

double MixtureMolarMass(double x) { return ((100 - x) * kMolarMassWater + x * MolarMassAmmonia()) / 100; }

double SolidificationTemperature(double x) {
    const double w = ConvertComposition(x, "Mol%", "Mass%");
    const double W = w / 100;
    double T = 273.16 - (125.428 * W + 3566.925 * Power(W, 3.755));
    for (const TSolidPiece& p : kSolidPieces)
        if (w >= p.wFrom) T = p.c0 + W * (p.c1 + W * (p.c2 + W * p.c3));
    return T - 273.15;
}

double BubbleTemperatureSimple(double P, double x) {
    const double L = Ln(kPKp0 / P), X = 1 - x / 100;
    double s = 0;
    for (const TPKRow& r : kBubbleRows) s += r.a * IntPower(X, r.m) * IntPower(L, r.n);
    return kPKT0 * s - 273.15;
}

double DewTemperatureSimple(double P, double y) {
    // The quarter powers of 1 - y have no value above 100 %, where the
    // bracketed searches of the inverses may probe: the line is held at its
    // pure-ammonia end there.
    const double L = Ln(kPKp0 / P), Y = y > 100 ? 0 : 1 - y / 100;
    double s = 0;
    for (const TPKRow& r : kDewRows) s += r.a * Power(Y, r.m / 4.0) * IntPower(L, r.n);
    return kPKT0 * s - 273.15;
}

// Pressure where line(p) = T between the pure components' saturation
// pressures. Near a pure end the correlation's line can lie just outside
// them (at 99.5 mol% ammonia and 23 °C above ammonia's own saturation
// pressure): the search then looks again in a bracket twice as wide.
template <class Line>
double PressureOnLine(const Line& line, double T) {
    const double p1 = BracketWaterPressure(T), p2 = BracketAmmoniaPressure(T);
    const double p = Quiet(TD1Function::Ref(line), T, p1, p2, 0, 0, 1e-6);
    return p != 0 ? p : Quiet(TD1Function::Ref(line), T, p1 / 2, 2 * p2, 0, 0, 1e-6);
}

double BubblePressureSimple(double T, double x) {
    return PressureOnLine([x](double p) { return BubbleTemperatureSimple(p, x); }, T);
}

double DewPressureSimple(double T, double y) {
    return PressureOnLine([y](double p) { return DewTemperatureSimple(p, y); }, T);
}

double VapourCompositionSimple(double P, double x) {
    if (!(P > 0)) return 0;  // no line at a pressure that is none
    const auto f = [P](double y) { return DewTemperatureSimple(P, y); };
    return Quiet(TD1Function::Ref(f), BubbleTemperatureSimple(P, x), 0, 100, BubbleTemperatureSimple(P, 0),
                 BubbleTemperatureSimple(P, 100), 1e-6);
}

double LiquidCompositionSimple(double P, double y) {
    if (!(P > 0)) return 0;
    const auto f = [P](double x) { return BubbleTemperatureSimple(P, x); };
    return Quiet(TD1Function::Ref(f), DewTemperatureSimple(P, y), 0, 100, DewTemperatureSimple(P, 0),
                 DewTemperatureSimple(P, 100), 1e-6);
}

}  // namespace kx::aqnh3
