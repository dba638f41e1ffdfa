// The generic pure fluid of a reduced Helmholtz energy φ(δ, τ) = φ° + φʳ.
// A fluid class sets its constants in its constructor and supplies the
// ideal and residual parts with their derivatives and four saturation
// estimates; this base gives every property, saturation and flash method.
//
// Units: t °C, P bar(a), D kg/m³, h kJ/kg, s and heat capacities kJ/(kg K),
// w m/s, molar mass kg/kmol, x dimensionless.
// δ = D / Dcr_, τ = (Tcr_ + dta) / (t + dta).
//
// Every public property method empties the message, sets the code to 0,
// checks its inputs and returns 0 with a code and a message on failure; no
// exception leaves one. The object is read-only after construction.
#pragma once

#include <cstdint>
#include <limits>

#include "core/SysMath.h"
#include "core/SysString.h"
#include "helmholtz/HelmholzTerms.h"
#include "helmholtz/SaturationFit.h"

namespace kx {

// The τ part of the temperature a step works at (a density or saturation
// iteration), for the length of that step on this thread: every evaluation
// of φʳ at that τ inside the step, through whichever slot or override it
// passes, takes τ's powers from it instead of forming them again. The
// scope lives on the step's stack and ends with it; nothing outlives a call.
class TIsothermScope {
public:
    explicit TIsothermScope(const TReducedTemperature& T) : outer_(current_) { current_ = &T; }
    ~TIsothermScope() { current_ = outer_; }
    TIsothermScope(const TIsothermScope&) = delete;
    TIsothermScope& operator=(const TIsothermScope&) = delete;
    static const TReducedTemperature* Current() { return current_; }

private:
    const TReducedTemperature* outer_;
    // In the static TLS block: each library has one such pointer, and a
    // process that loads many of them would otherwise grow glibc's dynamic
    // thread vector on first use (which the leak checker of this toolchain
    // cannot walk); the access is also a plain load.
    static inline thread_local const TReducedTemperature* current_
        __attribute__((tls_model("initial-exec"))) = nullptr;
};

}  // namespace kx

class THelmholzFluid {
public:
    using TMsg = unsigned char*;

    THelmholzFluid();
    virtual ~THelmholzFluid() = default;
    THelmholzFluid(const THelmholzFluid&) = delete;
    THelmholzFluid& operator=(const THelmholzFluid&) = delete;

    kx::ShortString Code;  // library code, origin of every message
    double dta = 273.15;   // °C to K
    double MM_ = 0;        // molar mass, kg/kmol
    double R_ = 0;         // specific gas constant, kJ/(kg K)
    double Ac_ = 0;        // acentric factor (Peng-Robinson start)
    double Tc_ = 0;        // critical temperature, °C
    double Tcr_ = 0;       // reducing temperature, °C
    double Tc_Max_ = 0;    // highest temperature of the Maxwell solution, °C
    double Pc_ = 0;        // critical pressure, bar
    double Hc_ = 0;        // critical enthalpy, kJ/kg (phase label of the flash)
    double Pcr_ = 0;       // below it the density solver consults saturation, bar
    double Dcr_ = 0;       // reducing density, kg/m³
    double Tt_ = 0;        // triple-point temperature, °C
    double Pt_ = 0;        // triple-point pressure, bar
    double Pmin = 0;       // pressure range of single-phase and flash methods, bar
    double Pmax = 0;
    double Tmax = 0;       // highest temperature, °C
    double Dmax = 0;       // highest density, kg/m³; 0: no limit
    double Pmax_Dmax = 0;  // above it (with Dmax > 0) the flash starts at Tmin_Dmax, bar
    double dH = 0;         // enthalpy margin of the flash range test, kJ/kg
    double dS = 0;         // entropy margin of the flash range test, kJ/(kg K)
    double dH_XTH = 0;     // enthalpy tolerance of XTH, kJ/kg
    double dS_XTS = 0;     // entropy tolerance of XTS, kJ/(kg K)
    // This fluid's own saturation line up to Tc_Max_, the close start of the
    // saturation iteration (none: it starts from the estimates).
    const kx::TSaturationFit* SatFit_ = nullptr;

