// The worksheet families of the Helmholtz fluids and of VP1: one algorithm
// for all 609 functions (check the unit texts, convert the inputs, call the
// library export of the same name followed by "_", convert the result), the
// exports generated from the family rows of KorvellFluids.h and the kind
// tables, and the fill routines that register them from the same rows.
#include "addin/fluids/KorvellFluids.h"

#include <span>
#include <string>
#include <vector>

#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "addin/fluids/KorvellFluidKinds.h"
#include "libraries/purefluid/KX_H2_FE_400/KX_H2_FE_400.h"
#include "libraries/purefluid/KX_O2_FE_400/KX_O2_FE_400.h"
#include "libraries/purefluid/KX_R1234zeE_FE_400/KX_R1234zeE_FE_400.h"
#include "libraries/purefluid/KX_R134a_FE_400/KX_R134a_FE_400.h"
#include "libraries/purefluid/KX_R32_FE_400/KX_R32_FE_400.h"
#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_400.h"
#include "platform/outside/KX_Ar_FE_400/KX_Ar_FE_400.h"
#include "platform/outside/KX_CO2_FE_400/KX_CO2_FE_400.h"
#include "platform/outside/KX_N2_FE_400/KX_N2_FE_400.h"
#include "platform/outside/KX_NH3_FE_400/KX_NH3_FE_400.h"
#include "platform/outside/KX_R123_FE_400/KX_R123_FE_400.h"
#include "platform/outside/KX_R1234yf_FE_400/KX_R1234yf_FE_400.h"
#include "platform/outside/KX_R152a_FE_400/KX_R152a_FE_400.h"
#include "platform/outside/KX_R22_FE_400/KX_R22_FE_400.h"
#include "platform/outside/KX_R290_FE_400/KX_R290_FE_400.h"

namespace kx {

namespace {

// A library export in the property function form, by its number of inputs.
using TLibrary0 = double(unsigned char*, std::int32_t, std::int32_t*);
using TLibrary1 = double(double, unsigned char*, std::int32_t, std::int32_t*);
using TLibrary2 = double(double, double, unsigned char*, std::int32_t, std::int32_t*);

struct TLibraryFunction {
    TLibrary0* f0 = nullptr;
    TLibrary1* f1 = nullptr;
    TLibrary2* f2 = nullptr;
    TLibraryFunction(TLibrary0* f) : f0(f) {}
    TLibraryFunction(TLibrary1* f) : f1(f) {}
    TLibraryFunction(TLibrary2* f) : f2(f) {}

