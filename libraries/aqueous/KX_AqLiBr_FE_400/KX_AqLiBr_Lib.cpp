#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_Lib.h"

#include <cstdint>
#include <span>

#include "core/SysMath.h"
#include "libraries/aqueous/common/D1SolverUnit.h"

namespace kx {
namespace {

// One branch of the crystallization line over the mole percent x, from
// (x_a, T_a) to (x_b, T_b) in K: the chord plus 273.16 sum n_i
// ((x - x_a)/100)^m_i ((x_b - x)/100)^k_i, which vanishes at both ends.
struct TCrystallizationTerm {
    double n, m, k;
};
struct TCrystallizationBranch {
    double xa, xb, Ta, Tb;
    std::span<const TCrystallizationTerm> terms;
};

constexpr TCrystallizationTerm kBranch1[] = {
    {13.3842, 1, 1}, {-43.9293, 2, 1}, {4025.77, 3, 1}, {-55236.4, 4, 1}, {328383.0, 5, 1}};
constexpr TCrystallizationTerm kBranch2[] = {{26.1161, 1, 1}, {23899.4, 1, 3}};
constexpr TCrystallizationTerm kBranch3[] = {{24.7039, 1, 1}, {4654.59, 1, 3}};
constexpr TCrystallizationTerm kBranch4[] = {{16.2375, 1, 1}, {2470.98, 1, 3}};
constexpr TCrystallizationTerm kBranch5[] = {{10.0743, 1, 1}, {3945.93, 1, 4}};

constexpr TCrystallizationBranch kBranches[] = {
    {0, 11.75, 273.16, 202.8, kBranch1},
    {11.75, 16.04, 202.8, 222.4, kBranch2},
    {16.04, 22.13, 222.4, 277.1, kBranch3},
    {22.13, 28.69, 277.1, 322.2, kBranch4},
    {28.69, 46.13, 322.2, 429.15, kBranch5},
};

double CrystallizationBranch(const TCrystallizationBranch& b, double x) {
    double sum = 0;
    for (const auto& t : b.terms) sum += t.n * Power((x - b.xa) / 100, t.m) * Power((b.xb - x) / 100, t.k);
    return b.Ta + (b.Tb - b.Ta) / (b.xb - b.xa) * (x - b.xa) + 273.16 * sum;
}

}  // namespace

double ConvertCompositionLiBr(double Value, const ShortString& FromType, const ShortString& ToType) {
    const ShortString from = UpperCase(Trim(FromType)), to = UpperCase(Trim(ToType));
    if (from == to) return Value;
    if (from == "MOL%" && to == "MASS%") {
        const double a = Value / 100 * kMolarMassLiBr;
        return a / (a + (100 - Value) / 100 * kMolarMassWater) * 100;
    }
    if (from == "MASS%" && to == "MOL%") {
        const double a = Value / (kMolarMassLiBr * 100);
        return a / (a + (100 - Value) / (kMolarMassWater * 100)) * 100;
    }
    return 0;
}

double MolarMassLiBrSolution(double x_mol) {
    return ((100 - x_mol) * kMolarMassWater + x_mol * kMolarMassLiBr) / 100;
}

double CrystallizationTemperature(double x_mol) {
    // Branches are half-open [x_a, x_b), the last one closed.
    constexpr int last = static_cast<int>(std::size(kBranches)) - 1;
    for (int i = 0; i <= last; ++i) {
        const auto& b = kBranches[i];
        if (x_mol >= b.xa && (x_mol < b.xb || (i == last && x_mol <= b.xb)))
            return CrystallizationBranch(b, x_mol) - 273.15;
    }
    return -273.15;
}

double CrystallizationFraction(double t) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const double x = KX_D1Solver(TD1Function(CrystallizationTemperature), t, kXcrLow, kXcrHigh, 0, 0, 0.001, msg,
                                 255, code);
    return code != 0 ? 0 : x;
}

double DynamicViscosityLiBr(double t, double w) {
    const double W = w / 100, T = t + 273.15;
    return Exp(3.190587778753 * W * W - 609.44957160372 / T + 963.16370163469 * W * W / T +
               372994.85578423 / (T * T) - 35211.99698739 * (W / T) * (W / T) - 2.3212641667148) /
           1000;
}

double ThermalConductivityLiBr(double t, double w) {
    const double W = w / 100, T = t + 273.15;
    return 0.883985046484968 * W + 0.00898659269884302 * T - 0.007666522227789178 * T * W -
           1.55427759660091e-5 * T * T + 1.38873506415764e-5 * T * T * W + 7.3203107999836e-9 * T * T * T -
           6.31953452062666e-9 * T * T * T * W - 0.880453887702949;
}

}  // namespace kx
