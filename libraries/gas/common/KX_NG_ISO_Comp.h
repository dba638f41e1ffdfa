// The composition services and shared exports of the natural-gas libraries,
// written once and instantiated by each library under its own code: the
// conversion of a composition to mole percent, the check sum, the molar mass
// and gas constant of the mixture, the lumping of the 58 components into the
// reduced vector, the composition limit check, the heating values, the
// Lohrenz-Bray-Clark viscosity and the temperature flashes. Every function
// here is an export body: it runs inside the library's export, which passes
// its message buffer, capacity and code straight through.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "KX_NG_ISO_Constants.h"

namespace kx::gas {

// A natural-gas library: its code ("KX_NG_ISO2") and its gas constant in
// kJ/(kmol K).
struct TNGLibrary {
    const char* Code;
    double R;
};

// Signatures of the property exports the shared bodies call back into.
using TNGExportPT = double (*)(double, double, const double*, unsigned char*, std::int32_t, std::int32_t*);

// The caller's 58 fractions, copied. A null array is an unexpected failure
// (the frame reports it as such).
TNGComp NGCopyComp(const double* Comp);
// The plain sum of the 58 fractions.
double NGCompSum(const TNGComp& c);
// Each fraction added into its slot of the reduced vector; no check, no
// normalisation.
TNGReduced NGLump(const TNGComp& c);

// Bodies of the exports <Code>_Convert_Comp_, _CheckSum_, _MM_, _R_.
void NGConvertComp(const TNGLibrary& lib, double* Comp, const unsigned char* FractionType,
                   const unsigned char* Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                   std::int32_t* ErrCode) noexcept;
bool NGCheckSum(const TNGLibrary& lib, const double* Comp, double Tolerance, unsigned char* ErrMsg,
                std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept;
double NGMolarMass(const TNGLibrary& lib, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                   std::int32_t* ErrCode) noexcept;
double NGGasConstant(const TNGLibrary& lib, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                     std::int32_t* ErrCode) noexcept;

// One row of a normal composition range: the sum of up to three slots must
// lie within [Low, High]; the texts are appended when it does not.
struct TNGLimit {
    std::array<int, 3> Slots;
    int SlotCount;
    double Low;
    const char* BelowText;
    double High;
    const char* AboveText;
};

// Body of <Code>_Check_: writes "VALID" or the violated bounds (without the
// trailing comma) into Result, a length-prefixed buffer of 256 bytes;
// RoutineName names the limit check in its own failure text.
void NGCheckComp(const TNGLibrary& lib, std::span<const TNGLimit> limits, const char* RoutineName,
                 unsigned char* Result, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t* ErrCode) noexcept;

// Bodies of <Code>_LHV_ and <Code>_HHV_: heating value in kJ/kg at the
// reference temperature T given in Unit ("°C", "" or "°F").
double NGHeatingValue(const TNGLibrary& lib, bool Gross, double T, const unsigned char* Unit, const double* Comp,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept;

// Lohrenz-Bray-Clark dynamic viscosity (Pa.s) from the mass density (kg/m3),
// the temperature (°C) and the reduced vector (percent, summing to 100).
double LBC_DVDT(double Rho, double TC, const TNGReduced& x);

// Bodies of <Code>_DVPT_ and <Code>_KVPT_ on the library's density export.
double NGDynamicViscosity(const TNGLibrary& lib, TNGExportPT DPT, double P, double T, const double* Comp,
                          unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) noexcept;
double NGKinematicViscosity(const TNGLibrary& lib, TNGExportPT DVPT, TNGExportPT DPT, double P, double T,
                            const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t* ErrCode) noexcept;

// The range checks of a property export from pressure (bar(a)) and
// temperature (°C), lower bound first; true (message and code set) when one
// fails.
bool NGCheckPT(const TNGLibrary& lib, const char* fn, double P, double T, double TMin, double TMax, double PMax,
               unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

// Temperature (°C) from pressure and enthalpy or entropy by false position
// between two temperature limits.
struct TNGFlash {
    const char* Function;    // "TPH", "TPS", "HPS": origin and range texts
    double PMax;             // bar(a)
    double TLow, THigh;      // bracket, °C
    TNGExportPT X;           // HPT or SPT of the library
    TNGExportPT CpPT;        // when set, the lower end moves up in 10 K steps until HPT and CpPT answer
    bool Entropy;            // range texts and codes of entropy instead of enthalpy
    bool LogInterpolation;   // interpolate ln(T in K) instead of T
    double Tolerance;        // on the enthalpy (kJ/kg) or entropy (kJ/(kg K))
};

// Body of a flash export (runs inside the export's frame). At most 101 false
// position steps; without convergence code 26 and "<origin>; No convergence.".
double NGFlashT(const TNGLibrary& lib, const TNGFlash& f, double P, double Target, const double* Comp,
                unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

}  // namespace kx::gas

// The exports both natural-gas libraries share, defined under the library's
// prefix (KX_NG_ISO2_...) on its TNGLibrary, limit table and limit-check name.
#define KX_NG_SHARED_EXPORTS(P, Lib, Limits, CheckName)                                                          \
    KX_NG_EXPORT void P##Convert_Comp_(double* Comp, const unsigned char* FractionType, const unsigned char* Origin, \
                                       unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {      \
        kx::gas::NGConvertComp(Lib, Comp, FractionType, Origin, ErrMsg, ErrMsgMax, ErrCode);                     \
    }                                                                                                            \
    KX_NG_EXPORT bool P##CheckSum_(const double* Comp, double Tolerance, unsigned char* ErrMsg,                   \
                                   std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                               \
        return kx::gas::NGCheckSum(Lib, Comp, Tolerance, ErrMsg, ErrMsgMax, ErrCode);                            \
    }                                                                                                            \
    KX_NG_EXPORT void P##Check_(unsigned char* Result, const double* Comp, unsigned char* ErrMsg,                 \
                                std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                  \
        kx::gas::NGCheckComp(Lib, Limits, CheckName, Result, Comp, ErrMsg, ErrMsgMax, ErrCode);                  \
    }                                                                                                            \
    KX_NG_EXPORT double P##MM_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,                 \
                               std::int32_t* ErrCode) {                                                           \
        return kx::gas::NGMolarMass(Lib, Comp, ErrMsg, ErrMsgMax, ErrCode);                                      \
    }                                                                                                            \
    KX_NG_EXPORT double P##R_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,                  \
                              std::int32_t* ErrCode) {                                                            \
        return kx::gas::NGGasConstant(Lib, Comp, ErrMsg, ErrMsgMax, ErrCode);                                    \
    }                                                                                                            \
    KX_NG_EXPORT double P##LHV_(double T, const unsigned char* Unit, const double* Comp, unsigned char* ErrMsg,    \
                                std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                  \
        return kx::gas::NGHeatingValue(Lib, false, T, Unit, Comp, ErrMsg, ErrMsgMax, ErrCode);                   \
    }                                                                                                            \
    KX_NG_EXPORT double P##HHV_(double T, const unsigned char* Unit, const double* Comp, unsigned char* ErrMsg,    \
                                std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                  \
        return kx::gas::NGHeatingValue(Lib, true, T, Unit, Comp, ErrMsg, ErrMsgMax, ErrCode);                    \
    }                                                                                                            \
    KX_NG_EXPORT double P##DVPT_(double Pr, double T, const double* Comp, unsigned char* ErrMsg,                  \
                                 std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                 \
        return kx::gas::NGDynamicViscosity(Lib, P##DPT_, Pr, T, Comp, ErrMsg, ErrMsgMax, ErrCode);               \
    }                                                                                                            \
    KX_NG_EXPORT double P##KVPT_(double Pr, double T, const double* Comp, unsigned char* ErrMsg,                  \
                                 std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                 \
        return kx::gas::NGKinematicViscosity(Lib, P##DVPT_, P##DPT_, Pr, T, Comp, ErrMsg, ErrMsgMax, ErrCode);   \
    }