    double operator()(const double (&in)[2], TWorksheetCall& call) const {
        if (f2) return f2(in[0], in[1], call.ErrMsg, 255, &call.ErrCode);
        if (f1) return f1(in[0], call.ErrMsg, 255, &call.ErrCode);
        return f0(call.ErrMsg, 255, &call.ErrCode);
    }
};

// One worksheet call: the unit texts are checked in argument order while no
// message stands; then the inputs go to their standard units, the library
// answers, and the result goes into its unit. The message alone decides what
// the cell shows; the library's code is never read.
lpxlOper12 FluidWorksheet(const char* Origin, const TFluidKind& Kind, TLibraryFunction Library, double A, double B,
                          const unsigned char* U0, const unsigned char* U1, const unsigned char* U2) noexcept {
    return NumberFunction(Origin, [&](TWorksheetCall& call) {
        const unsigned char* texts[3] = {U0, U1, U2};
        ShortString units[3];
        const std::int32_t n = Kind.UnitCount();
        for (std::int32_t i = 0; i < n; ++i) units[i] = ArgText(texts[i]);
        for (std::int32_t i = 0; i < n; ++i) call.Unit(units[i], Kind.Units[i]);
        if (!call.Ok()) return 0.0;
        double in[2] = {A, B};
        for (std::int32_t i = 0; i < Kind.Inputs; ++i) in[i] = ToStandardUnit(in[i], units[i]);
        const double result = Library(in, call);
        return Kind.ResultUnit ? FromStandardUnit(result, units[n - 1]) : result;
    });
}

// One member of a family as its fill routine sees it.
struct TFluidMember {
    const char* Name;
    const TFluidKind* Kind;
};

std::string Description(const TFluidKind& k, const char* FluidWord) {
    const std::string q = k.Quantity, f = FluidWord, in = k.InputWords;
    switch (k.Form) {
        case TDescriptionForm::Constant:
            return "This function returns the " + q + " of " + f + ".";
        case TDescriptionForm::TwoPhase:
            return "This function calculates the " + q + " of saturated " + f + " vapour function of " + in + ".";
        case TDescriptionForm::Function:
            break;
    }
    return "This function calculates the " + q + " of " + f + " as function of " + in + ".";
}

void AddFamily(TkxxlFunctionList& List, const char* Category, const char* FluidWord, std::int32_t TopicBase,
               std::span<const TFluidMember> Members) {
    std::vector<std::string> helps;
    helps.reserve(Members.size());
    for (const TFluidMember& m : Members) helps.push_back(Description(*m.Kind, FluidWord));
    std::vector<TkxxlFunctionRow> rows;
    rows.reserve(Members.size());
    for (std::size_t i = 0; i < Members.size(); ++i) {
        const TFluidKind& k = *Members[i].Kind;
        TkxxlFunctionRow row{Members[i].Name, nullptr, k.TypeText, k.ArgumentText, TopicBase + k.Offset,
                             helps[i].c_str(), {}};
        for (std::size_t a = 0; a < k.ArgumentHelps.size(); ++a) row.ArgumentHelps[a] = k.ArgumentHelps[a];
        rows.push_back(row);
    }
    List.AddRows(Category, rows);
}

#define KX_HELMHOLTZ_MEMBER(Name, Kind) {#Name, &helmholtz_kinds::Kind},
#define KX_VP1_MEMBER(Name, Kind) {#Name, &vp1_kinds::Kind},

}  // namespace

// The families: fill routine, category, fluid word, help topic base and rows
// (the library of each family is the one its rows' exports come from).
#define KX_HELMHOLTZ_FAMILY(Code, Category, Base)                                             \
    void Fill_##Code##_FE_FunctionList(TkxxlFunctionList& List) {                            \
        static constexpr TFluidMember members[] = {KORVELL_##Code##_FE_FUNCTIONS(KX_HELMHOLTZ_MEMBER)}; \
        AddFamily(List, Category, #Code, Base, members);                                     \
    }
KX_HELMHOLTZ_FAMILY(NH3, "KX NH3 FE", 20100)            // call 13, KX_NH3_FE_400
KX_HELMHOLTZ_FAMILY(R22, "KX R22 FE", 20200)            // call 14, KX_R22_FE_400
KX_HELMHOLTZ_FAMILY(R134a, "KX R134a FE", 20300)        // call 15, KX_R134a_FE_400
KX_HELMHOLTZ_FAMILY(R123, "KX R123 FE", 20400)          // call 16, KX_R123_FE_400
KX_HELMHOLTZ_FAMILY(R152a, "KX R152a FE", 20500)        // call 17, KX_R152a_FE_400
KX_HELMHOLTZ_FAMILY(R1234yf, "KX R1234yf FE", 20900)    // call 18, KX_R1234yf_FE_400
KX_HELMHOLTZ_FAMILY(R1234zeE, "KX R1234zeE FE", 21000)  // call 19, KX_R1234zeE_FE_400
KX_HELMHOLTZ_FAMILY(R290, "KX R290 FE", 21100)          // call 20, KX_R290_FE_400
KX_HELMHOLTZ_FAMILY(R32, "KX R32 FE", 20600)            // call 23, KX_R32_FE_400
KX_HELMHOLTZ_FAMILY(N2, "KX N2 FE", 16100)              // call 31, KX_N2_FE_400
KX_HELMHOLTZ_FAMILY(O2, "KX O2 FE", 16200)              // call 32, KX_O2_FE_400
KX_HELMHOLTZ_FAMILY(Ar, "KX Ar FE", 16300)              // call 34, KX_Ar_FE_400
KX_HELMHOLTZ_FAMILY(CO2, "KX CO2 FE", 16400)            // call 35, KX_CO2_FE_400

// Call 33: the three forms of hydrogen from the one library KX_H2_FE_400,
// under one category and sharing their help topics.
void Fill_H2_FE_FunctionList(TkxxlFunctionList& List) {
    static constexpr TFluidMember normal[] = {KORVELL_H2_FE_FUNCTIONS(KX_HELMHOLTZ_MEMBER)};
    static constexpr TFluidMember para[] = {KORVELL_H2p_FE_FUNCTIONS(KX_HELMHOLTZ_MEMBER)};
    static constexpr TFluidMember ortho[] = {KORVELL_H2o_FE_FUNCTIONS(KX_HELMHOLTZ_MEMBER)};
    AddFamily(List, "KX_H2_FE", "H2", 16500, normal);
    AddFamily(List, "KX_H2_FE", "H2p", 16500, para);
    AddFamily(List, "KX_H2_FE", "H2o", 16500, ortho);
}

// Call 37, KX_VP1_WE_400.
void Fill_VP1_WE_FunctionList(TkxxlFunctionList& List) {
    static constexpr TFluidMember members[] = {KORVELL_VP1_WE_FUNCTIONS(KX_VP1_MEMBER)};
    AddFamily(List, "KX VP1 WE", "VP1", 17100, members);
}

}  // namespace kx

using namespace kx;

// The exports, one signature per shape: numeric inputs, then one unit text
// per input, then the result's unit text where the kind has one.
#define KX_FLUID_SHAPE_QD(Name, K)                                                      \
    KX_EXPORT lpxlOper12 Name(const unsigned char* U0) {                                \
        return FluidWorksheet(#Name, K, Name##_, 0, 0, U0, nullptr, nullptr);           \
    }
#define KX_FLUID_SHAPE_QBD(Name, K)                                                     \
    KX_EXPORT lpxlOper12 Name(double A, const unsigned char* U0) {                      \
        return FluidWorksheet(#Name, K, Name##_, A, 0, U0, nullptr, nullptr);           \
    }
#define KX_FLUID_SHAPE_QBDD(Name, K)                                                    \
    KX_EXPORT lpxlOper12 Name(double A, const unsigned char* U0, const unsigned char* U1) { \
        return FluidWorksheet(#Name, K, Name##_, A, 0, U0, U1, nullptr);                \
    }
#define KX_FLUID_SHAPE_QBBDD(Name, K)                                                              \
    KX_EXPORT lpxlOper12 Name(double A, double B, const unsigned char* U0, const unsigned char* U1) { \
        return FluidWorksheet(#Name, K, Name##_, A, B, U0, U1, nullptr);                           \
    }
#define KX_FLUID_SHAPE_QBBDDD(Name, K)                                                               \
    KX_EXPORT lpxlOper12 Name(double A, double B, const unsigned char* U0, const unsigned char* U1, \
                              const unsigned char* U2) {                                            \
        return FluidWorksheet(#Name, K, Name##_, A, B, U0, U1, U2);                                 \
    }

// The shape of each kind's name (its type text without "!").
#define KX_FLUID_SHAPE_OF_MM KX_FLUID_SHAPE_QD
#define KX_FLUID_SHAPE_OF_Tc KX_FLUID_SHAPE_QD
#define KX_FLUID_SHAPE_OF_Pc KX_FLUID_SHAPE_QD
#define KX_FLUID_SHAPE_OF_Tt KX_FLUID_SHAPE_QD
#define KX_FLUID_SHAPE_OF_Pt KX_FLUID_SHAPE_QD
#define KX_FLUID_SHAPE_OF_PsatT KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_TsatP KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_DT KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_VT KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_CT KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_TCT KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_DVT KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_KVT KX_FLUID_SHAPE_QBDD
#define KX_FLUID_SHAPE_OF_PrT KX_FLUID_SHAPE_QBD
#define KX_FLUID_SHAPE_OF_ZPT KX_FLUID_SHAPE_QBBDD
#define KX_FLUID_SHAPE_OF_KPT KX_FLUID_SHAPE_QBBDD
#define KX_FLUID_SHAPE_OF_DTX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_VTX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_HTX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_STX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_DPX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_VPX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_HPX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_SPX KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_DPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_VPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_HPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_SPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_TPH KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_XPH KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_SPH KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_VPH KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_DPH KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_XTH KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_TPS KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_XPS KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_HPS KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_VPS KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_DPS KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_XTS KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_CpPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_CvPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_WPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_DVPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_KVPT KX_FLUID_SHAPE_QBBDDD
#define KX_FLUID_SHAPE_OF_TCPT KX_FLUID_SHAPE_QBBDDD

#define KX_HELMHOLTZ_EXPORT(Name, Kind) KX_FLUID_SHAPE_OF_##Kind(Name, helmholtz_kinds::Kind)
#define KX_VP1_EXPORT(Name, Kind) KX_FLUID_SHAPE_OF_##Kind(Name, vp1_kinds::Kind)

KORVELL_NH3_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R22_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R134a_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R123_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R152a_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R1234yf_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R1234zeE_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R290_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_R32_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_N2_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_O2_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_H2_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_H2p_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_H2o_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_Ar_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_CO2_FE_FUNCTIONS(KX_HELMHOLTZ_EXPORT)
KORVELL_VP1_WE_FUNCTIONS(KX_VP1_EXPORT)
