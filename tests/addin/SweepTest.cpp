// Every registered worksheet function through the host with arguments
// drawn from hostile and ordinary values of each type letter: each call
// answers a finite number, a text or an array, and every array the host
// hands out comes back (checked after the test by the fixture).
#include <cmath>
#include <cstdint>

#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

const std::vector<std::string> kNumbers = {"0", "-1", "1", "20", "1e308", "-1e308", "1e-300", "100", "-273.15", "90",
                                           "37911.5", "0.5"};
const std::vector<std::string> kTexts = {"", "xyz", "°C", "bar(a)", "K", "m", "kg/s", "T_OUT", "VDI", "1e-5",
                                         "OP_CORNER", "q", std::string(255, 'x')};
const std::vector<std::string> kRanges = {"_", "{1,2,3}", "A1:A3", "{\"N2\";\"O2\"}", "5", "\"text\"", "A1:C3",
                                          "{1;2;3;4;5;6;7;8}", "B1:B9", "{1,2;3,4}", "A1:A300"};
const std::vector<std::string> kFlags = {"TRUE", "FALSE"};

TEST_F(AddInTest, EveryFunctionAnswersHostileArguments) {
    Host& h = Host::Instance();
    ASSERT_TRUE(h.SetRange("A1:C3", "1,x,3;N2,,CO2;TRUE,#N/A,-5"));
    ASSERT_TRUE(h.SetRange("B4:B9", "Ar;Ne;H2O;CO;SO2;O2"));
    std::uint64_t seed = 12345;
    auto pick = [&](const std::vector<std::string>& pool) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return pool[(seed >> 33) % pool.size()];
    };
    int calls = 0, functions = 0, expected = 0;
    for (const auto& r : h.Registrations()) {
        if (!r.Active) continue;
        ++functions;
        std::string letters = r.TypeText.substr(1);
        if (!letters.empty() && letters.back() == '!') letters.pop_back();
        // Forty draws for each function of this frame's families, eight for the others.
        static const std::string kCore = "KX General|KX SOL NREL|KX FLOW|KX Procedures|KX Math|KX Economics";
        const int rounds = kCore.find(r.Category) != std::string::npos ? 40 : 8;
        expected += rounds;
        for (int round = 0; round < rounds; ++round) {
            std::vector<std::string> args;
            for (char l : letters)
                args.push_back(l == 'B' ? pick(kNumbers) : l == 'D' ? pick(kTexts) : l == 'Q' ? pick(kRanges) : pick(kFlags));
            Result res;
            std::string error;
            ASSERT_TRUE(h.Call(r.FunctionText, args, res, &error)) << error;
            ++calls;
            const bool answered = (res.Type == xltypeNum && std::isfinite(res.Num)) || res.Type == xltypeStr ||
                                  (res.Type == xltypeMulti && res.Rows * res.Columns >= 1 && res.Rows * res.Columns <= 8);
            EXPECT_TRUE(answered) << r.FunctionText << " " << ::testing::PrintToString(args) << " -> " << res.Format();
        }
    }
    EXPECT_GE(functions, 59);
    EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace korvell_test
