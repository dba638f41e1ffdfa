// Our stand-in for the spreadsheet host: it loads an add-in, calls its open
// and close entry points, answers the add-in's calls through the callback
// "MdCallBack12" that this library exports (registration, unregistration,
// coercion of references and arrays into arrays of values, freeing what it
// handed out), keeps a small simulated sheet, lists what was registered and
// calls any registered worksheet function by name with arguments written as
// a person types them. The command-line program and the add-in's tests use
// it the same way. One host per process, as the callback is one function.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/XlOper12.h"

#define KX_HOST_API __attribute__((visibility("default")))

namespace kxhost {

// One registration as the host received it (texts in UTF-8).
struct KX_HOST_API Registration {
    std::string Module, Procedure, TypeText, FunctionText, ArgumentText;
    double MacroType = 0;
    std::string Category, ShortcutText, HelpTopic, FunctionHelp;
    std::vector<std::string> ArgumentHelps;
    std::int32_t ValueCount = 0;  // values the add-in passed: 10 + helps
    double Id = 0;
    bool Active = false;
    void* Address = nullptr;  // the procedure in the add-in
};

// A value the host received back from a worksheet function, copied out of
// the add-in's record at once (the add-in reuses its record on the next call).
struct KX_HOST_API Result {
    std::uint32_t Type = xltypeNil;  // xltypeNum, xltypeStr, xltypeErr, xltypeMulti ...
    double Num = 0;
    std::string Text;  // UTF-8
    std::int32_t Err = 0;
    bool Bool = false;
    std::int32_t Rows = 0, Columns = 0;
    std::vector<Result> Cells;  // row after row
    std::string Format() const; // as the command-line program shows it
};

// What passed between the host and the add-in, for whoever checks it.
struct KX_HOST_API Counters {
    std::int64_t Calls = 0;          // callback calls of every kind
    std::int64_t Registered = 0;     // accepted registrations
    std::int64_t Refused = 0;        // refused registrations
    std::int64_t Coerced = 0;        // arrays handed out by xlCoerce
    std::int64_t Freed = 0;          // of those, handed back with xlFree
    std::int64_t DoubleFrees = 0;    // an array handed back a second time
    std::int64_t Outstanding() const { return Coerced - Freed; }
};

class KX_HOST_API Host {
public:
    static Host& Instance();

    // Loads the add-in (dlopen with every name bound at once); false with a
    // reason when it cannot be loaded. A loaded add-in is unloaded first.
    bool Load(const std::string& path, std::string* error = nullptr);
    // The entry points; -1 when no add-in is loaded or it lacks the entry.
    std::int32_t AutoOpen();
    std::int32_t AutoClose();
    // dlclose; the registrations of the add-in are dropped.
    void Unload();
    void* AddIn() const { return addin_; }
    void* Entry(const char* name) const;

    const std::vector<Registration>& Registrations() const { return regs_; }
    // The active registration of that worksheet name (case-insensitive), or null.
    const Registration* Find(const std::string& functionText) const;
    // The ids sent with xlfUnregister, in the order they came.
    const std::vector<double>& Unregistered() const { return unregistered_; }
    // Every callback call: function number and argument count.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& Log() const { return log_; }
    const Counters& Count() const { return counters_; }
    void ClearLog();

    // The simulated sheet: cell references such as "B3"; the literal as a
    // person types it: a number, TRUE/FALSE, an error (#VALUE!, #N/A ...),
    // a text (quoted or not) or nothing (empty cell). False for a bad reference.
    bool SetCell(const std::string& ref, const std::string& literal);
    // Fills the rectangle row after row from the values of a list literal
    // ("1,2,3" or "{1;2;3}").
    bool SetRange(const std::string& ref, const std::string& values);
    void ClearSheet() { sheet_.clear(); }

    // Calls a registered worksheet function. Each argument is read after
    // the letter of the type text at its place: B a number, D a text (at
    // most 255 characters in Windows-1252), A TRUE/FALSE, Q a reference
    // (B2:C7), an array constant ({1,2;3,4}, {"N2";"O2"}) or a single
    // literal; "_" or a left-out trailing argument is a missing argument.
    // As in the spreadsheet, a single cell such as A1 passes its value to
    // every argument, and a text that reads as a reference must be quoted
    // ("m3"); a range passed where one value is taken is refused.
    // False with a reason when the call cannot be made.
    bool Call(const std::string& functionText, const std::vector<std::string>& args, Result& result,
              std::string* error = nullptr);

    // A test's hand in the registration answers: called with the number of
    // the xlfRegister call (from 0 since the last ClearLog) and the answer
    // the host is about to give, which it may change.
    std::function<void(std::int64_t index, xlOper12& answer)> RegisterAnswer;

    // The callback's work (public for the exported callback only).
    std::int32_t Dispatch(std::int32_t xlfn, std::int32_t count, xlOper12** args, xlOper12* res);

private:
    Host() = default;
    struct Cell {
        std::uint32_t type = xltypeNil;
        double num = 0;
        std::u16string text;  // without count
        std::int32_t err = 0;
        bool b = false;
    };
    // A block of records the host handed out with its texts.
    struct Block {
        std::vector<xlOper12> cells;
        std::vector<std::unique_ptr<XCHAR[]>> texts;
    };

    std::int32_t Register(std::int32_t count, xlOper12** args, xlOper12* res);
    std::int32_t RegisterAnswered(std::int32_t count, xlOper12** args, xlOper12* res);
    std::int32_t Unregister(std::int32_t count, xlOper12** args, xlOper12* res);
    std::int32_t Coerce(std::int32_t count, xlOper12** args, xlOper12* res);
    std::int32_t Free(std::int32_t count, xlOper12** args);
    xlOper12* NewBlock(std::int32_t rows, std::int32_t columns, Block*& block);
    void FillCell(Block& block, xlOper12& rec, const Cell& cell);
    static bool ParseLiteral(const std::string& s, Cell& cell);
    // When arg is a reference to one cell, replaces it by the literal of the
    // cell's value as an argument of type letter B, A or D takes it; false
    // when arg is no reference, or when it cannot be read (a range, a cell
    // holding an error), with the reason in refused.
    bool ReadCell(char letter, std::string& arg, std::string& refused) const;

    void* addin_ = nullptr;
    std::string addinPath_;
    std::vector<Registration> regs_;
    std::vector<double> unregistered_;
    std::vector<std::pair<std::int32_t, std::int32_t>> log_;
    Counters counters_;
    double nextId_ = 1;
    std::int64_t registerCalls_ = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, Cell> sheet_;  // (row, column), from 0
    std::map<xlOper12*, std::unique_ptr<Block>> blocks_;
    std::set<xlOper12*> freed_;
};

// UTF-8 to Windows-1252 ("?" for what has no byte) and back.
KX_HOST_API std::string Utf8ToCp1252(const std::string& s);
KX_HOST_API std::string Cp1252ToUtf8(const std::string& s);

}  // namespace kxhost
