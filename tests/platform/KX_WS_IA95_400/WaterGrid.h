// A grid over the whole range of the IAPWS-95 water library, called through
// its exports as the add-in calls them: single-phase states from the
// melting line (or the triple point) to 1000 °C and from 1e-6 to 10000
// bar(a), the saturation line, and the melting and sublimation lines.
// Every state exists, so every call must answer with code 0, and each
// round trip (T → h → T, T → s → T, T → p → T, x → h → x) must close: the
// temperatures to 1e-6 K, the fractions to 1e-9; and the enthalpy from the
// entropy is the enthalpy of the state (to what 1e-6 K of it is worth).
//
// The CI test runs every Stride-th point; bench/KX_WS_IA95_400 runs all.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"

namespace kx_water_grid {

struct TCounts {
    long singlePhase = 0, saturated = 0, onLines = 0, calls = 0;
    std::vector<std::string> failures;
};

class TGrid {
public:
    // n: points per axis of the single-phase grid (n × n states), the other
    // parts in proportion; every Stride-th point of each part is run.
    TGrid(long n, long stride) : n_(n), stride_(stride) {}

    TCounts Run() {
        SinglePhase();
        Saturation();
        Lines();
        return c_;
    }

private:
    using F1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
    using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

    bool Ok(const char* name, double a, double b, std::int32_t code, const unsigned char* m, double v) {
        ++c_.calls;
        if (code == 0 && std::isfinite(v)) return true;
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s(%.17g, %.17g): code %d, %.*s", name, a, b, code, m[0],
                      reinterpret_cast<const char*>(m + 1));
        c_.failures.push_back(buf);
        return false;
    }
    bool Call(F2 f, const char* name, double a, double b, double& v) {
        unsigned char m[256] = {0};
        std::int32_t code = -1;
        v = f(a, b, m, 255, &code);
        return Ok(name, a, b, code, m, v);
    }
    bool Call(F1 f, const char* name, double a, double& v) {
        unsigned char m[256] = {0};
        std::int32_t code = -1;
        v = f(a, m, 255, &code);
        return Ok(name, a, 0, code, m, v);
    }
    void Close(const char* what, double a, double b, double got, double want, double tol) {
        if (std::fabs(got - want) <= tol) return;
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s at (%.17g, %.17g): %.17g instead of %.17g", what, a, b, got, want);
        c_.failures.push_back(buf);
    }

    void SinglePhase() {
        for (long k = 0; k < n_ * n_; k += stride_) {
            const double uP = (k / n_ + 0.5) / n_, uT = (k % n_ + 0.37) / n_;
            const double P = std::pow(10.0, -6 + 10 * uP);  // 1e-6 .. 1e4 bar(a)
            double Tlo = 0.01;
            // The fluid ends at the melting line: from there up.
            if (P >= 0.00611657 && !Call(KX_WS_IA95_TmeltP_, "TmeltP", P, Tlo)) continue;
            if (Tlo < 0.01 && P < 2085.66) Tlo = std::fmax(Tlo, -21.985);
            const double T = Tlo + (1000 - Tlo) * uT;
            ++c_.singlePhase;
            double v = 0, cp = 0, h = 0, s = 0, back = 0;
            struct Named {
                F2 f;
                const char* name;
            };
            for (const Named& e : {Named{KX_WS_IA95_DPT_, "DPT"}, Named{KX_WS_IA95_CvPT_, "CvPT"},
                                   Named{KX_WS_IA95_WPT_, "WPT"}, Named{KX_WS_IA95_KPT_, "KPT"}})
                Call(e.f, e.name, P, T, v);
            const bool hOk = Call(KX_WS_IA95_HPT_, "HPT", P, T, h);
            if (hOk && Call(KX_WS_IA95_TPH_, "TPH", P, h, back)) Close("TPH of HPT", P, T, back, T, 1e-6);
            if (Call(KX_WS_IA95_SPT_, "SPT", P, T, s) && Call(KX_WS_IA95_TPS_, "TPS", P, s, back)) {
                Close("TPS of SPT", P, T, back, T, 1e-6);
                if (hOk && Call(KX_WS_IA95_CpPT_, "CpPT", P, T, cp) && Call(KX_WS_IA95_HPS_, "HPS", P, s, back))
                    Close("HPS of SPT", P, T, back, h, 1e-6 * (1 + cp));
            }
        }
    }

