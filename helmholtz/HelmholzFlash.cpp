// The flashes of (P, h) and (P, s): vapour fraction, temperature and the
// saturated densities. Below the critical pressure from the saturation
// line; off it by Newton steps where the state is provably the density
// solver's, else by a bracketed temperature search; on a folded isobar from
// the isobar's minimum; the labels and range checks of the states outside.
#include "helmholtz/HelmholzFluidInternal.h"

using kx::TPhirValues;

// Flash calculations

double THelmholzFluid::PropertyOfFlashPT(double P, double T, bool Entropy, double* Density) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    double D = DPT(P, T, msg, 255, code);
    if (Density) *Density = code == 0 ? D : 0.0;
    // A trial temperature outside the fluid's range (the root finder also
    // probes points it then discards) is taken at zero density; a density
    // that could not be solved ends the search.
    if (code == 1) throw EFailedDensity{};
    if (code != 0 && Entropy) {
        // The entropy has no value at zero density (ln 0), and a fault here
        // would end a search whose answer lies inside the range. Such a
        // probe is given the entropy at the nearest temperature of the
        // range (a state beyond the density limit, at its own temperature).
        const double Tlow = Tmin(P);
        const double Tin = T < Tlow ? Tlow : T > Tmax ? Tmax : T;
        code = 0;
        D = Solve_DPT(P, Tin, msg, 255, code);
        if (code != 0) throw EFailedDensity{};
        return SDT(D, Tin);
    }
    return Entropy ? SDT(D, T) : HDT(D, T);
}

// Which root the density solver finds at a trial temperature is known
// from the side of the flash: below the saturation temperature in the
// two-phase pressure range the liquid (at or above the saturated-liquid
// density), above it the vapour (at or below the saturated-vapour density,
// any root above the critical temperature); at or above the critical
// pressure, above the critical temperature, the one root of the isotherm.
struct THelmholzFluid::TFlashTrial {
    enum TSide { Liquid, Vapour, Supercritical, Other };
    const THelmholzFluid& F;
    double P;
    bool Entropy;
    TSide Side;
    double D;  // the last trial's density; 0: none yet

    double operator()(double T) {
        double y = 0;
        if (D > 0 && F.TrialByNewton(*this, T, y)) return y;
        double Dnew = 0;
        y = F.PropertyOfFlashPT(P, T, Entropy, &Dnew);
        if (Dnew > 0) D = Dnew;
        return y;
    }
    kx::TD2Function Function() {
        return kx::TD2Function(this, [](const void* o, double, double T) {
            return (*static_cast<TFlashTrial*>(const_cast<void*>(o)))(T);
        });
    }
};

bool THelmholzFluid::TrialByNewton(TFlashTrial& Trial, double T, double& y) const {
    const double P = Trial.P;
    if (Trial.Side == TFlashTrial::Other || !(T >= Tmin(P) && T <= Tmax)) return false;
    // Above the critical pressure only a supercritical isotherm has one
    // root beyond doubt.
    if (Trial.Side == TFlashTrial::Supercritical && T < Tc_) return false;
    // Whether the side bounds the root by a saturated density.
    const bool bounded = Trial.Side == TFlashTrial::Liquid || (Trial.Side == TFlashTrial::Vapour && T < Tc_);
    if (bounded && !CloseStart(T)) return false;
    return Attempt([&]() -> bool {
        const TIsotherm I(*this, T);
        const double tau = I.T.tau, RT = R_ * (T + dta) / 100;  // P = D·RT·(1 + δφʳ_δ), bar
        const unsigned need = kx::kPhirD | kx::kPhirDD | kx::kPhirT | (Trial.Entropy ? kx::kPhir : 0u);
        double D = Trial.D;
        for (int n = 0; n < 16; ++n) {
            const double delta = D / Dcr_;
            const TPhirValues v = I.At(delta, need);
            const double p = D * RT * (1 + delta * v.d);
            const double slope = RT * (1 + 2 * delta * v.d + delta * delta * v.dd);
            if (!(slope > 0)) return false;
            const double step = (p - P) / slope;
            if (std::fabs(step) <= 1e-12 * D) {
                // The root's side: the one the density solver reaches.
                if (bounded && !OnBranch(T, D, Trial.Side == TFlashTrial::Liquid)) return false;
                // A dilute gas's density is the solver's only to its
                // absolute tolerance, too coarse a share of it there to
                // stand for the solver's answer.
                if (!(D > kNewtonTrialLeastDensity)) return false;
                if (Dmax > 0 && !(D < Dmax)) return false;
                const double ht = tau * (Phiot(delta, tau) + v.t);
                y = Trial.Entropy ? R_ * (ht - Phio(delta, tau) - v.phi) : R_ * (T + dta) * (ht + delta * v.d + 1);
                kx::FpCheck();
                Trial.D = D;
                return true;
            }
            D -= step;
            if (!(D > 0)) return false;
        }
        return false;
    });
}

