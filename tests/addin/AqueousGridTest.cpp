// Every worksheet function of the nine lists over a grid of states that
// spans and overruns its library's range: the cell shows exactly what the
// library answers for the same inputs, its number or its message, so the
// add-in loses no state the library computes and adds no failure of its own.
#include <cstring>
#include <functional>

#include "tests/addin/AqueousRows.h"

namespace korvell_test {
namespace {

using namespace aqueous_rows;

using TTail = std::int32_t;
using TText = const unsigned char*;

// The grid values of each input letter, in the library's units, by family.
std::vector<double> Values(const std::string& family, const std::string& input) {
    const bool libr = family.find("LiBr") != std::string::npos;
    const bool rf = family.find("_Aq") == std::string::npos;
    if (rf) {
        if (input == "T") return {-80, -40, 0, 20, 60, 100, 150};
        if (input == "P") return {0.1, 1, 5, 20, 45};
        if (input == "X") return {0, 0.3, 1, 1.2};
        if (input == "H") return {100, 250, 400, 550};
        return {0.5, 1, 1.5, 2};  // S
    }
    if (libr) {
        if (input == "T") return {5, 40, 80, 120, 180};
        if (input == "P") return {0.01, 0.1, 1, 5};
        if (input == "X") return {0, 5, 10, 15, 25};
        if (input == "H") return {50, 150, 300};
        return {0.2, 0.5, 1};  // S
    }
    if (input == "T") return {-20, 20, 60, 100, 160};
    if (input == "P") return {1, 5, 10, 30};
    if (input == "X") return {0, 10, 30, 60, 90, 100};
    if (input == "H") return {-100, 200, 1500};
    if (input == "S") return {0, 1, 5};
    return {5, 300, 800};  // D
}

// The direct call of the row's library export with the numbers and the
// fraction texts the add-in passes when every text is empty.
struct TExport {
    void* f = nullptr;
    int numbers = 0, texts = 0;
    unsigned char type[2][8] = {};

    std::pair<double, std::string> operator()(const std::vector<double>& x) const {
        unsigned char msg[256] = {0};
        TTail code = 0;
        const TText a = type[0], b = type[1];
        double v = 0;
        switch (numbers * 10 + texts) {
            case 0: v = reinterpret_cast<double (*)(unsigned char*, TTail, TTail*)>(f)(msg, 255, &code); break;
            case 10: v = reinterpret_cast<double (*)(double, unsigned char*, TTail, TTail*)>(f)(x[0], msg, 255, &code); break;
            case 11: v = reinterpret_cast<double (*)(double, TText, unsigned char*, TTail, TTail*)>(f)(x[0], a, msg, 255, &code); break;
            case 12: v = reinterpret_cast<double (*)(double, TText, TText, unsigned char*, TTail, TTail*)>(f)(x[0], a, b, msg, 255, &code); break;
            case 20: v = reinterpret_cast<double (*)(double, double, unsigned char*, TTail, TTail*)>(f)(x[0], x[1], msg, 255, &code); break;
            case 21: v = reinterpret_cast<double (*)(double, double, TText, unsigned char*, TTail, TTail*)>(f)(x[0], x[1], a, msg, 255, &code); break;
            case 22: v = reinterpret_cast<double (*)(double, double, TText, TText, unsigned char*, TTail, TTail*)>(f)(x[0], x[1], a, b, msg, 255, &code); break;
            case 31: v = reinterpret_cast<double (*)(double, double, double, TText, unsigned char*, TTail, TTail*)>(f)(x[0], x[1], x[2], a, msg, 255, &code); break;
            case 32: v = reinterpret_cast<double (*)(double, double, double, TText, TText, unsigned char*, TTail, TTail*)>(f)(x[0], x[1], x[2], a, b, msg, 255, &code); break;
            default: ADD_FAILURE() << "no export of this shape";
        }
        return {v, kxhost::Cp1252ToUtf8(std::string(reinterpret_cast<char*>(msg + 1), msg[0]))};
    }
};

void SetType(unsigned char (&t)[8], const char* s) {
    t[0] = static_cast<unsigned char>(std::strlen(s));
    std::memcpy(t + 1, s, t[0]);
}

TExport ExportOf(const TRow& row) {
    const std::string f = Prefix(row.name);
    TExport e;
    std::string library = "libKX_RFRGRNT_WE_400.so", name = row.name + "_";
    if (f.find("_Aq") != std::string::npos) {
        library = "lib" + f + "400.so";
        const bool nh3 = f.find("NH3") != std::string::npos;
        const char* deflt = nh3 ? "MASS%" : "MOL%";
        const bool fractionResult = row.result == "rXX" || row.result == "rXcr" || row.result == "rY" ||
                                    row.result == "rXl" || row.result == "rXv" || row.result == "rXvb" ||
                                    row.result == "rXld";
        for (const std::string& in : row.inputs)
            if (in == "X") SetType(e.type[e.texts++], deflt);
        if (fractionResult) SetType(e.type[e.texts++], row.result == "rXX" ? (nh3 ? "MOL%" : "MASS%") : deflt);
    } else if (row.result == "PsatT" || row.result == "TsatP") {
        name = Prefix(row.name) + row.result.substr(0, 4) + "_";
    }
    e.numbers = row.numbers;
    e.f = Export<void>(library.c_str(), name.c_str());
    return e;
}

TEST_F(AddInTest, AqueousGridAnswersAsItsLibrary) {
    long numbers = 0, messages = 0;
    for (const TList& list : Lists()) {
        for (const TRow& row : list.rows) {
            const TExport direct = ExportOf(row);
            ASSERT_NE(direct.f, nullptr) << row.name;
            std::vector<double> x(row.inputs.size());
            std::function<void(std::size_t)> walk = [&](std::size_t i) {
                if (i < x.size()) {
                    for (double v : Values(Prefix(row.name), row.inputs[i])) {
                        x[i] = v;
                        walk(i + 1);
                    }
                    return;
                }
                std::vector<std::string> args;
                for (double v : x) args.push_back(N(v));
                for (int k = 0; k < row.texts; ++k) args.emplace_back("");
                const Result r = Call(row.name, args);
                const auto [value, message] = direct(x);
                if (message.empty()) {
                    ASSERT_EQ(r.Type, xltypeNum) << row.name << " " << ::testing::PrintToString(args) << r.Format();
                    EXPECT_EQ(r.Num, value) << row.name << " " << ::testing::PrintToString(args);
                    ++numbers;
                } else {
                    EXPECT_EQ(r.Format(), Msg(message)) << row.name;
                    ++messages;
                }
            };
            walk(0);
        }
    }
    std::printf("aqueous and refrigerant grid: %ld numbers, %ld messages\n", numbers, messages);
    EXPECT_GT(numbers, messages);
}

}  // namespace
}  // namespace korvell_test
