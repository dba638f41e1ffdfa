// The six correlations shared by the five older-equation refrigerants, read
// from one table per fluid: a Wagner-type vapour pressure, a vapour
// compression factor in reduced density and inverse reduced temperature
// with its enthalpy and entropy on an ideal-gas part, and the density and
// enthalpy of the saturated liquid in theta = 1 - T/Tc.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "libraries/purefluid/correlation/PureFluidObject.h"

namespace kx {

// n theta^x: a term of the vapour pressure or of a saturated-liquid property.
struct TSaturationTerm {
    double n;
    double x;
};

// c delta^k tau^t: a residual term of the vapour; Z takes it times k, the
// enthalpy times t + k, the entropy times t - 1.
struct TResidualTerm {
    double c;
    int k;
    double t;
};

// m tau^(-p): a power term of the ideal-gas heat capacity, with its
// factors 1/(p + 1) in the enthalpy and 1/p in the entropy as published.
struct TIdealPowerTerm {
    double m;
    double tauPower;  // -p
    double inH;
    double inS;
};

// A Planck-Einstein term of the ideal-gas heat capacity: m and V.
struct TPlanckEinsteinTerm {
    double m;
    double V;
};

struct TCorrelationData {
    std::string_view Code;
    double MolarMass, Tcritical, Pcritical, Dcritical;
    // Psat = Pref exp(sum(w theta^x) / (1 - theta))
    double Pref;
    std::span<const TSaturationTerm> VapourPressure;
    std::span<const TResidualTerm> Residual;
    // Ideal gas: a0 (entropy) and a1 (enthalpy) fix the reference state;
    // mc is the constant heat-capacity term (0 where the fluid has none).
    double a0, a1, mc;
    std::span<const TIdealPowerTerm> IdealPower;
    std::span<const TPlanckEinsteinTerm> PlanckEinstein;
    // rho' = A0 + sum(a theta^x); h' = Hs exp(sum(e theta^x)) + H0
    double A0;
    std::span<const TSaturationTerm> LiquidDensity;
    double Hs, H0;
    std::span<const TSaturationTerm> LiquidEnthalpy;
    // Limits, °C and bar(a); the vapour range as published in kelvin.
    double TminPsat, TmaxPsat, TminD_L, TmaxD_L, TminH_L, TmaxH_L, TminS_L, TmaxS_L;
    double Tmin_V_K, Tmax_V_K, Pmax_V;
    // Put between the origin and a failed vapour density's message in
    // HPT_V and SPT_V ("D; " for ammonia, empty for the others).
    std::string_view DensityLabel;
};

class TCorrelationFluid : public TPureFluid {
public:
    explicit TCorrelationFluid(const TCorrelationData& Data);

    double Psat(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const override;
    double ZDT_V(double T, double D, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode) const override;
    double HPT_V(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode) const override;
    double SPT_V(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode) const override;
    double DPT_L(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const override;
    double HPT_L(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const override;

private:
    enum class TVapourKind { Enthalpy, Entropy };
    double Vapour(TVapourKind Kind, double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                  std::int32_t& ErrCode) const;
    double Liquid(std::string_view Fn, double T, double Tmin, double Tmax, unsigned char* ErrMsg,
                  std::int32_t ErrMsgMax, std::int32_t& ErrCode, bool Enthalpy) const;

    const TCorrelationData& d_;
};

}  // namespace kx

// A fluid unit: its class (the table's constructor), its one global object
// and the unit's start (creates the object) and end (frees it).
#define KX_CORRELATION_FLUID_UNIT(Class, Object, Unit) \
    namespace kx {                                     \
    class Class : public TCorrelationFluid {           \
    public:                                            \
        Class();                                       \
    };                                                 \
    extern Class* Object;                              \
    }                                                  \
    void Unit##_Initialize();                          \
    void Unit##_Finalize();

#define KX_CORRELATION_FLUID_UNIT_BODY(Class, Object, Unit, Data) \
    namespace kx {                                                \
    Class::Class() : TCorrelationFluid(Data) {}                   \
    Class* Object = nullptr;                                      \
    }                                                             \
    void Unit##_Initialize() { kx::Object = new kx::Class; }      \
    void Unit##_Finalize() {                                      \
        delete kx::Object;                                        \
        kx::Object = nullptr;                                     \
    }
