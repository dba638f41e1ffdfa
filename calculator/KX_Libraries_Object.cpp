#include "calculator/KX_Libraries_Object.h"

#include <memory>

#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib.h"
#include "helmholtz/fluids/H2/KX_H2_FE_Lib.h"
#include "helmholtz/fluids/N2/KX_N2_FE_Lib.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib.h"
#include "helmholtz/fluids/O2/KX_O2_FE_Lib.h"
#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib.h"
#include "helmholtz/fluids/R123/KX_R123_FE_Lib.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib.h"
#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib.h"
#include "helmholtz/fluids/R22/KX_R22_FE_Lib.h"
#include "helmholtz/fluids/R32/KX_R32_FE_Lib.h"
#include "water/KX_WS_IF97_Lib.h"

TKXLibraries* KXLibraries = nullptr;

namespace {

// Property indices of the table.
enum : std::int32_t {
    pUndefined = 0,
    pPressure = 2,
    pEnthalpy = 4,
    pEntropy = 5,
    pHeatCapacity = 11,
    pDensity = 15,
    pVolume = 16,
    pDynVisc = 17,
    pKinVisc = 18,
    pVelocity = 27,
    pTemperature = 31,
    pVapourFraction = 34,
    pThermalCond = 35,
    pPrandtl = 36,
    pSurfaceTension = 37,
    pMolarMass = 38,
    pCompressibility = 48,
};

constexpr const char* cT = "Temperature";
constexpr const char* cP = "Pressure";
constexpr const char* cX = "Vapor Fraction";
constexpr const char* cH = "Enthalpy";
constexpr const char* cS = "Entropy";

// The letter table: result caption and property, then the arguments.
constexpr TKXFunctionKind kFunctionKinds[] = {
    {"PsatT", 1, "Pressure", pPressure, cT, pTemperature, "", 0},
    {"TsatP", 1, "Temperature", pTemperature, cP, pPressure, "", 0},
    {"DTX", 2, "Density", pDensity, cT, pTemperature, cX, pVapourFraction},
    {"VTX", 2, "Volume", pVolume, cT, pTemperature, cX, pVapourFraction},
    {"HTX", 2, "Enthalpy", pEnthalpy, cT, pTemperature, cX, pVapourFraction},
    {"STX", 2, "Entropy", pEntropy, cT, pTemperature, cX, pVapourFraction},
    {"DPX", 2, "Density", pDensity, cP, pPressure, cX, pVapourFraction},
    {"VPX", 2, "Volume", pVolume, cP, pPressure, cX, pVapourFraction},
    {"HPX", 2, "Enthalpy", pEnthalpy, cP, pPressure, cX, pVapourFraction},
    {"SPX", 2, "Entropy", pEntropy, cP, pPressure, cX, pVapourFraction},
    {"DPT", 2, "Density", pDensity, cP, pPressure, cT, pTemperature},
    {"VPT", 2, "Volume", pVolume, cP, pPressure, cT, pTemperature},
    {"HPT", 2, "Enthalpy", pEnthalpy, cP, pPressure, cT, pTemperature},
    {"SPT", 2, "Entropy", pEntropy, cP, pPressure, cT, pTemperature},
    {"TPH", 2, "Temperature", pTemperature, cP, pPressure, cH, pEnthalpy},
    {"XPH", 2, "Vapor Fraction", pVapourFraction, cP, pPressure, cH, pEnthalpy},
    {"SPH", 2, "Entropy", pEntropy, cP, pPressure, cH, pEnthalpy},
    {"VPH", 2, "Volume", pVolume, cP, pPressure, cH, pEnthalpy},
    {"DPH", 2, "Density", pDensity, cP, pPressure, cH, pEnthalpy},
    {"TPS", 2, "Temperature", pTemperature, cP, pPressure, cS, pEntropy},
    {"XPS", 2, "Vapor Fraction", pVapourFraction, cP, pPressure, cS, pEntropy},
    {"HPS", 2, "Enthalpy", pEnthalpy, cP, pPressure, cS, pEntropy},
    {"VPS", 2, "Volume", pVolume, cP, pPressure, cS, pEntropy},
    {"DPS", 2, "Density", pDensity, cP, pPressure, cS, pEntropy},
    {"XTH", 2, "Vapor Fraction", pVapourFraction, cT, pTemperature, cH, pEnthalpy},
    {"XTS", 2, "Vapor Fraction", pVapourFraction, cT, pTemperature, cS, pEntropy},
    {"CpPT", 2, "IsobarHeatCap", pHeatCapacity, cP, pPressure, cT, pTemperature},
    {"CvPT", 2, "IsochorHeatCap", pHeatCapacity, cP, pPressure, cT, pTemperature},
    {"KPT", 2, "IsentrExp", pUndefined, cP, pPressure, cT, pTemperature},
    {"WPT", 2, "Sonic Velocity", pVelocity, cP, pPressure, cT, pTemperature},
    {"STT", 1, "SurfaceTension", pSurfaceTension, cT, pTemperature, "", 0},
    {"TCPT", 2, "ThermalCond", pThermalCond, cP, pPressure, cT, pTemperature},
    {"DVPT", 2, "DynVisc", pDynVisc, cP, pPressure, cT, pTemperature},
    {"KVPT", 2, "KinVisc", pKinVisc, cP, pPressure, cT, pTemperature},
    {"PrPT", 2, "Prandtl", pPrandtl, cP, pPressure, cT, pTemperature},
    {"ZPT", 2, "Compressibility", pCompressibility, cP, pPressure, cT, pTemperature},
    {"MM", 0, "Molar Mass", pMolarMass, "", 0, "", 0},
    {"Pc", 0, "Pressure", pPressure, "", 0, "", 0},
    {"Tc", 0, "Temperature", pTemperature, "", 0, "", 0},
    {"Pt", 0, "Pressure", pPressure, "", 0, "", 0},
    {"Tt", 0, "Temperature", pTemperature, "", 0, "", 0},
};

// Registers one function under <library>_<letters> with the captions of its
// letters' row; the address's type picks the kind. An unknown row (a typo in
// the sequences below) registers nothing, which the registry's tests catch.
void Register(TKXLibrary& L, std::string_view Letters, PConstantFunction F) {
    if (const TKXFunctionKind* k = FindFunctionKind(Letters))
        L.AddConstantFunction(L.Library_Name + "_" + Letters, k->YName, k->YUnit, F);
}
void Register(TKXLibrary& L, std::string_view Letters, PUnaryFunction F) {
    if (const TKXFunctionKind* k = FindFunctionKind(Letters))
        L.AddUnairyFunction(L.Library_Name + "_" + Letters, k->YName, k->YUnit, k->X1Name, k->X1Unit, F);
}
void Register(TKXLibrary& L, std::string_view Letters, PBinaryFunction F) {
    if (const TKXFunctionKind* k = FindFunctionKind(Letters))
        L.AddBinairyFunction(L.Library_Name + "_" + Letters, k->YName, k->YUnit, k->X1Name, k->X1Unit, k->X2Name,
                             k->X2Unit, F);
}

#define KX_REG(LIB, F) Register(L, #F, &LIB##_##F);
// The core sequence of every library, then the constants.
#define KX_CORE_SET(X, LIB)                                                                                \
    X(LIB, PsatT) X(LIB, TsatP) X(LIB, DTX) X(LIB, VTX) X(LIB, HTX) X(LIB, STX) X(LIB, DPX) X(LIB, VPX)    \
    X(LIB, HPX) X(LIB, SPX) X(LIB, DPT) X(LIB, VPT) X(LIB, HPT) X(LIB, SPT) X(LIB, TPH) X(LIB, XPH)         \
    X(LIB, SPH) X(LIB, VPH) X(LIB, DPH) X(LIB, TPS) X(LIB, XPS) X(LIB, HPS) X(LIB, VPS) X(LIB, DPS)         \
    X(LIB, XTH) X(LIB, XTS) X(LIB, CpPT) X(LIB, CvPT) X(LIB, KPT) X(LIB, WPT)
#define KX_CONSTANT_SET(X, LIB) X(LIB, MM) X(LIB, Pc) X(LIB, Tc) X(LIB, Pt) X(LIB, Tt)
#define KX_TRANSPORT_SET(X, LIB) X(LIB, TCPT) X(LIB, DVPT) X(LIB, KVPT) X(LIB, PrPT)

void RegisterLibraries(TKXLibraries& Libraries) {
    auto library = [&Libraries](const char* Name, void (*Fill)(TKXLibrary&)) {
        auto l = std::make_unique<TKXLibrary>();
        l->Library_Name = Name;
        Fill(*l);
        Libraries.Add(std::move(l));
    };
    library("KX_WS_IF97", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_WS_IF97)
        KX_REG(KX_WS_IF97, STT)
        KX_TRANSPORT_SET(KX_REG, KX_WS_IF97)
        KX_CONSTANT_SET(KX_REG, KX_WS_IF97)
    });
    library("KX_NH3_FE", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_NH3_FE)
        KX_REG(KX_NH3_FE, STT)
        KX_TRANSPORT_SET(KX_REG, KX_NH3_FE)
        KX_CONSTANT_SET(KX_REG, KX_NH3_FE)
    });
    library("KX_R22_FE", [](TKXLibrary& L) { KX_CORE_SET(KX_REG, KX_R22_FE) KX_CONSTANT_SET(KX_REG, KX_R22_FE) });
    library("KX_R32_FE", [](TKXLibrary& L) { KX_CORE_SET(KX_REG, KX_R32_FE) KX_CONSTANT_SET(KX_REG, KX_R32_FE) });
    library("KX_R123_FE",
            [](TKXLibrary& L) { KX_CORE_SET(KX_REG, KX_R123_FE) KX_CONSTANT_SET(KX_REG, KX_R123_FE) });
    library("KX_R134a_FE",
            [](TKXLibrary& L) { KX_CORE_SET(KX_REG, KX_R134a_FE) KX_CONSTANT_SET(KX_REG, KX_R134a_FE) });
    library("KX_R152a_FE",
            [](TKXLibrary& L) { KX_CORE_SET(KX_REG, KX_R152a_FE) KX_CONSTANT_SET(KX_REG, KX_R152a_FE) });
    library("KX_N2_FE", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_N2_FE)
        KX_TRANSPORT_SET(KX_REG, KX_N2_FE)
        KX_CONSTANT_SET(KX_REG, KX_N2_FE)
    });
    library("KX_O2_FE", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_O2_FE)
        KX_REG(KX_O2_FE, DVPT)
        KX_CONSTANT_SET(KX_REG, KX_O2_FE)
    });
    library("KX_CO2_FE", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_CO2_FE)
        KX_TRANSPORT_SET(KX_REG, KX_CO2_FE)
        KX_CONSTANT_SET(KX_REG, KX_CO2_FE)
    });
    library("KX_Ar_FE", [](TKXLibrary& L) { KX_CORE_SET(KX_REG, KX_Ar_FE) KX_CONSTANT_SET(KX_REG, KX_Ar_FE) });
    library("KX_H2_FE", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_H2_FE)
        KX_REG(KX_H2_FE, ZPT)
        KX_CONSTANT_SET(KX_REG, KX_H2_FE)
    });
    library("KX_H2o_FE", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_H2o_FE)
        KX_REG(KX_H2o_FE, ZPT)
        KX_CONSTANT_SET(KX_REG, KX_H2o_FE)
    });
    library("KX_H2p_FE", [](TKXLibrary& L) {
        KX_CORE_SET(KX_REG, KX_H2p_FE)
        KX_REG(KX_H2p_FE, ZPT)
        KX_CONSTANT_SET(KX_REG, KX_H2p_FE)
    });
    library("KX_R1234yf_FE",
            [](TKXLibrary& L) { KX_CORE_SET(KX_REG, KX_R1234yf_FE) KX_CONSTANT_SET(KX_REG, KX_R1234yf_FE) });
}

}  // namespace