double THelmholzFluid::HPTFunction(double P, double T) const { return PropertyOfFlashPT(P, T, false); }
double THelmholzFluid::SPTFunction(double P, double T) const { return PropertyOfFlashPT(P, T, true); }


const char* THelmholzFluid::PressureFloor() const {
    // A range that admits zero pressure still has no state there.
    return Pmin > 0 ? "<" : "<=";
}

double THelmholzFluid::PressureLimit() const {
    // Nor has it one at a denormal pressure: its volume and ideal-gas terms
    // overflow. Below 1e-150 bar the gas is ideal to the last digit anyway.
    return Pmin > 0 ? Pmin : kx::kLowestPressure;
}

double THelmholzFluid::IsobarMinimum(double P, double Tlo, double Thi, bool AtDmax) const {
    auto cp = [&](double T) {
        unsigned char msg[256];
        std::int32_t code = 0;
        const double D = Solve_DPT(P, T, msg, 255, code);
        if (code != 0) throw EFailedDensity{};
        return CpDT(D, T);
    };
    // A fold lies within the lowest few percent of the range: the heat
    // capacity is probed at Tlo + (Thi − Tlo)·(k/32)², k = 0 … 8, and the
    // search then starts where it turns positive after its last negative
    // probe (further up if it is still negative at the last probe).
    constexpr int kProbes = 8, kSteps = 32;
    auto at = [&](int k) { return Tlo + (Thi - Tlo) * (k * k) / (kSteps * kSteps); };
    int lastNegative = -1;
    for (int k = 0; k <= kProbes; ++k)
        if ((k == 0 && AtDmax ? CpDT(Dmax, Tlo) : cp(at(k))) <= 0) lastNegative = k;
    if (lastNegative < 0) return Tlo;
    for (int k = lastNegative + 1; k <= kSteps; ++k) {
        if (k > kProbes && cp(at(k)) <= 0) continue;
        double Tm = at(k);
        BracketedRoot(cp, at(k - 1), at(k), 1e-9, Tm);
        return Tm;
    }
    return Tlo;
}

bool THelmholzFluid::OnBranch(double t, double D, bool Liquid) const {
    if (!CloseStart(t)) return false;
    double Ps = 0, Dl = 0, Dv = 0;
    SatFit_->State(t, Ps, Dl, Dv);
    return Liquid ? D >= Dl * (1 - 1e-6) : D <= Dv * (1 + 1e-6);
}

bool THelmholzFluid::SolverRoot(double P, double t, double D) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    const double Ds = Solve_DPT(P, t, msg, 255, code);
    return code == 0 && std::fabs(Ds - D) <= 1e-6 * D;
}

bool THelmholzFluid::FlashFloor(double P, double& Tlo) const {
    if (DensityLimited(P)) {
        std::int32_t code = 0;
        Tlo = Tmin_Dmax(P, code);
        return code == 0;
    }
    Tlo = Tmin(P);
    return true;
}

