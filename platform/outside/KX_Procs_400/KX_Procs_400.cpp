// The process library: moist air by the ASHRAE relations, the composition
// of humid air of the standard atmosphere, the mass balance of a natural gas
// burner with complete combustion and its air flow from the residual
// oxygen, and a flue gas chiller by an ideal-gas balance.
#include "platform/outside/KX_Procs_400/KX_Procs_400.h"

#include <algorithm>
#include <cmath>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "platform/outside/KX_Procs_400/Combustion.h"
#include "platform/outside/KX_Procs_400/Psychrometrics.h"

namespace {

using kx::ShortString;
namespace ps = kx::psychro;

// Library code beyond the shared ones: an unknown standard text.
constexpr std::int32_t errStandard = 13;
constexpr std::int32_t errCompositionLow = 18;
// A negative flow; too little air for complete combustion, or a residual
// oxygen that no air flow gives.
constexpr std::int32_t errFlow = 12, errAir = 14;

using TMsg = unsigned char*;

// Range checks with the origin "KX_<name>"; true when one failed.
struct TChecks {
    const char* name;
    TMsg m;
    std::int32_t mx;
    std::int32_t& c;
    bool Fail(double v, double limit, const char* relation, const char* what, const char* unit, std::int32_t code) const {
        const ShortString origin(name);
        const auto cut = origin.find('_');  // "KX" and the rest, joined again by RangeCheck
        return kx::CheckRange(v, limit, relation, ShortString(origin.view().substr(0, cut)),
                              ShortString(origin.view().substr(cut + 1)), what, unit, code, m, mx, c);
    }
    bool Temperature(double t, const char* what = "Temperature") const {
        return Fail(t, -100, "<", what, "\xB0" "C", kx::errTempLow) ||
               Fail(t, 200, ">", what, "\xB0" "C", kx::errTempHigh);
    }
    bool Pressure(double p) const {
        return Fail(p, 0, "<=", "Pressure", "bar(a)", kx::errPressLow) ||
               Fail(p, 10, ">", "Pressure", "bar(a)", kx::errPressHigh);
    }
    bool Humidity(double rh) const {
        return Fail(rh, 0, "<", "Relative Humidity", "%", kx::errFractionLow) ||
               Fail(rh, 100, ">", "Relative Humidity", "%", kx::errFractionHigh);
    }
    bool Message(const char* text, std::int32_t code) const {
        kx::SetMsg(m, mx, ShortString(name) + "; " + text);
        c = code;
        return true;
    }
    // A second temperature that may not exceed the dry bulb.
    bool NotAbove(double t, double tdb, const char* what) const {
        return t > tdb ? Message((std::string(what) + " higher than dry bulb temperature.").c_str(), kx::errTempHigh)
                       : false;
    }
    // Water vapour must stay below the total pressure.
    bool VapourBelow(double pw, double p) const {
        return pw >= p ? Message("Water vapour pressure reaches the pressure.", kx::errTempHigh) : false;
    }
};

template <class Body>
double Frame(const char* name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) {
    return kx::PropertyFrame(name, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t mx, std::int32_t& c) {
        return body(TChecks{name, m, mx, c});
    });
}

constexpr double kPa = 1e5;  // Pa per bar

// Humidity ratio of dry bulb, pressure (bar) and relative humidity; -1
// after a failed check.
double RatioFromRH(const TChecks& k, double Tdb, double B, double RH) {
    if (k.Temperature(Tdb, "Dry Bulb Temperature") || k.Pressure(B) || k.Humidity(RH)) return -1;
    const double pw = RH / 100 * ps::SaturationPressure(Tdb);
    if (k.VapourBelow(pw, B * kPa)) return -1;
    return ps::HumidityRatio(pw, B * kPa);
}

// Humidity ratio of dry and wet bulb and pressure; -1 after a failed check.
double RatioFromWetBulb(const TChecks& k, double Tdb, double Twb, double B) {
    if (k.Temperature(Tdb, "Dry Bulb Temperature") || k.Temperature(Twb, "Wet Bulb Temperature") || k.Pressure(B) ||
        k.NotAbove(Twb, Tdb, "Wet bulb temperature") || k.VapourBelow(ps::SaturationPressure(Twb), B * kPa))
        return -1;
    double W = ps::HumidityRatioWetBulb(Tdb, Twb, B * kPa);
    // Dry air's wet bulb, found by bisection, may give a humidity ratio a
    // rounding below 0.
    if (W < 0 && W > -1e-9) W = 0;
    if (W < 0) k.Message("Wet bulb temperature too low for the dry bulb temperature.", kx::errTempLow);
    return W < 0 ? -1 : W;
}

