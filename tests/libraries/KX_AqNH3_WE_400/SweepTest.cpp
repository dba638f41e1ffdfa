// Hostile inputs over every export: each call returns either a finite value
// with code 0 and no message, or 0 with a code and a message under its own
// origin.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/libraries/KX_AqNH3_WE_400/Exports.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::vector<double> kNumbers = {kNaN, kInf, -kInf, 1e300, -1e300, 0, 5e-324, -5e-324, 50,
                                      std::nextafter(50.0, kInf), std::nextafter(0.2, 0.0)};
const std::vector<double> kFractions = {-0.001, 100.001, 0, 100, 30, -5e-324, 5e-324, std::nextafter(100.0, kInf)};
const std::vector<std::string> kTypes = {"", "vol%", " mol% ", "MASS%", std::string(255, '#')};

// A failure names the library (its own origin, a nested export's or a
// routine's) or is one of the Newton solver's two texts, which the state
// exports pass on unchanged.
void Expect(const std::string& name, const TCallResult& r, const std::string& where) {
    if (r.code == 0) {
        EXPECT_TRUE(std::isfinite(r.value)) << name << where;
        EXPECT_EQ(r.msg, "") << name << where;
    } else {
        EXPECT_EQ(r.value, 0) << name << where;
        const bool named = r.msg.rfind("KX_AqNH3_WE_", 0) == 0 || r.msg == "No Convergence" ||
                           r.msg == "Determinant Zero";
        EXPECT_TRUE(named) << name << where << ": " << r.msg;
    }
}

}  // namespace

