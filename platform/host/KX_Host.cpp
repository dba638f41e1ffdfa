#include "platform/host/KX_Host.h"

#include <dlfcn.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>

#include "platform/host/Cp1252.h"

namespace kxhost {

namespace {

// ---- texts --------------------------------------------------------------

// Code points of a UTF-8 text; a malformed byte stands for itself.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = n >= 0 && i + static_cast<std::size_t>(n) < s.size() + (n == 0 ? 1 : 0);
        for (int k = 1; ok && k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d >> 6) != 2) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            out.push_back(c);
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<std::size_t>(n) + 1;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf8ToUtf16(const std::string& s) {
    std::u16string out;
    for (char32_t cp : DecodeUtf8(s)) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(const XCHAR* p, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        char32_t cp = p[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

// The text of a counted host string; empty for anything else.
std::string TextOf(const xlOper12* v) {
    if (!v || (v->xltype & 0xFFF) != xltypeStr || !v->val.str) return {};
    return Utf16ToUtf8(v->val.str + 1, v->val.str[0]);
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool ParseNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    return r.ec == std::errc() && r.ptr == e;
}

const std::pair<const char*, std::int32_t> kErrors[] = {
    {"#NULL!", xlerrNull}, {"#DIV/0!", xlerrDiv0}, {"#VALUE!", xlerrValue}, {"#REF!", xlerrRef},
    {"#NAME?", xlerrName}, {"#NUM!", xlerrNum},    {"#N/A", xlerrNA},
};

// "B3" into row 2, column 1.
bool ParseCellRef(const std::string& s, std::int32_t& row, std::int32_t& col) {
    std::size_t i = 0;
    std::int64_t c = 0, r = 0;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])) && i < 3)
        c = c * 26 + (std::toupper(static_cast<unsigned char>(s[i++])) - 'A' + 1);
    const std::size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - digits < 7) r = r * 10 + (s[i++] - '0');
    if (c == 0 || i == digits || i != s.size() || r == 0) return false;
    row = static_cast<std::int32_t>(r - 1);
    col = static_cast<std::int32_t>(c - 1);
    return true;
}

bool ParseRangeRef(const std::string& s, xlRef12& ref) {
    const auto colon = s.find(':');
    std::int32_t r1, c1, r2, c2;
    if (!ParseCellRef(s.substr(0, colon), r1, c1)) return false;
    if (colon == std::string::npos) {
        r2 = r1, c2 = c1;
    } else if (!ParseCellRef(s.substr(colon + 1), r2, c2)) {
        return false;
    }
    ref = {std::min(r1, r2), std::max(r1, r2), std::min(c1, c2), std::max(c1, c2)};
    return true;
}