bool THelmholzFluid::IsobarFolds(double P) const {
    const bool unfolded = Attempt([&] {
        double Tlo = 0;
        return FlashFloor(P, Tlo) && !(IsobarMinimum(P, Tlo, Tmax, DensityLimited(P)) > Tlo);
    });
    return !unfolded;
}

bool THelmholzFluid::FlashFromSaturation(const TFlashKind& K, double P, double Y, double& x, double& T, double& Dl,
                                         double& Dv, double& State) const {
    if (!(Pt_ <= P && P < Pc_) || !SatFit_) return false;
    return Attempt([&]() -> bool {
        // The saturation state as the bracketed search takes it: the
        // fluid's own line where its fit covers it, else the iteration.
        unsigned char msg[256];
        std::int32_t code = 0;
        double Ts = 0, dl = 0, dv = 0, floor = 0;
        Maxwell_Criterion_Ts(Ts, P, dl, dv, msg, 255, code);
        if (code != 0 || !FlashFloor(P, floor)) return false;
        // A saturation temperature this far inside the range puts both
        // saturated phases inside it beyond the range test's margin
        // (the isobar rises by at least 1e-5 kJ/(kg K) over 0.01 K);
        // closer to its ends the range test decides. Just above the
        // triple-point pressure, where the saturation temperature may lie
        // below the range, a state between the saturated ends is their
        // mixture whatever the range test says (see Flash).
        const bool inside = Ts >= floor + kFlashInside && Ts <= Tmax - kFlashInside;
        const bool lowEnd = P < 2 * Pt_ && Ts <= Tmax - kFlashInside;
        if (!inside && !lowEnd) return false;
        double yl = 0, yv = 0;
        SaturatedPair(K.Entropy, Ts, dl, dv, yl, yv, Y);
        double t = Ts, X = 0, D = 0;
        if (yl <= Y && Y <= yv) {
            X = (Y - yl) / (yv - yl);
        } else {
            if (!inside) return false;
            // The liquid's temperatures from the lowest of the range up
            // to the saturation temperature, the vapour's from there.
            const bool liquid = Y < yl;
            if (!FlashByNewton(K.Entropy, P, Y, liquid, Ts, liquid ? dl : dv, floor, liquid ? floor : Ts,
                               liquid ? Ts : Tmax, t, D))
                return false;
            X = liquid ? 0 : 1;
        }
        kx::FpCheck();
        x = X;
        T = t;
        Dl = dl;
        Dv = dv;
        State = D;
        return true;
    });
}

