// The framework's inner methods on the fluid objects: the exact vapour
// limits, the correlations' own range checks, the derived limits, message
// rewriting, and fixtures that break one step on purpose to show how a
// failure travels (and that it is never taken for a result).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helmholtz/ModuleUnits.h"
#include "libraries/purefluid/correlation/AmmoniaObject.h"
#include "libraries/purefluid/correlation/PureFluidUnit.h"
#include "libraries/purefluid/correlation/R123Object.h"
#include "libraries/purefluid/correlation/R134aObject.h"
#include "libraries/purefluid/correlation/R152aObject.h"
#include "libraries/purefluid/correlation/R22Object.h"

namespace {

using namespace kx;

const TModuleUnits Module{
    {PureFluidObject_Initialize, PureFluidObject_Finalize}, {AmmoniaObject_Initialize, AmmoniaObject_Finalize},
    {R22Object_Initialize, R22Object_Finalize},             {R134aObject_Initialize, R134aObject_Finalize},
    {R123Object_Initialize, R123Object_Finalize},           {R152aObject_Initialize, R152aObject_Finalize},
};

struct TOut {
    double value;
    std::int32_t code;
    std::string msg;
};

template <class F>
TOut Eval(F&& f) {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    const double v = f(m, 255, c);
    return {v, c, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}
#define KX_RUN(Expr) Eval([&](unsigned char* m, std::int32_t mx, std::int32_t& c) { return Expr; })

const std::string kDeg = "\xB0" "C";

TEST(Limits, VapourLimitsAreTheKelvinValuesConverted) {
    EXPECT_EQ(Ammonia->Tmin_V, -73.14999999999998);
    EXPECT_EQ(Ammonia->Tmax_V, 176.85000000000002);
    EXPECT_EQ(R134a->Tmin_V, -78.14999999999998);
    EXPECT_EQ(R123->TmaxD_L, 176.85);
    const TOut low = KX_RUN(Ammonia->HPT_V(1, -73.15, m, mx, c));
    EXPECT_EQ(low.code, 2);
    EXPECT_EQ(low.msg, "KX_NH3_WE_HPT_V; Temperature lower than minimum value of -73.150 " + kDeg + ".");
    EXPECT_EQ(KX_RUN(R22->SPT_V(0.1, -83.15, m, mx, c)).code, 2);
    EXPECT_EQ(KX_RUN(Ammonia->SPT_V(1, 176.85, m, mx, c)).code, 0);
    EXPECT_EQ(KX_RUN(Ammonia->HPT_V(60, 150, m, mx, c)).code, 0);
    const TOut high = KX_RUN(Ammonia->HPT_V(60.000001, 150, m, mx, c));
    EXPECT_EQ(high.code, 5);
    EXPECT_NE(high.msg.find("Pressure"), std::string::npos);
    // Psat accepts its lower bound, where the vapour functions do not.
    EXPECT_EQ(KX_RUN(R123->Psat(-73.15, m, mx, c)).code, 0);
    EXPECT_EQ(KX_RUN(R123->HPT_V(0.01, -73.15, m, mx, c)).code, 2);
}

TEST(Limits, SaturatedLiquidRanges) {
    EXPECT_EQ(KX_RUN(Ammonia->DPT_L(126.85, m, mx, c)).code, 0);
    const TOut a = KX_RUN(Ammonia->DPT_L(126.86, m, mx, c));
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(a.msg, "KX_NH3_WE_DPT_L; Temperature higher than maximum value of 126.850 " + kDeg + ".");
    EXPECT_EQ(KX_RUN(R123->DPT_L(176.85, m, mx, c)).code, 0);
    EXPECT_EQ(KX_RUN(R123->DPT_L(176.86, m, mx, c)).msg,
              "KX_R123_WE_DPT_L; Temperature higher than maximum value of 176.850 " + kDeg + ".");
}

struct TDerived {
    const TPureFluid* fluid;
    double PminTSat, TsatPMaxV, PsatTminV, H_Max_L, PsatTMinH_L, Z0;
};

TEST(Limits, DerivedFromTheFluidsOwnCorrelations) {
    // Z0: the compression factor of the saturated vapour at 0 °C.
    const TPureFluid* fluids[] = {Ammonia, R22, R134a, R123, R152a};
    const TDerived rows[] = {
        {fluids[0], 0.06094, 97.89, 0.08652, 941.88, 0.06094, 0.9315},
        {fluids[1], 0.01483, 77.71, 0.08194, 337.12, 0.01483, 0.8929},
        {fluids[2], 0.003971, 93.73, 0.04287, 372.22, 0.01824, 0.9117},
        {fluids[3], 0.002490, 171.30, 0.002490, 409.08, 0.002490, 0.9805},
        {fluids[4], 0.0006599, 99.88, 0.02780, 439.17, 0.02780, 0.9167},
    };
    for (const TDerived& r : rows) {
        const TPureFluid& f = *r.fluid;
        SCOPED_TRACE(f.Code.str());
        EXPECT_NEAR(f.PminTSat / r.PminTSat, 1, 5e-4);
        EXPECT_NEAR(f.TsatPMaxV, r.TsatPMaxV, 5e-3);
        EXPECT_NEAR(f.PsatTminV / r.PsatTminV, 1, 5e-4);
        EXPECT_NEAR(f.H_Max_L, r.H_Max_L, 5e-3);
        EXPECT_NEAR(f.PsatTMinH_L / r.PsatTMinH_L, 1, 5e-4);
        EXPECT_EQ(f.PmaxTSat, KX_RUN(f.Psat(f.Tcritical, m, mx, c)).value);
        const double Ps = KX_RUN(f.Psat(0, m, mx, c)).value;
        const double D = KX_RUN(f.DPT_V(Ps, 0, m, mx, c)).value;
        EXPECT_NEAR(KX_RUN(f.ZDT_V(0, D, m, mx, c)).value, r.Z0, 1e-4);
    }
}

TEST(Framework, SaturationTemperatureLimitsAndLiquidEntropy) {
    const TOut lo = KX_RUN(R134a->Tsat(R134a->PminTSat, m, mx, c));
    EXPECT_EQ(lo.code, 0) << lo.msg;
    EXPECT_NEAR(lo.value, R134a->TminPsat, 1e-3);
    const TOut hi = KX_RUN(R134a->Tsat(R134a->PmaxTSat, m, mx, c));
    EXPECT_EQ(hi.code, 0) << hi.msg;
    EXPECT_NEAR(hi.value, R134a->TmaxPsat, 1e-3);
    const TOut below = KX_RUN(R134a->Tsat(R134a->PminTSat * 0.999, m, mx, c));
    EXPECT_EQ(below.code, 4);
    EXPECT_EQ(below.msg.rfind("KX_R134a_WE_TsatP; Pressure lower", 0), 0u);
    // The saturated liquid's entropy ignores the pressure.
    EXPECT_EQ(KX_RUN(R22->SPT_L(1, 10, m, mx, c)).value, KX_RUN(R22->SPT_L(30, 10, m, mx, c)).value);
    // A search whose target lies outside its bracket ends after its steps.
    const TOut t = KX_RUN(Ammonia->TPH_L(1e6, m, mx, c));
    EXPECT_EQ(t.code, 1);
    EXPECT_EQ(t.msg, "KX_NH3_WE_TPH_L; Maximum number of iterations exceeded.");
}

TEST(Framework, RewriteErrorMsg) {
    EXPECT_EQ(Ammonia->Rewrite_ErrorMsg("KX_NH3_WE_DPT; Temperature lower than minimum value of -77.650 " + kDeg + ".",
                                        "VPT")
                  .str(),
              "KX_NH3_WE_VPT; Temperature lower than minimum value of -77.650 " + kDeg + ".");
    EXPECT_EQ(Ammonia->Rewrite_ErrorMsg("no semicolon", "TPH").str(), "KX_NH3_WE_TPH;no semicolon");
    EXPECT_EQ(Ammonia->Rewrite_ErrorMsg("", "TPH").str(), "");
}

TEST(Framework, ShortBufferStillReportsTheFailure) {
    unsigned char m[256];
    std::int32_t c = -1;
    EXPECT_EQ(Ammonia->VPT(1, -80, m, 5, c), 0);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(m + 1), m[0]), "KX_NH");
    EXPECT_EQ(Ammonia->TPH(1, -1e3, m, 0, c), 0);
    EXPECT_EQ(c, 8);
    EXPECT_EQ(m[0], 0);
}