// The 8 flue gas components: molar mass (kg/kmol) and, but for water, the
// ideal-gas molar heat capacity at 25 °C (kJ/(kmol K), NIST-JANAF tables).
constexpr double kMolarMass[8] = {28.0134, 31.9988, 39.948, 20.1797, 18.01528, 44.0095, 28.0101, 64.0638};
constexpr double kCp[8] = {29.124, 29.376, 20.786, 20.786, 0, 37.129, 29.142, 39.878};
constexpr int kWater = 4;

bool ValidStandard(const unsigned char* Standard, std::initializer_list<const char*> accepted) {
    const ShortString s = kx::UpperCase(kx::Trim(ShortString::fromBuffer(Standard)));
    for (const char* a : accepted)
        if (s == a) return true;
    return false;
}

}  // namespace

KX_EXPORT void KX_Air_Comp_(double* Comp, const unsigned char* Standard, double P, double T, double RH, KX_PROCS_MSG) {
    double out[8] = {};
    Frame("KX_Air_Comp", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        if (!ValidStandard(Standard, {"", "ISO 2533"}))
            return k.Message("Unknown standard; ISO 2533 is the one known.", errStandard), 0.0;
        if (k.Pressure(P) || k.Temperature(T) || k.Humidity(RH)) return 0.0;
        const double pw = RH / 100 * ps::SaturationPressure(T);
        if (k.VapourBelow(pw, P * kPa)) return 0.0;
        // Dry air of ISO 2533 (1975), Table 1, mole percent; the traces that
        // have no place in the flue gas form (He, Kr, Xe, H2, CH4, N2O,
        // together 0.0012 %) are shared out over the others.
        const double dry[8] = {78.084, 20.9476, 0.934, 0.001818, 0, 0.0314, 0, 0};
        double sum = 0;
        for (double d : dry) sum += d;
        const double xw = pw / (P * kPa);
        for (int i = 0; i < 8; ++i) out[i] = dry[i] / sum * 100 * (1 - xw);
        out[kWater] = 100 * xw;
        return 0.0;
    });
    if (Comp)
        for (int i = 0; i < 8; ++i) Comp[i] = kx::MsgEmpty(ErrMsg) ? out[i] : 0;
}

KX_EXPORT double KX_AIR_TwbTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG) {
    return Frame("KX_AIR_TwbTdbBRH", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        const double W = RatioFromRH(k, Tdb, B, RH);
        return W < 0 ? 0.0 : ps::WetBulb(Tdb, W, B * kPa);
    });
}

KX_EXPORT double KX_AIR_RHTdbTdew_(double Tdb, double Tdew, KX_PROCS_MSG) {
    return Frame("KX_AIR_RHTdbTdew", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        if (k.Temperature(Tdb, "Dry Bulb Temperature") || k.Temperature(Tdew, "Dew Point Temperature") ||
            k.NotAbove(Tdew, Tdb, "Dew point temperature"))
            return 0.0;
        return std::min(100.0, 100 * (ps::SaturationPressure(Tdew) / ps::SaturationPressure(Tdb)));
    });
}

KX_EXPORT double KX_AIR_RHTdbTwbB_(double Tdb, double Twb, double B, KX_PROCS_MSG) {
    return Frame("KX_AIR_RHTdbTwbB", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        const double W = RatioFromWetBulb(k, Tdb, Twb, B);
        // A wet bulb at the dry bulb is saturation: never above 100 %.
        return W < 0 ? 0.0 : std::min(100.0, 100 * ps::VapourPressure(W, B * kPa) / ps::SaturationPressure(Tdb));
    });
}

KX_EXPORT double KX_AIR_AHTdbTwbB_(double Tdb, double Twb, double B, KX_PROCS_MSG) {
    return Frame("KX_AIR_AHTdbTwbB", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        const double W = RatioFromWetBulb(k, Tdb, Twb, B);
        return W < 0 ? 0.0 : ps::AbsoluteHumidity(ps::VapourPressure(W, B * kPa), Tdb);
    });
}

KX_EXPORT double KX_AIR_MRTdbTwbB_(double Tdb, double Twb, double B, KX_PROCS_MSG) {
    return Frame("KX_AIR_MRTdbTwbB", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        const double W = RatioFromWetBulb(k, Tdb, Twb, B);
        return W < 0 ? 0.0 : W;
    });
}

KX_EXPORT double KX_AIR_AHTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG) {
    return Frame("KX_AIR_AHTdbBRH", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        const double W = RatioFromRH(k, Tdb, B, RH);
        return W < 0 ? 0.0 : ps::AbsoluteHumidity(RH / 100 * ps::SaturationPressure(Tdb), Tdb);
    });
}

