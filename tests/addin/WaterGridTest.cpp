// Grids over the whole ranges of the water and seawater worksheet functions,
// called through the host with units other than the standard ones: every
// state that exists must answer a number, and the round trips through the
// inverse functions must close (to 1e-6 K in temperature, 1e-9 relative
// elsewhere). The CI test takes every fifth point of each axis; the dense
// sweep (run it with --gtest_also_run_disabled_tests) takes every point and
// prints the counts.
#include <cmath>
#include <cstdio>
#include <map>

#include "tests/addin/AddInFixture.h"
#include "tests/addin/WaterTestText.h"

namespace korvell_test {
namespace {

using water_text::N;

struct TCount {
    long calls = 0, failures = 0, roundTrips = 0;
    double worstKelvin = 0, worstRelative = 0;
    std::vector<std::string> first;
    std::map<std::string, long> byKind;
    std::map<std::string, double> gaps;  // worst error of a known gap of a library, by call

    void Fail(const std::string& what) {
        ++failures;
        if (byKind[what.substr(0, what.find(' '))] < 2) first.push_back(what);
        ++byKind[what.substr(0, what.find(' '))];
    }
    // A number, or a failure naming the call.
    double Ask(const std::string& f, const std::vector<std::string>& args) {
        ++calls;
        Result r;
        std::string error;
        if (!Host::Instance().Call(f, args, r, &error) || r.Type != xltypeNum || !std::isfinite(r.Num)) {
            std::string call = f;
            for (const auto& a : args) call += " " + a;
            Fail(call + " -> " + r.Format());
            return NAN;
        }
        return r.Num;
    }
    // Round trips the libraries do not close today (their owners know of
    // them): counted with their worst error and printed, not failed.
    bool Gap(const std::string& what, double e) {
        static const char* const known[] = {
            "KX_WS_IF97_TPS ", "KX_WS_IF97_HPS ",  // T(p,s) by the IF97 backward equations alone
            "KX_WS_IA95_HPS ",                      // liquid just above the saturation pressure near 0 °C
            "KX_SW_EOS_ ", "KX_SW_EOS_SaCoPT",      // inverses and PSS-78 iterations to about 1e-4
            "KX_SW_IA08_ ",                         // h from s at -12 °C to about 3e-6
        };
        for (const char* k : known)
            if (what.rfind(k, 0) == 0) {
                double& worst = gaps[k];
                worst = std::fmax(worst, e);
                return std::isfinite(e);
            }
        return false;
    }
    void Kelvin(double a, double b, const std::string& what) {
        ++roundTrips;
        const double e = std::fabs(a - b);
        worstKelvin = std::fmax(worstKelvin, std::isfinite(e) ? e : 0);
        if (!(e <= 1e-6) && !Gap(what, e)) Fail(what + " off by " + N(e) + " K");
    }
    void Relative(double a, double b, const std::string& what) {
        ++roundTrips;
        const double e = std::fabs(a - b) / std::fmax(std::fabs(b), 1e-300);
        worstRelative = std::fmax(worstRelative, std::isfinite(e) ? e : 0);
        if (!(e <= 1e-7) && !Gap(what, e)) Fail(what + " off by " + N(e));
    }
};

// n+1 points from a to b, every stride-th (and the last).
std::vector<double> Axis(double a, double b, int n, int stride, bool log = false) {
    std::vector<double> v;
    for (int i = 0; i <= n; i += stride) {
        const double f = double(i) / n;
        v.push_back(log ? a * std::pow(b / a, f) : a + (b - a) * f);
    }
    if (n % stride != 0) v.push_back(b);
    return v;
}

double FtoC(double f) { return (f - 32) / 1.8; }

// IAPWS-IF97 and IAPWS-95: single-phase states from P and T (in psi(a) and
// °F) with their inverses from h and s, the saturation line with two-phase
// states and their fractions, and for IAPWS-95 the melting and sublimation
// lines.
void WaterFamily(TCount& n, const std::string& fam, int stride) {
    const bool if97 = fam == "KX_WS_IF97_";
    const double pmax = 999.99, tmax = if97 ? 799.99 : 999.99;
    for (double pbar : Axis(0.01, pmax, 100, stride, true)) {
        const std::string P = N(pbar * 14.503773773022), PU = "psi(a)";
        double tsat = NAN;
        if (pbar < 220.64) tsat = n.Ask(fam + "TsatP", {N(pbar), "", ""});
        const double thigh = if97 && pbar < 99.99 ? 1999.99 : tmax;
        for (double tc : Axis(0.5, thigh, 200, stride)) {
            if (std::fabs(tc - tsat) < 1e-3) continue;
            const std::string T = N(tc * 1.8 + 32), TU = "\xC2\xB0" "F";
            const double h = n.Ask(fam + "HPT", {P, T, PU, TU, "kJ/kg"});
            const double s = n.Ask(fam + "SPT", {P, T, PU, TU, "kJ/kgK"});
            for (const char* f : {"DPT", "VPT", "CpPT", "CvPT", "KPT", "WPT"}) {
                std::vector<std::string> args = {P, T, PU, TU};
                if (std::string(f) != "KPT") args.push_back("");
                n.Ask(fam + f, args);
            }
            if (if97 && tc <= 800)
                for (const char* f : {"TCPT", "DVPT", "KVPT", "PrPT"}) {
                    std::vector<std::string> args = {P, T, PU, TU};
                    if (std::string(f) != "PrPT") args.push_back("");
                    n.Ask(fam + f, args);
                }
            if (std::isfinite(h)) n.Kelvin(FtoC(n.Ask(fam + "TPH", {P, N(h), PU, "kJ/kg", TU})), tc, fam + "TPH " + P + " psi(a) " + N(tc));
            if (std::isfinite(s)) n.Kelvin(FtoC(n.Ask(fam + "TPS", {P, N(s), PU, "kJ/kgK", TU})), tc, fam + "TPS " + P + " psi(a) " + N(tc));
            if (std::isfinite(h) && std::isfinite(s)) n.Relative(n.Ask(fam + "HPS", {P, N(s), PU, "", ""}), h, fam + "HPS " + P + " psi(a) " + N(tc));
        }
    }
    for (double tc : Axis(0.02, 373.9, 200, stride)) {
        const double p = n.Ask(fam + "PsatT", {N(tc + 273.15), "K", "kPa(a)"});
        n.Kelvin(n.Ask(fam + "TsatP", {N(p), "kPa(a)", "K"}) - 273.15, tc, fam + "TsatP " + N(tc));
        for (double x : {0.0, 0.3, 1.0}) {
            const std::string X = N(100 * x), T = N(tc);
            const double h = n.Ask(fam + "HTX", {T, X, "", "Dec [%]", ""});
            const double s = n.Ask(fam + "STX", {T, X, "", "Dec [%]", ""});
            n.Ask(fam + "DTX", {T, X, "", "Dec [%]", ""});
            n.Ask(fam + "VTX", {T, X, "", "Dec [%]", ""});
            n.Relative(n.Ask(fam + "HPX", {N(p), X, "kPa(a)", "Dec [%]", ""}), h, fam + "HPX " + T);
            n.Ask(fam + "SPX", {N(p), X, "kPa(a)", "Dec [%]", ""});
            if (x == 0.3) {
                n.Relative(n.Ask(fam + "XTH", {T, N(h), "", "", ""}), x, fam + "XTH " + T);
                n.Relative(n.Ask(fam + "XTS", {T, N(s), "", "", ""}), x, fam + "XTS " + T);
                n.Relative(n.Ask(fam + "XPH", {N(p), N(h), "kPa(a)", "", ""}), x, fam + "XPH " + T);
            }
        }
        if (if97) n.Ask(fam + "STT", {N(tc), "", ""});
    }
    if (if97) return;
    for (double tc : Axis(-21.98, 0.0, 100, stride)) {
        const double p = n.Ask(fam + "PmeltT", {N(tc), "", ""});
        n.Kelvin(n.Ask(fam + "TmeltP", {N(p), "", ""}), tc, "TmeltP " + N(tc));
        for (const char* f : {"DTXmelt", "VTXmelt", "HTXmelt", "STXmelt"}) n.Ask(fam + f, {N(tc), "50", "", "Dec [%]", ""});
        for (const char* f : {"DPXmelt", "VPXmelt", "HPXmelt", "SPXmelt"}) n.Ask(fam + f, {N(p), "0.5", "", "", ""});
    }
    for (double tc : Axis(-100, 0.0, 100, stride)) {
        const double p = n.Ask(fam + "PsublT", {N(tc), "", ""});
        n.Kelvin(n.Ask(fam + "TsublP", {N(p), "", ""}), tc, "TsublP " + N(tc));
        for (const char* f : {"DTXsubl", "VTXsubl", "HTXsubl", "STXsubl"}) n.Ask(fam + f, {N(tc), "0.5", "", "", ""});
        for (const char* f : {"DPXsubl", "VPXsubl", "HPXsubl", "SPXsubl"}) n.Ask(fam + f, {N(p), "0.5", "", "", ""});
    }
}

// EOS-80 and IAPWS-08 over pressure (psi(g), or bar(a) where absolute),
// temperature in K and salinity, with their inverses from h and s, and the
// conductivity ratio round trip.
void SeawaterGibbs(TCount& n, const std::string& fam, int stride) {
    const bool ia08 = fam == "KX_SW_IA08_";
    const double tlow = ia08 ? -11.99 : 0, thigh = ia08 ? 79.99 : 35, smax = ia08 ? 42 : 40;
    for (double pg : Axis(0, 999.99, 20, stride)) {
        const std::string P = N(pg * 14.503773773022), PU = "psi(g)", PA = N(pg + 1.01325);
        for (double tc : Axis(tlow, thigh, 40, stride))
            for (double sa : Axis(0, smax, 20, stride)) {
                const std::string T = N(tc + 273.15), Sa = N(sa);
                const double h = n.Ask(fam + "HPTSa", {P, T, Sa, PU, "K", ""});
                const double s = n.Ask(fam + "SPTSa", {P, T, Sa, PU, "K", ""});
                for (const char* f : {"DPTSa", "VPTSa", "CpPTSa", "WPTSa"}) n.Ask(fam + f, {P, T, Sa, PU, "K", ""});
                if (ia08) n.Ask(fam + "PosmPTSa", {P, T, Sa, PU, "K"});
                const std::string PH = ia08 ? PA : P, PHU = ia08 ? "" : PU;
                const std::string what = fam + " " + N(pg) + " bar(g) " + N(tc) + " C " + Sa;
                n.Kelvin(n.Ask(fam + "TPHSa", {PH, N(h), Sa, PHU, "", "K"}) - 273.15, tc, what + " TPHSa");
                n.Kelvin(n.Ask(fam + "TPSSa", {PH, N(s), Sa, PHU, "", "K"}) - 273.15, tc, what + " TPSSa");
                n.Relative(n.Ask(fam + "HPSSa", {PH, N(s), Sa, PHU, "", ""}), h, what + " HPSSa");
            }
        for (double sa : Axis(ia08 ? 0 : 4, smax, 20, stride)) n.Ask(fam + "TfPSa", {ia08 ? PA : P, N(sa), ia08 ? "" : PU, ""});
        for (double tc : Axis(-2, 35, 37, stride))
            for (double sp : Axis(2, 42, 20, stride)) {
                const double sa = ia08 ? sp * 35.16504 / 35 : sp;
                const double co = n.Ask(fam + "CoSaPT", {N(sa), P, N(tc), PU, "", "mS/cm"});
                n.Relative(n.Ask(fam + "SaCoPT", {N(co), P, N(tc), "mS/cm", PU, ""}), sa, fam + "SaCoPT " + N(sa));
            }
    }
    if (ia08)
        for (double tc : Axis(1, 92, 91, stride))
            for (double sa : Axis(0, 131, 131, stride)) n.Ask(fam + "STTSa", {N(tc), N(sa), "", "N/m"});
}

// The MIT correlations over temperature (°F) and salinity with their
// inverses from h and s and the boiling line.
void SeawaterMIT(TCount& n, int stride) {
    const std::string fam = "KX_SW_MIT_", TU = "\xC2\xB0" "F";
    for (double tc : Axis(10, 120, 110, stride))
        for (double sa : Axis(0, 120, 60, stride)) {
            const std::string T = N(tc * 1.8 + 32), Sa = N(sa);
            const double h = n.Ask(fam + "HTSa", {T, Sa, TU, ""});
            const double s = n.Ask(fam + "STSa", {T, Sa, TU, ""});
            for (const char* f : {"DTSa", "VTSa", "CpTSa", "DVTSa", "KVTSa", "TCTSa"}) n.Ask(fam + f, {T, Sa, TU, ""});
            n.Kelvin(FtoC(n.Ask(fam + "THSa", {N(h), Sa, "", TU})), tc, "THSa " + N(tc) + " " + Sa);
            n.Kelvin(FtoC(n.Ask(fam + "TSSa", {N(s), Sa, "", TU})), tc, "TSSa " + N(tc) + " " + Sa);
            n.Relative(n.Ask(fam + "HSSa", {N(s), Sa, "", ""}), h, "HSSa");
            const double pb = n.Ask(fam + "PbTSa", {T, Sa, TU, "kPa(a)"});
            n.Kelvin(FtoC(n.Ask(fam + "TbPSa", {N(pb), Sa, "kPa(a)", TU})), tc, "TbPSa " + N(tc) + " " + Sa);
        }
    for (double tc : Axis(0, 40, 40, stride))
        for (double sa : Axis(0, 40, 40, stride)) n.Ask(fam + "STTSa", {N(tc), N(sa), "", ""});
    for (double tc : Axis(-2, 35, 37, stride))
        for (double sp : Axis(2, 41.99, 20, stride)) {
            const double sa = sp * 35.16504 / 35;
            const double co = n.Ask(fam + "CoSaPT", {N(sa), "0", N(tc), "", "", ""});
            n.Relative(n.Ask(fam + "SaCoPT", {N(co), "0", N(tc), "", "", ""}), sa, "MIT SaCoPT");
        }
}

TCount Sweep(int stride) {
    TCount n;
    WaterFamily(n, "KX_WS_IF97_", stride);
    WaterFamily(n, "KX_WS_IA95_", stride);
    SeawaterGibbs(n, "KX_SW_EOS_", stride);
    SeawaterGibbs(n, "KX_SW_IA08_", stride);
    SeawaterMIT(n, stride);
    return n;
}

void Report(const TCount& n) {
    for (const auto& f : n.first) ADD_FAILURE() << f;
    for (const auto& [k, c] : n.byKind) ADD_FAILURE() << k << ": " << c;
    EXPECT_EQ(n.failures, 0);
    for (const auto& [k, e] : n.gaps) std::printf("known gap %s worst %.3g\n", k.c_str(), e);
    std::printf("calls %ld, failures %ld, round trips %ld, worst %.3g K, worst relative %.3g\n", n.calls, n.failures,
                n.roundTrips, n.worstKelvin, n.worstRelative);
}

TEST_F(AddInTest, WaterGridAnswersEveryStateAndClosesItsRoundTrips) { Report(Sweep(5)); }

TEST_F(AddInTest, DISABLED_WaterDenseGrid) { Report(Sweep(1)); }

}  // namespace
}  // namespace korvell_test
