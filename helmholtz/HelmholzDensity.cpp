// The density of a state given by pressure and temperature, and the
// properties of (P, T) that rest on it: Newton steps on the reduced
// pressure from a start (the saturated densities, the saturation fit's or
// the Peng-Robinson root), a bracketed search where they fail, and which
// root of a subcritical isotherm is the state's.
#include "helmholtz/HelmholzFluidInternal.h"

using kx::TPhirValues;

// Density from pressure and temperature

double THelmholzFluid::Rdelta(double ps, double tau, double delta) const {
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirD, r);
    return 1 + delta * r.d - 100 * ps * tau / (R_ * (Tcr_ + dta) * delta * Dcr_);
}

double THelmholzFluid::Rdeltad(double ps, double tau, double delta) const {
    TPhirValues r;
    PhirValues(delta, tau, kx::kPhirD | kx::kPhirDD, r);
    return r.d + delta * r.dd + 100 * ps * tau / (R_ * (Tcr_ + dta) * delta * delta * Dcr_);
}

double THelmholzFluid::Newton_Raphson_Density(double ps, double tau, double delta0, TMsg ErrMsg,
                                              std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    const kx::TReducedTemperature T(tau);
    const kx::TIsothermScope scope(T);
    return DensityIteration(ps, T, delta0, nullptr, ErrMsg, ErrMsgMax, ErrCode);
}

double THelmholzFluid::DensityIteration(double ps, const kx::TReducedTemperature& T, double delta0,
                                        const TPhaseValues* known, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                        std::int32_t& ErrCode) const {
    const double tau = T.tau;
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    auto fail = [&] {
        ErrCode = 1;
        kx::SetMsg(ErrMsg, ErrMsgMax, "Unknown Error");
        return 0.0;
    };
    const double pterm = 100 * ps * tau / (R_ * (Tcr_ + dta) * Dcr_);
    return Protected(
        [&]() -> double {
            double delta = delta0;
            for (int n = 1;; ++n) {
                // Residual and slope from one pass over the terms (the
                // start's from the saturation pass that gave it).
                TPhirValues v;
                if (n == 1 && known && known->delta == delta)
                    v = known->v;
                else
                    PhirValues(delta, tau, kx::kPhirD | kx::kPhirDD, v);
                const double r = 1 + delta * v.d - pterm / delta;
                const double rd = v.d + delta * v.dd + pterm / (delta * delta);
                const double next = delta - r / rd;
                const bool done = std::fabs(r) < 1e-6 && std::fabs(next - delta) / delta < 1e-10;
                kx::FpCheck();
                if (done) return next;
                if (n >= 1000) return fail();
                delta = next;
            }
        },
        fail);
}

double THelmholzFluid::PengRobinsonDensity(double P, double t) const {
    const double w = Ac_, Tc = Tc_ + dta, T = t + dta;
    const double kappa = kKappa0 + kKappa1 * w - kKappa2 * w * w;
    const double root = 1 + kappa * (1 - kx::Sqrt(T / Tc));
    const double alpha = root * root;
    const double a = kPRa * (kRPR * Tc) * (kRPR * Tc) / Pc_ * alpha;
    const double b = kPRb * kRPR * Tc / Pc_;
    const double A = a * P / ((kRPR * T) * (kRPR * T));
    const double B = b * P / (kRPR * T);
    double X1 = 0, X2 = 0, X3 = 0;
    std::int32_t count = 0;
    kx::SolveCubicEquation(1, -(1 + B - kU * B), A + kW * B * B - kU * B - kU * B * B,
                           -(A * B + kW * B * B + kW * B * B * B), X1, X2, X3, count);
    if (count == 0) return 0;
    const double Z = count == 3 ? kx::MaxValue3(X1, X2, X3) : X1;
    return P / (Z * kRPR * (t + 273.15)) * MM_ * 1000;
}

namespace {

// A density search: a fault or a failed step inside ends it with code 1.
template <class Body>
double DensitySearch(std::int32_t& ErrCode, Body body) {
    return Protected(body, [&] {
        ErrCode = 1;
        return 0.0;
    });
}

}  // namespace

double THelmholzFluid::Solve_DPT(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t& ErrCode) const {
    // The searches below start from densities of ordinary size and cannot
    // reach a gas this dilute (argon at 1e-318 bar came back as the liquid);
    // the ideal gas is its density to the last digit.
    const double deltaIdeal = IdealGasDelta(*this, P, t);
    if (P > 0 && deltaIdeal < kIdealDelta) {
        ErrCode = 0;
        return 100 * P / (R_ * (t + dta));
    }
    const double D = SolveDensityFromStart(P, t, ErrMsg, ErrMsgMax, ErrCode);
    if (ErrCode == 0 || !(P > 0)) return D;
    // The cubic start has no root, faults or lies beyond the reach of the
    // bracket (a cold liquid far above the critical pressure): the state is
    // there all the same. Start again from the liquid or the gas side.
    std::int32_t code = 0;
    const double Dalt = DensityFromSide(P, t, ErrMsg, ErrMsgMax, code);
    if (code != 0) return D;
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    return Dalt;
}