// Splits at sep outside double quotes.
std::vector<std::string> SplitTop(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : s) {
        if (c == '"') quoted = !quoted;
        if (c == sep && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::string TrimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// "{1,2;3,4}" or "1,2,3" into rows of literals; false when ragged.
bool ParseList(std::string s, std::vector<std::vector<std::string>>& rows) {
    s = TrimBlanks(s);
    if (s.size() >= 2 && s.front() == '{' && s.back() == '}') s = s.substr(1, s.size() - 2);
    rows.clear();
    for (const auto& r : SplitTop(s, ';')) {
        rows.emplace_back();
        for (const auto& c : SplitTop(r, ',')) rows.back().push_back(TrimBlanks(c));
    }
    for (const auto& r : rows)
        if (r.size() != rows[0].size()) return false;
    return true;
}

// The worksheet function as the type text declares it: up to 8 doubles in
// vector registers, up to 6 integers and addresses in general registers,
// the rest on the stack in argument order (the x86-64 System V convention).
// Calling through a pointer that declares every slot lets one call serve
// every signature: the callee reads only its own.
#if !defined(__x86_64__)
#error "the host stand-in calls worksheet functions by the x86-64 System V convention"
#endif
constexpr int kStackSlots = 40;
#define KX_S4 std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t
using TAnyFunction = xlOper12* (*)(double, double, double, double, double, double, double, double, std::intptr_t,
                                   std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                                   KX_S4, KX_S4, KX_S4, KX_S4, KX_S4, KX_S4, KX_S4, KX_S4, KX_S4, KX_S4);
#undef KX_S4

struct TArgs {
    double d[8] = {};
    std::intptr_t g[6] = {};
    std::intptr_t s[kStackSlots] = {};
    int nd = 0, ng = 0, ns = 0;
    bool Double(double v) {
        if (nd < 8) return d[nd++] = v, true;
        std::intptr_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return Stack(bits);
    }
    bool Int(std::intptr_t v) {
        if (ng < 6) return g[ng++] = v, true;
        return Stack(v);
    }
    bool Stack(std::intptr_t v) {
        if (ns >= kStackSlots) return false;
        s[ns++] = v;
        return true;
    }
    xlOper12* Invoke(void* f) const {
        auto fn = reinterpret_cast<TAnyFunction>(f);
        return fn(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], g[0], g[1], g[2], g[3], g[4], g[5], s[0], s[1],
                  s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15], s[16],
                  s[17], s[18], s[19], s[20], s[21], s[22], s[23], s[24], s[25], s[26], s[27], s[28], s[29], s[30],
                  s[31], s[32], s[33], s[34], s[35], s[36], s[37], s[38], s[39]);
    }
};

std::string FormatNumber(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

Result CopyResult(const xlOper12& v, int depth) {
    Result r;
    r.Type = v.xltype & ~(xlbitXLFree | xlbitDLLFree);
    switch (r.Type) {
    case xltypeNum: r.Num = v.val.num; break;
    case xltypeInt: r.Num = v.val.w; break;
    case xltypeStr: r.Text = TextOf(&v); break;
    case xltypeErr: r.Err = v.val.err; break;
    case xltypeBool: r.Bool = v.val.xbool != 0; break;
    case xltypeMulti:
        if (depth == 0 && v.val.array.lparray && v.val.array.rows > 0 && v.val.array.columns > 0) {
            r.Rows = v.val.array.rows;
            r.Columns = v.val.array.columns;
            const std::int64_t n = std::int64_t(r.Rows) * r.Columns;
            for (std::int64_t i = 0; i < n; ++i) r.Cells.push_back(CopyResult(v.val.array.lparray[i], 1));
        }
        break;
    default: break;
    }
    return r;
}

}  // namespace

std::string Utf8ToCp1252(const std::string& s) {
    std::string out;
    for (char32_t cp : DecodeUtf8(s))
        out += static_cast<char>(cp > 0xFFFF ? '?' : kx::cp1252::FromUtf16(static_cast<char16_t>(cp)));
    return out;
}

std::string Cp1252ToUtf8(const std::string& s) {
    std::string out;
    for (char c : s) AppendUtf8(out, kx::cp1252::ToUtf16(static_cast<unsigned char>(c)));
    return out;
}

std::string Result::Format() const {
    switch (Type) {
    case xltypeNum: return FormatNumber(Num);
    case xltypeStr: return "\"" + Text + "\"";
    case xltypeBool: return Bool ? "TRUE" : "FALSE";
    case xltypeErr:
        for (const auto& e : kErrors)
            if (e.second == Err) return e.first;
        return "#ERR" + std::to_string(Err);
    case xltypeMulti: {
        std::string s = "{";
        for (std::int32_t i = 0; i < Rows; ++i) {
            if (i) s += ";";
            for (std::int32_t j = 0; j < Columns; ++j) {
                if (j) s += ",";
                s += Cells[static_cast<std::size_t>(i * Columns + j)].Format();
            }
        }
        return s + "}";
    }
    case xltypeMissing: return "(missing)";
    default: return "(nothing)";
    }
}

Host& Host::Instance() {
    static Host host;
    return host;
}

bool Host::Load(const std::string& path, std::string* error) {
    Unload();
    dlerror();
    addin_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!addin_) {
        if (error) *error = dlerror();
        return false;
    }
    addinPath_ = path;
    return true;
}