const TKXFunctionKind* FindFunctionKind(std::string_view Letters) {
    for (const TKXFunctionKind& k : kFunctionKinds)
        if (k.Letters == Letters) return &k;
    return nullptr;
}

TKXLibraries::TKXLibraries() { RegisterLibraries(*this); }

const TKXLibrary& TKXLibraries::Library(std::int32_t LibraryIndex) const {
    if (LibraryIndex >= Count()) throw EListError(LibraryIndex);
    return *Items(LibraryIndex);
}

void TKXLibraries::CreateLibraryList(kx::TStrings& List) const {
    List.Clear();
    for (std::int32_t i = 0; i < Count(); ++i) List.Add(Items(i)->Library_Name);
}

void TKXLibraries::CreateFunctionListByIndex(std::int32_t LibraryIndex, kx::TStrings& List) const {
    if (LibraryIndex >= 0) Library(LibraryIndex).CreateFunctionList(List);
}

std::int32_t TKXLibraries::GetNoOfArguments(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const {
    return LibraryIndex < 0 ? -1 : Library(LibraryIndex).GetNoOfArguments(FunctionIndex);
}

kx::ShortString TKXLibraries::GetArgumentName(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                              std::int32_t ArgumentNo) const {
    return LibraryIndex < 0 ? kx::ShortString() : Library(LibraryIndex).GetArgumentName(FunctionIndex, ArgumentNo);
}

kx::ShortString TKXLibraries::GetResultName(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const {
    return LibraryIndex < 0 ? kx::ShortString() : Library(LibraryIndex).GetResultName(FunctionIndex);
}

std::int32_t TKXLibraries::GetArgumentUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                                std::int32_t ArgumentNo) const {
    return LibraryIndex < 0 ? 0 : Library(LibraryIndex).GetArgumentUnitIndex(FunctionIndex, ArgumentNo);
}

std::int32_t TKXLibraries::GetResultUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const {
    return LibraryIndex < 0 ? 0 : Library(LibraryIndex).GetResultUnitIndex(FunctionIndex);
}

TFunctionAddress TKXLibraries::GetFunctionPtr(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const {
    return LibraryIndex < 0 ? nullptr : Library(LibraryIndex).GetFunctionPtr(FunctionIndex);
}

void KX_Libraries_Object_Initialize() { KXLibraries = new TKXLibraries(); }

void KX_Libraries_Object_Finalize() {
    delete KXLibraries;
    KXLibraries = nullptr;
}
