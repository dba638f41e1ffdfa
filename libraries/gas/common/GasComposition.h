// The composition services of a gas library written once over its
// component table: the conversion of a composition in mole, mass or volume
// percent to mole percent adding up to 100 (in place, the caller's array
// left as it was on any failure), and the check sum. Each runs as the body
// of the library's export, under its frame.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/SysString.h"
#include "libraries/gas/common/GasFrame.h"

namespace kx::gas {

// One component as the conversion needs it: its name in messages, its molar
// mass (mass percent) and its compression factor (volume percent).
struct TConvertRow {
    const char* Name;
    double MolarMass;
    double CompressionZ;
};

// Body of <Library>_Convert_Comp_ over N components: type check (17), each
// fraction in [0, 100] in order (18, the first offending one named), a sum
// other than 0 (139), scaling to 100, then the mass or volume conversion.
template <std::size_t N, class Rows>
void ConvertComposition(const Rows& rows, double* Comp, const unsigned char* FractionType,
                        const unsigned char* Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                        std::int32_t* ErrCode) noexcept {
    const ShortString origin = ShortString::fromBuffer(Origin);
    GasFrame(origin.view(), "Unknown error during fraction conversion.", ErrMsg, ErrMsgMax, ErrCode,
             [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                 auto fail = [&](const ShortString& text, std::int32_t c) {
                     code = c;
                     SetMsg(msg, max, text);
                     return 0.0;
                 };
                 ShortString type = ShortString::fromBuffer(FractionType);
                 if (type.empty()) type = "mol%";
                 type = Trim(UpperCase(type));
                 const bool mass = type.view() == "MASS%", vol = type.view() == "VOL%";
                 if (!mass && !vol && type.view() != "MOL%")
                     return fail(origin + type.view() + " is not a valid fraction type.", 17);
                 if (!Comp) RaiseMathError();
                 double c[N];
                 double sum = 0;
                 for (std::size_t i = 0; i < N; ++i) {
                     c[i] = Comp[i];
                     // NaN is neither below 0 nor above 100: refused with the
                     // negative fractions rather than spread through the sum.
                     const char* what = c[i] < 0 || std::isnan(c[i]) ? " smaller than 0."
                                        : c[i] > 100                 ? " larger than 100."
                                                                     : nullptr;
                     if (what) return fail(origin + "Fraction " + rows[i].Name + what, 18);
                     sum += c[i];
                 }
                 if (sum == 0) return fail(origin + "Sum of Fractions is 0.", 139);
                 for (double& v : c) v = v * 100 / sum;
                 if (mass || vol) {
                     double s = 0;
                     for (std::size_t i = 0; i < N; ++i)
                         s += c[i] / 100 / (mass ? rows[i].MolarMass : rows[i].CompressionZ);
                     for (std::size_t i = 0; i < N; ++i)
                         c[i] = c[i] / (mass ? rows[i].MolarMass : rows[i].CompressionZ) / s;
                 }
                 FpCheck();  // a fault leaves the caller's array as it was
                 for (std::size_t i = 0; i < N; ++i) Comp[i] = c[i];
                 return 0;
             });
}

// Body of <Library>_CheckSum_: whether the fractions add up to 100 within
// Tolerance percent (at least 1e-10); a tolerance above 10 (138) or below 0
// (137) is refused. Origin is "<Library>_CHECK_SUM".
template <std::size_t N>
bool CheckSum(std::string_view Origin, const double* Comp, double Tolerance, unsigned char* ErrMsg,
              std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept {
    return GasFrame(Origin, kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        if (Tolerance > 10) {
                            code = 138;
                            SetMsg(msg, max, ShortString(Origin) + "; Tolerance>10%.");
                            return 0;
                        }
                        if (Tolerance < 0) {
                            code = 137;
                            SetMsg(msg, max, ShortString(Origin) + "; Tolerance<0%.");
                            return 0;
                        }
                        if (!Comp) RaiseMathError();
                        double sum = 0;
                        for (std::size_t i = 0; i < N; ++i) sum += Comp[i];
                        return (Tolerance > 1e-10 ? Tolerance : 1e-10) > std::fabs(100 - sum) ? 1.0 : 0.0;
                    }) != 0;
}

}  // namespace kx::gas