double THelmholzFluid::SolveDensityFromStart(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                             std::int32_t& ErrCode) const {
    const TIsotherm I(*this, t);
    return DensitySearch(ErrCode, [&]() -> double {
        double Dl = 0, Dv = 0, Ps = 0, D0 = 0;
        // (Above the critical temperature there is no line to consult, and
        // some estimates have no value there: hydrogen's vapour pressure
        // takes a fractional power of a negative θ.)
        if (P < Pcr_ && t < Tc_) {
            // Its code is not looked at: a state it could not settle
            // simply starts from the cubic equation. A pressure well away
            // from the fluid's own saturation line is single-phase beyond
            // doubt: that line's state serves as the start.
            if (CloseStart(t)) SatFit_->State(t, Ps, Dl, Dv);
            if (Ps == 0 || std::fabs(P - Ps) <= 1e-6 * Ps) {
                Maxwell_Criterion_Ps(t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
                // A step that failed (within a hair of the critical
                // temperature its densities may fall onto one negative
                // root) gives no start: the cubic's serves.
                if (ErrCode != 0 || !(Ps > 0 && Dv > 0 && Dl > Dv)) Ps = Dl = Dv = 0;
            }
            if (Ps == 0 || P < Ps)
                Dl = 0;
            else
                D0 = Dl;
        }
        if (D0 == 0) D0 = PengRobinsonDensity(P, t);
        const double P0 = Dl != 0 ? Ps : I.Pressure(D0);

        double lo = D0, plo = P0, hi = D0, phi = P0;
        bool found = false;
        for (double f : kBracketFactors) {
            if (P > P0) {
                hi = D0 * (1 + f);
                phi = I.Pressure(hi);
                found = phi > P;
            } else {
                lo = D0 * (1 - f);
                plo = I.Pressure(lo);
                found = plo < P;
            }
            if (found) break;
        }
        if (!found) throw EFailedDensity{};
        // The root inside the bracket: Newton steps kept inside it close
        // it far below the root finder's tolerance in a few passes; where
        // they do not, the root finder does.
        // (A bracket reached from a start at or below zero density holds
        // no state: its root is not one.)
        if (!(lo > 0)) throw EFailedDensity{};
        double D = 0;
        if (I.NewtonInBracket(P, lo, plo, hi, phi, D)) {
            // As the root finder, it answers with an empty message and code
            // (the saturation step's are not looked at).
            kx::ClearMsg(ErrMsg);
            ErrCode = 0;
            return D;
        }
        D = kx::KX_D2Solver(I.PressureFunction(), t, P, lo, hi, plo, phi, 1e-8, ErrMsg, ErrMsgMax, ErrCode);
        if (ErrCode != 0 || !(D > 0)) throw EFailedDensity{};
        return D;
    });
}

double THelmholzFluid::DensityFromSide(double P, double t, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                       std::int32_t& ErrCode) const {
    const TIsotherm I(*this, t);
    return DensitySearch(ErrCode, [&]() -> double {
        // Below the critical pressure and temperature the saturation
        // state says which branch, and each is monotonic from its
        // saturated end. Elsewhere the stable root is walked to from the
        // dense side, in steps that keep dP/dD > 0 (an equation far
        // outside its range may swing through huge pressures between
        // the branches), or else from the dilute gas.
        double lo = 0, hi = 0;
        // Probes far outside the equation's range may overflow: such a
        // point counts as no point (NaN), its fault spent here.
        auto pAt = [&](double D) { return Protected([&] { return I.Pressure(D); }, [] { return NAN; }); };
        auto rising = [&](double D) { return Protected([&] { return I.Slope(D); }, [] { return NAN; }) > 0; };
        bool sided = false;
        double Ps = 0, Dl = 0, Dv = 0;
        if (P < Pc_ && t < Tc_) Maxwell_Criterion_Ps(t, Ps, Dl, Dv, ErrMsg, ErrMsgMax, ErrCode);
        // (Where no saturation step ran, or it failed within a hair of the
        // critical temperature, the walk below searches.)
        if (ErrCode == 0 && Dl > Dv && Dv > 0) {
            // Near the critical point, where the estimates stand for the
            // line, the root may lie on the other side of the estimated
            // density: the branch is then walked the other way while it
            // rises.
            if (P >= Ps) {
                lo = hi = Dl;
                for (int k = 0; k < 200 && pAt(hi) <= P; ++k) lo = hi, hi *= 1.05;
                if (lo == hi)
                    for (int k = 0; k < 200 && pAt(lo) > P && rising(lo); ++k) hi = lo, lo *= 0.99;
            } else {
                lo = hi = Dv;
                for (int k = 0; k < 200 && pAt(lo) >= P; ++k) hi = lo, lo *= 0.8;
                if (lo == hi)
                    for (int k = 0; k < 200 && pAt(hi) < P && rising(hi); ++k) lo = hi, hi *= 1.01;
            }
            // A branch that turns before it reaches P has no root of it:
            // the stable root is the other branch's, found as elsewhere.
            sided = pAt(lo) <= P && pAt(hi) >= P;
        }
        if (!sided) {
            hi = Dcr_;
            for (int k = 0; k < 60 && !(pAt(hi) > P && rising(hi)); ++k) hi *= 1.5;
            lo = hi;
            for (int k = 0; k < 400 && pAt(lo) > P && rising(lo); ++k) hi = lo, lo *= 0.97;
            if (!(pAt(lo) <= P)) {
                // No crossing on the dense branch: the gas.
                lo = hi = 0.5 * 100 * P / (R_ * (t + dta));
                for (int k = 0; k < 60 && pAt(lo) >= P; ++k) lo *= 0.5;
                hi = lo;
                for (int k = 0; k < 400 && pAt(hi) < P && rising(hi); ++k) lo = hi, hi *= 1.03;
            }
        }
        if (!(pAt(lo) <= P && pAt(hi) >= P)) throw EFailedDensity{};
        const double D = kx::KX_D2Solver(I.PressureFunction(), t, P, lo, hi, 0, 0, 1e-8, ErrMsg, ErrMsgMax, ErrCode);
        if (ErrCode != 0 || !(D > 0)) throw EFailedDensity{};
        return D;
    });
}

template <class Formula>
double THelmholzFluid::CheckedDensity(double P, double T, const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                      std::int32_t& ErrCode, Formula f, bool solve) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            auto out = [&](double value, double limit, const char* specifier, const char* q, const char* unit,
                           std::int32_t code) {
                return CheckRange(value, limit, specifier, Code, Name, q, unit, code, ErrMsg, ErrMsgMax, ErrCode);
            };
            if (out(T, Tmin(P), "<", "Temperature", kDeg, 2) || out(T, Tmax, ">", "Temperature", kDeg, 3) ||
                out(P, PressureLimit(), PressureFloor(), "Pressure", "bar(a)", 4) || out(P, Pmax, ">", "Pressure", "bar(a)", 5))
                return 0.0;
            if (Dmax > 0 && out(P, PDT(Dmax, T), ">", "Pressure", "bar(a)", 5)) return 0.0;
            if (!solve) return f(0.0);
            const double D = Solve_DPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) {
                Fail(Name, ErrMsg, ErrMsgMax, ErrCode);
                return 0.0;
            }
            return f(D);
        });
}

