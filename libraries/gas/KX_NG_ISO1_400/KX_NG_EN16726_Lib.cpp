// EN 16726 methane number: the gas mapped onto the eleven methane-number
// components, the fitness factor of each of the 18 ternary systems, and the
// selection of the systems that cover the gas. The evaluation of the
// selected systems (their ternary diagrams) is not part of this library, so
// a completed selection ends in "Method not available." rather than a
// number. Every call works on its own state.
#include <array>
#include <cmath>

#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "libraries/gas/common/GasFrame.h"
#include "libraries/gas/common/KX_NG_ISO_Comp.h"

using namespace kx;
using namespace kx::gas;

namespace {

// Reduces a gas analysis to eleven component codes in volume percent, rates the 18 ternary systems
// against it and picks systems until each code present is covered twice. Data runs one way inside
// the export: collection into f, rescaling to 100, the shares W and the counts present, then the
// greedy selection. The two constant tables drive all of it, so a change to a row alters the
// ratings and the selection without any change to the code. Each path ends in fail, with error
// code 1 and the value 0.
constexpr int kCodes = 11, kSystems = 18;

// What each component code collects: (component name, weight).
struct TCollect {
    int code;
    const char* name;
    double weight;
};
// A name may stand under more than one code: CO adds to both 1 and 6. Species without a row, such
// as N2 and CO2, take no part in the rating.
constexpr TCollect kCollect[] = {
    {1, "CO", 1},
    {2, "12C4H6", 1}, {2, "13C4H6", 1},
    {3, "1C4H8", 1}, {3, "cisC4H8", 1}, {3, "trC4H8", 1}, {3, "2mC4H8", 1},
    {4, "C2H4", 1}, {4, "C2H2", 1},
    {5, "C3H6", 1}, {5, "C3H4", 1}, {5, "CH3OH", 1},
    {6, "H2S", 1}, {6, "CH3SH", 1}, {6, "COS", 1}, {6, "CS2", 1}, {6, "CO", 1},
    {7, "H2", 1}, {7, "NH3", 1}, {7, "HCN", 1},
    {8, "C3H8", 1},
    {9, "C2H6", 1},
    {10, "C4H10", 1}, {10, "2mC4H10", 1},
    {10, "C5H12", 2.3}, {10, "2mC5H12", 2.3}, {10, "22dimC5H12", 2.3},
    {10, "C6H14", 5.3}, {10, "2mC6H14", 5.3}, {10, "3mC6H14", 5.3}, {10, "22dimC6H14", 5.3},
    {10, "23dimC6H14", 5.3}, {10, "C7H16", 5.3}, {10, "C8H18", 5.3}, {10, "C9H20", 5.3},
    {10, "C10H22", 5.3}, {10, "1C5H10", 5.3}, {10, "cyC5H10", 5.3}, {10, "mcyC6H12", 5.3},
    {10, "ecyC7H14", 5.3}, {10, "cyC6H12", 5.3}, {10, "mcyC7H14", 5.3}, {10, "ecyC8H16", 5.3},
    {10, "C6H6", 5.3}, {10, "C7H8", 5.3}, {10, "eC8H10", 5.3}, {10, "dimC8H10", 5.3},
    {11, "CH4", 1},
};

// Ternary systems 1 ... 18: component codes (0 = empty) and V_Max (%).
struct TSystem {
    int c[3];
    double vMax[3];
};
// Codes 1, 2 and 3 stand in one system each, which settles how the second selection pass ends for
// a gas that contains them.
constexpr TSystem kSystemTable[kSystems] = {
    {{11, 7, 9}, {100, 100, 100}},  {{8, 9, 10}, {100, 100, 100}}, {{7, 8, 5}, {100, 100, 100}},
    {{11, 9, 8}, {100, 100, 100}},  {{11, 7, 8}, {100, 100, 100}}, {{11, 7, 10}, {100, 100, 100}},
    {{11, 8, 10}, {100, 100, 100}}, {{11, 9, 10}, {100, 100, 100}}, {{11, 4, 10}, {100, 25, 25}},
    {{11, 6, 10}, {100, 25, 25}},   {{11, 9, 6}, {100, 25, 25}},   {{11, 5, 0}, {100, 100, 100}},
    {{9, 5, 0}, {100, 100, 100}},   {{1, 7, 0}, {100, 100, 100}},  {{9, 4, 0}, {100, 100, 100}},
    {{8, 4, 0}, {100, 100, 100}},   {{2, 0, 0}, {100, 100, 100}},  {{3, 0, 0}, {100, 100, 100}},
};

// The system index counts from 0, while the table's numbering starts at 1. The code must be 1 or
// more, because 0 would match the empty slots.
bool Contains(int system, int code) {
    const TSystem& s = kSystemTable[system];
    return s.c[0] == code || s.c[1] == code || s.c[2] == code;
}

// Widens the limit by 15 points and caps it at 100: 25 becomes 40, 100 stays 100.
double Weight(double vMax) { return vMax + 15 < 100 ? vMax + 15 : 100; }

}  // namespace