// ---- fixtures that break one step --------------------------------------------------

// A vapour equation under which the density's substitution never settles
// (D -> K / D): DPT_V runs out of steps.
template <class Base>
class TStubborn : public Base {
public:
    double ZDT_V(double, double D, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode) const override {
        ClearMsg(ErrMsg);
        (void)ErrMsgMax;
        ErrCode = 0;
        return D;
    }
};

TEST(Failures, VapourDensityThatDoesNotConverge) {
    const TStubborn<TAmmonia> nh3;
    const TStubborn<TR22> r22;
    const TOut d = KX_RUN(nh3.DPT_V(1, 20, m, mx, c));
    EXPECT_EQ(d.value, 0);
    EXPECT_EQ(d.code, 1);
    EXPECT_EQ(d.msg, "KX_NH3_WE_DPT_V; Maximum number of iterations exceeded.");
    // Ammonia's vapour functions put "D; " before the density's message.
    EXPECT_EQ(KX_RUN(nh3.HPT_V(1, 20, m, mx, c)).msg,
              "KX_NH3_WE_HPT_V; D; KX_NH3_WE_DPT_V; Maximum number of iterations exceeded.");
    EXPECT_EQ(KX_RUN(r22.SPT_V(1, 20, m, mx, c)).msg,
              "KX_R22_WE_SPT_V; KX_R22_WE_DPT_V; Maximum number of iterations exceeded.");
    // VTX labels any failure of DTX "Psat".
    EXPECT_EQ(KX_RUN(r22.VTX(0, 0.5, m, mx, c)).msg,
              "KX_R22_WE_VTX; Psat; KX_R22_WE_DTX; D_Sat_V; KX_R22_WE_DPT_V; Maximum number of iterations exceeded.");
    // DPT's failed final step: the message under DPT with code 1.
    const TOut p = KX_RUN(r22.DPT(1, 50, m, mx, c));
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.msg, "KX_R22_WE_DPT; KX_R22_WE_DPT_V; Maximum number of iterations exceeded.");
    EXPECT_EQ(p.value, 0);
}

