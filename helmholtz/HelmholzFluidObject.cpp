// The Helmholtz fluid object: its module start and end, the residual's
// derivatives, the properties of a state given by density and temperature
// (pressure, enthalpy, entropy, heat capacities, speed of sound) and the
// fixed points. Everything else the object answers starts from these: the
// density solver (HelmholzDensity.cpp), the saturation line
// (HelmholzSaturation.cpp), the flashes (HelmholzFlash.cpp) and the results
// of the flash families (HelmholzFlashResults.cpp).
#include "helmholtz/HelmholzFluidInternal.h"

using kx::TPhirValues;

void HelmholzFluidObject_Initialize() {}
void HelmholzFluidObject_Finalize() {}

THelmholzFluid::THelmholzFluid() = default;

double THelmholzFluid::Tmin(double) const { return Tt_; }

double THelmholzFluid::Tmin_Dmax(double, std::int32_t& ErrorCode) const {
    ErrorCode = 0;
    return 0;
}

void THelmholzFluid::PhirValues(double Delta, double Tau, unsigned Need, TPhirValues& r) const {
    r = TPhirValues{};
    if (Need & kx::kPhir) r.phi = Phir(Delta, Tau);
    if (Need & kx::kPhirT) r.t = Phirt(Delta, Tau);
    if (Need & kx::kPhirTT) r.tt = Phirtt(Delta, Tau);
    if (Need & kx::kPhirD) r.d = Phird(Delta, Tau);
    if (Need & kx::kPhirDD) r.dd = Phirdd(Delta, Tau);
    if (Need & kx::kPhirDT) r.dt = Phirdt(Delta, Tau);
}

void THelmholzFluid::Fail(const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    ErrCode = 1;
    kx::SetMsg(ErrMsg, ErrMsgMax, Origin(Name) + "; Unknown error.");
}

// ---------------------------------------------------------------------------
// Properties of density and temperature

double THelmholzFluid::PDT(double D, double t) const {
    const double delta = D / Dcr_;
    TPhirValues r;
    PhirValues(delta, Tau(t), kx::kPhirD, r);
    return D * R_ * (t + dta) * (1 + delta * r.d) / 100;
}

double THelmholzFluid::PTD(double t, double D) const { return PDT(D, t); }

double THelmholzFluid::dPdDT(double D, double t) const {
    const double delta = D / Dcr_;
    TPhirValues r;
    PhirValues(delta, Tau(t), kx::kPhirD | kx::kPhirDD, r);
    return R_ * (t + dta) * (1 + 2 * delta * r.d + delta * delta * r.dd) / 100;
}

double THelmholzFluid::HDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirT | kx::kPhirD, r);
    return R_ * (t + dta) * (tau * (Phiot(delta, tau) + r.t) + delta * r.d + 1);
}

double THelmholzFluid::SDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhir | kx::kPhirT, r);
    return R_ * (tau * (Phiot(delta, tau) + r.t) - Phio(delta, tau) - r.phi);
}

double THelmholzFluid::CvDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirTT, r);
    return -R_ * tau * tau * (Phiott(delta, tau) + r.tt);
}

double THelmholzFluid::CpDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirTT | kx::kPhirD | kx::kPhirDD | kx::kPhirDT, r);
    const double cv = -R_ * tau * tau * (Phiott(delta, tau) + r.tt);
    const double num = 1 + delta * r.d - delta * tau * r.dt;
    return cv + R_ * (num * num) / (1 + 2 * delta * r.d + delta * delta * r.dd);
}

double THelmholzFluid::WDT(double D, double t) const {
    const double delta = D / Dcr_, tau = Tau(t);
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirTT | kx::kPhirD | kx::kPhirDD | kx::kPhirDT, r);
    const double cv = -R_ * tau * tau * (Phiott(delta, tau) + r.tt);
    const double num = 1 + delta * r.d - delta * tau * r.dt;
    return kx::Sqrt(1000 * R_ * (t + dta) *
                    (1 + 2 * delta * r.d + delta * delta * r.dd + (num * num) / (cv / R_)));
}

// ---------------------------------------------------------------------------
// Fixed points

#define KX_FIXED_POINT(Method, Field)                                                                  \
    double THelmholzFluid::Method(TMsg ErrMsg, std::int32_t, std::int32_t& ErrCode) const {          \
        kx::ClearMsg(ErrMsg);                                                                          \
        ErrCode = 0;                                                                                   \
        return Field;                                                                                  \
    }
KX_FIXED_POINT(MM, MM_)
KX_FIXED_POINT(Tc, Tc_)
KX_FIXED_POINT(Pc, Pc_)
KX_FIXED_POINT(Tt, Tt_)
KX_FIXED_POINT(Pt, Pt_)
#undef KX_FIXED_POINT
