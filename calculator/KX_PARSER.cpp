#include "calculator/KX_PARSER.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/SysMath.h"
#include "core/SysUtils.h"

namespace {

enum TToken : std::uint8_t {
    tPlus, tMinus, tTimes, tDivide, tCaret, tColon, tOpenParen, tCloseParen,
    tNumber, tCell, tFunction, tEndOfText, tBad,
};

// Function names as prefixes of the buffer, tried in this order ("SQRT"
// ahead of "SQR"). LOG, the base-10 logarithm, is what the log key inserts.
constexpr const char* kFunctionNames[] = {"ABS",  "ACOS", "ASIN", "ATAN", "COS",  "EXP",   "LN",  "LOG", "RAMP",
                                          "SGN",  "ROUND", "SIN", "SQRT", "SQR",  "TAN",   "TRUNC", "UNIT"};

struct TValue {
    double Number = 0;
    std::uint32_t Column = 0;
    std::int32_t Row = 0;
    char Name[6] = {};
};

struct TEntry {
    std::uint8_t State;
    TValue Value;
};

constexpr int kStackSize = 20;
constexpr std::size_t kMaxNumberText = 80;

// Actions of the table: shift to a state, reduce by a production, accept,
// or error.
enum class TKind : std::uint8_t { Error, Shift, Reduce, Accept };
struct TAction {
    TKind Kind;
    std::uint8_t N;
};
constexpr TAction S(int n) { return {TKind::Shift, static_cast<std::uint8_t>(n)}; }
constexpr TAction R(int n) { return {TKind::Reduce, static_cast<std::uint8_t>(n)}; }
constexpr TAction kError{TKind::Error, 0};

// Shifts at the start of an operand (states 0, 9, 12 to 16, 20).
TAction OperandStart(TToken t) {
    switch (t) {
        case tNumber: return S(10);
        case tCell: return S(7);
        case tFunction: return S(11);
        case tMinus: return S(5);
        case tOpenParen: return S(9);
        default: return kError;
    }
}

TAction Action(int state, TToken t) {
    switch (state) {
        case 0: case 9: case 12: case 13: case 14: case 15: case 16: case 20:
            return OperandStart(t);
        case 1:
            if (t == tEndOfText) return {TKind::Accept, 0};
            return t == tPlus ? S(12) : t == tMinus ? S(13) : kError;
        case 2: return t == tTimes ? S(14) : t == tDivide ? S(15) : R(3);
        case 3: return R(6);
        case 4: return t == tCaret ? S(16) : R(8);
        case 5:  // unary minus: an operand, never a second minus
            return t == tMinus ? kError : OperandStart(t);
        case 6: return R(10);
        case 7: return t == tColon ? S(18) : R(13);
        case 8: return R(12);
        case 10: return R(15);
        case 11: return t == tOpenParen ? S(20) : kError;
        case 17: return R(9);
        case 18: return t == tCell ? S(26) : kError;
        case 19: return t == tPlus ? S(12) : t == tMinus ? S(13) : t == tCloseParen ? S(27) : kError;
        case 21: return t == tTimes ? S(14) : t == tDivide ? S(15) : R(1);
        case 22: return t == tTimes ? S(14) : t == tDivide ? S(15) : R(2);
        case 23: return R(4);
        case 24: return R(5);
        case 25: return R(7);
        case 26: return R(11);
        case 27: return R(14);
        case 28: return t == tPlus ? S(12) : t == tMinus ? S(13) : t == tCloseParen ? S(29) : kError;
        case 29: return R(16);
        default: return kError;
    }
}

// Entries popped by each production (index = production number).
constexpr int kPopped[17] = {0, 3, 3, 1, 3, 3, 1, 3, 1, 2, 1, 3, 1, 1, 3, 1, 4};

// The state after a reduction, from the production and the state on top;
// -1 where the table has no entry (the automaton never gets there).
int GotoState(int production, int top) {
    const bool outer = top == 0 || top == 9 || top == 20;
    const bool operand = outer || (top >= 12 && top <= 16);
    if (production <= 3) return top == 0 ? 1 : top == 9 ? 19 : top == 20 ? 28 : -1;
    if (production <= 6) return outer ? 2 : top == 12 ? 21 : top == 13 ? 22 : -1;
    if (production <= 8) {
        if (outer || top == 12 || top == 13) return 3;
        return top == 14 ? 23 : top == 15 ? 24 : top == 16 ? 25 : -1;
    }
    if (production <= 10) return operand ? 4 : -1;
    if (production <= 12) return operand ? 6 : top == 5 ? 17 : -1;
    return operand || top == 5 ? 8 : -1;
}

bool IsLetter(unsigned char c) { return (c >= 64 && c <= 90) || (c >= 97 && c <= 122); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Number of decimal digits of a positive integer.
int DigitCount(std::int32_t n) { return static_cast<int>(std::trunc(std::log(n) / std::log(10.0))) + 1; }

double CellValue(std::uint32_t, std::int32_t) { return 0; }

class TParser {
public:
    explicit TParser(std::string_view Text) {
        len_ = Text.size() > 255 ? 255 : Text.size();
        for (std::size_t i = 0; i < len_; ++i) {
            char c = Text[i];
            buf_[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }

    double Run(std::int16_t& Status);

private:
    char buf_[256] = {};
    std::size_t len_ = 0;
    std::size_t pos_ = 0;  // the front of the buffer
    const char point_ = kx::FormatSettings.DecimalSeparator;
    TValue token_;
    TToken current_ = tEndOfText;
    TEntry stack_[kStackSize] = {};
    int count_ = 0;
    bool syntaxError_ = false, mathError_ = false, cellSeen_ = false;

    std::size_t Left() const { return len_ - pos_; }
    unsigned char At(std::size_t i) const { return pos_ + i < len_ ? static_cast<unsigned char>(buf_[pos_ + i]) : 0; }
    bool StartsWith(const char* s) const {
        std::size_t n = std::strlen(s);
        return Left() >= n && std::memcmp(buf_ + pos_, s, n) == 0;
    }

    TToken NextToken();
    TToken ReadNumber();
    bool MatchFunctionName(const char* Name);
    bool ScanCellReference(std::uint32_t& Column, std::int32_t& Row, std::size_t& Length) const;
    void PushState(int State, const TValue& Value);
    TEntry PopState() { return stack_[--count_]; }
    void ShiftState(int State) {
        PushState(State, token_);
        current_ = NextToken();
    }
    void Reduce(int Production);
    double Power(double Base, double Exponent);
    double Function(const char* Name, double x);
};

TToken TParser::NextToken() {
    while (At(0) == ' ' && Left() > 0) ++pos_;
    if (Left() == 0) return tEndOfText;
    if (StartsWith("PI")) {
        token_.Number = 3.141592653589793;
        pos_ += 2;
        return tNumber;
    }
    const unsigned char c = At(0);
    if (IsDigit(c) || c == static_cast<unsigned char>(point_)) return ReadNumber();
    if (IsLetter(c)) {
        for (const char* name : kFunctionNames)
            if (MatchFunctionName(name)) return tFunction;
        std::size_t length = 0;
        if (ScanCellReference(token_.Column, token_.Row, length)) {
            pos_ += length;
            cellSeen_ = true;
            return tCell;
        }
        return tBad;
    }
    ++pos_;
    switch (c) {
        case '+': return tPlus;
        case '-': return tMinus;
        case '*': return tTimes;
        case '/': return tDivide;
        case '^': return tCaret;
        case ':': return tColon;
        case '(': return tOpenParen;
        case ')': return tCloseParen;
        default: return tBad;
    }
}

// Digits with at most one decimal separator (80 characters kept), then E,
// an optional sign and at most 4 digits. The separator is the one the
// window shows numbers with, so that a result shown in the display reads
// back; in a comma locale a point is no separator (it would group digits).
TToken TParser::ReadNumber() {
    char text[kMaxNumberText + 8];
    std::size_t n = 0, i = 0;
    bool point = false;
    for (;; ++i) {
        const unsigned char c = At(i);
        const bool separator = c == static_cast<unsigned char>(point_);
        if (i >= Left() || !(IsDigit(c) || (separator && !point))) break;
        if (separator) point = true;
        if (n == kMaxNumberText) break;  // the rest starts the next token
        text[n++] = separator ? '.' : static_cast<char>(c);
    }
    if (n == 1 && text[0] == '.') return tBad;
    std::size_t kept = n;
    if (At(kept) == 'E' && kept < Left()) {
        text[n++] = 'E';
        ++kept;
        if ((At(kept) == '+' || At(kept) == '-') && kept < Left()) {
            text[n++] = static_cast<char>(At(kept));
            ++kept;
        }
        for (int d = 0; d < 4 && kept < Left() && IsDigit(At(kept)); ++d, ++kept) text[n++] = static_cast<char>(At(kept));
    }
    // from_chars takes no "+" in the exponent's place of a sign; drop it.
    char conv[kMaxNumberText + 9];
    std::size_t m = 0;
    if (text[0] == '.') conv[m++] = '0';
    for (std::size_t k = 0; k < n; ++k)
        if (!(text[k] == '+' && k > 0 && text[k - 1] == 'E')) conv[m++] = text[k];
    double v = 0;
    auto r = std::from_chars(conv, conv + m, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != conv + m || !std::isfinite(v)) {
        mathError_ = true;
        v = 0;
    }
    token_.Number = v;
    pos_ += kept;
    return tNumber;
}

bool TParser::MatchFunctionName(const char* Name) {
    if (!StartsWith(Name)) return false;
    std::strncpy(token_.Name, Name, sizeof token_.Name - 1);
    pos_ += std::strlen(Name);
    return true;
}

// A letter (and a second letter: column x 26 + its value) naming column A,
// then a run of digits; the row is formed by its first six digits.
bool TParser::ScanCellReference(std::uint32_t& Column, std::int32_t& Row, std::size_t& Length) const {
    std::size_t i = 0;
    if (!IsLetter(At(0)) || Left() == 0) return false;
    Column = At(0) - 64u;
    ++i;
    if (i < Left() && IsLetter(At(i))) {
        Column = Column * 26 + (At(i) - 64u);
        ++i;
    }
    if (Column > 1) return false;
    if (!(i < Left() && IsDigit(At(i)))) return false;
    const int rowDigits = DigitCount(100000);
    Row = 0;
    for (int d = 0; i < Left() && IsDigit(At(i)); ++i, ++d)
        if (d < rowDigits) Row = Row * 10 + (At(i) - '0');
    Length = i;
    return true;
}

void TParser::PushState(int State, const TValue& Value) {
    if (count_ == kStackSize) {
        syntaxError_ = true;
        return;
    }
    stack_[count_].State = static_cast<std::uint8_t>(State);
    stack_[count_].Value = Value;
    ++count_;
}

// The power with the platform's rules; any failure is a math error.
double TParser::Power(double Base, double Exponent) {
    kx::FpClear();
    try {
        double r = kx::Power(Base, Exponent);
        if (!(kx::FpFlags() & kx::kTrappedFlags) && std::isfinite(r)) return r;
    } catch (const kx::EMathError&) {
    }
    kx::FpClear();
    mathError_ = true;
    return 0;
}

double TParser::Function(const char* Name, double x) {
    const std::string_view n(Name);
    // Outside its domain a function sets the math error; its value is unused.
    auto fail = [this] {
        mathError_ = true;
        return 0.0;
    };
    if (n == "ABS") return std::fabs(x);
    if (n == "ACOS") return std::atan2(kx::Sqrt((1 + x) * (1 - x)), x);
    if (n == "ASIN") return std::atan2(x, kx::Sqrt((1 + x) * (1 - x)));
    if (n == "ATAN") return std::atan(x);
    if (n == "COS") return std::cos(x);
    if (n == "EXP") return x < -11356 || x > 11356 ? fail() : kx::Exp(x);
    if (n == "LN") return x <= 0 ? fail() : std::log(x);
    if (n == "LOG") return x <= 0 ? fail() : std::log10(x);
    if (n == "RAMP") return x >= 0 ? x : 0;
    if (n == "SGN") return x > 0 ? 1 : x < 0 ? -1 : 0;
    if (n == "ROUND") return x < -1e9 || x > 1e9 ? fail() : std::nearbyint(x);  // a half to the even neighbour
    if (n == "SIN") return std::sin(x);
    if (n == "SQRT") return x < 0 ? fail() : std::sqrt(x);
    if (n == "SQR") return x * x;
    if (n == "TAN") return std::tan(x);
    if (n == "TRUNC") return x < -1e9 || x > 1e9 ? fail() : std::trunc(x);
    if (n == "UNIT") return x > 0 ? 1 : 0;
    syntaxError_ = true;  // the lexer yields no other name
    return 0;
}

void TParser::Reduce(int Production) {
    TEntry e[4];
    const int popped = kPopped[Production];
    for (int i = popped - 1; i >= 0; --i) e[i] = PopState();
    const double left = e[0].Value.Number, right = e[popped - 1].Value.Number;
    TValue v;
    switch (Production) {
        case 1: v.Number = left + right; break;
        case 2: v.Number = left - right; break;
        case 4: v.Number = left * right; break;
        case 5:
            if (right == 0) mathError_ = true;
            else v.Number = left / right;
            break;
        case 7: v.Number = Power(left, right); break;
        case 9: v.Number = 0 - right; break;
        case 11: {
            const TValue& a = e[0].Value;
            const TValue& b = e[2].Value;
            if (a.Row == b.Row) {
                if (a.Column > b.Column) syntaxError_ = true;
                else for (std::uint32_t c = a.Column; c <= b.Column; ++c) v.Number += CellValue(c, a.Row);
            } else if (a.Column == b.Column) {
                if (a.Row > b.Row) syntaxError_ = true;
                else for (std::int32_t r = a.Row; r <= b.Row; ++r) v.Number += CellValue(a.Column, r);
            } else {
                syntaxError_ = true;
            }
            break;
        }
        case 13: v.Number = CellValue(e[0].Value.Column, e[0].Value.Row); break;
        case 14: v.Number = e[1].Value.Number; break;
        case 16: v.Number = Function(e[0].Value.Name, e[2].Value.Number); break;
        default: v = e[0].Value;  // 3, 6, 8, 10, 12, 15: unchanged
    }
    const int next = GotoState(Production, stack_[count_ - 1].State);
    if (next < 0) {
        syntaxError_ = true;
        return;
    }
    PushState(next, v);
}

double TParser::Run(std::int16_t& Status) {
    // An arithmetic fault outside the power (an overflow in a product or a
    // sum, the square root inside ACOS or ASIN for |x| > 1) ends the
    // evaluation as a math error, value 0.
    kx::FpScope scope;
    kx::FpClear();
    bool accepted = false, fault = false;
    try {
        PushState(0, TValue{});
        current_ = NextToken();
        while (!accepted && !syntaxError_) {
            const TAction a = Action(stack_[count_ - 1].State, current_);
            switch (a.Kind) {
                case TKind::Shift: ShiftState(a.N); break;
                case TKind::Reduce: Reduce(a.N); break;
                case TKind::Accept: accepted = true; break;
                case TKind::Error: syntaxError_ = true; break;
            }
            kx::FpCheck();
        }
    } catch (const kx::EMathError&) {
        fault = true;
    }
    kx::FpClear();
    if (fault) {
        Status = cellSeen_ ? psMathErrorWithCell : psMathError;
        return 0;
    }
    if (syntaxError_) {
        Status = psSyntaxError;
        return 0;
    }
    Status = cellSeen_ ? psOKWithCell : psOK;
    if (mathError_) {
        Status = static_cast<std::int16_t>(Status + 4);
        return 0;
    }
    return stack_[count_ - 1].Value.Number;
}

}  // namespace

double Parse(std::string_view Text, std::int16_t& Status) {
    TParser p(Text);
    return p.Run(Status);
}
