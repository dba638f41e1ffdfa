// The rows of the aqueous-mixture and correlation-refrigerant families as
// the tests read them, and a valid state for every member: what each input
// is, which text it has, and a value that lies inside the library's range.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "addin/aqueous/KorvellAqueous.h"
#include "tests/addin/AddInFixture.h"

namespace korvell_test::aqueous_rows {

inline std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> r;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, sep);) {
        while (!item.empty() && item.front() == ' ') item.erase(0, 1);
        r.push_back(item);
    }
    return r;
}

inline std::string N(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// One worksheet function: its inputs by letter in argument order ("X" the
// composition of a mixture or the vapour fraction of a refrigerant), the
// number of texts and its help topic.
struct TRow {
    std::string name;
    int numbers, texts, topic;
    std::string result;               // the result's quantity (rD, rXX ...) or the refrigerant member
    std::vector<std::string> inputs;  // T, P, H, S, D, X
};

inline std::vector<std::string> MixtureInputs(const std::string& list) {
    std::vector<std::string> r;
    for (const std::string& q : Split(list, ',')) r.push_back(q.substr(1));  // iT -> T
    return r;
}
// The refrigerant member's inputs from its letters: PsatT takes T, TsatP P,
// the others the two letters after the result's.
inline std::vector<std::string> RefrigerantInputs(const std::string& m) {
    if (m == "MM" || m == "Tc" || m == "Pc") return {};
    if (m == "PsatT") return {"T"};
    if (m == "TsatP") return {"P"};
    return {m.substr(1, 1), m.substr(2, 1)};
}

#define KX_TEST_MIXTURE_ROW(Name, B, D, Topic, Order, Form, Words, Result, ...) \
    {#Name, B, D, Topic, #Result, MixtureInputs(#__VA_ARGS__)},
#define KX_TEST_RF_ROW(Name, B, D, Topic, Library, Member) {#Name, B, D, Topic, #Member, RefrigerantInputs(#Member)},

struct TList {
    const char* category;
    bool mixture;
    std::vector<TRow> rows;
};
// In registration order.
inline const std::vector<TList>& Lists() {
    static const std::vector<TList> lists = {
        {"KX AqLiBr FE", true, {KORVELL_AqLiBr_FE_FUNCTIONS(KX_TEST_MIXTURE_ROW)}},
        {"KX AqNH3 FE", true, {KORVELL_AqNH3_FE_FUNCTIONS(KX_TEST_MIXTURE_ROW)}},
        {"KX NH3 WE", false, {KORVELL_NH3_WE_FUNCTIONS(KX_TEST_RF_ROW)}},
        {"KX R22 WE", false, {KORVELL_R22_WE_FUNCTIONS(KX_TEST_RF_ROW)}},
        {"KX R134a WE", false, {KORVELL_R134a_WE_FUNCTIONS(KX_TEST_RF_ROW)}},
        {"KX R123 WE", false, {KORVELL_R123_WE_FUNCTIONS(KX_TEST_RF_ROW)}},
        {"KX R152a WE", false, {KORVELL_R152a_WE_FUNCTIONS(KX_TEST_RF_ROW)}},
        {"KX AqLiBr WE", true, {KORVELL_AqLiBr_WE_FUNCTIONS(KX_TEST_MIXTURE_ROW)}},
        {"KX AqNH3 WE", true, {KORVELL_AqNH3_WE_FUNCTIONS(KX_TEST_MIXTURE_ROW)}},
    };
    return lists;
}

// The property whose units an input's text accepts.
inline std::string PropertyOf(const std::string& input, bool mixture) {
    static const std::map<std::string, std::string> p = {{"T", "Temperature"}, {"P", "Absolute Pressure"},
                                                         {"H", "Enthalpy"},    {"S", "Entropy"},
                                                         {"D", "Density"}};
    if (input == "X") return mixture ? "" : "Vapour Fraction";
    return p.at(input);
}

// The family prefix of a worksheet name ("KX_AqNH3_WE_").
inline std::string Prefix(const std::string& name) {
    const auto a = name.find('_', 3);
    return name.substr(0, name.find('_', a + 1) + 1);
}

// A valid state for the row: numbers in the standard units and every text
// empty; enthalpy, entropy and density from the family's own functions.
inline std::vector<std::string> ValidArgs(const TRow& row) {
    const std::string f = Prefix(row.name);
    const bool libr = f.find("LiBr") != std::string::npos;
    const bool nh3fe = f == "KX_AqNH3_FE_";
    const bool rf = f.find("_Aq") == std::string::npos;
    const bool pressureState = row.inputs.size() == 2 && row.inputs[0] == "P" && row.inputs[1] != "X";
    auto value = [&](const std::string& fn, std::vector<std::string> args) {
        Result r;
        EXPECT_TRUE(Host::Instance().Call(f + fn, args, r));
        EXPECT_EQ(r.Type, xltypeNum) << f + fn << " " << r.Format();
        return N(r.Num);
    };
    std::vector<std::string> args;
    for (const std::string& in : row.inputs) {
        if (rf) {
            if (in == "T") args.push_back("20");
            else if (in == "X") args.push_back("0.5");
            else if (in == "P") args.push_back(pressureState ? "0.5" : "1");
            else if (in == "H") args.push_back(value("HPT", {"0.5", "20", "", "", ""}));
            else if (in == "S") args.push_back(value("SPT", {"0.5", "20", "", "", ""}));
        } else if (libr) {
            const bool we = f == "KX_AqLiBr_WE_";
            if (in == "T") args.push_back("40");
            else if (in == "X") args.push_back("10");
            else if (in == "P") args.push_back(row.inputs.size() == 3 ? "1" : "0.05");
            else if (in == "H")
                args.push_back(we ? value("HTX", {"40", "10", "", "", ""}) : value("HPTX", {"1", "40", "10", "", "", "", ""}));
            else if (in == "S")
                args.push_back(we ? value("STX", {"40", "10", "", "", ""}) : value("SPTX", {"1", "40", "10", "", "", "", ""}));
        } else {
            // Dew points at 30 % lie above 52.6 °C.
            if (in == "T") args.push_back(row.inputs.size() == 3 ? (nh3fe ? "40" : "100") : "80");
            else if (in == "X") args.push_back("30");
            else if (in == "P") args.push_back("10");
            else if (in == "H") args.push_back(value("HPTX", {"10", "100", "30", "", "", "", ""}));
            else if (in == "S") args.push_back(value("SPTX", {"10", "100", "30", "", "", "", ""}));
            else if (in == "D") args.push_back(value("DPTX", {"10", "40", "30", "", "", "", ""}));
        }
    }
    for (int i = 0; i < row.texts; ++i) args.emplace_back("");
    return args;
}

// A library export as loaded beside the add-in.
template <class F>
F* Export(const char* library, const char* name) {
    void* h = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(h, nullptr) << library;
    if (!h) return nullptr;
    F* f = reinterpret_cast<F*>(dlsym(h, name));
    dlclose(h);
    EXPECT_NE(f, nullptr) << name;
    return f;
}

// A length-prefixed text as the libraries take it.
struct TShort {
    unsigned char b[256] = {0};
    explicit TShort(const std::string& s) {
        b[0] = static_cast<unsigned char>(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) b[i + 1] = static_cast<unsigned char>(s[i]);
    }
};

// The library's value, or its message as the cell shows it (in UTF-8).
struct TDirect {
    double value = 0;
    std::string message;
};
template <class F, class... A>
TDirect Direct(const char* lib, const char* name, A... a) {
    unsigned char msg[256] = {0};
    std::int32_t code = 0;
    const double v = Export<F>(lib, name)(a..., msg, 255, &code);
    return {v, kxhost::Cp1252ToUtf8(std::string(reinterpret_cast<char*>(msg + 1), msg[0]))};
}
// Calls through the host that expect a number, and unit conversions by the
// add-in's own worksheet function.
class TAqueousCalls : public AddInTest {
protected:
    static double Num(const std::string& f, const std::vector<std::string>& args) {
        const Result r = Call(f, args);
        EXPECT_EQ(r.Type, xltypeNum) << f << ": " << r.Format();
        return r.Num;
    }
    static std::string Shown(const std::string& f, const std::vector<std::string>& args) { return Call(f, args).Format(); }
    static double Convert(double v, const char* from, const char* to) {
        return Num("KX_Unit_Conversion", {N(v), from, to});
    }
};

}  // namespace korvell_test::aqueous_rows