    // Virtual operations, in slot order. Saturation estimates: t in °C,
    // p in bar, densities in kg/m³.
    virtual double Pse(double t) const = 0;
    virtual double tse(double p) const = 0;
    virtual double dsle(double t) const = 0;
    virtual double dsve(double t) const = 0;
    virtual double Phio(double Delta, double Tau) const = 0;
    virtual double Phiot(double Delta, double Tau) const = 0;
    virtual double Phiott(double Delta, double Tau) const = 0;
    virtual double Phiod(double Delta, double Tau) const = 0;
    virtual double Phiodd(double Delta, double Tau) const = 0;
    virtual double Phiodt(double Delta, double Tau) const = 0;
    virtual double Phir(double Delta, double Tau) const = 0;
    virtual double Phirt(double Delta, double Tau) const = 0;
    virtual double Phirtt(double Delta, double Tau) const = 0;
    virtual double Phird(double Delta, double Tau) const = 0;
    virtual double Phirdd(double Delta, double Tau) const = 0;
    virtual double Phirdt(double Delta, double Tau) const = 0;
    virtual double Tmin(double P) const;
    virtual double Tmin_Dmax(double P, std::int32_t& ErrorCode) const;

    // φʳ and the derivatives named by Need (kx::TPhirNeed bits) at one state,
    // each summed exactly as its slot sums it. The base asks the slots one by
    // one; a tabulated fluid answers in one pass.
    virtual void PhirValues(double Delta, double Tau, unsigned Need, kx::TPhirValues& r) const;

    // Properties of density and temperature; they check nothing.
    double PDT(double D, double t) const;
    double PTD(double t, double D) const;  // the density solver's callback
    double dPdDT(double D, double t) const;
    double HDT(double D, double t) const;
    double SDT(double D, double t) const;
    double CvDT(double D, double t) const;
    double CpDT(double D, double t) const;
    double WDT(double D, double t) const;