double THelmholzFluid::DPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return CheckedDensity(P, T, "DPT", ErrMsg, ErrMsgMax, ErrCode, [](double D) { return D; });
}

double THelmholzFluid::ZPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    // A gas so dilute that its residual part cannot show in double
    // precision (reduced density below 1e-20) is ideal: Z of the equation
    // at the ideal-gas density, 1 to the last digit, with no density to
    // solve for. The ratio 100 P/(D R T) there divides numbers near or
    // below the smallest doubles (argon at 5e-324 bar gave 0).
    const double deltaIdeal = IdealGasDelta(*this, P, T);
    if (deltaIdeal < kIdealDelta)
        return CheckedDensity(P, T, "ZPT", ErrMsg, ErrMsgMax, ErrCode, [&](double) {
            TPhirValues r;
            PhirValues(deltaIdeal, Tau(T), kx::kPhirD, r);
            return 1 + deltaIdeal * r.d;
        }, false);
    return CheckedDensity(P, T, "ZPT", ErrMsg, ErrMsgMax, ErrCode,
                          [&](double D) { return 100 * P / (D * R_ * (T + dta)); });
}

template <class Formula>
double THelmholzFluid::OfPT(double P, double T, const char* Name, TMsg ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t& ErrCode, Formula f) const {
    return Guard(Name, ErrMsg, ErrMsgMax, ErrCode, [&]() -> double {
            const double D = DPT(P, T, ErrMsg, ErrMsgMax, ErrCode);
            if (ErrCode != 0) {
                kx::RewriteErrorMessage(ErrMsg, ErrMsgMax, Origin(Name));
                return 0.0;
            }
            return f(D);
        });
}

double THelmholzFluid::VPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "VPT", ErrMsg, ErrMsgMax, ErrCode, [](double D) { return 1 / D; });
}
double THelmholzFluid::HPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "HPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return HDT(D, T); });
}
double THelmholzFluid::SPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "SPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return SDT(D, T); });
}
double THelmholzFluid::CpPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "CpPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return CpDT(D, T); });
}
double THelmholzFluid::CvPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "CvPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return CvDT(D, T); });
}
double THelmholzFluid::WPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "WPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) { return WDT(D, T); });
}
double THelmholzFluid::KPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return OfPT(P, T, "KPT", ErrMsg, ErrMsgMax, ErrCode, [&](double D) {
        const double w = WDT(D, T);
        return D * w * w / (100000 * P);
    });
}