void* Host::Entry(const char* name) const { return addin_ ? dlsym(addin_, name) : nullptr; }

std::int32_t Host::AutoOpen() {
    auto f = reinterpret_cast<std::int32_t (*)()>(Entry("xlAutoOpen"));
    return f ? f() : -1;
}

std::int32_t Host::AutoClose() {
    auto f = reinterpret_cast<std::int32_t (*)()>(Entry("xlAutoClose"));
    return f ? f() : -1;
}

void Host::Unload() {
    if (!addin_) return;
    dlclose(addin_);
    addin_ = nullptr;
    regs_.clear();
}

void Host::ClearLog() {
    registerCalls_ = 0;
    log_.clear();
    unregistered_.clear();
    counters_ = Counters{};
}

const Registration* Host::Find(const std::string& functionText) const {
    const std::string key = Upper(functionText);
    for (auto it = regs_.rbegin(); it != regs_.rend(); ++it)
        if (it->Active && Upper(it->FunctionText) == key) return &*it;
    return nullptr;
}

bool Host::ParseLiteral(const std::string& raw, Cell& cell) {
    const std::string s = TrimBlanks(raw);
    cell = Cell{};
    if (s.empty()) return true;
    const std::string u = Upper(s);
    if (u == "TRUE" || u == "FALSE") {
        cell.type = xltypeBool;
        cell.b = u == "TRUE";
        return true;
    }
    for (const auto& e : kErrors)
        if (u == e.first) {
            cell.type = xltypeErr;
            cell.err = e.second;
            return true;
        }
    if (ParseNumber(s, cell.num)) {
        cell.type = xltypeNum;
        return true;
    }
    std::string text = s;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        text.clear();
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            text += s[i];
            if (s[i] == '"' && s[i + 1] == '"') ++i;  // "" inside quotes is one quote
        }
    }
    cell.type = xltypeStr;
    cell.text = Utf8ToUtf16(text);
    return cell.text.size() <= 32767;
}

bool Host::SetCell(const std::string& ref, const std::string& literal) {
    std::int32_t r, c;
    Cell cell;
    if (!ParseCellRef(ref, r, c) || !ParseLiteral(literal, cell)) return false;
    if (cell.type == xltypeNil) {
        sheet_.erase({r, c});
    } else {
        sheet_[{r, c}] = cell;
    }
    return true;
}

bool Host::SetRange(const std::string& ref, const std::string& values) {
    xlRef12 rect;
    std::vector<std::vector<std::string>> rows;
    if (!ParseRangeRef(ref, rect) || !ParseList(values, rows)) return false;
    const std::int64_t h = rect.rwLast - rect.rwFirst + 1, w = rect.colLast - rect.colFirst + 1;
    std::vector<std::string> flat;
    for (const auto& r : rows) flat.insert(flat.end(), r.begin(), r.end());
    if (static_cast<std::int64_t>(flat.size()) != h * w) return false;
    std::size_t k = 0;
    for (std::int32_t r = rect.rwFirst; r <= rect.rwLast; ++r)
        for (std::int32_t c = rect.colFirst; c <= rect.colLast; ++c) {
            Cell cell;
            if (!ParseLiteral(flat[k++], cell)) return false;
            if (cell.type == xltypeNil) {
                sheet_.erase({r, c});
            } else {
                sheet_[{r, c}] = cell;
            }
        }
    return true;
}

xlOper12* Host::NewBlock(std::int32_t rows, std::int32_t columns, Block*& block) {
    auto b = std::make_unique<Block>();
    b->cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), xlOper12{});
    for (auto& c : b->cells) c.xltype = xltypeNil;
    xlOper12* key = b->cells.data();
    block = b.get();
    freed_.erase(key);
    blocks_[key] = std::move(b);
    return key;
}