// Comp: the 58 fractions in mole percent.
KX_NG_EXPORT double KX_NG_EN_MN_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return GasFrame("KX_NG_EN_MN", kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        auto fail = [&](const char* text) {
                            SetMsg(msg, max, ShortString("KX_NG_EN_MN; ") + text);
                            code = 1;
                            return 0.0;
                        };
                        const TNGComp c = NGCopyComp(Comp);
                        // volume fractions
                        double S = 0;
                        for (int i = 0; i < kNGComponents; ++i) S += c[i] * KX_NG_ISO_Components[i].CompressionZ;
                        // Two tests are needed: the comparison catches a zero sum, while a NaN
                        // passes it and is caught by isfinite.
                        if (!(S != 0) || !std::isfinite(S)) return fail("Unknown Error.");
                        // Indexed directly by component code, so element 0 stays unused.
                        std::array<double, kCodes + 1> f{};
                        for (const TCollect& k : kCollect)
                            f[k.code] += k.weight * c[NGComponentIndex(k.name)] *
                                         KX_NG_ISO_Components[NGComponentIndex(k.name)].CompressionZ / S * 100;
                        double sum = 0;
                        for (int k = 1; k <= kCodes; ++k) sum += f[k];
                        if (!(sum != 0) || !std::isfinite(sum)) return fail("Unknown Error.");
                        // Brings the eleven codes back to 100 after the unlisted species have
                        // dropped out and CO has been counted twice. A gas of CH4 and N2 alone
                        // ends with f[11] = 100.
                        for (int k = 1; k <= kCodes; ++k) f[k] *= 100 / sum;
                        // fitness factors
                        std::array<double, kCodes + 1> vSum{};
                        // Code 11 stands in ten systems with weight 100 each, so its sum is 1000;
                        // code 6 has two entries of 40, so its sum is 80. Each code occurs in at
                        // least one system, so no divisor below is 0.
                        for (const TSystem& s : kSystemTable)
                            for (int p = 0; p < 3; ++p)
                                if (s.c[p] > 0) vSum[s.c[p]] += Weight(s.vMax[p]);
                        std::array<double, kSystems> W{};
                        std::array<int, kSystems> present{};
                        for (int s = 0; s < kSystems; ++s)
                            for (int p = 0; p < 3; ++p) {
                                const int k = kSystemTable[s].c[p];
                                if (k == 0) continue;
                                // Shares each fraction out over the systems that hold it, in
                                // proportion to the weights, so the W of all systems add up to
                                // 100. With f[11] = 90, each of the ten methane systems receives
                                // 90 · 100 / 1000 = 9.
                                W[s] += f[k] * Weight(kSystemTable[s].vMax[p]) / vSum[k];
                                if (f[k] > 0) ++present[s];
                            }
                        // selection: each component present in one system, then in two
                        std::array<bool, kSystems> selected{};
                        // Counted afresh on each call, because a system picked for one component
                        // can cover others too.
                        auto timesCovered = [&](int k) {
                            int n = 0;
                            for (int s = 0; s < kSystems; ++s) n += selected[s] && Contains(s, k);
                            return n;
                        };
                        // With f[9] = 10 and f[11] = 90, the first pass picks system 1 for code 9,
                        // which covers code 11 as well. The second pass adds system 4, again for
                        // both.
                        for (int need = 1; need <= 2; ++need)
                            for (int k = 1; k <= kCodes; ++k) {
                                if (!(f[k] > 0) || timesCovered(k) >= need) continue;
                                int best = -1;
                                for (int s = 0; s < kSystems; ++s) {
                                    if (selected[s] || !Contains(s, k)) continue;
                                    // The number of components present decides first and W breaks
                                    // a tie. Both comparisons are strict, so on a full tie the
                                    // system with the lower number stays: pure methane takes
                                    // system 1, then system 4.
                                    if (best < 0 || present[s] > present[best] ||
                                        (present[s] == present[best] && W[s] > W[best]))
                                        best = s;
                                }
                                // a component that only one system holds cannot be covered twice
                                if (best < 0) return fail("Unknown Error.");
                                selected[best] = true;
                            }
                        return fail("Method not available.");
                    });
}
