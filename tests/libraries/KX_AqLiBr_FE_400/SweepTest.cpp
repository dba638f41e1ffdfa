// Every export of KX_AqLiBr_FE_400 over hostile inputs (NaN, infinities,
// huge values, each limit and just past it, good and bad fraction types)
// answers in the common form; over a strided grid of (P, T, x) it gives a
// value or a clear message on every state and never 0 with code 0. The
// dense grid is the benchmark program's sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/libraries/KX_AqLiBr_FE_400/LiBrCalls.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr double kDenormal = 5e-324;
double Below(double limit) { return std::nextafter(limit, -kInf); }
double Above(double limit) { return std::nextafter(limit, kInf); }

std::vector<double> Hostile(const std::string& letter) {
    if (letter == "P")
        return {kNaN,       kInf, -kInf,      -1,          0,  kDenormal, -kDenormal, 1e-300, 0.00611212,
                Below(0.00611213), 0.00611213, 0.5, 30, Above(30), 30.0000001, 1e300};
    if (letter == "T")
        return {kNaN, kInf, -kInf, -1e300, -300, kDenormal, Below(5), 4.999999, 5, 25, 132.9, 226.86, 250,
                Above(250), 250.000001, 1e300};
    if (letter == "X")
        return {kNaN, kInf, -kInf, -1e-9, -kDenormal, 0, kDenormal, 1e-300, 38.37, 45.35, Above(45.35), 60, 100,
                Above(100), 100.1, 126.2, 1e300};
    if (letter == "H") return {kNaN, kInf, -kInf, -1e300, -200, 0, kDenormal, 100, 300, 1e300};
    return {kNaN, kInf, -kInf, -1e300, -1, 0, kDenormal, 0.5, 1.5, 1e300};  // entropy
}
const std::vector<std::string> kTypes = {"MOL%", "mass%", "vol%"};

const std::vector<TLiBrRow> kRows = {
    KX_AQLIBR_FE_400_FUNCTIONS(KX_LIBR_ROW_D1S1, KX_LIBR_ROW_D1S2, KX_LIBR_ROW_D2S1, KX_LIBR_ROW_D3S1)};

class Sweep : public ::testing::TestWithParam<TLiBrRow> {};

TEST_P(Sweep, HostileInputsGetAValueOrACodeAndItsMessage) {
    const TLiBrRow& r = GetParam();
    const std::string origin = r.name.substr(0, r.name.size() - 1);
    std::vector<std::vector<double>> axes;
    for (const auto& l : r.letters) axes.push_back(Hostile(l));
    int bad = 0;
    for (const auto& type : kTypes) {
        const TText t(type);
        ForEachPoint(axes, [&](const std::vector<double>& x) {
            const TAnswer a = r.call(x, t);
            const auto ok = WellFormed(a, origin);
            if (!ok && ++bad <= 10) ADD_FAILURE() << r.name << Where(x) << " " << type << ": " << ok.message();
        });
    }
}
INSTANTIATE_TEST_SUITE_P(KX_AqLiBr_FE_400, Sweep, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return i.param.name; });

TEST(KX_AqLiBr_FE_400, NineteenExports) { EXPECT_EQ(kRows.size(), 19u); }

// Over (P, T, x) every export answers with a value, or with a code and its
// message; a search that finds nothing is never 0 with code 0.
TEST(KX_AqLiBr_FE_400, GridOfStatesNeverAnswersZeroWithCodeZero) {
    const std::vector<double> P = {0.00611213, 0.02, 0.1, 0.5, 2, 8, 30};
    const std::vector<double> T = Spaced(5, 250, 14);
    const std::vector<double> X = Spaced(0, 80, 8);  // mass%, to 45.7 mol%
    const TText mass("mass%");
    int states = 0, bad = 0;
    auto check = [&](const char* what, const std::vector<double>& x, const TAnswer& a) {
        ++states;
        const bool ok = (a.code == 0 && a.msg.empty() && std::isfinite(a.value) && a.value != 0) ||
                        (a.code != 0 && a.value == 0 && !a.msg.empty());
        if (!ok && ++bad <= 10)
            ADD_FAILURE() << what << Where(x) << ": " << a.value << " code " << a.code << " " << a.msg;
    };
    for (const auto& row : kRows) {
        if (row.name == "KX_AqLiBr_FE_XX_" || row.name == "KX_AqLiBr_FE_TPHX_" || row.name == "KX_AqLiBr_FE_TPSX_" ||
            row.name == "KX_AqLiBr_FE_uwPTX_" || row.name == "KX_AqLiBr_FE_uLiBrPTX_")
            continue;  // conversions may be 0; potentials may cross 0; inverses below
        std::vector<std::vector<double>> axes;
        for (const auto& l : row.letters) axes.push_back(l == "P" ? P : l == "T" ? T : X);
        ForEachPoint(axes, [&](const std::vector<double>& x) {
            if (row.letters[0] == "X" && x[0] == 0) return;  // TcrX, MMX at 0 are fine values
            check(row.name.c_str(), x, row.call(x, mass));
        });
    }
    ForEachPoint({P, T, X}, [&](const std::vector<double>& x) {
        const TAnswer h = LiBr(KX_AqLiBr_FE_HPTX_, x[0], x[1], x[2], "mass%");
        if (h.code != 0) return;
        const TAnswer t = LiBr(KX_AqLiBr_FE_TPHX_, x[0], h.value, x[2], "mass%");
        check("TPHX", x, t);
        if (std::fabs(t.value - x[1]) > 1e-6 && ++bad <= 10) ADD_FAILURE() << "TPHX round trip" << Where(x);
    });
    EXPECT_EQ(bad, 0) << "of " << states << " answers";
}

}  // namespace