// The numbers: one value at a time hostile, the others valid.
#define KX_SWEEP_D1(N, A)                                                        \
    for (double a : kNumbers) Expect(#N, Call(N, a), " " + std::to_string(a));
#define KX_SWEEP_D1S1(N, A, S1)                                                  \
    for (double a : kNumbers) Expect(#N, Call(N, a, TText("MOL%")), " " + std::to_string(a)); \
    for (double a : kFractions)                                                  \
        for (const std::string& t : kTypes) Expect(#N, Call(N, a, TText(t)), " " + std::to_string(a) + " " + t);
#define KX_SWEEP_D1S2(N, A, S1, S2)                                              \
    for (double a : kNumbers) Expect(#N, Call(N, a, TText("MOL%"), TText("MASS%")), " " + std::to_string(a)); \
    for (const std::string& t : kTypes) Expect(#N, Call(N, 30.0, TText(t), TText(t)), " " + t);
#define KX_SWEEP_D2S1(N, A, B, S1)                                               \
    for (double a : kNumbers) {                                                  \
        Expect(#N, Call(N, a, 30.0, TText("MOL%")), " " + std::to_string(a));   \
        Expect(#N, Call(N, 5.0, a, TText("MOL%")), " x " + std::to_string(a));  \
    }                                                                            \
    for (double x : kFractions)                                                  \
        for (const std::string& t : kTypes) Expect(#N, Call(N, 5.0, x, TText(t)), " " + std::to_string(x) + t);
#define KX_SWEEP_D2S2(N, A, B, S1, S2)                                           \
    for (double a : kNumbers) {                                                  \
        Expect(#N, Call(N, a, 30.0, TText("MOL%"), TText("MOL%")), " " + std::to_string(a)); \
        Expect(#N, Call(N, 5.0, a, TText("MOL%"), TText("MOL%")), " x " + std::to_string(a)); \
    }                                                                            \
    for (const std::string& t : kTypes) Expect(#N, Call(N, 5.0, 30.0, TText(t), TText(t)), " " + t);
#define KX_SWEEP_D3S1(N, A, B, C, S1)                                            \
    for (double a : kNumbers) {                                                  \
        Expect(#N, Call(N, a, 50.0, 30.0, TText("MOL%")), " a " + std::to_string(a)); \
        Expect(#N, Call(N, 5.0, a, 30.0, TText("MOL%")), " b " + std::to_string(a)); \
        Expect(#N, Call(N, 5.0, 50.0, a, TText("MOL%")), " x " + std::to_string(a)); \
    }                                                                            \
    for (double x : kFractions)                                                  \
        for (const std::string& t : kTypes) Expect(#N, Call(N, 5.0, 50.0, x, TText(t)), " " + std::to_string(x) + t);
#define KX_SWEEP_D3S2(N, A, B, C, S1, S2)                                        \
    for (double a : kNumbers) {                                                  \
        Expect(#N, Call(N, a, 50.0, 30.0, TText("MOL%"), TText("MOL%")), " a " + std::to_string(a)); \
        Expect(#N, Call(N, 5.0, a, 30.0, TText("MOL%"), TText("MOL%")), " b " + std::to_string(a)); \
        Expect(#N, Call(N, 5.0, 50.0, a, TText("MOL%"), TText("MOL%")), " x " + std::to_string(a)); \
    }                                                                            \
    for (const std::string& t : kTypes) Expect(#N, Call(N, 5.0, 50.0, 30.0, TText(t), TText(t)), " " + t);

TEST(AqNH3WESweep, EveryExportAnswersHostileInputs) {
    KX_AQNH3_WE_400_EXPORTS(KX_SWEEP_D1, KX_SWEEP_D1S1, KX_SWEEP_D1S2, KX_SWEEP_D2S1, KX_SWEEP_D2S2, KX_SWEEP_D3S1,
                            KX_SWEEP_D3S2)
}

// Mended: a tiny positive fraction (1e-300 mass% at 10 bar and 50 °C) gave
// "No Convergence" in the equilibrium solves while 0 and 1e-12 answered.
// Every export that takes a fraction answers a tiny one like one of its
// neighbours, 1e-12 or 0 (which differ where a line's limits exist only for
// mixtures): the same code, and the same value to 1e-6 where the value is
// not itself tiny (a composition that scales with the fraction).
bool Like(const TCallResult& r, const TCallResult& n) {
    if (r.code != n.code) return false;
    if (r.code != 0) return r.msg == n.msg;
    return std::fabs(n.value) > 1e-9 ? std::fabs(r.value / n.value - 1) < 1e-6 : std::fabs(r.value) <= 1e-9;
}
void ExpectLikeNeighbour(const std::string& name, double tiny, const TCallResult& r, const TCallResult& n12,
                         const TCallResult& n0) {
    // Ammonia's chemical potentials hold RT ln x, which has no limit.
    if (name.find("_NH3_") != std::string::npos) return;
    EXPECT_TRUE(Like(r, n12) || Like(r, n0))
        << name << " at " << tiny << ": " << r.value << " code " << r.code << " " << r.msg << "; at 1e-12: "
        << n12.value << " code " << n12.code << "; at 0: " << n0.value << " code " << n0.code;
}
const double kTiny[] = {1e-50, 1e-300, 1e-310, 5e-324};

#define KX_TINY_D1(N, A)
#define KX_TINY_CALLS(N, CALL)                                                              \
    for (const char* t : {"MOL%", "MASS%"})                                                 \
        for (double x : kTiny) {                                                            \
            const TText type(t);                                                            \
            auto call = [&](double X) { return CALL; };                                     \
            ExpectLikeNeighbour(#N, x, call(x), call(1e-12), call(0));                      \
        }
#define KX_TINY_D1S1(N, A, S1) KX_TINY_CALLS(N, Call(N, X, type))
#define KX_TINY_D1S2(N, A, S1, S2) KX_TINY_CALLS(N, Call(N, X, type, type))
#define KX_TINY_D2S1(N, A, B, S1)                        \
    for (double a : {5.0, 40.0}) {                       \
        KX_TINY_CALLS(N, Call(N, a, X, type))            \
    }
#define KX_TINY_D2S2(N, A, B, S1, S2)                    \
    for (double a : {5.0, 40.0}) {                       \
        KX_TINY_CALLS(N, Call(N, a, X, type, type))      \
    }
#define KX_TINY_D3S1(N, A, B, C, S1)                                            \
    for (double a : {1.0, 10.0})                                                \
        for (double b : {50.0, 150.0, 500.0}) {                                 \
            KX_TINY_CALLS(N, Call(N, a, b, X, type))                            \
        }
#define KX_TINY_D3S2(N, A, B, C, S1, S2)                                        \
    for (double a : {1.0, 10.0})                                                \
        for (double b : {50.0, 150.0}) {                                        \
            KX_TINY_CALLS(N, Call(N, a, b, X, type, type))                      \
        }

TEST(AqNH3WESweep, TinyFractionsAnswerLikeTheirNeighbours) {
    KX_AQNH3_WE_400_EXPORTS(KX_TINY_D1, KX_TINY_D1S1, KX_TINY_D1S2, KX_TINY_D2S1, KX_TINY_D2S2, KX_TINY_D3S1,
                            KX_TINY_D3S2)
}

// Each bound of the state exports: the value on it answers, the value one
// ulp outside fails with its code.
TEST(AqNH3WESweep, StateBoundsToTheUlp) {
    auto below = [](double v) { return std::nextafter(v, -kInf); };
    auto above = [](double v) { return std::nextafter(v, kInf); };
    const double tmin = Call(KX_AqNH3_WE_TsolidX_, 0.0, TText("MOL%")).value;  // water's, 273.16 K
    struct Row {
        const char* what;
        double P, T, X;
        std::int32_t code;
    };
    const Row rows[] = {
        {"P low", below(0.2), 50, 30, 4},     {"P min", 0.2, 50, 30, 0},        {"P max", 50, 50, 30, 0},
        {"P high", above(50), 50, 30, 5},     {"T low", 1, below(tmin), 0, 2},  {"T min", 1, tmin, 0, 0},
        {"T max", 50, 226.85, 30, 0},         {"T high", 50, above(226.85), 30, 3},
        {"X low", 1, 50, -5e-324, 18},        {"X tiny", 1, 50, 5e-324, 0},     {"X max", 1, 50, 100, 0},
        {"X high", 1, 50, above(100), 147},
    };
    for (auto f : {KX_AqNH3_WE_DPTX_, KX_AqNH3_WE_VPTX_, KX_AqNH3_WE_HPTX_, KX_AqNH3_WE_SPTX_})
        for (const Row& r : rows) {
            const TCallResult c = Call(f, r.P, r.T, r.X, TText("MOL%"));
            EXPECT_EQ(c.code, r.code) << r.what << ": " << c.msg;
            if (r.code == 0) {
                EXPECT_GT(std::fabs(c.value), 0) << r.what;
            }
        }
}

// A grid of states in the region: every state gives a value or a message,
// never 0 with code 0 where 0 is not a possible answer.
TEST(AqNH3WESweep, StateGridAnswersEveryState) {
    int states = 0, failed = 0;
    for (double P : {0.2, 1.0, 5.0, 20.0, 50.0})
        for (double T : {-40.0, 0.0, 40.0, 80.0, 120.0, 160.0, 200.0, 226.85})
            for (double X : {0.0, 1e-9, 10.0, 30.0, 50.0, 70.0, 90.0, 99.99, 100.0}) {
                const TCallResult h = Call(KX_AqNH3_WE_HPTX_, P, T, X, TText("MOL%"));
                const TCallResult d = Call(KX_AqNH3_WE_DPTX_, P, T, X, TText("MOL%"));
                ++states;
                const std::string where = std::to_string(P) + " " + std::to_string(T) + " " + std::to_string(X);
                Expect("KX_AqNH3_WE_HPTX_", h, where);
                Expect("KX_AqNH3_WE_DPTX_", d, where);
                if (d.code == 0) {
                    EXPECT_GT(d.value, 0) << where;
                }
                // Only the solidification limit may refuse a state of the region.
                if (h.code != 0) {
                    ++failed;
                    EXPECT_EQ(h.code, 2) << where << ": " << h.msg;
                }
            }
    RecordProperty("states", states);
    RecordProperty("refused", failed);
}
