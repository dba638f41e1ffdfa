// The results of the flash families: T, x, s, v, rho of (P, h) and T, x, h,
// v, rho of (P, s) from the flash's state (the saturated densities inside
// the two-phase range, the density on the state's branch outside), and the
// vapour fraction of (T, h) and (T, s).
#include "helmholtz/HelmholzFluidInternal.h"

using kx::TPhirValues;

double THelmholzFluid::ResultAt(TFlashResult What, double D, double T) const {
    switch (What) {
        case TFlashResult::S:
            return SDT(D, T);
        case TFlashResult::H:
            return HDT(D, T);
        case TFlashResult::V:
            return 1 / D;
        default:
            return D;
    }
}

double THelmholzFluid::FlashResult(const TFlashKind& K, double P, double Y, const char* Name, TFlashResult What,
                                   TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            double x = 0, T = 0, Dl = 0, Dv = 0, State = 0;
            Flash(K, P, Y, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode, &State);
            if (!kx::MsgEmpty(ErrMsg) || ErrCode != 0) {
                kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(Name));
                if (ErrCode == 0) ErrCode = 1;
                return 0.0;
            }
            if (What == TFlashResult::T) return T;
            if (What == TFlashResult::X) return x;
            // A state of the Newton steps lies on its side's branch: its
            // own density is the result's.
            if ((x == 0 || x == 1) && State > 0) return ResultAt(What, State, T);
            if (x == 0 || x == 1) {
                // The flash's own temperature is inside the range by
                // construction (at the triple-point pressure it may lie a
                // rounding below Tt_): no range check on it again.
                double D = Solve_DPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) {
                    Fail(Name, ErrMsg, ErrMsgMax, ErrCode);
                    return 0.0;
                }
                // A temperature at the saturation temperature within rounding
                // can find the other branch's root: only that is replaced by
                // its side's saturated density. A liquid may be lighter than
                // the saturated liquid (water below 4 °C), so no clamp.
                if (Dl > 0 && Dv > 0) {
                    const double mid = 0.5 * (Dl + Dv);
                    if (x == 0 && D < mid) D = Dl;
                    if (x == 1 && D > mid) D = Dv;
                }
                return ResultAt(What, D, T);
            }
            // A mixture: of the saturated states the flash found at its
            // temperature (those SPX, HPX, VPX and DPX would solve again).
            const TSatResult Of = What == TFlashResult::S   ? TSatResult::S
                                  : What == TFlashResult::H ? TSatResult::H
                                  : What == TFlashResult::V ? TSatResult::V
                                                            : TSatResult::D;
            return SatMix(T, x, Dl, Dv, Of);
        });
}

#define KX_FLASH_METHOD(Method, Kind, Result)                                                                  \
    double THelmholzFluid::Method(double P, double Y, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) \
        const {                                                                                                 \
        return FlashResult(Kind, P, Y, #Method, TFlashResult::Result, ErrMsg, ErrMsgMax, ErrCode);          \
    }
KX_FLASH_METHOD(TPH, kEnthalpyFlash, T)
KX_FLASH_METHOD(XPH, kEnthalpyFlash, X)
KX_FLASH_METHOD(SPH, kEnthalpyFlash, S)
KX_FLASH_METHOD(VPH, kEnthalpyFlash, V)
KX_FLASH_METHOD(DPH, kEnthalpyFlash, D)
KX_FLASH_METHOD(TPS, kEntropyFlash, T)
KX_FLASH_METHOD(XPS, kEntropyFlash, X)
KX_FLASH_METHOD(HPS, kEntropyFlash, H)
KX_FLASH_METHOD(VPS, kEntropyFlash, V)
KX_FLASH_METHOD(DPS, kEntropyFlash, D)
#undef KX_FLASH_METHOD

double THelmholzFluid::XTY(double T, double Y, bool Entropy, TMsg ErrMsg, std::int32_t ErrMsgMax,
                           std::int32_t& ErrCode) const {
    const char* Name = Entropy ? "XTS" : "XTH";
    const char* Quantity = Entropy ? "Entropy" : "Enthalpy";
    const char* Unit = Entropy ? "kJ/kgK" : "kJ/kg";
    const double tol = Entropy ? dS_XTS : dH_XTH;
    const std::int32_t low = Entropy ? 10 : 8, high = Entropy ? 11 : 9;
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            double t = 0, Ps = 0, Dl = 0, Dv = 0;
            if (!SaturationState(T, 0, false, false, Name, t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode)) return 0.0;
            double yl = 0, yv = 0;
            SaturatedPair(Entropy, T, Dl, Dv, yl, yv);
            if (CheckRange(Y, yl - tol, "<", Code, Name, Quantity, Unit, low, ErrMsg, ErrMsgMax, ErrCode) ||
                CheckRange(Y, yv + tol, ">", Code, Name, Quantity, Unit, high, ErrMsg, ErrMsgMax, ErrCode))
                return 0.0;
            return (Y - yl) / (yv - yl);
        });
}

double THelmholzFluid::XTH(double T, double H, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return XTY(T, H, false, ErrMsg, ErrMsgMax, ErrCode);
}
double THelmholzFluid::XTS(double T, double S, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return XTY(T, S, true, ErrMsg, ErrMsgMax, ErrCode);
}