bool THelmholzFluid::FlashByNewton(bool Entropy, double P, double Y, bool LiquidLike, double t0, double D0,
                                   double floor, double lo, double hi, double& T, double& D) const {
    const unsigned need = kx::kPhirT | kx::kPhirTT | kx::kPhirD | kx::kPhirDD | kx::kPhirDT | (Entropy ? kx::kPhir : 0u);
    double t = t0, d = D0;
    for (int n = 0; n < 30; ++n) {
        const double Tk = t + dta, tau = Tau(t), delta = d / Dcr_;
        TPhirValues r;
        PhirValues(delta, tau, need, r);
        const double ot = Phiot(delta, tau), ott = Phiott(delta, tau);
        // p (bar) and y with their derivatives in D and T.
        const double z = 1 + delta * r.d;
        const double f1 = d * R_ * Tk * z / 100 - P;
        const double pD = R_ * Tk * (1 + 2 * delta * r.d + delta * delta * r.dd) / 100;
        const double pT = d * R_ * (z - delta * tau * r.dt) / 100;
        double y, yD, yT;
        if (Entropy) {
            y = R_ * (tau * (ot + r.t) - Phio(delta, tau) - r.phi);
            yD = R_ / d * (delta * tau * r.dt - z);
            yT = -R_ * tau * tau * (ott + r.tt) / Tk;
        } else {
            y = R_ * Tk * (tau * (ot + r.t) + z);
            yD = R_ * Tk / d * (delta * tau * r.dt + delta * r.d + delta * delta * r.dd);
            yT = R_ * (z - tau * tau * (ott + r.tt) - delta * tau * r.dt);
        }
        const double f2 = y - Y, det = pD * yT - pT * yD;
        kx::FpCheck();
        if (!(pD > 0) || !(det != 0)) return false;
        const double dD = (f2 * pT - f1 * yT) / det, dT = (f1 * yD - f2 * pD) / det;
        double tn = t + dT, Dn = d + dD;
        // Steps this small close quadratically: the one after would be of
        // the order of their squares, far below the flash's tolerance.
        if (std::fabs(dT) < kFlashLastStepT && std::fabs(dD) < kFlashLastStepD * d) {
            // Converged: the state must lie inside the side's temperatures
            // and kFlashInside inside the range (so beyond the range test's
            // margin, see FlashFromSaturation), on the rising isobar
            // (a positive heat capacity), on the side's branch of its
            // isotherm (below the critical temperature the liquid at or
            // above the saturated liquid's density, the vapour at or below
            // the saturated vapour's) and below the density limit.
            if (!(tn >= lo && tn <= hi && tn >= floor + kFlashInside && tn <= Tmax - kFlashInside)) return false;
            if (!(yT - yD * pT / pD > 0)) return false;
            if (Dmax > 0 && !(Dn < Dmax)) return false;
            // Between the line's top and the critical temperature the
            // saturated densities are not known to that precision, and an
            // isotherm may hold more than one root on a side (R1234yf's and
            // hydrogen's do): there the density solver itself is asked
            // whether the state's density is its root.
            if (tn < Tc_ && !(CloseStart(tn) ? OnBranch(tn, Dn, LiquidLike) : SolverRoot(P, tn, Dn))) return false;
            T = tn;
            D = Dn;
            return true;
        }
        // Steps that would leave the side's temperatures go halfway to its
        // edge; a density step through zero halves the density.
        if (tn > hi) tn = 0.5 * (t + hi);
        if (tn < lo) tn = 0.5 * (t + lo);
        if (!(Dn > 0)) Dn = 0.5 * d;
        if (LiquidLike && P < Pc_ && std::fabs(tn - t) > 1 && CloseStart(tn)) {
            // A subcritical liquid: a step that moves the temperature far
            // puts the density where the pressure's linear model at the
            // old, more compressible state sends it, hundreds of bar off P;
            // the new temperature's saturated liquid, compressed to P by
            // that slope, is far closer.
            double Ps = 0, Dl = 0, Dv = 0;
            SatFit_->State(tn, Ps, Dl, Dv);
            Dn = P > Ps ? Dl + (P - Ps) / pD : Dl;
        }
        t = tn;
        d = Dn;
    }
    return false;
}

bool THelmholzFluid::FlashOffSaturation(const TFlashKind& K, double P, double Y, double& x, double& T,
                                        double& State) const {
    if (!(P >= Pc_ ? UnfoldedIsobar(P) : P < Pt_ && SatFit_)) return false;
    return Attempt([&]() -> bool {
        // At or above the critical pressure from the critical
        // temperature (below it the isobar's states are the liquid);
        // below the triple-point pressure, every state a vapour, from
        // the lowest temperature. The start's density is the cubic's;
        // the isobar rises throughout the range.
        const bool above = P >= Pc_;
        double floor = 0;
        if (!FlashFloor(P, floor)) return false;
        double t = 0, D = 0;
        auto from = [&](double t0, double D0) {
            return D0 > 0 && FlashByNewton(K.Entropy, P, Y, above, t0, D0, floor, floor, Tmax, t, D);
        };
        if (!from(above ? Tc_ : floor, PengRobinsonDensity(P, above ? Tc_ : floor))) {
            // Just above the critical pressure the cubic's density at the
            // critical temperature may lie where the equation's isotherm
            // falls: the steps start again from the top of the line, on
            // the side of Y.
            if (!above || !SatFit_) return false;
            const double top = SatFit_->Thigh();
            double Ps = 0, Dl = 0, Dv = 0;
            SatFit_->State(top, Ps, Dl, Dv);
            if (!from(top, Y < (this->*K.OfDT)(Dl, top) ? Dl : Dv)) return false;
        }
        // The side of the label: by h against the critical enthalpy.
        const double h = K.Entropy ? HDT(D, t) : Y;
        kx::FpCheck();
        x = h < Hc_ ? 0 : 1;
        T = t;
        State = D;
        return true;
    });
}

