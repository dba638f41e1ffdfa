// Every export on hostile input: NaN, infinities, huge values, denormals,
// zero, and each fluid's limits with their neighbours one unit in the last
// place away. Each call returns in bounded time with either a finite value,
// code 0 and no message, or a code and a message under its own name; an
// answer with code 0 comes only from inputs inside the function's range.
// The value beside a failure is 0, except where a function passes its final
// step's value on with the message (DPT, HPT, SPT; SPH, DPH, HPS, DPS with
// their two-phase step), and then finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "libraries/purefluid/correlation/AmmoniaObject.h"
#include "libraries/purefluid/correlation/R123Object.h"
#include "libraries/purefluid/correlation/R134aObject.h"
#include "libraries/purefluid/correlation/R152aObject.h"
#include "libraries/purefluid/correlation/R22Object.h"
#include "tests/libraries/KX_RFRGRNT_WE_400/Exports.h"

namespace {

// The fluid object behind an export, for its limits.
const kx::TPureFluid& FluidOf(const std::string& name) {
    const kx::TPureFluid* fluids[] = {kx::Ammonia, kx::R22, kx::R134a, kx::R123, kx::R152a};
    for (const kx::TPureFluid* f : fluids)
        if (name.rfind(f->Code.str() + "_", 0) == 0) return *f;
    ADD_FAILURE() << "no fluid for " << name;
    return *kx::Ammonia;
}

// The limits of the fluid (°C, bar(a)) and the common temperatures.
std::vector<double> Inputs(const kx::TPureFluid& f) {
    const double limits[] = {f.TminPsat,    f.TmaxPsat, f.TminD_L,   f.TmaxD_L,     f.TminH_L,  f.TmaxH_L,
                             f.TminS_L,     f.TmaxS_L,  f.Tmin_V,    f.Tmax_V,      f.TsatPMaxV, f.PminTSat,
                             f.PmaxTSat,    f.Pmax_V,   f.PsatTminV, f.PsatTMinH_L, 0.5,        1,
                             200,           1500};
    return HostileInputs(limits);
}

// The inputs of a function by the letters after the fluid code.
enum class TIn { None, T, P, X, Y };

struct TKinds {
    TIn a, b;
};

TKinds KindsOf(const std::string& fn) {
    if (fn == "Psat") return {TIn::T, TIn::None};
    if (fn == "Tsat") return {TIn::P, TIn::None};
    if (fn.size() == 3 && fn.substr(1) == "TX") return {TIn::T, TIn::X};
    if (fn.size() == 3 && fn.substr(1) == "PX") return {TIn::P, TIn::X};
    if (fn.size() == 3 && fn.substr(1) == "PT") return {TIn::P, TIn::T};
    if (fn.size() == 3 && (fn.substr(1) == "PH" || fn.substr(1) == "PS")) return {TIn::P, TIn::Y};
    return {TIn::None, TIn::None};
}

// The widest range any function of the fluid states: its lowest and
// highest pressures and temperatures; a vapour fraction from 0 to 1; an
// enthalpy or entropy that is a number.
bool Inside(const kx::TPureFluid& f, TIn kind, double v) {
    switch (kind) {
        case TIn::None:
            return true;
        case TIn::T:
            return v >= std::min({f.TminPsat, f.TminH_L, f.Tmin_V}) && v <= std::max(f.TmaxPsat, f.Tmax_V);
        case TIn::P:
            return v >= std::min(f.PminTSat, f.PsatTMinH_L) && v <= f.PmaxTSat;
        case TIn::X:
            return v >= 0 && v <= 1;
        case TIn::Y:
            return std::isfinite(v);
    }
    return false;
}

bool PassesValueOn(const std::string& name) {
    for (const char* f : {"_DPT_", "_HPT_", "_SPT_", "_SPH_", "_DPH_", "_HPS_", "_DPS_"})
        if (name.find(f) != std::string::npos) return true;
    return false;
}

class Sweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(Sweep, AnswersOnlyInsideItsRange) {
    const TExportRow& e = GetParam();
    const std::string name(e.name);
    const kx::TPureFluid& f = FluidOf(name);
    const std::string fn = name.substr(f.Code.size() + 1, name.size() - f.Code.size() - 2);
    const TKinds k = KindsOf(fn);
    SweepExportInRange(
        e, Inputs(f), [&](double a, double b) { return Inside(f, k.a, a) && Inside(f, k.b, b); },
        PassesValueOn(name));
}

INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, CatalogueHas135Rows) { EXPECT_EQ(std::size(kExports), 135u); }

}  // namespace