// A failure of Fn that a fixture puts between Lo and Hi °C.
bool Gap(const TPureFluid& f, const char* Fn, double T, double Lo, double Hi, unsigned char* ErrMsg,
         std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    if (T <= Lo || T >= Hi) return false;
    SetMsg(ErrMsg, ErrMsgMax, f.Code + "_" + Fn + "; Test gap.");
    ErrCode = 1;
    return true;
}

// Ammonia whose saturation pressure fails between 50 and 100 °C: the
// saturation temperature of pressures up there fails.
class TPsatGap : public TAmmonia {
public:
    double Psat(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const override {
        return Gap(*this, "PsatT", T, 50, 100, ErrMsg, ErrMsgMax, ErrCode)
                   ? 0
                   : TAmmonia::Psat(T, ErrMsg, ErrMsgMax, ErrCode);
    }
};

// Ammonia whose liquid enthalpy fails between 20 and 30 °C, where the
// liquid temperature search looks first.
class THliquidGap : public TAmmonia {
public:
    double HPT_L(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const override {
        return Gap(*this, "HPT_L", T, 20, 30, ErrMsg, ErrMsgMax, ErrCode)
                   ? 0
                   : TAmmonia::HPT_L(T, ErrMsg, ErrMsgMax, ErrCode);
    }
};

TEST(Failures, EntropyDoesNotTakeAFailedSaturationTemperatureForZero) {
    const TPsatGap f;
    EXPECT_EQ(KX_RUN(f.Tsat(30, m, mx, c)).msg, "KX_NH3_WE_Tsat; Internal calculation error.");
    // 40 °C at 30 bar(a) is liquid; a saturation temperature of 0 would have
    // made it vapour and answered with the vapour's entropy.
    const TOut s = KX_RUN(f.SPT(30, 40, m, mx, c));
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.value, 0);
    EXPECT_EQ(s.msg, "KX_NH3_WE_SPT; Tsat; KX_NH3_WE_Tsat; Internal calculation error.");
}

TEST(Failures, FlashDoesNotPassAFailedLiquidTemperature) {
    const THliquidGap f;
    // Before, the saturation pressure at the failed search's 0 °C passed the
    // state as a liquid at 0 °C with no message.
    double X = -1, T = -1;
    unsigned char m[256];
    std::int32_t c = -1;
    f.XTPH(10, 300, X, T, m, 255, c);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(X, 0);
    EXPECT_EQ(T, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(m + 1), m[0]),
              "KX_NH3_WE_XTPH; T (liquid); KX_NH3_WE_TPH_L; H_New during iteration; KX_NH3_WE_HPT_L; Test gap.");
    const TOut t = KX_RUN(f.TPH(10, 300, m, mx, c));
    EXPECT_EQ(t.code, 1);
    EXPECT_EQ(t.value, 0);
    EXPECT_EQ(t.msg.rfind("KX_NH3_WE_TPH; T (liquid); ", 0), 0u);
}

}  // namespace