void THelmholzFluid::Flash(const TFlashKind& K, double P, double Y, double& x, double& T, double& Dl, double& Dv,
                           TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, double* State) const {
    x = T = Dl = Dv = 0;
    double D = 0;
    if (State) *State = 0;
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto unknown = [&] {
        x = T = 0;
        Fail(K.Name, ErrMsg, ErrMsgMax, ErrCode);
        return 0.0;
    };
    // A failed bound: its message under the flash's origin, code 1.
    auto failedBound = [&] {
        kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(K.Name));
        // A saturation step that did not converge keeps its own code, so
        // one failure reads alike wherever the flash meets it.
        if (ErrCode != 26) ErrCode = 1;
        return 0.0;
    };
    auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit, std::int32_t code) {
        return CheckRange(value, limit, specifier, Code, K.Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
    };
    const double margin = this->*K.Margin;
    // Just above the triple-point pressure the saturated liquid is the
    // lowest state of the isobar, and the range margin would turn it (and
    // the wet states within the margin above it) away: a state between the
    // saturated ends there is the saturated mixture.
    auto SaturatedAtLowEnd = [&] {
        if (!(Pt_ <= P && P < 2 * Pt_)) return false;
        unsigned char msg[256];
        std::int32_t code = 0;
        double Ts = 0, dl = 0, dv = 0;
        Maxwell_Criterion_Ts(Ts, P, dl, dv, msg, 255, code);
        if (code != 0) return false;
        double yl = 0, yv = 0;
        SaturatedPair(K.Entropy, Ts, dl, dv, yl, yv);
        if (!(yl <= Y && Y <= yv)) return false;
        x = (Y - yl) / (yv - yl);
        T = Ts;
        Dl = dl;
        Dv = dv;
        return true;
    };
    Protected(
        [&]() -> double {
            if (out(P, PressureLimit(), PressureFloor(), "Pressure", "bar(a)", 4) || out(P, Pmax, ">", "Pressure", "bar(a)", 5))
                return 0;
            if (FlashFromSaturation(K, P, Y, x, T, Dl, Dv, D) || FlashOffSaturation(K, P, Y, x, T, D)) {
                if (State) *State = D;
                return 0;
            }

            double Thi = Tmax;
            double yhi = (this->*K.OfPT)(P, Tmax, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) return failedBound();
            if (out(Y, yhi - margin, ">", K.Quantity, K.Unit, K.CodeHigh)) return 0;

            double Tlo, ylo;
            if (DensityLimited(P)) {
                Tlo = Tmin_Dmax(P, ErrCode);
                // It writes no message of its own; a code without a text
                // would read as success to callers that judge by the text.
                if (ErrCode != 0) return unknown();
                ylo = (this->*K.OfDT)(Dmax, Tlo);
            } else {
                Tlo = Tmin(P);
                ylo = (this->*K.OfPT)(P, Tlo, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) return failedBound();
                if (Pt_ <= P && P < 2 * Pt_) {
                    // Just above the triple point the saturated liquid may
                    // lie below the state at the lowest temperature.
                    const double ysl = (this->*K.OfPX)(P, 0, ErrMsg, ErrMsgMax, ErrCode);
                    if (ErrCode != 0) return failedBound();
                    if (ysl < ylo) ylo = ysl;
                }
            }
            bool folded = false;
            if (P >= Pc_ && !UnfoldedIsobar(P)) {
                // Far beyond the melting line some equations give a negative
                // heat capacity at the lowest temperatures: the isobar falls
                // before it rises, and its least value, not the one at Tlo,
                // bounds the flash (and keeps the search on the rising branch).
                const double Tm = IsobarMinimum(P, Tlo, Thi, DensityLimited(P));
                if (Tm > Tlo) {
                    folded = true;
                    Tlo = Tm;
                    ylo = (this->*K.OfPT)(P, Tlo, ErrMsg, ErrMsgMax, ErrCode);
                    if (ErrCode != 0) return failedBound();
                }
            }
            if (out(Y, ylo + margin, "<", K.Quantity, K.Unit, K.CodeLow)) {
                if (SaturatedAtLowEnd()) {
                    kx::ClearMsg(ErrMsg);
                    ErrCode = 0;
                }
                return 0;
            }

            const bool twoPhaseRange = Pt_ <= P && P < Pc_;
            if (twoPhaseRange) {
                double Ts = 0;
                Maxwell_Criterion_Ts(Ts, P, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) {
                    // As the saturation methods report it: origin, "; ", text.
                    PrefixStepMessage(Origin(K.Name), ErrMsg, ErrMsgMax);
                    return 0;
                }
                double yl = 0, yv = 0;
                SaturatedPair(K.Entropy, Ts, Dl, Dv, yl, yv);
                if (yl <= Y && Y <= yv) {
                    T = Ts;
                    x = (Y - yl) / (yv - yl);
                    return 0;
                }
                if (Y < yl) {
                    Thi = Ts;
                    yhi = yl;
                    x = 0;
                } else {
                    Tlo = Ts;
                    ylo = yv;
                    x = 1;
                }
            } else if (!K.LabelAfterSearch) {
                x = Y < Hc_ ? 0 : 1;
            }

            // Each trial temperature's density starts from the last one's
            // (the first from the saturated phase at the bracket's end).
            TFlashTrial trial{*this, P, K.Entropy, TFlashTrial::Other, 0.0};
            if (twoPhaseRange) {
                trial.Side = x == 0 ? TFlashTrial::Liquid : TFlashTrial::Vapour;
                trial.D = x == 0 ? Dl : Dv;
            } else if (P >= Pc_ && !folded) {
                // (On a folded isobar the heat capacity nears zero above
                // the fold, where the least difference from the solver's
                // density would move the temperature found.)
                trial.Side = TFlashTrial::Supercritical;
            }
            const kx::TD2Function f = trial.Function();
            T = kx::KX_D2Solver(f, P, Y, Tlo, Thi, ylo, yhi, 1e-6, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode == 26) {
                // The interpolation can stall where the isobar is nearly
                // vertical (at the critical pressure close to Hc_); plain
                // halving of the bracket always ends.
                if (!Bisection([&](double t) { return f(P, t) - Y; }, Tlo, Thi, ylo - Y, yhi - Y, 1e-6, T))
                    return unknown();
                kx::ClearMsg(ErrMsg);
                ErrCode = 0;
            }
            if (ErrCode != 0) return unknown();
            if (!twoPhaseRange && K.LabelAfterSearch) {
                const double h = HPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
                if (ErrCode != 0) return unknown();
                x = h < Hc_ ? 0 : 1;
            }
            return 0;
        },
        [&] {
            Dl = Dv = 0;
            return unknown();
        });
}

void THelmholzFluid::XTPH(double P, double H, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    Flash(kEnthalpyFlash, P, H, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
}

void THelmholzFluid::XTPS(double P, double S, double& x, double& T, double& Dl, double& Dv, TMsg ErrMsg,
                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    Flash(kEntropyFlash, P, S, x, T, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
}
