// The saturation line: the Maxwell iterations for the saturation pressure of
// a temperature and the saturation temperature of a pressure, started from
// the fluid's saturation fit or its estimates, their bracketed fallbacks
// where the iterations fail, and the saturated states and mixtures the
// saturation functions (PsatT, TsatP, DTX ... SPX) answer.
#include "helmholtz/HelmholzFluidInternal.h"

using kx::TPhirValues;

// Saturation

namespace {

// The bracketed search's state replaces that of a failed saturation step,
// whose failure it ends.
void TakeBracketed(double x, double dl, double dv, double& X, double& Dl, double& Dv, unsigned char* ErrMsg,
                   std::int32_t& ErrCode) {
    X = x;
    Dl = dl;
    Dv = dv;
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
}

}  // namespace

void THelmholzFluid::Maxwell_Criterion_Ps(double t, double& Ps, double& Dl, double& Dv, TMsg ErrMsg,
                                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    MaxwellIterationPs(t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    // The iteration from the estimates fails on some states close to the
    // critical point (its densities fall onto one root) and a few elsewhere;
    // the saturation state exists there all the same.
    if (ErrCode == 0 || t > Tc_Max_ || t >= Tc_) return;
    double ps = 0, dl = 0, dv = 0;
    if (SaturationByBracket(t, ps, dl, dv)) TakeBracketed(ps, dl, dv, Ps, Dl, Dv, ErrMsg, ErrCode);
}

void THelmholzFluid::MaxwellIterationPs(double t, double& Ps, double& Dl, double& Dv, TMsg ErrMsg,
                                        std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto fail = [&](std::int32_t code, const char* text) {
        ErrCode = code;
        kx::SetMsg(ErrMsg, ErrMsgMax, text);
        return 0.0;
    };
    Protected(
        [&]() -> double {
            // Near the critical point the estimates stand, the densities too:
            // without them the two-phase properties there would divide by
            // zero or fall back to the ideal gas. At the critical temperature
            // itself (a fluid that iterates up to it) there are no two phases
            // to solve for: the estimates are the critical point.
            const bool iterate = !(t > Tc_Max_ || t >= Tc_);
            if (iterate && CloseStart(t)) {
                // The fluid's own line, solved to below this iteration's
                // tolerance: its state is the answer.
                SatFit_->State(t, Ps, Dl, Dv);
                return 0;
            }
            Ps = Pse(t);
            Dl = dsle(t);
            Dv = dsve(t);
            // The line ends at the critical point itself where the estimate
            // misses its pressure by rounding alone.
            if (t == Tc_ && std::fabs(Ps - Pc_) <= 1e-9 * Pc_) Ps = Pc_;
            if (!iterate) return 0;
            const kx::TReducedTemperature T(Tau(t));
            const kx::TIsothermScope scope(T);
            double dl = Dl / Dcr_, dv = Dv / Dcr_;
            // Each pass ends with φʳ at both densities; with φʳ_δ and φʳ_δδ
            // from the same pass over the terms, they start the next pass's
            // density iterations.
            TPhaseValues L, V;
            constexpr unsigned kNeed = kx::kPhir | kx::kPhirD | kx::kPhirDD;
            for (int n = 1;; ++n) {
                dl = DensityIteration(Ps, T, dl, &L, ErrMsg, ErrMsgMax, ErrCode);
                dv = DensityIteration(Ps, T, dv, &V, ErrMsg, ErrMsgMax, ErrCode);
                Dl = dl * Dcr_;
                Dv = dv * Dcr_;
                if (dl == 0 || dv == 0) return fail(1, "Unknown Error");
                const double Pold = Ps;
                L.delta = dl;
                PhirValues(dl, T.tau, kNeed, L.v);
                V.delta = dv;
                PhirValues(dv, T.tau, kNeed, V.v);
                const double Pnew =
                    (L.v.phi - V.v.phi + kx::Ln(Dl / Dv)) * R_ * (t + dta) * Dl * Dv / (Dl - Dv) / 100;
                // A faulted update (both densities on one root: Dl − Dv = 0)
                // ends the step before it overwrites the last pressure.
                kx::FpCheck();
                Ps = Pnew;
                const bool done = std::fabs(Ps - Pold) / Pold < 1e-10;
                kx::FpCheck();
                if (n == 100) {
                    Ps = Dl = Dv = 0;
                    return fail(26, "No Convergence");
                }
                // Both densities converged onto nearly one root, or onto a
                // negative one (poor starts close to the critical point): the
                // trivial solution, not a two-phase state, and the same fault
                // as an exact collapse.
                if (done && !(Dv > 0 && Dl > Dv * (1 + kSeparation))) return fail(1, "Unknown Error");
                if (done) return 0;
            }
        },
        [&] { return fail(1, "Unknown Error"); });
}

void THelmholzFluid::Maxwell_Criterion_Ts(double& t, double P, double& Dl, double& Dv, TMsg ErrMsg,
                                          std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    MaxwellIterationTs(t, P, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    // The fixed slope of the estimates does not always carry the iteration
    // home in ten passes (an estimate far from this equation's saturation
    // line, or the steep end near the critical point).
    if (ErrCode == 0) return;
    double ts = 0, dl = 0, dv = 0;
    if (SaturationTemperatureByBracket(P, ts, dl, dv)) TakeBracketed(ts, dl, dv, t, Dl, Dv, ErrMsg, ErrCode);
}

void THelmholzFluid::MaxwellIterationTs(double& t, double P, double& Dl, double& Dv, TMsg ErrMsg,
                                        std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto fail = [&](std::int32_t code, const char* text) {
        ErrCode = code;
        kx::SetMsg(ErrMsg, ErrMsgMax, text);
        return 0.0;
    };
    Protected(
        [&]() -> double {
            // On the fluid's own line, its inverse is the answer (see
            // MaxwellIterationPs).
            if (SatFit_ && SatFit_->TemperatureState(P, t, Dl, Dv)) return 0;
            // Above the fit's top the line is the estimates': their
            // pressure inverted, with their densities.
            bool atFitTop = false;
            if (TemperatureOfEstimates(P, t, atFitTop)) {
                if (atFitTop) {
                    double ps = 0;
                    SatFit_->State(t, ps, Dl, Dv);
                } else {
                    Dl = dsle(t);
                    Dv = dsve(t);
                }
                return 0;
            }
            // Elsewhere start and slope of the saturation pressure (bar/K)
            // from the estimates, kept for the whole iteration, the slope
            // never taken above the reducing temperature.
            t = tse(P);
            const double S = t < Tcr_ - 0.1 ? (Pse(t + 0.1) - Pse(t)) / 0.1 : (Pse(t) - Pse(t - 0.1)) / 0.1;
            Dl = dsle(t);
            Dv = dsve(t);
            double Pcalc = 0;
            for (int n = 1;; ++n) {
                Maxwell_Criterion_Ps(t, Pcalc, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                // The fixed slope can step a hair past the critical point
                // when P is the critical pressure; the estimates have no
                // value there (hydrogen's vapour pressure faults), so the
                // next pass starts from the critical temperature instead.
                t = kx::MinValue2(t + (P - Pcalc) / S, Tc_);
                const bool done = std::fabs(Pcalc - P) / P < 1e-10;
                kx::FpCheck();
                if (n > 10) {
                    t = Dl = Dv = 0;
                    return fail(26, "No Convergence");
                }
                if (done) return 0;
            }
        },
        [&] { return fail(1, "Unknown Error"); });
}

// Between Tc_Max_ and Tc_ the estimates are the saturation line, and the
// temperature of a pressure above the fit's top is the root of
// Pse(t)/P − 1 there, found in its bracket to 1e-13 of the temperature
// (the line rises). A pressure between the fit's top and the estimates' value just
// above Tc_Max_ (where the two parts of the line do not meet) lies on
// neither: its temperature is the point where the line passes it,
// Tc_Max_, on the fit's side (AtFitTop); one beyond the estimates' value
// at Tc_ gives Tc_. False where the fit answers P, or with no estimates'
// part of the line.
bool THelmholzFluid::TemperatureOfEstimates(double P, double& t, bool& AtFitTop) const {
    AtFitTop = false;
    if (!SatFit_ || !(Tc_Max_ < Tc_) || !(P > SatFit_->TopPressure())) return false;
    auto f = [&](double t) { return Pse(t) / P - 1; };
    // (The low end just above Tc_Max_: a fluid's estimate may switch
    // formulas at Tc_Max_ itself.)
    const double a = std::nextafter(Tc_Max_, Tc_), b = Tc_;
    const double fa = f(a), fb = f(b);
    if (fa >= 0) {
        t = Tc_Max_;
        AtFitTop = true;
        return true;
    }
    if (fb <= 0) {
        t = Tc_;
        return true;
    }
    t = kx::RootBetween(f, a, b, fa, fb, -dta);
    return true;
}

// The saturation state at t without the estimates: the isotherm's loop is
// found by a scan for the two spinodals, each density at a trial pressure is
// bracketed on its own branch of the loop, and the pressure of equal Gibbs
// energy is bracketed between the lower spinodal (or zero) and the upper.
bool THelmholzFluid::SaturationByBracket(double t, double& Ps, double& Dl, double& Dv) const {
    return Attempt([&]() -> bool {
        const kx::TReducedTemperature T(Tau(t));
        const kx::TIsothermScope scope(T);
        const double tau = T.tau;
        const double RT = R_ * (t + dta) * Dcr_ / 100;  // P = RT·δ·(1 + δφʳ_δ), bar
        auto pressure = [&](double d) {
            TPhirValues r;
            PhirValues(d, tau, kx::kPhirD, r);
            return RT * d * (1 + d * r.d);
        };
        auto slope = [&](double d) {
            TPhirValues r;
            PhirValues(d, tau, kx::kPhirD | kx::kPhirDD, r);
            return 1 + 2 * d * r.d + d * d * r.dd;
        };
        double top = 1.3 * kx::MaxValue2(dsle(t) / Dcr_, 1.0);
        if (!std::isfinite(top)) top = 4;
        const double ulo = std::log(1e-7), uhi = std::log(top);
        // The first falling point from below ends the vapour branch, the
        // first from above the liquid branch.
        int first = -1, last = -1;
        for (int i = 0; i <= kLoopScan; ++i) {
            if (slope(std::exp(ulo + (uhi - ulo) * i / kLoopScan)) < 0) {
                if (first < 0) first = i;
                last = i;
            }
        }
        if (first <= 0 || last >= kLoopScan) return false;
        auto at = [&](int i) { return std::exp(ulo + (uhi - ulo) * i / kLoopScan); };
        double dvs = 0, dls = 0;
        if (!BracketedRoot(slope, at(first - 1), at(first), 1e-13, dvs) ||
            !BracketedRoot(slope, at(last), at(last + 1), 1e-13, dls))
            return false;
        const double pmax = pressure(dvs), pls = pressure(dls);
        if (!(pmax > 0) || !(pls < pmax)) return false;

        // Densities of both branches at p, in ln δ; their Gibbs energy
        // difference (liquid minus vapour) over RT.
        double dl = 0, dv = 0;
        auto gibbsGap = [&](double lnp) {
            const double p = std::exp(lnp);
            auto f = [&](double u) { return pressure(std::exp(u)) - p; };
            double lo = std::log(0.5 * p / RT);
            if (lo >= std::log(dvs)) lo = std::log(dvs) - 1;
            double hi = std::log(top);
            for (int k = 0; k < 40 && pressure(std::exp(hi)) < p; ++k) hi += 0.1;
            double uv = 0, ul = 0;
            if (!BracketedRoot(f, lo, std::log(dvs), 1e-14, uv) || !BracketedRoot(f, std::log(dls), hi, 1e-14, ul))
                throw kx::EMathError();
            dv = std::exp(uv);
            dl = std::exp(ul);
            TPhirValues l, v;
            PhirValues(dl, tau, kx::kPhir | kx::kPhirD, l);
            PhirValues(dv, tau, kx::kPhir | kx::kPhirD, v);
            return (l.phi + dl * l.d + ul) - (v.phi + dv * v.d + uv);
        };
        // Below the saturation pressure the vapour has the lower Gibbs
        // energy; at the upper spinodal the liquid.
        // (The ends stay a hair inside the spinodals, where each branch
        // still has its root.)
        const double inside = 1e-9 * (pmax - pls);
        double plo = pls > 0 ? pls + inside : 1e-3 * pmax;
        for (int k = 0; k < 30 && pls <= 0 && gibbsGap(std::log(plo)) <= 0; ++k) plo *= 1e-3;
        double lnp = 0;
        if (!BracketedRoot(gibbsGap, std::log(plo), std::log(pmax - inside), 1e-13, lnp)) return false;
        gibbsGap(lnp);
        if (!(dl > dv * (1 + kSeparation))) return false;
        Ps = std::exp(lnp);
        Dl = dl * Dcr_;
        Dv = dv * Dcr_;
        return true;
    });
}

// The saturation temperature at P without the fixed slope: the saturation
// pressure of the step above, bracketed in ln P between the triple point
// (extended down while the line there still lies above P) and the critical
// temperature. A pressure above that of the critical temperature is the
// critical point.
bool THelmholzFluid::SaturationTemperatureByBracket(double P, double& t, double& Dl, double& Dv) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    auto gap = [&](double T) {
        double Ps = 0, dl = 0, dv = 0;
        Maxwell_Criterion_Ps(T, Ps, dl, dv, msg, 255, code);
        if (code != 0) throw kx::EMathError();
        return kx::Ln(Ps / P);
    };
    return Attempt([&]() -> bool {
        if (!(P > 0)) return false;
        double hi = Tc_;
        if (gap(hi) <= 0) {
            t = Tc_;
        } else {
            double lo = Tt_;
            for (int k = 0; k < 10 && gap(lo) > 0; ++k) lo -= 1;
            if (!BracketedRoot(gap, lo, hi, 1e-9, t)) return false;
        }
        double Ps = 0;
        Maxwell_Criterion_Ps(t, Ps, Dl, Dv, msg, 255, code);
        return code == 0;
    });
}

void THelmholzFluid::SaturatedPair(bool Entropy, double t, double Dl, double Dv, double& yl, double& yv,
                                   double Y) const {
    const double tau = Tau(t);
    const kx::TReducedTemperature T(tau);
    const kx::TIsothermScope scope(T);
    // The ideal part is ln δ and a part of τ alone: its τ-derivative is one
    // for both phases, and the vapour's φ° is the liquid's with the other
    // ln δ.
    const double dl = Dl / Dcr_, dv = Dv / Dcr_;
    const double ot = Phiot(dl, tau);
    const double ol = Entropy ? Phio(dl, tau) : 0.0, ov = Entropy ? ol - kx::Ln(dl) + kx::Ln(dv) : 0.0;
    const unsigned need = Entropy ? kx::kPhir | kx::kPhirT : kx::kPhirT | kx::kPhirD;
    auto y = [&](double delta, double o) {
        TPhirValues r;
        PhirValues(delta, tau, need, r);
        return Entropy ? R_ * (tau * (ot + r.t) - o - r.phi) : R_ * (t + dta) * (tau * (ot + r.t) + delta * r.d + 1);
    };
    yl = y(dl, ol);
    yv = Y < yl ? yl : y(dv, ov);
}

double THelmholzFluid::SatMix(double t, double X, double Dl, double Dv, TSatResult What) const {
    double yl = 0, yv = 0;
    switch (What) {
        case TSatResult::D:
            return 1 / ((1 - X) / Dl + X / Dv);
        case TSatResult::V:
            return (1 - X) / Dl + X / Dv;
        case TSatResult::H:
        case TSatResult::S:
            SaturatedPair(What == TSatResult::S, t, Dl, Dv, yl, yv);
            return (1 - X) * yl + X * yv;
        case TSatResult::Sat:
            break;
    }
    return 0;
}

double THelmholzFluid::SaturationEnd(double A, bool ByPressure) const {
    unsigned char msg[256];
    std::int32_t code = 0;
    double t = A, Ps = A, Dl = 0, Dv = 0;
    const double r = Protected(
        [&]() -> double {
            if (ByPressure) {
                Maxwell_Criterion_Ts(t, A, Dl, Dv, msg, 255, code);
                return t;
            }
            Maxwell_Criterion_Ps(A, Ps, Dl, Dv, msg, 255, code);
            return Ps;
        },
        [&] {
            code = 1;
            return 0.0;
        });
    if (code == 0 && std::isfinite(r)) return r;
    return ByPressure ? Tt_ : Pt_;
}

bool THelmholzFluid::SaturationState(double A, double X, bool ByPressure, bool WithX, const char* Name, double& t,
                                     double& Ps, double& Dl, double& Dv, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                     std::int32_t& ErrCode, bool Densities) const {
    auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit, std::int32_t code) {
        return CheckRange(value, limit, specifier, Code, Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
    };
    // The ends of the saturation line as its two functions reach them: the
    // equation's saturation pressure at Tt_ may lie a little below Pt_ (or
    // its temperature at Pt_ below Tt_), and at Tc_ above Pc_. Each function
    // accepts what the other answers there, to its iteration's tolerance.
    double lowest = ByPressure ? Pt_ : Tt_, highest = ByPressure ? Pc_ : Tc_;
    if (ByPressure && A < Pt_) lowest = kx::MinValue2(Pt_, SaturationEnd(Tt_, false)) * (1 - 1e-9);
    if (ByPressure && A > Pc_) highest = kx::MaxValue2(Pc_, SaturationEnd(Tc_, false)) * (1 + 1e-9);
    if (!ByPressure && A < Tt_) lowest = kx::MinValue2(Tt_, SaturationEnd(Pt_, true)) - 1e-7;
    if (ByPressure ? out(A, lowest, "<", "Pressure", "bar(a)", 4) || out(A, highest, ">", "Pressure", "bar(a)", 5)
                   : out(A, lowest, "<", "Temperature", kDeg, 2) || out(A, highest, ">", "Temperature", kDeg, 3))
        return false;
    if (WithX && (out(X, 0, "<", "Vapour Fraction", "-", 6) || out(X, 1, ">", "Vapour Fraction", "-", 7)))
        return false;
    if (ByPressure && A >= Pc_ && SaturationEnd(Tc_, false) <= Pc_) {
        // At the critical pressure (and the hair above it admitted), where
        // the line ends there, its end: the critical temperature.
        Ps = A;
        t = Tc_;
        double ps = 0;
        Maxwell_Criterion_Ps(Tc_, ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    } else if (ByPressure) {
        Ps = A;
        // Where only the temperature is asked for, the fluid's own line
        // answers it without the densities the saturation step also forms.
        double slope = 0;
        if (!Densities && SatFit_ && SatFit_->Temperature(A, t, slope) && CloseStart(t)) return true;
        Maxwell_Criterion_Ts(t, A, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    } else {
        t = A;
        // (Likewise the pressure.)
        if (!Densities && CloseStart(A)) {
            Ps = SatFit_->Pressure(A);
            return true;
        }
        Maxwell_Criterion_Ps(A, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
    }
    if (ErrCode == 0) return true;
    PrefixStepMessage(Origin(Name), ErrMsg, ErrMsgMax);
    return false;
}

double THelmholzFluid::SatMethod(double A, double X, bool ByPressure, const char* Name, TSatResult What, TMsg ErrMsg,
                                 std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
        double t = 0, Ps = 0, Dl = 0, Dv = 0;
        const bool sat = What == TSatResult::Sat;
        if (!SaturationState(A, X, ByPressure, !sat, Name, t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode, !sat))
            return 0.0;
        if (What == TSatResult::Sat) return ByPressure ? t : Ps;
        return SatMix(t, X, Dl, Dv, What);
    });
}

double THelmholzFluid::PsatT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return SatMethod(T, 0, false, "PsatT", TSatResult::Sat, ErrMsg, ErrMsgMax, ErrCode);
}

double THelmholzFluid::TsatP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return SatMethod(P, 0, true, "TsatP", TSatResult::Sat, ErrMsg, ErrMsgMax, ErrCode);
}

#define KX_SAT_METHOD(Method, ByPressure, Result)                                                              \
    double THelmholzFluid::Method(double A, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) \
        const {                                                                                                 \
        return SatMethod(A, X, ByPressure, #Method, TSatResult::Result, ErrMsg, ErrMsgMax, ErrCode);           \
    }
KX_SAT_METHOD(DTX, false, D)
KX_SAT_METHOD(VTX, false, V)
KX_SAT_METHOD(HTX, false, H)
KX_SAT_METHOD(STX, false, S)
KX_SAT_METHOD(DPX, true, D)
KX_SAT_METHOD(VPX, true, V)
KX_SAT_METHOD(HPX, true, H)
KX_SAT_METHOD(SPX, true, S)
#undef KX_SAT_METHOD
