// The add-in as the tests meet it: loaded into the host stand-in and
// opened, its worksheet functions called by name with arguments as a
// person types them. After every test the host checks that each array it
// handed out came back exactly once.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/KX_Host.h"

namespace korvell_test {

using kxhost::Host;
using kxhost::Result;

// Loads the add-in afresh and opens it.
inline void OpenFresh() {
    Host& h = Host::Instance();
    std::string error;
    ASSERT_TRUE(h.Load(KORVELL_LIBRARY, &error)) << error;
    h.ClearLog();
    h.ClearSheet();
    h.RegisterAnswer = nullptr;
    ASSERT_EQ(h.AutoOpen(), 1);
}

class AddInTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host& h = Host::Instance();
        if (!h.AddIn() || !h.Find("KX_Version")) OpenFresh();
        h.ClearSheet();
        coerced_ = h.Count().Coerced;
    }
    void TearDown() override {
        const auto& n = Host::Instance().Count();
        EXPECT_EQ(n.Outstanding(), 0) << "arrays the add-in did not hand back";
        EXPECT_EQ(n.DoubleFrees, 0) << "arrays handed back twice";
    }
    static Result Call(const std::string& f, const std::vector<std::string>& args) {
        Result r;
        std::string error;
        EXPECT_TRUE(Host::Instance().Call(f, args, r, &error)) << error;
        return r;
    }
    std::int64_t coerced_ = 0;
};

// One call and what the cell shows: a number within a tolerance, or the
// host's rendering of a text or an array.
struct TCallCase {
    const char* name;
    const char* function;
    std::vector<std::string> args;
    std::string shown;  // empty: compare the number
    double number = 0;
    double tolerance = 0;
    std::vector<std::pair<std::string, std::string>> sheet = {};  // ranges and their values

    TCallCase With(std::string range, std::string values) && {
        sheet.emplace_back(std::move(range), std::move(values));
        return std::move(*this);
    }
};

inline void PrintTo(const TCallCase& c, std::ostream* os) { *os << c.name; }

inline TCallCase Shows(const char* name, const char* f, std::vector<std::string> args, std::string shown) {
    return {name, f, std::move(args), std::move(shown)};
}
inline TCallCase Gives(const char* name, const char* f, std::vector<std::string> args, double v, double tol = 0) {
    return {name, f, std::move(args), "", v, tol};
}
// The cell text of a message.
inline std::string Msg(const std::string& m) { return "\"" + m + "\""; }

class CallTable : public AddInTest, public ::testing::WithParamInterface<TCallCase> {};

void CheckCall(const TCallCase& c, const Result& r);

inline void RunCase(const TCallCase& c) {
    Host& h = Host::Instance();
    for (const auto& [range, values] : c.sheet) ASSERT_TRUE(h.SetRange(range, values)) << range;
    Result r;
    std::string error;
    ASSERT_TRUE(h.Call(c.function, c.args, r, &error)) << error;
    CheckCall(c, r);
}

inline void CheckCall(const TCallCase& c, const Result& r) {
    if (c.shown.empty()) {
        ASSERT_EQ(r.Type, xltypeNum) << r.Format();
        EXPECT_NEAR(r.Num, c.number, c.tolerance) << c.function;
    } else {
        EXPECT_EQ(r.Format(), c.shown) << c.function;
    }
}

}  // namespace korvell_test
