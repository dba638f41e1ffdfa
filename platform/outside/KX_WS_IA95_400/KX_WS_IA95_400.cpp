// The stand-in for the outside IAPWS-95 water library: its module start and
// end, its one water object, and its exports, each a forward to that object
// through the shared frame.
//
// The object is the framework's water with the results of the flashes
// taken from the flash's own state, so that they hold where water departs
// from what the framework's flash results assume:
// - the liquid below 4 °C is lighter than the saturated liquid at higher
//   temperatures (the density maximum), so a liquid density is never
//   replaced by the saturated one: only a density on the other branch is;
// - the saturation temperature at the triple-point pressure (611.654771 Pa,
//   the formulation's value rounded down) lies 2e-10 K below 0.01 °C, so the
//   saturated ends there are taken without the single-phase range check,
//   and the saturated liquid at that pressure, the lowest state of the
//   isobar, is inside the flash's range;
// - at the critical temperature the two phases are one: the vapour
//   fraction of the critical state is labelled as the flashes label it at
//   the critical pressure, not divided by a zero span;
// - the melting line starts at the triple point of R14-08, 611.657 Pa,
//   2.2 mPa above this formulation's (the library's Pt): the library's own
//   triple-point pressure is on it too, as that triple point (the two lie
//   1.6e-10 K apart on the line).
#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"

#include "core/KX_Utils.h"
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "helmholtz/fluids/H2O/WaterIceLines.h"

