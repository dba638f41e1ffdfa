// The worksheet-function frame of the water, seawater, aqueous-mixture and
// correlation-refrigerant families, over the add-in frame: copy the text
// arguments, examine them one after the other while no message stands (a
// unit text against its property, a fraction-type text by normalising it
// in place), convert the numeric inputs that have a unit text, call the one
// library function, convert its value with the result's text and hand the
// number (or the first message) to the result record. The library's code is
// never read. A member is data (TMember); its export is one line
// (KX_AQ_WORKSHEET), whatever the library's signature: the numbers go to
// the library's double parameters in order, the normalised fraction-type
// texts to its text parameters in order, then ErrMsg, 255 and the code.
//
// Records of these families are built by TkxxlFunctionList::AddRows; a
// family whose help texts are generated keeps them alive in a TRecordTexts
// until the rows are added (see AddGeneratedRows).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "core/PropertyFrame.h"

namespace kx::aqueous {

inline constexpr std::int32_t kMaxInputs = 4, kMaxTexts = 6;
// The property index of a fraction-type text.
inline constexpr std::int32_t kFraction = -1;

// One text argument: a unit text of a property of the unit table, or a
// fraction-type text with the family's default (an empty text takes it).
struct TTextArg {
    std::int32_t Property = 0;
    const char* FractionDefault = nullptr;
    // A unit text outside the unit table, checked by its own rule.
    void (*Check)(const ShortString& Text, TWorksheetCall& Call) = nullptr;
};
constexpr TTextArg UnitText(std::int32_t Property) { return {Property, nullptr}; }
constexpr TTextArg FractionText(const char* Default) { return {kFraction, Default}; }

// Everything the frame needs of one worksheet function.
struct TMember {
    const char* Name;  // begins every message the add-in writes for it
    std::int32_t Inputs = 0;
    std::array<std::int8_t, kMaxInputs> InputText{};  // the text converting input i; -1: passed unchanged
    std::int32_t Texts = 0;
    std::array<TTextArg, kMaxTexts> Text{};  // in argument order
    std::int8_t ResultText = -1;             // the text converting the result; -1: unconverted
    // The order in which the texts are examined; argument order unless set.
    bool CustomOrder = false;
    std::array<std::int8_t, kMaxTexts> Order{};

