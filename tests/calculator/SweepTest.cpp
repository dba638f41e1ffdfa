// Every registered function through the window's evaluation over a grid of
// inputs: each state gives a number or a message, never a crash, a silent
// non-number or an empty error. And the flash round trips of every library
// through the registry, which catch a function bound to the wrong wrapper.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculator/CalculatorText.h"
#include "calculator/KXCalculatorModel.h"
#include "calculator/KX_Libraries_Object.h"
#include "tests/calculator/CalculatorTestModule.h"

namespace {

// Inputs by property index, spanning and overshooting each library's range.
std::vector<double> Grid(std::int32_t Property, int Points) {
    double lo = -300, hi = 3000;
    switch (Property) {
        case 2: lo = -1, hi = 1200; break;      // bar(a)
        case 4: lo = -500, hi = 5000; break;    // kJ/kg
        case 5: lo = -5, hi = 15; break;        // kJ/kgK
        case 34: lo = -0.1, hi = 1.1; break;    // vapour fraction
    }
    std::vector<double> v;
    for (int i = 0; i < Points; ++i) v.push_back(lo + (hi - lo) * i / (Points - 1));
    return v;
}

struct SweepCounts {
    long values = 0, messages = 0;
};

SweepCounts SweepAll(int Points) {
    SweepCounts n;
    TKXCalculatorModel m(*KXLibraries, "/nonexistent/KorvexCalc.Cfg");
    m.FirstActivation();
    for (std::int32_t l = 0; l < KXLibraries->Count(); ++l) {
        m.LibraryList.ItemIndex = l;
        m.LibraryChange();
        for (std::int32_t f = 0; f < m.FunctionList.Items.Count(); ++f) {
            m.FunctionList.ItemIndex = f;
            m.FunctionChange();
            const std::string name = m.FunctionList.Text().str();
            const auto g1 = Grid(KXLibraries->GetArgumentUnitIndex(l, f, m.ArgumentRows >= 1 ? 1 : 0), Points);
            const auto g2 = Grid(KXLibraries->GetArgumentUnitIndex(l, f, m.ArgumentRows == 2 ? 2 : 0), Points);
            const std::size_t n1 = m.ArgumentRows >= 1 ? g1.size() : 1, n2 = m.ArgumentRows == 2 ? g2.size() : 1;
            for (std::size_t i = 0; i < n1; ++i)
                for (std::size_t j = 0; j < n2; ++j) {
                    m.Argument1Text = std::to_string(g1[i]);
                    m.Argument2Text = std::to_string(g2[j]);
                    m.Calculate();
                    double v = 0;
                    if (m.ErrorVisible) {
                        ++n.messages;
                        EXPECT_FALSE(m.ErrorText.empty()) << name << " " << g1[i] << " " << g2[j];
                    } else {
                        ++n.values;
                        EXPECT_TRUE(TryStrToFloat(m.ResultText, v)) << name << " " << m.ResultText;
                    }
                }
        }
    }
    return n;
}

TEST(Sweep, EveryRegisteredFunctionAnswersThroughTheWindow) {
    const SweepCounts n = SweepAll(7);
    EXPECT_GT(n.values, 0);
    std::printf("states with a value: %ld, with a message: %ld\n", n.values, n.messages);
}

// The dense sweep; run with --gtest_also_run_disabled_tests.
TEST(Sweep, DISABLED_DenseGrid) {
    const SweepCounts n = SweepAll(61);
    std::printf("states with a value: %ld, with a message: %ld\n", n.values, n.messages);
}

// T -> h -> T and T -> s -> T at one single-phase state per library.
TEST(Sweep, FlashRoundTripsThroughTheRegistry) {
    struct State { const char* library; double p, t; } states[] = {
        {"KX_WS_IF97", 10, 200},   {"KX_NH3_FE", 10, 60},   {"KX_R22_FE", 5, 40},    {"KX_R32_FE", 5, 40},
        {"KX_R123_FE", 1, 60},     {"KX_R134a_FE", 5, 40},  {"KX_R152a_FE", 5, 40},  {"KX_N2_FE", 10, 20},
        {"KX_O2_FE", 10, 20},      {"KX_CO2_FE", 10, 20},   {"KX_Ar_FE", 10, 20},    {"KX_H2_FE", 10, 20},
        {"KX_H2o_FE", 10, 20},     {"KX_H2p_FE", 10, 20},   {"KX_R1234yf_FE", 5, 40},
    };
    kx::TStrings names;
    KXLibraries->CreateLibraryList(names);
    for (const State& s : states) {
        std::int32_t l = -1;
        for (std::int32_t i = 0; i < names.Count(); ++i)
            if (names[i] == s.library) l = i;
        ASSERT_GE(l, 0) << s.library;
        auto call = [&](const char* letters, double a, double b) {
            kx::TStrings fns;
            KXLibraries->CreateFunctionListByIndex(l, fns);
            for (std::int32_t f = 0; f < fns.Count(); ++f)
                if (fns[f].str() == std::string(s.library) + "_" + letters) {
                    unsigned char msg[256] = {};
                    std::int32_t code = -1;
                    const double r = reinterpret_cast<PBinaryFunction>(KXLibraries->GetFunctionPtr(l, f))(a, b, msg, 255, &code);
                    EXPECT_EQ(code, 0) << s.library << letters << " " << kx::GetMsg(msg).str();
                    return r;
                }
            ADD_FAILURE() << s.library << letters;
            return 0.0;
        };
        const double h = call("HPT", s.p, s.t), e = call("SPT", s.p, s.t);
        // IF97 answers T(p,s) from its backward equation, consistent with the
        // forward one only to the standard's few millikelvin.
        const double tolS = l == 0 ? 1e-2 : 1e-6;
        EXPECT_NEAR(call("TPH", s.p, h), s.t, 1e-6) << s.library;
        EXPECT_NEAR(call("TPS", s.p, e), s.t, tolS) << s.library;
    }
}

}  // namespace
