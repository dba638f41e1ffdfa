// Every export of KX_SW_EOS_400 over hostile inputs (NaN, infinities,
// huge values, each range end and just past it) answers in the common
// form; over a strided grid of its whole valid range it always computes.
// The dense grid is the benchmark program's sweep.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "libraries/aqueous/KX_SW_EOS_400/KX_SW_EOS_400.h"
#include "tests/libraries/KX_SW_EOS_400/AnswerForm.h"

namespace {

// Compares false with every limit, so a check written as below or above does not stop it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Hostile values per input letter, in library units.
std::vector<double> Hostile(const std::string& letter) {
    // Neighbours such as 1000 and 1000.0000001 straddle a limit, so an inclusive bound and its
    // first rejected value are both tried.
    if (letter == "P") return {kNaN, kInf, -kInf, -1e300, -1e-9, 0, 1e-300, 0.5, 100, 1000, 1000.0000001, 1e300};
    // The exports differ in their temperature limits: -2, 0, 35 and 40 are each an end for some of
    // them, and 0.01 is the zero point of enthalpy and entropy.
    if (letter == "T") return {kNaN, kInf, -kInf, -1e300, -2.0000001, -2, -0.5, 0, 0.01, 15, 35, 35.0000001, 40, 40.001, 1e300};
    if (letter == "Sa") return {kNaN, kInf, -kInf, -1e-9, 0, 0.2, 3.9, 4, 35, 40, 42, 42.0001, 1e300};
    if (letter == "Co") return {kNaN, kInf, -kInf, -0.001, 0, 1e-300, 1, 42.914, 60, 100, 1e300};
    if (letter == "H") return {kNaN, kInf, -kInf, -1e300, -1, 0, 50, 120, 140, 1e300};
    // Any letter not named above ends here, so a new kind of input needs its own line or it is
    // swept with entropy values.
    return {kNaN, kInf, -kInf, -1e300, -0.001, 0, 0.25, 0.5, 1e300};  // entropy
}

// One export with its input letters. Exactly one of the two function pointers is set, according to
// the number of inputs.
struct TRow {
    const char* name;
    std::vector<std::string> letters;
    double (*f2)(double, double, unsigned char*, std::int32_t, std::int32_t*);
    double (*f3)(double, double, double, unsigned char*, std::int32_t, std::int32_t*);

    // Expects one value per letter, in the export's order; the sweep ensures this by building its
    // axes from the letters.
    TAnswer operator()(const std::vector<double>& x) const {
        return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
            return f3 ? f3(x[0], x[1], x[2], m, mx, c) : f2(x[0], x[1], m, mx, c);
        });
    }
};
void PrintTo(const TRow& r, std::ostream* os) { *os << r.name; }

// Name serves as both text and function, and the input letters become strings that select the
// hostile values. Fn is accepted because the list passes it, and is not used here.
#define ROW2(Name, Fn, A, B) TRow{#Name, {#A, #B}, Name, nullptr},
#define ROW3(Name, Fn, A, B, C) TRow{#Name, {#A, #B, #C}, nullptr, Name},
// Built from the library's own list, so an export added there is swept without a change here.
const std::vector<TRow> kRows = {KX_SW_EOS_400_FUNCTIONS(ROW2, ROW3)};

class Sweep : public ::testing::TestWithParam<TRow> {};

TEST_P(Sweep, HostileInputsGetAValueOrACodeAndItsMessage) {
    const TRow& r = GetParam();
    // Messages carry the name without its trailing underscore: KX_SW_EOS_SaCoPT_ reports as
    // KX_SW_EOS_SaCoPT.
    const std::string origin = std::string(r.name).substr(0, std::string(r.name).size() - 1);
    const bool salinity = origin == "KX_SW_EOS_SaCoPT";
    // Every combination is tried: for pressure, temperature and salinity that is 12 x 15 x 13 =
    // 2340 calls.
    std::vector<std::vector<double>> axes;
    for (const auto& l : r.letters) axes.push_back(Hostile(l));
    int bad = 0;
    ForEachPoint(axes, [&](const std::vector<double>& x) {
        const TAnswer a = r(x);
        // Only the salinity export may return a value beside a code, and only with 23 or 24, where
        // its result is out of range.
        const auto ok = WellFormed(a, origin, salinity && (a.code == 23 || a.code == 24));
        // Ten failures are printed at most, so one broken check does not flood the log.
        if (!ok && ++bad <= 10) ADD_FAILURE() << r.name << Where(x) << ": " << ok.message();
    });
}