void Host::FillCell(Block& block, xlOper12& rec, const Cell& cell) {
    rec = xlOper12{};
    rec.xltype = cell.type;
    switch (cell.type) {
    case xltypeNum: rec.val.num = cell.num; break;
    case xltypeBool: rec.val.xbool = cell.b ? 1 : 0; break;
    case xltypeErr: rec.val.err = cell.err; break;
    case xltypeStr: {
        auto t = std::make_unique<XCHAR[]>(cell.text.size() + 1);
        t[0] = static_cast<XCHAR>(cell.text.size());
        std::copy(cell.text.begin(), cell.text.end(), t.get() + 1);
        rec.val.str = t.get();
        block.texts.push_back(std::move(t));
        break;
    }
    default: rec.xltype = xltypeNil; break;
    }
}

std::int32_t Host::Dispatch(std::int32_t xlfn, std::int32_t count, xlOper12** args, xlOper12* res) {
    ++counters_.Calls;
    log_.emplace_back(xlfn, count);
    if (count < 0 || (count > 0 && !args)) return xlretInvCount;
    for (std::int32_t i = 0; i < count; ++i)
        if (!args[i]) return xlretInvXloper;
    switch (xlfn) {
    case xlfRegister: return Register(count, args, res);
    case xlfUnregister: return Unregister(count, args, res);
    case xlCoerce: return Coerce(count, args, res);
    case xlFree: return Free(count, args);
    default: return xlretInvXlfn;
    }
}

std::int32_t Host::Register(std::int32_t count, xlOper12** args, xlOper12* res) {
    const std::int64_t index = registerCalls_++;
    xlOper12 scratch{};
    if (!res) res = &scratch;
    const std::int32_t code = RegisterAnswered(count, args, res);
    if (RegisterAnswer) RegisterAnswer(index, *res);
    return code;
}