KX_EXPORT double KX_AIR_MRTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG) {
    return Frame("KX_AIR_MRTdbBRH", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        const double W = RatioFromRH(k, Tdb, B, RH);
        return W < 0 ? 0.0 : W;
    });
}

KX_EXPORT double KX_AIR_TdewTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG) {
    return Frame("KX_AIR_TdewTdbBRH", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        const double W = RatioFromRH(k, Tdb, B, RH);
        if (W < 0) return 0.0;
        if (RH <= 0) return k.Message("Dry air has no dew point.", kx::errFractionLow), 0.0;
        // Never above the dry bulb (at saturation the two are one).
        return std::min(ps::SaturationTemperature(RH / 100 * ps::SaturationPressure(Tdb)), Tdb);
    });
}

namespace {

// The checks the two burner functions share; true when one failed.
bool BurnerInputs(const TChecks& k, const double* AirComp, const double* NGComp, double MNG, double MWS) {
    if (!AirComp || !NGComp) return k.Message("A composition is missing.", errCompositionLow);
    double airSum = 0, ngSum = 0;
    for (int i = 0; i < 8; ++i) {
        if (k.Fail(AirComp[i], 0, "<", "Air Composition", "mol%", errCompositionLow)) return true;
        airSum += AirComp[i];
    }
    for (int i = 0; i < 58; ++i) {
        if (k.Fail(NGComp[i], 0, "<", "NG Composition", "mol%", errCompositionLow)) return true;
        ngSum += NGComp[i];
    }
    if (!(airSum > 0) || !std::isfinite(airSum)) return k.Message("The air composition is empty.", errCompositionLow);
    if (!(ngSum > 0) || !std::isfinite(ngSum)) return k.Message("The NG composition is empty.", errCompositionLow);
    return k.Fail(MNG, 0, "<", "NG Flow", "kg/s", errFlow) || k.Fail(MWS, 0, "<", "WS Flow", "kg/s", errFlow);
}

}  // namespace

KX_EXPORT void KX_NGBurner_MB_(double MAir, const double* AirComp, double MNG, const double* NGComp, double MWS,
                               double* Further, double* FGComp, KX_PROCS_MSG) {
    double comp[8] = {}, total = 0;
    Frame("KX_NGBurner_MB", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        if (BurnerInputs(k, AirComp, NGComp, MNG, MWS) || k.Fail(MAir, 0, "<", "Air Flow", "kg/s", errFlow)) return 0.0;
        namespace cb = kx::combustion;
        const cb::TFlueGas fg = cb::Burn(AirComp, MAir / cb::AirMolarMass(AirComp), NGComp,
                                         MNG / cb::GasMolarMass(NGComp), MWS);
        if (fg.n[1] < -1e-12 * (MAir + MNG))
            return k.Message("Not enough air for complete combustion.", errAir), 0.0;
        double n = 0;
        for (double v : fg.n) n += v > 0 ? v : 0;
        if (!(n > 0)) return k.Message("No flue gas.", errFlow), 0.0;
        for (int i = 0; i < 8; ++i) comp[i] = fg.n[i] > 0 ? 100 * fg.n[i] / n : 0;
        total = MAir + MNG + MWS;
        return 0.0;
    });
    const bool ok = kx::MsgEmpty(ErrMsg);
    if (Further) *Further = ok ? total : 0;
    if (FGComp)
        for (int i = 0; i < 8; ++i) FGComp[i] = ok ? comp[i] : 0;
}

// The flue gas flows are linear in the air flow: two balances give the
// air flow at which the oxygen takes the measured share of the flue gas,
// wet or, for a dry measurement, without its water.
KX_EXPORT double KX_NGO2_AIRFLOW_(const double* AirComp, double MNG, const double* NGComp, double MWS, double O2,
                                  std::uint8_t O2Method, KX_PROCS_MSG) {
    return Frame("KX_NGO2_AIRFLOW", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        if (BurnerInputs(k, AirComp, NGComp, MNG, MWS) || k.Fail(O2, 0, "<", "O2", "mol%", errCompositionLow) ||
            k.Fail(O2, 100, ">=", "O2", "mol%", errCompositionLow))
            return 0.0;
        namespace cb = kx::combustion;
        const double nNG = MNG / cb::GasMolarMass(NGComp);
        const cb::TFlueGas a = cb::Burn(AirComp, 0, NGComp, nNG, MWS), b = cb::Burn(AirComp, 1, NGComp, nNG, MWS);
        auto total = [&](const cb::TFlueGas& f) {
            double n = 0;
            for (int i = 0; i < 8; ++i) n += (O2Method || i != 4) ? f.n[i] : 0;
            return n;
        };
        const double y = O2 / 100, aT = total(a), bT = total(b) - aT, aO = a.n[1], bO = b.n[1] - aO;
        const double den = bO - y * bT;
        const double nAir = den > 0 ? (y * aT - aO) / den : -1;
        if (!(nAir >= 0) || !std::isfinite(nAir))
            return k.Message("The residual oxygen cannot be reached with this air.", errAir), 0.0;
        return nAir * cb::AirMolarMass(AirComp);
    });
}