    // Fixed points.
    double MM(TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double Tc(TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double Pc(TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double Tt(TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double Pt(TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;

    // Density from pressure and temperature.
    double Rdelta(double ps, double tau, double delta) const;
    double Rdeltad(double ps, double tau, double delta) const;
    double Newton_Raphson_Density(double ps, double tau, double delta0, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t& ErrCode) const;
    double Solve_DPT(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double ZPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double SPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double CpPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double CvPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double KPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double WPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;

    // Saturation by the Maxwell criterion.
    void Maxwell_Criterion_Ps(double t, double& Ps, double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax,
                              std::int32_t& ErrCode) const;
    void Maxwell_Criterion_Ts(double& t, double P, double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax,
                              std::int32_t& ErrCode) const;
    double PsatT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double TsatP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DTX(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VTX(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HTX(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double STX(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DPX(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VPX(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HPX(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double SPX(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;

    // Flash calculations.
    double HPTFunction(double P, double T) const;
    double SPTFunction(double P, double T) const;
    void XTPH(double P, double H, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
              std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    void XTPS(double P, double S, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
              std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double TPH(double P, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double XPH(double P, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double SPH(double P, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VPH(double P, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DPH(double P, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double XTH(double T, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double TPS(double P, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double XPS(double P, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HPS(double P, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VPS(double P, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DPS(double P, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double XTS(double T, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;

    // Whether the isobar P (at or above the critical pressure, from its
    // lowest state in the range) falls in h and s above its lowest
    // temperature before it rises: the flashes then start from its least
    // value. (An isobar whose heat capacity cannot be evaluated counts as
    // folded.)
    bool IsobarFolds(double P) const;

    // What the enthalpy and the entropy flash differ in.
    struct TFlashKind;

private:
    // The evaluations of one temperature, its τ part formed once.
    struct TIsotherm;
    // φʳ, φʳ_δ and φʳ_δδ of one phase at delta, formed by one pass of the
    // saturation iteration and taken by the next pass's density iteration.
    struct TPhaseValues {
        double delta = -1;
        kx::TPhirValues v;
    };
    enum class TSatResult { D, V, H, S, Sat };  // Sat: the saturation pressure or temperature
    enum class TFlashResult { T, X, D, V, H, S };

    double Tau(double t) const { return (Tcr_ + dta) / (t + dta); }
    // Whether the fluid's own line covers t: from the triple point (or
    // from below it, where the line passes Pt_ there) up to Tc_Max_, where
    // the Maxwell solution ends (its last pieces, close to
    // the critical point, as close to the solved line as that line's own
    // rounding lets them: 1e-10 in the densities 0.01 K below CO2's).
    bool CloseStart(double t) const { return SatFit_ && t >= SatFit_->Tlow() && t <= SatFit_->Thigh(); }
    double PengRobinsonDensity(double P, double t) const;
    double DensityIteration(double ps, const kx::TReducedTemperature& T, double delta0, const TPhaseValues* known,
                            TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // The specified density search from its start; and the bracketed
    // search that Solve_DPT finishes with where that one fails.
    double SolveDensityFromStart(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DensityFromSide(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // The range checks of (P, T), then f of the density there; without
    // solve, f of 0 (a formula that needs no density).
    template <class Formula>
    double CheckedDensity(double P, double T, const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax,
                          std::int32_t& ErrCode, Formula f, bool solve = true) const;
    template <class Formula>
    double OfPT(double P, double T, const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode,
                Formula f) const;
    template <class Body>
    double Guard(const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, Body body) const;
    // (Densities: false where only t or Ps is asked for, Dl and Dv then
    // left unset where the fluid's own line answers.)
    bool SaturationState(double A, double X, bool ByPressure, bool WithX, const char* Name, double& t, double& Ps,
                         double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode,
                         bool Densities = true) const;
    double SatMethod(double A, double X, bool ByPressure, const char* Name, TSatResult What, TMsg ErrMsg,
                     std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // The specified saturation iterations; the public steps finish with the
    // bracketed forms where these fail.
    void MaxwellIterationPs(double t, double& Ps, double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t& ErrCode) const;
    void MaxwellIterationTs(double& t, double P, double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t& ErrCode) const;
    // The saturation temperature of P on the estimates' part of the line,
    // above the fit's top (see HelmholzSaturation.cpp).
    bool TemperatureOfEstimates(double P, double& t, bool& AtFitTop) const;
    bool SaturationByBracket(double t, double& Ps, double& Dl, double& Dv) const;
    bool SaturationTemperatureByBracket(double P, double& t, double& Dl, double& Dv) const;
    // The saturation temperature at the pressure A (ByPressure) or the
    // pressure at the temperature A; on failure the triple point's own.
    double SaturationEnd(double A, bool ByPressure) const;
    double SatMix(double t, double X, double Dl, double Dv, TSatResult What) const;
    // h (or, Entropy, s) of the saturated liquid Dl and vapour Dv at t, as
    // HDT and SDT give them, the τ part of the two formed once; where Y
    // lies below the liquid's (a compressed liquid), the vapour's is not
    // needed and not formed (yv = yl).
    void SaturatedPair(bool Entropy, double t, double Dl, double Dv, double& yl, double& yv,
                       double Y = std::numeric_limits<double>::infinity()) const;
    const char* PressureFloor() const;
    double PressureLimit() const;
    // Temperature of the least enthalpy and entropy on the isobar P from
    // Tlo up (Tlo unless the heat capacity there is negative); AtDmax: the
    // lowest state is the density limit at Tlo.
    double IsobarMinimum(double P, double Tlo, double Thi, bool AtDmax) const;
    // h or s at (P, T) for the flash (Density: where the state has one in
    // the range, its density, else 0).
    double PropertyOfFlashPT(double P, double T, bool Entropy, double* Density = nullptr) const;
    // A trial temperature of the flash: its density by Newton steps from the
    // last trial's, where the root reached is provably the one the density
    // solver finds; else the solver's own answer.
    struct TFlashTrial;
    bool TrialByNewton(TFlashTrial& Trial, double T, double& y) const;
    // (State: where the Newton steps found a single-phase state, its
    // density, else 0.)
    void Flash(const TFlashKind& K, double P, double Y, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
               std::int32_t ErrMsgMax, std::int32_t& ErrCode, double* State = nullptr) const;
    // The flash on a subcritical isobar from the fluid's own saturation
    // line: a two-phase state directly, a single-phase one by Newton steps
    // on pressure and property together in density and temperature; on an
    // isobar without two phases (at or above the critical pressure where it
    // does not fold, below the triple point's) by the same steps from one
    // state of it. False where they cannot answer beyond doubt; the
    // bracketed search decides there.
    bool FlashFromSaturation(const TFlashKind& K, double P, double Y, double& x, double& T, double& Dl, double& Dv,
                             double& State) const;
    bool FlashOffSaturation(const TFlashKind& K, double P, double Y, double& x, double& T, double& State) const;
    // Newton steps from (t0, D0) to the state (T, D) of pressure P and
    // property Y, its temperature between lo and hi and above floor, the
    // isobar's lowest in the range; LiquidLike: below the critical
    // temperature it is the liquid (else the vapour).
    bool FlashByNewton(bool Entropy, double P, double Y, bool LiquidLike, double t0, double D0, double floor,
                       double lo, double hi, double& T, double& D) const;
    // The lowest temperature of the isobar P in the range: Tmin(P), or
    // where the density limit bounds it, the temperature of that density.
    bool FlashFloor(double P, double& Tlo) const;
    bool DensityLimited(double P) const { return Dmax > 0 && P > Pmax_Dmax; }
    // Whether D at t (below the critical temperature) lies on the liquid's
    // branch of its isotherm, at or above the saturated liquid's density,
    // or on the vapour's, at or below the saturated vapour's (to 1e-6):
    // known only where the fluid's own line covers t.
    bool OnBranch(double t, double D, bool Liquid) const;
    // Whether D is, to 1e-6, the density the solver finds at (P, t).
    bool SolverRoot(double P, double t, double D) const;
    // Whether the isobar P is known not to fold (see IsobarFolds).
    bool UnfoldedIsobar(double P) const { return SatFit_ && P < SatFit_->FoldPressure(); }
    // The single-phase result of a flash at its state (D, T).
    double ResultAt(TFlashResult What, double D, double T) const;
    double FlashResult(const TFlashKind& K, double P, double Y, const char* Name, TFlashResult What, TMsg ErrMsg,
                       std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double XTY(double T, double Y, bool Entropy, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    kx::ShortString Origin(const char* Name) const { return Code + "_" + Name; }
    void Fail(const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
};

// A fluid whose residual part is a sum of tabulated term groups. Residual
// is a type with a static Add(const kx::TReducedState&, unsigned Need,
// kx::TPhirValues&) that runs its group evaluators in the published order;
// the six residual slots and the one-pass evaluation all come from it. The
// δ-derivatives of the ideal part are those of its ln δ, shared by every
// fluid (a fluid that forms them otherwise overrides them).
template <class Residual>
class THelmholzTableFluid : public THelmholzFluid {
public:
    static kx::TPhirValues Evaluate(double Delta, double Tau, unsigned Need) {
        kx::TPhirValues r;
        const kx::TReducedTemperature* T = kx::TIsothermScope::Current();
        if (T && T->tau == Tau)
            Residual::Add(kx::TReducedState(Delta, *T), Need, r);
        else
            Residual::Add(kx::TReducedState(Delta, Tau), Need, r);
        return r;
    }
    double Phir(double Delta, double Tau) const override { return Evaluate(Delta, Tau, kx::kPhir).phi; }
    double Phirt(double Delta, double Tau) const override { return Evaluate(Delta, Tau, kx::kPhirT).t; }
    double Phirtt(double Delta, double Tau) const override { return Evaluate(Delta, Tau, kx::kPhirTT).tt; }
    double Phird(double Delta, double Tau) const override { return Evaluate(Delta, Tau, kx::kPhirD).d; }
    double Phirdd(double Delta, double Tau) const override { return Evaluate(Delta, Tau, kx::kPhirDD).dd; }
    double Phirdt(double Delta, double Tau) const override { return Evaluate(Delta, Tau, kx::kPhirDT).dt; }
    void PhirValues(double Delta, double Tau, unsigned Need, kx::TPhirValues& r) const override {
        r = Evaluate(Delta, Tau, Need);
    }
    double Phiod(double Delta, double) const override { return 1 / Delta; }
    double Phiodd(double Delta, double) const override { return -kx::Power(Delta, -2); }
    double Phiodt(double, double) const override { return 0; }
};

// Module start and end of this unit (no process-wide objects of its own).
void HelmholzFluidObject_Initialize();
void HelmholzFluidObject_Finalize();