// The valid range of each export's inputs (enthalpy and entropy inputs are
// the values at grid temperatures, so every one lies inside its range).
TEST(KX_SW_EOS_400, EveryValidStateComputes) {
    const auto P = Spaced(0, 1000, 8), Sa = Spaced(0, 40, 8), T35 = Spaced(0, 35, 7);
    int states = 0, bad = 0;
    auto expectOk = [&](const TAnswer& a, const std::string& what) {
        ++states;
        // Code 0 is not enough: a NaN or infinite value also counts as bad.
        if ((a.code != 0 || !std::isfinite(a.value)) && ++bad <= 10) ADD_FAILURE() << what << ": " << a.msg;
    };
    // Density and volume share one range, wider than that of the caloric functions, and so get
    // their own grid.
    ForEachPoint({P, Spaced(-2, 40, 21), Spaced(0, 42, 7)}, [&](const std::vector<double>& x) {
        for (auto f : {KX_SW_EOS_DPTSa_, KX_SW_EOS_VPTSa_})
            expectOk(Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(x[0], x[1], x[2], m, mx, c); }),
                     "D/V" + Where(x));
    });
    ForEachPoint({P, Spaced(-2, 35, 37), Spaced(0.2, 42, 6)}, [&](const std::vector<double>& x) {
        // The grid runs pressure, temperature, salinity, but this export takes salinity first,
        // hence x[2], x[0], x[1].
        expectOk(Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                     return KX_SW_EOS_CoSaPT_(x[2], x[0], x[1], m, mx, c);
                 }),
                 "CoSaPT" + Where(x));
    });
    ForEachPoint({P, T35, Sa}, [&](const std::vector<double>& x) {
        auto call = [&](auto f, double a, double b, double c) {
            return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* code) { return f(a, b, c, m, mx, code); });
        };
        const TAnswer h = call(KX_SW_EOS_HPTSa_, x[0], x[1], x[2]);
        const TAnswer s = call(KX_SW_EOS_SPTSa_, x[0], x[1], x[2]);
        expectOk(h, "HPTSa" + Where(x));
        expectOk(s, "SPTSa" + Where(x));
        expectOk(call(KX_SW_EOS_CpPTSa_, x[0], x[1], x[2]), "CpPTSa" + Where(x));
        expectOk(call(KX_SW_EOS_WPTSa_, x[0], x[1], x[2]), "WPTSa" + Where(x));
        // The inverses get the h and s just computed for this state. If one of those fails, its
        // inverse is likely to be reported too, so read the first message first.
        expectOk(call(KX_SW_EOS_TPHSa_, x[0], h.value, x[2]), "TPHSa" + Where(x));
        expectOk(call(KX_SW_EOS_TPSSa_, x[0], s.value, x[2]), "TPSSa" + Where(x));
        expectOk(call(KX_SW_EOS_HPSSa_, x[0], s.value, x[2]), "HPSSa" + Where(x));
    });
    // Salinity starts at 4, the lower limit of the freezing point.
    ForEachPoint({P, Spaced(4, 40, 9)}, [&](const std::vector<double>& x) {
        expectOk(Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return KX_SW_EOS_TfPSa_(x[0], x[1], m, mx, c); }),
                 "TfPSa" + Where(x));
    });
    // Gives the full number of bad states, including those beyond the ten printed.
    EXPECT_EQ(bad, 0) << "of " << states << " states";
}

INSTANTIATE_TEST_SUITE_P(KX_SW_EOS_400, Sweep, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

// Guards the list itself: an export dropped from it would otherwise just vanish from the sweep.
// Change the number when one is added.
TEST(KX_SW_EOS_400, TwelveExports) { EXPECT_EQ(kRows.size(), 12u); }

}  // namespace
