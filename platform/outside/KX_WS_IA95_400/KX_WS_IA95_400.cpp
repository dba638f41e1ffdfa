// The stand-in for the outside IAPWS-95 water library: its module start and
// end, its one water object, and its exports, each a forward to that object
// through the shared frame.
//
// The object is the framework's water (its flashes included: the saturated
// ends just above the triple-point pressure are the framework's for every
// fluid) with water's own quirks:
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
    double OnMeltingLine(double P) const {
        constexpr double kPtMelting = kx::waterice::Pt / 1e5;  // bar(a)
        return Pt_ <= P && P < kPtMelting ? kPtMelting : P;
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
