// Calling any export of the property libraries generically: a row of the
// generated table names the library, the export and its parameters before
// the message tail; the caller deduces each parameter's form from the
// function's own type and takes it from a slot: a number, an array, a
// length-prefixed text, a one-byte Boolean or the address of a table
// reference. The tail is the message buffer, its capacity and the code,
// by address or (interpolation and flow exports) by value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// One argument before the message tail.
struct TSweepArg {
    double number = 0;
    double* array = nullptr;
    const unsigned char* text = nullptr;
    std::uint8_t flag = 0;
    void* object = nullptr;  // the address of a table reference
};

struct TSweepCall {
    std::vector<TSweepArg> args;
    unsigned char* msg = nullptr;
    std::int32_t msgMax = 255;
    unsigned char result[256] = {};  // for exports that answer with a text
};

struct TSweepAnswer {
    double value;       // 0 for exports that return nothing
    bool codeByValue;   // the caller learns of a failure from the message only
    std::int32_t code;  // -1 when codeByValue
};

template <class T>
T SweepArgument(TSweepCall& c, std::size_t i) {
    if constexpr (std::is_same_v<T, double>)
        return c.args[i].number;
    else if constexpr (std::is_same_v<T, double*> || std::is_same_v<T, const double*>)
        return c.args[i].array;
    else if constexpr (std::is_same_v<T, const unsigned char*>)
        return c.args[i].text;
    else if constexpr (std::is_same_v<T, unsigned char*>)
        return c.result;
    else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, bool>)
        return static_cast<T>(c.args[i].flag);
    else {
        static_assert(std::is_pointer_v<T>, "a parameter form the sweep does not know");
        return static_cast<T>(c.args[i].object);
    }
}

template <auto F>
struct TSweepInvoke;

template <class R, class... A, R (*F)(A...)>
struct TSweepInvoke<F> {
    static constexpr std::size_t kInputs = sizeof...(A) - 3;
    using TCodeArg = std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>;

    static TSweepAnswer Call(TSweepCall& c) { return Run(c, std::make_index_sequence<kInputs>{}); }

    template <std::size_t... I>
    static TSweepAnswer Run(TSweepCall& c, std::index_sequence<I...>) {
        std::int32_t code = -1;
        TCodeArg codeArg{};
        if constexpr (std::is_pointer_v<TCodeArg>) codeArg = &code;
        TSweepAnswer a{0, !std::is_pointer_v<TCodeArg>, -1};
        if constexpr (std::is_void_v<R>)
            F(SweepArgument<std::tuple_element_t<I, std::tuple<A...>>>(c, I)..., c.msg, c.msgMax, codeArg);
        else
            a.value = static_cast<double>(
                F(SweepArgument<std::tuple_element_t<I, std::tuple<A...>>>(c, I)..., c.msg, c.msgMax, codeArg));
        a.code = code;
        return a;
    }
};

// A row of the generated table.
struct TSweepRow {
    const char* library;
    const char* name;
    const char* params;  // the parameter names, blank-separated, the message tail included
    // the form of each parameter before the tail: d a number, a an array,
    // t a text, f a one-byte Boolean, r a text result, o a table reference
    const char* kinds;
    TSweepAnswer (*call)(TSweepCall&);
};

// Every export of every property library (generated).
std::span<const TSweepRow> SweepRows();

// A row with its parameter names apart.
struct TSweepExport {
    const char* library;
    const char* name;
    std::vector<std::string> params;
    const char* kinds;
    TSweepAnswer (*call)(TSweepCall&);
};

inline const std::vector<TSweepExport>& SweepExports() {
    static const std::vector<TSweepExport> exports = [] {
        std::vector<TSweepExport> v;
        for (const TSweepRow& r : SweepRows()) {
            TSweepExport e{r.library, r.name, {}, r.kinds, r.call};
            std::string name;
            for (const char* c = r.params;; ++c) {
                if (*c && *c != ' ') {
                    name += *c;
                    continue;
                }
                if (!name.empty()) e.params.push_back(name);
                name.clear();
                if (!*c) break;
            }
            v.push_back(e);
        }
        return v;
    }();
    return exports;
}