std::int32_t Host::RegisterAnswered(std::int32_t count, xlOper12** args, xlOper12* res) {
    auto refuse = [&](std::int32_t code) {
        ++counters_.Refused;
        if (res) {
            *res = xlOper12{};
            res->xltype = xltypeErr;
            res->val.err = xlerrValue;
        }
        return code;
    };
    if (count < 10 || count > 255) return refuse(xlretInvCount);
    for (std::int32_t i = 0; i < count; ++i)
        if (i != 5 && (args[i]->xltype != xltypeStr || !args[i]->val.str)) return refuse(xlretInvXloper);
    if (args[5]->xltype != xltypeNum) return refuse(xlretInvXloper);

    Registration r;
    r.Module = TextOf(args[0]);
    r.Procedure = TextOf(args[1]);
    r.TypeText = TextOf(args[2]);
    r.FunctionText = TextOf(args[3]);
    r.ArgumentText = TextOf(args[4]);
    r.MacroType = args[5]->val.num;
    r.Category = TextOf(args[6]);
    r.ShortcutText = TextOf(args[7]);
    r.HelpTopic = TextOf(args[8]);
    r.FunctionHelp = TextOf(args[9]);
    for (std::int32_t i = 10; i < count; ++i) r.ArgumentHelps.push_back(TextOf(args[i]));
    r.ValueCount = count;

    // The type text: the result Q, then B, D, Q or A per argument, then at
    // most a "!"; the host can call nothing else.
    const std::string& t = r.TypeText;
    std::size_t end = t.size();
    if (end && t.back() == '!') --end;
    if (end == 0 || t[0] != 'Q' || end - 1 > static_cast<std::size_t>(kStackSlots)) return refuse(xlretSuccess);
    for (std::size_t i = 1; i < end; ++i)
        if (std::string_view("BDQA").find(t[i]) == std::string_view::npos) return refuse(xlretSuccess);

    // The procedure must be exported by the module the record names.
    void* h = dlopen(Utf8ToCp1252(r.Module).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return refuse(xlretSuccess);
    r.Address = dlsym(h, r.Procedure.c_str());
    dlclose(h);
    if (!r.Address || r.FunctionText.empty()) return refuse(xlretSuccess);

    r.Id = nextId_++;
    r.Active = true;
    ++counters_.Registered;
    if (res) {
        *res = xlOper12{};
        res->xltype = xltypeNum;
        res->val.num = r.Id;
    }
    regs_.push_back(std::move(r));
    return xlretSuccess;
}

std::int32_t Host::Unregister(std::int32_t count, xlOper12** args, xlOper12* res) {
    if (count != 1) return xlretInvCount;
    double id = 0;
    if (args[0]->xltype == xltypeNum) {
        id = args[0]->val.num;
    } else if (args[0]->xltype == xltypeInt) {
        id = args[0]->val.w;
    } else {
        return xlretInvXloper;
    }
    unregistered_.push_back(id);
    bool found = false;
    for (auto& r : regs_)
        if (r.Active && r.Id == id) r.Active = false, found = true;
    if (res) {
        *res = xlOper12{};
        res->xltype = xltypeBool;
        res->val.xbool = found ? 1 : 0;
    }
    return xlretSuccess;
}

std::int32_t Host::Coerce(std::int32_t count, xlOper12** args, xlOper12* res) {
    if (count < 1 || count > 2 || !res) return xlretInvCount;
    if (count == 2) {
        const xlOper12& t = *args[1];
        const double want = t.xltype == xltypeInt ? t.val.w : t.xltype == xltypeNum ? t.val.num : -1;
        if (want != static_cast<double>(xltypeMulti)) return xlretInvXloper;  // only arrays are asked for here
    }
    const xlOper12& src = *args[0];
    Block* block = nullptr;
    xlOper12* cells = nullptr;
    std::int32_t rows = 1, columns = 1;
    switch (src.xltype & ~(xlbitXLFree | xlbitDLLFree)) {
    case xltypeSRef: {
        const xlRef12& ref = src.val.sref.ref;
        const std::int64_t h = std::int64_t(ref.rwLast) - ref.rwFirst + 1, w = std::int64_t(ref.colLast) - ref.colFirst + 1;
        if (h < 1 || w < 1 || h * w > 1048576) return xlretInvXloper;
        rows = static_cast<std::int32_t>(h);
        columns = static_cast<std::int32_t>(w);
        cells = NewBlock(rows, columns, block);
        for (std::int32_t i = 0; i < rows; ++i)
            for (std::int32_t j = 0; j < columns; ++j) {
                auto it = sheet_.find({ref.rwFirst + i, ref.colFirst + j});
                FillCell(*block, cells[i * columns + j], it == sheet_.end() ? Cell{} : it->second);
            }
        break;
    }
    case xltypeMulti: {
        rows = src.val.array.rows;
        columns = src.val.array.columns;
        if (rows < 1 || columns < 1 || !src.val.array.lparray || std::int64_t(rows) * columns > 1048576)
            return xlretInvXloper;
        cells = NewBlock(rows, columns, block);
        for (std::int64_t k = 0; k < std::int64_t(rows) * columns; ++k) {
            const xlOper12& s = src.val.array.lparray[k];
            Cell c;
            c.type = s.xltype;
            if (s.xltype == xltypeNum) c.num = s.val.num;
            if (s.xltype == xltypeBool) c.b = s.val.xbool != 0;
            if (s.xltype == xltypeErr) c.err = s.val.err;
            if (s.xltype == xltypeInt) c.type = xltypeNum, c.num = s.val.w;
            if (s.xltype == xltypeStr && s.val.str) c.text.assign(s.val.str + 1, s.val.str[0]);
            FillCell(*block, cells[k], c);
        }
        break;
    }
    case xltypeNum:
    case xltypeStr:
    case xltypeBool:
    case xltypeErr:
    case xltypeInt: {
        Cell c;
        c.type = src.xltype == xltypeInt ? xltypeNum : src.xltype;
        c.num = src.xltype == xltypeInt ? src.val.w : src.val.num;
        if (src.xltype == xltypeBool) c.b = src.val.xbool != 0;
        if (src.xltype == xltypeErr) c.err = src.val.err;
        if (src.xltype == xltypeStr && src.val.str) c.text.assign(src.val.str + 1, src.val.str[0]);
        cells = NewBlock(1, 1, block);
        FillCell(*block, cells[0], c);
        break;
    }
    default: return xlretInvXloper;  // a missing argument or an empty value
    }
    ++counters_.Coerced;
    *res = xlOper12{};
    res->xltype = xltypeMulti;
    res->val.array.lparray = cells;
    res->val.array.rows = rows;
    res->val.array.columns = columns;
    return xlretSuccess;
}

std::int32_t Host::Free(std::int32_t count, xlOper12** args) {
    for (std::int32_t i = 0; i < count; ++i) {
        const xlOper12& v = *args[i];
        if ((v.xltype & ~(xlbitXLFree | xlbitDLLFree)) != xltypeMulti) continue;
        xlOper12* key = v.val.array.lparray;
        auto it = blocks_.find(key);
        if (it != blocks_.end()) {
            blocks_.erase(it);
            freed_.insert(key);
            ++counters_.Freed;
        } else if (freed_.count(key)) {
            ++counters_.DoubleFrees;
        }
    }
    return xlretSuccess;
}

bool Host::ReadCell(char letter, std::string& arg, std::string& refused) const {
    xlRef12 ref;
    const std::string s = TrimBlanks(arg);
    if (!ParseRangeRef(s, ref)) return false;
    if (ref.rwFirst != ref.rwLast || ref.colFirst != ref.colLast) {
        refused = " takes one value, not the range " + s;
        return false;
    }
    const auto it = sheet_.find({ref.rwFirst, ref.colFirst});
    const Cell cell = it == sheet_.end() ? Cell{} : it->second;
    switch (cell.type) {
    case xltypeNum:
        arg = letter == 'A' ? (cell.num != 0 ? "TRUE" : "FALSE") : FormatNumber(cell.num);
        break;
    case xltypeBool: arg = letter == 'B' ? (cell.b ? "1" : "0") : (cell.b ? "TRUE" : "FALSE"); break;
    case xltypeStr: arg = Utf16ToUtf8(cell.text.data(), cell.text.size()); break;
    case xltypeErr:
        refused = " refers to an error value: " + s;
        return false;
    default:  // an empty cell: 0, FALSE or the empty text
        arg = letter == 'B' ? "0" : letter == 'A' ? "FALSE" : "";
        break;
    }
    return true;
}

bool Host::Call(const std::string& functionText, const std::vector<std::string>& args, Result& result,
                std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const Registration* reg = Find(functionText);
    if (!reg) return fail("no registered worksheet function " + functionText);
    std::string letters = reg->TypeText.substr(1);
    if (!letters.empty() && letters.back() == '!') letters.pop_back();
    if (args.size() > letters.size())
        return fail(functionText + " takes " + std::to_string(letters.size()) + " arguments");

    TArgs call;
    std::vector<std::unique_ptr<unsigned char[]>> texts;
    std::vector<std::unique_ptr<xlOper12>> values;
    std::vector<std::unique_ptr<Block>> arrays;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool missing = i >= args.size() || args[i] == "_";
        std::string a = missing ? std::string() : args[i];
        const std::string where = "argument " + std::to_string(i + 1) + " of " + functionText;
        // Only a range argument (Q) receives a reference; to any other the
        // spreadsheet passes the value of the cell, so a reference there is
        // read as that value, never as the text of the reference.
        std::string shown = a;
        std::string refused;
        const bool fromCell = !missing && letters[i] != 'Q' && ReadCell(letters[i], a, refused);
        if (!refused.empty()) return fail(where + refused);
        if (fromCell) shown = TrimBlanks(shown) + " (" + a + ")";
        bool ok = true;
        switch (letters[i]) {
        case 'B': {
            double v = 0;
            if (!missing && !ParseNumber(TrimBlanks(a), v)) return fail(where + " is not a number: " + shown);
            ok = call.Double(v);
            break;
        }
        case 'A': {
            const std::string u = Upper(TrimBlanks(a));
            if (!missing && u != "TRUE" && u != "FALSE" && u != "1" && u != "0")
                return fail(where + " is not TRUE or FALSE: " + shown);
            ok = call.Int(u == "TRUE" || u == "1");
            break;
        }
        case 'D': {
            std::string t = a;
            if (!fromCell && t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
            t = Utf8ToCp1252(t);
            if (t.size() > 255) return fail(where + " is longer than 255 characters");
            auto buf = std::make_unique<unsigned char[]>(256);
            buf[0] = static_cast<unsigned char>(t.size());
            std::memcpy(buf.get() + 1, t.data(), t.size());
            ok = call.Int(reinterpret_cast<std::intptr_t>(buf.get()));
            texts.push_back(std::move(buf));
            break;
        }
        case 'Q': {
            auto v = std::make_unique<xlOper12>();
            *v = xlOper12{};
            const std::string s = TrimBlanks(a);
            xlRef12 ref;
            if (missing) {
                v->xltype = xltypeMissing;
            } else if (!s.empty() && s.front() == '{') {
                std::vector<std::vector<std::string>> rows;
                if (!ParseList(s, rows)) return fail(where + " is not a rectangular array: " + a);
                auto b = std::make_unique<Block>();
                for (const auto& r : rows)
                    for (const auto& c : r) {
                        Cell cell;
                        if (!ParseLiteral(c, cell)) return fail(where + " holds a bad value: " + c);
                        b->cells.emplace_back();
                        FillCell(*b, b->cells.back(), cell);
                    }
                v->xltype = xltypeMulti;
                v->val.array.lparray = b->cells.data();
                v->val.array.rows = static_cast<std::int32_t>(rows.size());
                v->val.array.columns = static_cast<std::int32_t>(rows[0].size());
                arrays.push_back(std::move(b));
            } else if (ParseRangeRef(s, ref) && (ref.rwFirst != ref.rwLast || ref.colFirst != ref.colLast)) {
                v->xltype = xltypeSRef;
                v->val.sref.count = 1;
                v->val.sref.ref = ref;
            } else if (ParseRangeRef(s, ref)) {
                // One cell reaches a Q argument as its value, as in the spreadsheet.
                auto it = sheet_.find({ref.rwFirst, ref.colFirst});
                auto b = std::make_unique<Block>();
                b->cells.emplace_back();
                FillCell(*b, b->cells.back(), it == sheet_.end() ? Cell{} : it->second);
                *v = b->cells.back();
                arrays.push_back(std::move(b));
            } else {
                Cell cell;
                auto b = std::make_unique<Block>();
                b->cells.emplace_back();
                if (!ParseLiteral(s, cell)) return fail(where + " holds a bad value: " + a);
                FillCell(*b, b->cells.back(), cell);
                *v = b->cells.back();
                arrays.push_back(std::move(b));
            }
            ok = call.Int(reinterpret_cast<std::intptr_t>(v.get()));
            values.push_back(std::move(v));
            break;
        }
        default: return fail(functionText + " has the type letter " + std::string(1, letters[i]));
        }
        if (!ok) return fail(functionText + " has too many arguments for the host");
    }

    xlOper12* answer = call.Invoke(reg->Address);
    if (!answer) return fail(functionText + " answered nothing");
    result = CopyResult(*answer, 0);
    if (answer->xltype & xlbitDLLFree) {
        auto f = reinterpret_cast<void (*)(xlOper12*)>(Entry("xlAutoFree12"));
        if (f) f(answer);
    }
    return true;
}

}  // namespace kxhost

// The callback the add-in finds by name in the host's program.
extern "C" __attribute__((visibility("default"))) std::int32_t MdCallBack12(std::int32_t xlfn, std::int32_t count,
                                                                            xlOper12** args, xlOper12* res) {
    try {
        return kxhost::Host::Instance().Dispatch(xlfn, count, args, res);
    } catch (...) {
        return xlretFailed;
    }
}