// Cooling to the setpoint at the outlet pressure: water beyond saturation
// at the setpoint condenses and leaves as liquid at the setpoint. Gases by
// their heat capacities at 25 °C, water by the ASHRAE enthalpies of vapour
// (2501 + 1.86 t kJ/kg) and liquid (4.186 t kJ/kg). Both standards use this
// one balance.
KX_EXPORT void KX_FG_Chiller_T_OUT_(double MIn, double PIn, double TIn, double POut, const double* CompIn, double TSet,
                                    const unsigned char* Standard, double* CompOut, double* MOut, double* TOut,
                                    double* Q, KX_PROCS_MSG) {
    double comp[8] = {}, m = 0, q = 0;
    Frame("KX_FG_Chiller_T_OUT", ErrMsg, ErrMsgMax, ErrCode, [&](const TChecks& k) {
        if (!ValidStandard(Standard, {"", "VDI", "PTC"}))  // empty: VDI
            return k.Message("Unknown standard; VDI and PTC are known.", errStandard), 0.0;
        if (k.Fail(MIn, 0, "<", "Mass Flow", "kg/s", errFlow) || k.Pressure(PIn) || k.Pressure(POut) ||
            k.Fail(TIn, 0, "<", "Inlet Temperature", "\xB0" "C", kx::errTempLow) ||
            k.Fail(TIn, 1000, ">", "Inlet Temperature", "\xB0" "C", kx::errTempHigh) ||
            k.Fail(TSet, 0, "<", "Setpoint", "\xB0" "C", kx::errTempLow) ||
            k.Fail(TSet, TIn, ">", "Setpoint", "\xB0" "C", kx::errTempHigh))
            return 0.0;
        double x[8], sum = 0;
        for (int i = 0; i < 8; ++i) {
            if (!CompIn || k.Fail(CompIn[i], 0, "<", "Composition", "mol%", errCompositionLow)) return 0.0;
            sum += CompIn[i];
        }
        if (!(sum > 0)) return k.Message("The composition is empty.", errCompositionLow), 0.0;
        double M = 0;
        for (int i = 0; i < 8; ++i) M += (x[i] = CompIn[i] / sum) * kMolarMass[i];
        const double n = MIn / M;  // kmol/s
        double nOut[8];
        for (int i = 0; i < 8; ++i) nOut[i] = n * x[i];
        // The water fraction at saturation, capped at 1 before the division:
        // at a denormal outlet pressure the quotient overflowed and the
        // chiller failed with an unknown error, though nothing condenses.
        const double psat = ps::SaturationPressure(TSet), pOut = POut * kPa;
        const double ys = psat < pOut ? psat / pOut : 1;
        const double nDry = n * (1 - x[kWater]);
        if (ys < 1 && x[kWater] > ys) nOut[kWater] = ys * nDry / (1 - ys);
        const double condensed = (n * x[kWater] - nOut[kWater]) * kMolarMass[kWater];  // kg/s
        double nSum = 0;
        for (double v : nOut) nSum += v;
        for (int i = 0; i < 8; ++i) comp[i] = nSum > 0 ? 100 * nOut[i] / nSum : 0;
        m = MIn - condensed;
        for (int i = 0; i < 8; ++i) q += nOut[i] * kCp[i] * (TIn - TSet);
        const double waterIn = n * x[kWater] * kMolarMass[kWater];
        q += waterIn * (2501 + 1.86 * TIn) - (waterIn - condensed) * (2501 + 1.86 * TSet) - condensed * 4.186 * TSet;
        return q;
    });
    const bool ok = kx::MsgEmpty(ErrMsg);
    if (CompOut)
        for (int i = 0; i < 8; ++i) CompOut[i] = ok ? comp[i] : 0;
    if (MOut) *MOut = ok ? m : 0;
    if (TOut) *TOut = ok ? TSet : 0;
    if (Q) *Q = ok ? q : 0;
}