    constexpr std::int32_t Examined(std::int32_t k) const { return CustomOrder ? Order[k] : k; }
};

// The library call: numbers and normalised fraction texts fill the
// library's leading parameters by type, in order; then ErrMsg, 255, code.
template <class... A>
struct TLibraryCall {
    static constexpr std::size_t N = sizeof...(A) - 3;
    static constexpr std::array<bool, sizeof...(A)> IsNumber{std::is_same_v<A, double>...};
    static constexpr std::size_t NumbersBefore(std::size_t i) {
        std::size_t k = 0;
        for (std::size_t j = 0; j < i; ++j) k += IsNumber[j] ? 1 : 0;
        return k;
    }
    template <std::size_t I>
    static auto Arg(const double* in, const unsigned char (*fr)[256], TWorksheetCall& c) {
        if constexpr (I == N) return static_cast<unsigned char*>(c.ErrMsg);
        else if constexpr (I == N + 1) return std::int32_t{255};
        else if constexpr (I == N + 2) return &c.ErrCode;
        else if constexpr (IsNumber[I]) return in[NumbersBefore(I)];
        else return static_cast<const unsigned char*>(fr[I - NumbersBefore(I)]);
    }
    template <std::size_t... I>
    static double Invoke(double (*f)(A...), const double* in, const unsigned char (*fr)[256], TWorksheetCall& c,
                         std::index_sequence<I...>) {
        return f(Arg<I>(in, fr, c)...);
    }
};

template <class... A>
double CallLibrary(double (*f)(A...), const double* in, const unsigned char (*fr)[256], TWorksheetCall& c) {
    static_assert(sizeof...(A) >= 3, "a property function ends with ErrMsg, ErrMsgMax and ErrCode");
    return TLibraryCall<A...>::Invoke(f, in, fr, c, std::index_sequence_for<A...>{});
}

// One call of a member (steps 1 to 6 of the frame).
template <auto Library>
lpxlOper12 Worksheet(const TMember& m, std::array<double, kMaxInputs> in,
                     std::array<const unsigned char*, kMaxTexts> args) noexcept {
    return NumberFunction(m.Name, [&](TWorksheetCall& call) {
        ShortString text[kMaxTexts];
        for (std::int32_t i = 0; i < m.Texts; ++i) text[i] = ArgText(args[i]);
        for (std::int32_t k = 0; k < m.Texts && call.Ok(); ++k) {
            const std::int32_t i = m.Examined(k);
            const TTextArg& t = m.Text[i];
            if (t.Check)
                t.Check(text[i], call);
            else if (t.Property == kFraction)
                CheckFractionType(ShortString(t.FractionDefault), text[i], ShortString(m.Name), call.ErrMsg, 255,
                                  call.ErrCode);
            else
                call.Unit(text[i], t.Property);
        }
        if (!call.Ok()) return 0.0;
        for (std::int32_t i = 0; i < m.Inputs; ++i)
            if (m.InputText[i] >= 0) in[i] = ToStandardUnit(in[i], text[m.InputText[i]]);
        // Only the normalised fraction texts are written and only they are read.
        unsigned char fractions[kMaxTexts][256];
        std::int32_t nf = 0;
        for (std::int32_t i = 0; i < m.Texts; ++i)
            if (m.Text[i].Property == kFraction) text[i].toBuffer(fractions[nf++], 255);
        const double result = CallLibrary(Library, in.data(), fractions, call);
        return m.ResultText >= 0 ? FromStandardUnit(result, text[m.ResultText]) : result;
    });
}

// The type text of a record: the host value record, one double per number,
// one byte-counted text per text argument, recalculated every time.
inline std::string TypeText(std::int32_t Numbers, std::int32_t Texts) {
    std::string t = "Q";
    t.append(static_cast<std::size_t>(Numbers), 'B').append(static_cast<std::size_t>(Texts), 'D');
    return t + "!";
}

// Registration rows whose texts are built at fill time: the texts live here
// until AddRows has copied them into the records.
class TRecordTexts {
public:
    const char* Keep(std::string s) {
        texts_.push_back(std::make_unique<std::string>(std::move(s)));
        return texts_.back()->c_str();
    }

private:
    std::vector<std::unique_ptr<std::string>> texts_;
};

}  // namespace kx::aqueous

// The export parameter lists by number of doubles (B) and texts (D).
#define KX_AQ_B0
#define KX_AQ_B1 double A0,
#define KX_AQ_B2 double A0, double A1,
#define KX_AQ_B3 double A0, double A1, double A2,
#define KX_AQ_B4 double A0, double A1, double A2, double A3,
#define KX_AQ_D1 const unsigned char* U0
#define KX_AQ_D2 KX_AQ_D1, const unsigned char* U1
#define KX_AQ_D3 KX_AQ_D2, const unsigned char* U2
#define KX_AQ_D4 KX_AQ_D3, const unsigned char* U3
#define KX_AQ_D5 KX_AQ_D4, const unsigned char* U4
#define KX_AQ_D6 KX_AQ_D5, const unsigned char* U5
#define KX_AQ_NB0
#define KX_AQ_NB1 A0
#define KX_AQ_NB2 A0, A1
#define KX_AQ_NB3 A0, A1, A2
#define KX_AQ_NB4 A0, A1, A2, A3
#define KX_AQ_ND1 U0
#define KX_AQ_ND2 U0, U1
#define KX_AQ_ND3 U0, U1, U2
#define KX_AQ_ND4 U0, U1, U2, U3
#define KX_AQ_ND5 U0, U1, U2, U3, U4
#define KX_AQ_ND6 U0, U1, U2, U3, U4, U5

// The export of one member: B doubles, then D texts, calling Name_ of the
// library (declared by the library's export header) with the member data.
#define KX_AQ_WORKSHEET(Name, B, D, Member)                                                    \
    KX_EXPORT lpxlOper12 Name(KX_AQ_B##B KX_AQ_D##D) {                                        \
        return ::kx::aqueous::Worksheet<&Name##_>(Member, {KX_AQ_NB##B}, {KX_AQ_ND##D}); \
    }