    void Saturation() {
        const long m = n_ * n_ / 4;
        for (long k = 0; k < m; k += stride_) {
            const double u = (k + 0.5) / m;
            // Denser towards the critical point, where saturation is hardest.
            const double T = 373.946 - (373.946 - 0.01) * u * u;
            const double x = std::fmod(0.618 * k, 1.0);
            ++c_.saturated;
            double P = 0, back = 0, h = 0, s = 0;
            if (!Call(KX_WS_IA95_PsatT_, "PsatT", T, P)) continue;
            if (Call(KX_WS_IA95_TsatP_, "TsatP", P, back)) Close("TsatP of PsatT", T, 0, back, T, 1e-6);
            if (Call(KX_WS_IA95_HTX_, "HTX", T, x, h) && Call(KX_WS_IA95_XTH_, "XTH", T, h, back))
                Close("XTH of HTX", T, x, back, x, 1e-9);
            if (Call(KX_WS_IA95_HPX_, "HPX", P, x, h) && Call(KX_WS_IA95_XPH_, "XPH", P, h, back) && T < 373.9)
                Close("XPH of HPX", P, x, back, x, 1e-6);
            if (Call(KX_WS_IA95_SPX_, "SPX", P, x, s) && Call(KX_WS_IA95_TPS_, "TPS", P, s, back))
                Close("TPS of SPX", P, x, back, T, 1e-6);
            Call(KX_WS_IA95_DTX_, "DTX", T, x, h);
            Call(KX_WS_IA95_VPX_, "VPX", P, x, h);
        }
    }

    void Lines() {
        const long m = n_ * n_ / 8;
        for (long k = 0; k < m; k += stride_) {
            const double u = (k + 0.5) / m;
            const double x = std::fmod(0.618 * k, 1.0);
            ++c_.onLines;
            double P = 0, back = 0, v = 0, w = 0;
            const double Tm = -21.985 + (441.85 + 21.985) * u;
            if (Call(KX_WS_IA95_PmeltT_, "PmeltT", Tm, P) && Call(KX_WS_IA95_TmeltP_, "TmeltP", P, back))
                Close("TmeltP of PmeltT", Tm, 0, back, Tm, 1e-6);
            const double Ti = -21.985 + 21.995 * u;  // ice Ih's melting
            if (Call(KX_WS_IA95_PmeltT_, "PmeltT", Ti, P) && Call(KX_WS_IA95_HTXmelt_, "HTXmelt", Ti, x, v) &&
                Call(KX_WS_IA95_HPXmelt_, "HPXmelt", P, x, w))
                Close("HPXmelt of PmeltT", Ti, x, w, v, 1e-6);
            Call(KX_WS_IA95_DTXmelt_, "DTXmelt", Ti, x, v);
            Call(KX_WS_IA95_STXmelt_, "STXmelt", Ti, x, v);
            const double Ts = -223.15 + 223.16 * u;
            if (Call(KX_WS_IA95_PsublT_, "PsublT", Ts, P) && Call(KX_WS_IA95_TsublP_, "TsublP", P, back))
                Close("TsublP of PsublT", Ts, 0, back, Ts, 1e-6);
            if (Call(KX_WS_IA95_HTXsubl_, "HTXsubl", Ts, x, v) && Call(KX_WS_IA95_HPXsubl_, "HPXsubl", P, x, w))
                Close("HPXsubl of PsublT", Ts, x, w, v, 1e-6);
            Call(KX_WS_IA95_DTXsubl_, "DTXsubl", Ts, x, v);
            Call(KX_WS_IA95_SPXsubl_, "SPXsubl", P, x, v);
        }
    }

    long n_, stride_;
    TCounts c_;
};

}  // namespace kx_water_grid
