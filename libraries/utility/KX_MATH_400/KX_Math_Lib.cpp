#include "libraries/utility/KX_MATH_400/KX_Math_Lib.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/PropertyFrame.h"

namespace kx {

namespace {

enum class TIntType { Linear, Quadratic, Cubic, Lagrange };
enum class TRefType { None, Fact, Diff };

constexpr std::array<std::string_view, 4> kIntKeywords{"LIN", "QUAD", "CUBIC", "LAGR"};
constexpr std::array<std::string_view, 3> kRefKeywords{"NONE", "FACT", "DIFF"};

// The position of the keyword the upper-cased text begins with; a blank
// text stands for the first keyword. A leading blank matches nothing.
template <std::size_t N>
std::optional<std::size_t> Decode(const ShortString& Text, const std::array<std::string_view, N>& Keywords) {
    if (Trim(Text).empty()) return 0;
    const ShortString upper = UpperCase(Text);
    std::optional<std::size_t> found;
    for (std::size_t k = 0; k < N; ++k)
        if (upper.view().substr(0, Keywords[k].size()) == Keywords[k]) found = k;
    return found;
}

void Fail(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::string_view Origin, const char* Text) {
    SetMsg(ErrMsg, ErrMsgMax, ShortString(Origin) + Text);
}

// Runs the front end after the interpolation type: decodes the reference
// type, then evaluate(x, msg, max) gives the value at x and leaves
// a message on failure. The front end writes its own messages with a code of
// its own so that the frame returns 0 for them; an exception or a
// floating-point fault (a ratio or difference beyond the range of doubles
// included) becomes Origin + "; Unknown error.". Everything is written into
// a full-size buffer and cut to the caller's capacity at the end.
template <class Evaluate>
double Relative(std::string_view Origin, double X, double XRef, const ShortString& RefType, unsigned char* ErrMsg,
                std::int32_t ErrMsgMax, Evaluate&& evaluate) {
    const auto decoded = Decode(RefType, kRefKeywords);
    if (!decoded) {
        Fail(ErrMsg, ErrMsgMax, Origin, "; Invalid reference type.");
        return 0;
    }
    const TRefType Ref = static_cast<TRefType>(*decoded);
    const auto body = [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
        const double y = evaluate(X, msg, max);
        if (!MsgEmpty(msg)) {
            code = 1;
            return 0;
        }
        if (Ref == TRefType::None) return y;
        const double yRef = evaluate(XRef, msg, max);
        if (!MsgEmpty(msg)) {
            SetMsg(msg, max, GetMsg(msg) + " Ref.");
            code = 1;
            return 0;
        }
        if (Ref == TRefType::Diff) return y - yRef;
        if (yRef == 0) {
            SetMsg(msg, max, ShortString(Origin) + "; Reference is zero.");
            code = 1;
            return 0;
        }
        return y / yRef;
    };
    unsigned char msg[256];
    std::int32_t code = 0;
    const double result = PropertyFrame(Origin, msg, 255, &code, body);
    SetMsg(ErrMsg, ErrMsgMax, GetMsg(msg));
    return result;
}

}  // namespace

double Interpol1DCore(double X, double XRef, TD1Table* Table, const ShortString& IntType, bool Extrapolate,
                      const ShortString& RefType, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    constexpr std::string_view origin = "KX_1D_Interpol";
    ClearMsg(ErrMsg);
    const auto method = Decode(IntType, kIntKeywords);
    if (!method) {
        Fail(ErrMsg, ErrMsgMax, origin, "; Invalid interpolation type.");
        return 0;
    }
    const auto evaluate = [&](double x, unsigned char* msg, std::int32_t max) -> double {
        // A caller without a table object (a C program, a null reference)
        // is told so; it used to be an unknown error.
        if (!Table) {
            Fail(msg, max, origin, "; No table given.");
            return 0;
        }
        std::int32_t code = 0;
        switch (static_cast<TIntType>(*method)) {
            case TIntType::Linear:
                return Table->LinearInterpolation(x, Extrapolate, origin, msg, max, code);
            case TIntType::Quadratic:
                return Table->QuadraticInterpolation(x, Extrapolate, origin, msg, max, code);
            case TIntType::Cubic:
                return Table->CubicInterpolation(x, Extrapolate, origin, msg, max, code);
            case TIntType::Lagrange:
                break;
        }
        return Table->LagrangeInterpolation(x, Extrapolate, origin, msg, max, code);
    };
    return Relative(origin, X, XRef, RefType, ErrMsg, ErrMsgMax, evaluate);
}

double Pol1DCore(double X, double XRef, const TD1Array* Coefficients, const ShortString& RefType,
                 unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    constexpr std::string_view origin = "KX_1D_Pol";
    ClearMsg(ErrMsg);
    const auto evaluate = [&](double x, unsigned char* msg, std::int32_t max) -> double {
        if (!Coefficients) {
            Fail(msg, max, origin, "; No coefficient array given.");
            return 0;
        }
        return Coefficients->Polynomial(x, origin, msg, max, 0);
    };
    return Relative(origin, X, XRef, RefType, ErrMsg, ErrMsgMax, evaluate);
}

}  // namespace kx