namespace {

class TWaterLibrary : public TH2O_FE {
public:
    // These hide the framework's methods of the same names.
#define KX_IA95_FLASH_RESULTS(ROW) \
    ROW(TPH, false, T)             \
    ROW(XPH, false, X)             \
    ROW(SPH, false, S)             \
    ROW(VPH, false, V)             \
    ROW(DPH, false, D)             \
    ROW(TPS, true, T)              \
    ROW(XPS, true, X)              \
    ROW(HPS, true, H)              \
    ROW(VPS, true, V)              \
    ROW(DPS, true, D)
#define KX_IA95_DECLARE_FLASH(Method, Entropy, Result)                                                   \
    double Method(double P, double Y, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const { \
        return FlashResult(Entropy, P, Y, #Method, TResult::Result, ErrMsg, ErrMsgMax, ErrCode);        \
    }
    KX_IA95_FLASH_RESULTS(KX_IA95_DECLARE_FLASH)
#undef KX_IA95_DECLARE_FLASH

    double XTH(double T, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
        return FractionOfTY(false, T, H, ErrMsg, ErrMsgMax, ErrCode);
    }
    double XTS(double T, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
        return FractionOfTY(true, T, S, ErrMsg, ErrMsgMax, ErrCode);
    }

    double TmeltP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
        return TH2O_FE::TmeltP(OnMeltingLine(P), ErrMsg, ErrMsgMax, ErrCode);
    }
#define KX_IA95_MELTING_STATE(Method)                                                                      \
    double Method(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const { \
        return TH2O_FE::Method(OnMeltingLine(P), X, ErrMsg, ErrMsgMax, ErrCode);                          \
    }
    KX_IA95_MELTING_STATE(DPXmelt)
    KX_IA95_MELTING_STATE(VPXmelt)
    KX_IA95_MELTING_STATE(HPXmelt)
    KX_IA95_MELTING_STATE(SPXmelt)
#undef KX_IA95_MELTING_STATE

private:
    enum class TResult { T, X, D, V, H, S };

    double OnMeltingLine(double P) const {
        constexpr double kPtMelting = kx::waterice::Pt / 1e5;  // bar(a)
        return Pt_ <= P && P < kPtMelting ? kPtMelting : P;
    }

    double OfDT(bool Entropy, double D, double T) const { return Entropy ? SDT(D, T) : HDT(D, T); }

    // The flash of (P, Y), Y the enthalpy or the entropy: vapour fraction,
    // temperature and, below the critical pressure, the saturated densities.
    bool Flash(bool Entropy, double P, double Y, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
               std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
        if (Entropy)
            XTPS(P, Y, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
        else
            XTPH(P, Y, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
        if (ErrCode == (Entropy ? 10 : 8) && SaturatedAtLowEnd(Entropy, P, Y, x, T, Dl, Dv)) {
            kx::ClearMsg(ErrMsg);
            ErrCode = 0;
        }
        return ErrCode == 0 && kx::MsgEmpty(ErrMsg);
    }

    // Just above the triple-point pressure the saturated liquid is the
    // lowest state of the isobar, and the flash's range margin would turn it
    // (and the wet states within the margin above it) away.
    bool SaturatedAtLowEnd(bool Entropy, double P, double Y, double& x, double& T, double& Dl, double& Dv) const {
        if (!(Pt_ <= P && P < 2 * Pt_)) return false;
        unsigned char msg[256];
        std::int32_t code = 0;
        double Ts = 0, dl = 0, dv = 0;
        Maxwell_Criterion_Ts(Ts, P, dl, dv, msg, 255, code);
        if (code != 0) return false;
        const double yl = OfDT(Entropy, dl, Ts), yv = OfDT(Entropy, dv, Ts);
        if (!(yl <= Y && Y <= yv)) return false;
        x = (Y - yl) / (yv - yl);
        T = Ts;
        Dl = dl;
        Dv = dv;
        return true;
    }

    double FlashResult(bool Entropy, double P, double Y, const char* Name, TResult What, TMsg ErrMsg,
                       std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
        kx::ClearMsg(ErrMsg);
        ErrCode = 0;
        double x = 0, T = 0, Dl = 0, Dv = 0;
        if (!Flash(Entropy, P, Y, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode)) {
            kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Code + "_" + Name);
            if (ErrCode == 0) ErrCode = 1;
            return 0;
        }
        if (What == TResult::T) return T;
        if (What == TResult::X) return x;
        double D = 0;
        double y = 0;
        if (x > 0 && x < 1) {
            const double v = (1 - x) / Dl + x / Dv;
            D = 1 / v;
            y = (1 - x) * OfDT(What == TResult::S, Dl, T) + x * OfDT(What == TResult::S, Dv, T);
        } else {
            unsigned char msg[256];
            std::int32_t code = 0;
            D = Solve_DPT(P, T, msg, 255, code);
            if (code != 0) {
                ErrCode = 1;  // the frame gives it the export's "Unknown error."
                return 0;
            }
            // Only a density on the other branch (a temperature at the
            // saturation temperature, within rounding) is replaced.
            if (Dl > 0 && Dv > 0) {
                const double mid = 0.5 * (Dl + Dv);
                if (x == 0 && D < mid) D = Dl;
                if (x == 1 && D > mid) D = Dv;
            }
            y = OfDT(What == TResult::S, D, T);
        }
        switch (What) {
            case TResult::D:
                return D;
            case TResult::V:
                return 1 / D;
            default:
                return y;
        }
    }

    double FractionOfTY(bool Entropy, double T, double Y, TMsg ErrMsg, std::int32_t ErrMsgMax,
                        std::int32_t& ErrCode) const {
        if (T == Tc_) {
            const double yc = Entropy ? STX(T, 0, ErrMsg, ErrMsgMax, ErrCode) : HTX(T, 0, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) return 0;
            const double tol = Entropy ? dS_XTS : dH_XTH;
            // The critical state, labelled as the flashes label the states
            // at the critical pressure: liquid up to the critical enthalpy
            // (the framework's Hc_) or entropy, vapour above; the critical
            // point itself is liquid, as XPH and XPS give it there.
            if (yc - tol <= Y && Y <= yc + tol) return (Entropy ? Y <= yc : Y < Hc_) ? 0 : 1;
        }
        return Entropy ? TH2O_FE::XTS(T, Y, ErrMsg, ErrMsgMax, ErrCode) : TH2O_FE::XTH(T, Y, ErrMsg, ErrMsgMax, ErrCode);
    }
};

const TWaterLibrary* Water = nullptr;

void WaterLibrary_Initialize() { Water = new TWaterLibrary(); }
void WaterLibrary_Finalize() { delete Water; }

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {WaterLibrary_Initialize, WaterLibrary_Finalize},
};

}  // namespace

#define KX_HF_OBJECT Water
KX_WS_IA95_400_EXPORT_ROWS(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
