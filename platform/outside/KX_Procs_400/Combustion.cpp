#include "platform/outside/KX_Procs_400/Combustion.h"

#include <cctype>
#include <cstring>

#include "libraries/gas/common/KX_NG_ISO_Constants.h"

namespace kx::combustion {

namespace {

enum { N2, O2, Ar, Ne, H2O, CO2, CO, SO2 };
constexpr double kAirMolarMass[8] = {28.0134, 31.9988, 39.948, 20.1797, 18.01528, 44.0095, 28.0101, 64.0638};

// Atoms of one molecule: C, H, O, N, S, and the noble gases.
struct TAtoms {
    double C = 0, H = 0, O = 0, N = 0, S = 0, Ne = 0, Inert = 0;
};

// The formula begins at the first capital letter ("2mC4H10" is C4H10,
// "cyC5H10" C5H10); then element symbols with their counts.
TAtoms FromName(const char* name) {
    TAtoms a;
    const char* p = name;
    while (*p && !std::isupper(static_cast<unsigned char>(*p))) ++p;
    while (*p) {
        char sym[3] = {*p++, 0, 0};
        if (std::islower(static_cast<unsigned char>(*p))) sym[1] = *p++;
        int count = 0;
        while (std::isdigit(static_cast<unsigned char>(*p))) count = count * 10 + (*p++ - '0');
        const double k = count ? count : 1;
        if (!std::strcmp(sym, "C")) a.C += k;
        else if (!std::strcmp(sym, "H")) a.H += k;
        else if (!std::strcmp(sym, "O")) a.O += k;
        else if (!std::strcmp(sym, "N")) a.N += k;
        else if (!std::strcmp(sym, "S")) a.S += k;
        else if (!std::strcmp(sym, "Ne")) a.Ne += k;
        else a.Inert += k;  // He, Ar, Kr, Xe
    }
    return a;
}

struct TAtomTable {
    TAtoms atoms[kx::gas::kNGComponents];
    TAtomTable() {
        for (int i = 0; i < kx::gas::kNGComponents; ++i) atoms[i] = FromName(kx::gas::KX_NG_ISO_Components[i].Name);
    }
};

const TAtomTable& Atoms() {
    static const TAtomTable table;
    return table;
}

double Sum(const double* v, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) s += v[i];
    return s;
}

}  // namespace

double AirMolarMass(const double* AirComp) {
    double m = 0;
    for (int i = 0; i < 8; ++i) m += AirComp[i] * kAirMolarMass[i];
    return m / Sum(AirComp, 8);
}

double GasMolarMass(const double* NGComp) {
    double m = 0;
    for (int i = 0; i < kx::gas::kNGComponents; ++i) m += NGComp[i] * kx::gas::KX_NG_ISO_Components[i].MolarMass;
    return m / Sum(NGComp, kx::gas::kNGComponents);
}

TFlueGas Burn(const double* AirComp, double nAir, const double* NGComp, double nNG, double mWater) {
    TAtoms in;
    auto add = [&](const TAtoms& a, double n) {
        in.C += a.C * n, in.H += a.H * n, in.O += a.O * n, in.N += a.N * n, in.S += a.S * n, in.Ne += a.Ne * n,
            in.Inert += a.Inert * n;
    };
    const double airSum = Sum(AirComp, 8);
    static const TAtoms kAirAtoms[8] = {FromName("N2"), FromName("O2"), FromName("Ar"), FromName("Ne"),
                                        FromName("H2O"), FromName("CO2"), FromName("CO"), FromName("SO2")};
    for (int i = 0; i < 8; ++i) add(kAirAtoms[i], nAir * AirComp[i] / airSum);
    const double ngSum = Sum(NGComp, kx::gas::kNGComponents);
    if (nNG > 0)
        for (int i = 0; i < kx::gas::kNGComponents; ++i) add(Atoms().atoms[i], nNG * NGComp[i] / ngSum);
    add(FromName("H2O"), mWater / kAirMolarMass[H2O]);

    TFlueGas fg{};
    fg.n[CO2] = in.C;
    fg.n[H2O] = in.H / 2;
    fg.n[SO2] = in.S;
    fg.n[N2] = in.N / 2;
    fg.n[Ne] = in.Ne;
    fg.n[Ar] = in.Inert;
    fg.n[CO] = 0;
    fg.n[O2] = (in.O - 2 * fg.n[CO2] - fg.n[H2O] - 2 * fg.n[SO2]) / 2;
    return fg;
}

}  // namespace kx::combustion
