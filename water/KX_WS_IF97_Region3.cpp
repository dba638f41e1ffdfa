// IAPWS-IF97 region 3: the Helmholtz free energy in density and
// temperature near the critical point, the volume from pressure and
// temperature by a bracketed search between the spinodals, and the saturated
// states above 16.53 MPa by the Maxwell equal-area condition on the region 3
// equation itself. A temperature from (p,h) or (p,s) well inside the
// two-phase range is known from saturated states solved by Newton's method
// instead, which costs a small part of the Maxwell iteration.
// Coefficients: IAPWS R7-97(2012), Table 30.
#include <iterator>

#include "water/KX_WS_IF97_Internal.h"

namespace kx {
namespace {

using namespace if97;

// Table 30: n1 ln(delta) + sum n delta^I tau^J for i = 2..40.
constexpr double kRegion3LogN = 0.10658070028513e1;
constexpr TRow kRegion3Rows[] = {
    {0, 0, -0.15732845290239e2},
    {0, 1, 0.20944396974307e2},
    {0, 2, -0.76867707878716e1},
    {0, 7, 0.26185947787954e1},
    {0, 10, -0.28080781148620e1},
    {0, 12, 0.12053369696517e1},
    {0, 23, -0.84566812812502e-2},
    {1, 2, -0.12654315477714e1},
    {1, 6, -0.11524407806681e1},
    {1, 15, 0.88521043984318},
    {1, 17, -0.64207765181607},
    {2, 0, 0.38493460186671},
    {2, 2, -0.85214708824206},
    {2, 6, 0.48972281541877e1},
    {2, 7, -0.30502617256965e1},
    {2, 22, 0.39420536879154e-1},
    {2, 26, 0.12558408424308},
    {3, 0, -0.27999329698710},
    {3, 2, 0.13899799569460e1},
    {3, 4, -0.20189915023570e1},
    {3, 16, -0.82147637173963e-2},
    {3, 26, -0.47596035734923},
    {4, 0, 0.43984074473500e-1},
    {4, 2, -0.44476435428739},
    {4, 4, 0.90572070719733},
    {4, 26, .70522450087967},
    {5, 1, .10770512626332},
    {5, 3, -0.32913623258954},
    {5, 26, -0.50871062041158},
    {6, 0, -0.22175400873096e-1},
    {6, 2, 0.94260751665092e-1},
    {6, 26, 0.16436278447961},
    {7, 2, -0.13503372241348e-1},
    {8, 26, -0.14834345352472e-1},
    {9, 2, 0.57922953628084e-3},
    {9, 26, 0.32308904703711e-2},
    {10, 0, 0.80964802996215e-4},
    {10, 1, -0.16557679795037e-3},
    {11, 26, -0.44923899061815e-4},
};
constexpr auto kRegion3 = MakeSeries(kRegion3Rows);

// Backward equations of region 3, IAPWS SR3-03(2014), "Revised
// Supplementary Release on Backward Equations for the Functions T(p,h),
// v(p,h) and T(p,s), v(p,s) for Region 3": Tables 3, 4 (T3a, T3b) and 6, 7
// (v3a, v3b), rows n (pi + a)^I (eta - b)^J.
constexpr TRow kRegion3aTphRows[] = {
    {-12, 0, -0.133645667811215e-6},
    {-12, 1, 0.455912656802978e-5},
    {-12, 2, -0.146294640700979e-4},
    {-12, 6, 0.639341312970080e-2},
    {-12, 14, 0.372783927268847e3},
    {-12, 16, -0.718654377460447e4},
    {-12, 20, 0.573494752103400e6},
    {-12, 22, -0.267569329111439e7},
    {-10, 1, -0.334066283302614e-4},
    {-10, 5, -0.245479214069597e-1},
    {-10, 12, 0.478087847764996e2},
    {-8, 0, 0.764664131818904e-5},
    {-8, 2, 0.128350627676972e-2},
    {-8, 4, 0.171219081377331e-1},
    {-8, 10, -0.851007304583213e1},
    {-5, 2, -0.136513461629781e-1},
    {-3, 0, -0.384460997596657e-5},
    {-2, 1, 0.337423807911655e-2},
    {-2, 3, -0.551624873066791},
    {-2, 4, 0.729202277107470},
    {-1, 0, -0.992522757376041e-2},
    {-1, 2, -0.119308831407288},
    {0, 0, 0.793929190615421},
    {0, 1, 0.454270731799386},
    {1, 1, 0.209998591259910},
    {3, 0, -0.642109823904738e-2},
    {3, 1, -0.235155868604540e-1},
    {4, 0, 0.252233108341612e-2},
    {4, 3, -0.764885133368119e-2},
    {10, 4, 0.136176427574291e-1},
    {12, 5, -0.133027883575669e-1},
};
constexpr TRow kRegion3bTphRows[] = {
    {-12, 0, 0.323254573644920e-4},
    {-12, 1, -0.127575556587181e-3},
    {-10, 0, -0.475851877356068e-3},
    {-10, 1, 0.156183014181602e-2},
    {-10, 5, 0.105724860113781},
    {-10, 10, -0.858514221132534e2},
    {-10, 12, 0.724140095480911e3},
    {-8, 0, 0.296475810273257e-2},
    {-8, 1, -0.592721983365988e-2},
    {-8, 2, -0.126305422818666e-1},
    {-8, 4, -0.115716196364853},
    {-8, 10, 0.849000969739595e2},
    {-6, 0, -0.108602260086615e-1},
    {-6, 1, 0.154304475328851e-1},
    {-6, 2, 0.750455441524466e-1},
    {-4, 0, 0.252520973612982e-1},
    {-4, 1, -0.602507901232996e-1},
    {-3, 5, -0.307622221350501e1},
    {-2, 0, -0.574011959864879e-1},
    {-2, 4, 0.503471360939849e1},
    {-1, 2, -0.925081888584834},
    {-1, 4, 0.391733882917546e1},
    {-1, 6, -0.773146007130190e2},
    {-1, 10, 0.949308762098587e4},
    {-1, 14, -0.141043719679409e7},
    {-1, 16, 0.849166230819026e7},
    {0, 0, 0.861095729446704},
    {0, 2, 0.323346442811720},
    {1, 1, 0.873281936020439},
    {3, 1, -0.436653048526683},
    {5, 1, 0.286596714529479},
    {6, 1, -0.131778331276228},
    {8, 1, 0.676682064330275e-2},
};
constexpr TRow kRegion3aVphRows[] = {
    {-12, 6, 0.529944062966028e-2},
    {-12, 8, -0.170099690234461},
    {-12, 12, 0.111323814312927e2},
    {-12, 18, -0.217898123145125e4},
    {-10, 4, -0.506061827980875e-3},
    {-10, 7, 0.556495239685324},
    {-10, 10, -0.943672726094016e1},
    {-8, 5, -0.297856807561527},
    {-8, 12, 0.939353943717186e2},
    {-6, 3, 0.192944939465981e-1},
    {-6, 4, 0.421740664704763},
    {-6, 22, -0.368914126282330e7},
    {-4, 2, -0.737566847600639e-2},
    {-4, 3, -0.354753242424366},
    {-3, 7, -0.199768169338727e1},
    {-2, 3, 0.115456297059049e1},
    {-2, 16, 0.568366875815960e4},
    {-1, 0, 0.808169540124668e-2},
    {-1, 1, 0.172416341519307},
    {-1, 2, 0.104270175292927e1},
    {-1, 3, -0.297691372792847},
    {0, 0, 0.560394465163593},
    {0, 1, 0.275234661176914},
    {1, 0, -0.148347894866012},
    {1, 1, -0.651142513478515e-1},
    {1, 2, -0.292468715386302e1},
    {2, 0, 0.664876096952665e-1},
    {2, 2, 0.352335014263844e1},
    {3, 0, -0.146340792313332e-1},
    {4, 2, -0.224503486668184e1},
    {5, 2, 0.110533464706142e1},
    {8, 2, -0.408757344495612e-1},
};
constexpr TRow kRegion3bVphRows[] = {
    {-12, 0, -0.225196934336318e-8},
    {-12, 1, 0.140674363313486e-7},
    {-8, 0, 0.233784085280560e-5},
    {-8, 1, -0.331833715229001e-4},
    {-8, 3, 0.107956778514318e-2},
    {-8, 6, -0.271382067378863},
    {-8, 7, 0.107202262490333e1},
    {-8, 8, -0.853821329075382},
    {-6, 0, -0.215214194340526e-4},
    {-6, 1, 0.769656088222730e-3},
    {-6, 2, -0.431136580433864e-2},
    {-6, 5, 0.453342167309331},
    {-6, 6, -0.507749535873652},
    {-6, 10, -0.100475154528389e3},
    {-4, 3, -0.219201924648793},
    {-4, 6, -0.321087965668917e1},
    {-4, 10, 0.607567815637771e3},
    {-3, 0, 0.557686450685932e-3},
    {-3, 2, 0.187499040029550},
    {-2, 1, 0.905368030448107e-2},
    {-2, 2, 0.285417173048685},
    {-1, 0, 0.329924030996098e-1},
    {-1, 1, 0.239897419685483},
    {-1, 4, 0.482754995951394e1},
    {-1, 5, -0.118035753702231e2},
    {0, 0, 0.169490044091791},
    {1, 0, -0.179967222507787e-1},
    {1, 1, 0.371810116332674e-1},
    {2, 2, -0.536288335065096e-1},
    {2, 6, 0.160697101092520e1},
};
// Saturation pressure of region 3 from enthalpy and from entropy, SR3-03
// Eqs. 10 and 11: rows n (eta - 1.02)^I (eta - 0.608)^J and
// n (sigma - 1.03)^I (sigma - 0.699)^J.
constexpr TRow kRegion3PsatHRows[] = {
    {0, 0, 0.600073641753024},
    {1, 1, -0.936203654849857e1},
    {1, 3, 0.246590798594147e2},
    {1, 4, -0.107014222858224e3},
    {1, 36, -0.915821315805768e14},
    {5, 3, -0.862332011700662e4},
    {7, 0, -0.235837344740032e2},
    {8, 24, 0.252304969384128e18},
    {14, 16, -0.389718771997719e19},
    {20, 16, -0.333775713645296e23},
    {22, 3, 0.356499469636328e11},
    {24, 18, -0.148547544720641e27},
    {28, 8, 0.330611514838798e19},
    {36, 24, 0.813641294467829e38},
};
constexpr TRow kRegion3PsatSRows[] = {
    {0, 0, 0.639767553612785},
    {1, 1, -0.129727445396014e2},
    {1, 32, -0.224595125848403e16},
    {4, 7, 0.177466741801846e7},
    {12, 4, 0.717079349571538e10},
    {12, 14, -0.378829107169011e18},
    {16, 36, -0.955586736431328e35},
    {24, 10, 0.187269814676188e24},
    {28, 0, 0.119254746466473e12},
    {32, 18, 0.110649277244882e37},
};
constexpr auto kRegion3PsatH = MakeSeries(kRegion3PsatHRows);
constexpr auto kRegion3PsatS = MakeSeries(kRegion3PsatSRows);

constexpr auto kRegion3aTph = MakeSeries(kRegion3aTphRows);
constexpr auto kRegion3bTph = MakeSeries(kRegion3bTphRows);
constexpr auto kRegion3aVph = MakeSeries(kRegion3aVphRows);
constexpr auto kRegion3bVph = MakeSeries(kRegion3bVphRows);

constexpr double kRhoRed = 322.0;               // kg/m3
constexpr double kVmin = 0.00131;               // m3/kg, lowest volume searched
constexpr double kVmaxSuper = 0.025;            // m3/kg, highest volume, supercritical
constexpr double kVLiquidLow = 0.0016;          // m3/kg, low end of the liquid bracket
constexpr double kVVapourHigh = 0.015;          // m3/kg, high end of the vapour bracket
constexpr double kVc = 0.003105590062111801;    // m3/kg, 1/322
constexpr double kTSpinodalFit = 642.0;         // K, fits below, minimum search above
constexpr double kMaxwellTolerance = 1e-6;
constexpr double kTLow = 622.52685;             // K, low end of the temperature brackets
constexpr double kTGap = 1e-8;                  // K, gap to the saturation temperature
constexpr double kB23Factor = 1.001;
// A state more than 'band' of the saturated difference inside the saturated
// states solved by Newton's method (to a step of 1e-3) is two-phase whatever
// the Maxwell iteration gives, below the temperature of the row. Up to
// 646.89 K the two lie within 4e-5 of the difference of each other; from
// there on the Maxwell iteration stops about 1e-3 away, 6.8e-3 at 647.09 K,
// and without bound toward the critical point.
struct TWellInside {
    double tBelow, band;  // K, fraction of the saturated difference
};
constexpr TWellInside kWellInside[] = {{646.85, 1e-3}, {647.09, 2e-2}};

// Dimensionless Helmholtz free energy and its derivatives in delta and tau.
struct TPhi {
    double delta = 0, tau = 0, f = 0, fd = 0, fdd = 0, ft = 0, ftt = 0, fdt = 0;
};

template <unsigned Need>
TPhi Region3(double v, double T) {
    TPhi F;
    F.delta = 1.0 / (kRhoRed * v);
    F.tau = IF97_Tc / T;
    const TSums s = Sum<Need, kRegion3>(F.delta, F.tau);
    if constexpr ((Need & kG) != 0) F.f = kRegion3LogN * Ln(F.delta) + s.g;
    if constexpr ((Need & kX) != 0) F.fd = kRegion3LogN / F.delta + s.x;
    if constexpr ((Need & kXX) != 0) F.fdd = -kRegion3LogN / (F.delta * F.delta) + s.xx;
    F.ft = s.y;
    F.ftt = s.yy;
    F.fdt = s.xy;
    return F;
}

enum class TProp { P, H, S, Cp, Cv, W };

template <TProp P>
constexpr unsigned kNeed = P == TProp::P    ? kX
                           : P == TProp::H  ? (kX | kY)
                           : P == TProp::S  ? (kG | kY)
                           : P == TProp::Cv ? kYY
                                            : (kX | kXX | kYY | kXY);

// Enthalpy and entropy from phi and its derivatives at T.
double EnthalpyOf(const TPhi& F, double T) { return (F.tau * F.ft + F.delta * F.fd) * IF97_R * T; }
double EntropyOf(const TPhi& F) { return (F.tau * F.ft - F.f) * IF97_R; }
// Their derivatives in delta at constant T.
double EnthalpyPerDelta(const TPhi& F, double T) { return (F.tau * F.fdt + F.fd + F.delta * F.fdd) * IF97_R * T; }
double EntropyPerDelta(const TPhi& F) { return (F.tau * F.fdt - F.fd) * IF97_R; }

// Property relations of a Helmholtz free energy f(rho,T) = R T phi(delta, tau).
// A volume of 0 or below (a failed search passed on) gives a failed value
// instead of the logarithm of a negative density.
template <TProp P>
double FromPhi(double v, double T) {
    if (!(v > 0)) return IF97_Failed;
    const TPhi F = Region3<kNeed<P>>(v, T);
    const double d = F.delta, t = F.tau;
    if constexpr (P == TProp::P) return d * F.fd * IF97_R * T / v;
    if constexpr (P == TProp::H) return EnthalpyOf(F, T);
    if constexpr (P == TProp::S) return EntropyOf(F);
    if constexpr (P == TProp::Cv) return -t * t * F.ftt * IF97_R;
    const double a = d * F.fd - d * t * F.fdt;
    const double b = 2.0 * d * F.fd + d * d * F.fdd;
    if constexpr (P == TProp::Cp) return (-t * t * F.ftt + a * a / b) * IF97_R;
    if constexpr (P == TProp::W) return Sqrt(IF97_R * T * (b - a * a / (t * t * F.ftt)));
}

double Phi(double v, double T) { return Region3<kG>(v, T).f; }

// Spinodal volume fits (m3/kg) in y = 1/T, valid below 642 K.
double SpinodalLiquidFit(double T) {
    const double y = 1.0 / T;
    return 5.2899867 + y * (-9846.51318 + y * (6114579.54 + y * -1266327450.0));
}
double SpinodalVapourFit(double T) {
    const double y = 1.0 / T;
    return -7.7504515 + y * (14462.0552 + y * (-9010544.67 + y * 1876021160.0));
}

// Spinodal volumes of the isotherm: the local pressure minimum on the liquid
// side and maximum on the vapour side. 'widen' opens the minimum searches a
// little beyond the critical volume, as the Maxwell iteration needs.
void Spinodals(double T, double widen, double& vLiquid, double& vVapour) {
    if (T < kTSpinodalFit) {
        vLiquid = SpinodalLiquidFit(T);
        vVapour = SpinodalVapourFit(T);
    } else {
        vLiquid = IF97_GoldenSearch(IF97_R3_PVT, kVmin, (1.0 + widen) * kVc, T, 1);
        vVapour = IF97_GoldenSearch(IF97_R3_PVT, (1.0 - widen) * kVc, kVVapourHigh, T, -1);
    }
}

// Volume at (p,T) on the given side of the saturation line (ignored at
// supercritical pressure or temperature).
double VolumeOnSide(double p, double T, bool liquid) {
    double lo = kVmin, hi = kVmaxSuper;
    if (p < IF97_Pc && T < IF97_Tc) {
        double vL = IF97_Failed, vV = IF97_Failed;
        if (liquid) {
            lo = kVLiquidLow;
            hi = T < kTSpinodalFit ? SpinodalLiquidFit(T) : (Spinodals(T, 0.0, vL, vV), vL);
        } else {
            lo = T < kTSpinodalFit ? SpinodalVapourFit(T) : (Spinodals(T, 0.0, vL, vV), vV);
            hi = kVVapourHigh;
        }
    }
    return IF97_FindRoot(IF97_R3_PVT, lo, hi, p, T, 1);
}

// Saturated volumes at T by the Maxwell equal-area condition; false when the
// iteration fails (a failed volume search or no convergence in the passes).
// Within about 1e-4 K of the critical temperature the region 3 isotherm has
// no loop left (the pressure falls monotonically with volume): there both
// saturated states are the one volume at the saturation pressure.
bool SaturatedVolumes(double T, double& vLiquid, double& vVapour) {
    vLiquid = vVapour = IF97_Failed;
    double p = IF97_PsatT(T);
    if (!(p > 0)) return false;
    double sL, sV;
    Spinodals(T, 0.01, sL, sV);
    if (!(sL < sV) || !(IF97_R3_PVT(sL, T) < IF97_R3_PVT(sV, T))) {
        vLiquid = vVapour = IF97_FindRoot(IF97_R3_PVT, kVmin, kVmaxSuper, p, T, 1);
        return !SearchFailed(vLiquid);
    }
    double previous = 0;
    for (int pass = 0; std::fabs(p - previous) / p > kMaxwellTolerance; ++pass) {
        if (pass == IF97_MaxwellMaxPasses) return false;
        vLiquid = IF97_FindRoot(IF97_R3_PVT, kVLiquidLow, sL, p, T, 1);
        vVapour = IF97_FindRoot(IF97_R3_PVT, sV, kVVapourHigh, p, T, 1);
        if (SearchFailed(vLiquid) || SearchFailed(vVapour) || !(vVapour > vLiquid)) return false;
        previous = p;
        p = IF97_R * T * (Phi(vLiquid, T) - Phi(vVapour, T)) / (vVapour - vLiquid);
        if (!(p > 0)) return false;
    }
    return true;
}

// Saturated-state property at T: f(v', T) and f(v'', T) mixed by x.
template <TProp P>
double SaturatedAtT(double T, double x) {
    double vL, vV;
    if (!SaturatedVolumes(T, vL, vV)) return IF97_Failed;
    return Mix(FromPhi<P>(vL, T), FromPhi<P>(vV, T), x);
}

// Volume at (p,T); exactly on the saturation line the given side.
double VolumeOn(double p, double T, bool vapourOnLine) {
    if (T <= IF97_Tc && p == IF97_PsatT(T)) return VolumeOnSide(p, T, !vapourOnLine);
    return IF97_R3_VPT(p, T);
}

// A property at (p,T); on the saturation line the given side.
template <TProp P>
double AtPT(double p, double T, bool vapourOnLine) {
    return FromPhi<P>(VolumeOn(p, T, vapourOnLine), T);
}

template <TProp P>
double PropertyPT(double p, double T) { return AtPT<P>(p, T, false); }

// Temperature from p and h (or s): compressed liquid, saturated, or vapour.
template <TProp P>
double TemperatureFrom(double p, double y) {
    const TIF97Function f = P == TProp::H ? IF97_R3_HPT : IF97_R3_SPT;
    const double tHigh = kB23Factor * IF97_B23_TP(p);
    if (p > IF97_Pc) return IF97_FindRoot(f, kTLow, tHigh, y, p, 2);
    const double Ts = IF97_TsatP(p);
    // Well inside the two-phase range Newton's method says so at a fraction
    // of the Maxwell iteration's cost.
    constexpr bool entropy = P == TProp::S;
    if (R3_LikelyTwoPhase(p, y, entropy) && R3_WellInsideTwoPhase(Ts, y, entropy)) return Ts;
    double vL, vV;
    if (!SaturatedVolumes(Ts, vL, vV)) return IF97_RootNoConvergence;
    // At the critical pressure the isobar is so steep at Ts that a value can
    // lie between the saturated one and that 1e-8 K away, where neither
    // bracket holds it: such a state is at Ts.
    if (y < FromPhi<P>(vL, Ts)) {
        const double T = IF97_FindRoot(f, kTLow, Ts - kTGap, y, p, 2);
        return T == IF97_RootNoSignChange && y >= f(p, Ts - kTGap) ? Ts : T;
    }
    if (y <= FromPhi<P>(vV, Ts)) return Ts;
    const double T = IF97_FindRoot(f, Ts + kTGap, tHigh, y, p, 2);
    return T == IF97_RootNoSignChange && y <= f(p, Ts + kTGap) ? Ts : T;
}

// Vapour fraction from the saturated states at T, clamped to 0..1. Where
// the two states are one (at the critical point, and within about 1e-4 K of
// it where the isotherm has no loop) the lever rule would divide by zero:
// a value up to the common one is then liquid, a larger one vapour.
template <TProp P>
double FractionAtT(double T, double y) {
    double vL, vV;
    if (!SaturatedVolumes(T, vL, vV)) return IF97_Failed;
    const double yL = FromPhi<P>(vL, T), yV = FromPhi<P>(vV, T);
    if (!(yV > yL)) return y > yL ? 1.0 : 0.0;
    return ClampFraction((y - yL) / (yV - yL));
}

// Vapour fraction from p and h (or s).
template <TProp P>
double FractionFrom(double p, double y) {
    const double T = TemperatureFrom<P>(p, y);
    if (SearchFailed(T)) return IF97_Failed;
    if (T > IF97_Tc) return 1.0;
    if (p > IF97_Pc) return 0.0;
    return FractionAtT<P>(IF97_TsatP(p), y);
}

}  // namespace

double if97::R3_H3ab(double p) {
    const double pi = p / 1e6;
    return (0.201464004206875e4 + pi * (3.74696550136983 + pi * (-0.0219921901054187 + pi * 0.875131686009950e-4))) *
           1000.0;
}

double if97::R3_TPH_Backward(double p, double h) {
    const double pi = p / 1e8;
    if (h <= R3_H3ab(p)) return 760.0 * Sum<kG, kRegion3aTph>(pi + 0.240, h / 2.3e6 - 0.615).g;
    return 860.0 * Sum<kG, kRegion3bTph>(pi + 0.298, h / 2.8e6 - 0.720).g;
}

double if97::R3_VPH_Backward(double p, double h) {
    const double pi = p / 1e8;
    if (h <= R3_H3ab(p)) return 0.0028 * Sum<kG, kRegion3aVph>(pi + 0.128, h / 2.1e6 - 0.727).g;
    return 0.0088 * Sum<kG, kRegion3bVph>(pi + 0.0661, h / 2.8e6 - 0.720).g;
}

bool if97::R3_StatePH(double p, double h, std::int32_t side, double& v, double& T) {
    double delta = 1.0 / (kRhoRed * R3_VPH_Backward(p, h));
    T = R3_TPH_Backward(p, h);
    // From the backward equations it settles in three or four passes; a
    // state that needs many more is not there (a two-phase enthalpy).
    for (int pass = 0; pass < 12; ++pass) {
        if (!(delta > 0) || !(T > 0) || !std::isfinite(delta) || !std::isfinite(T)) return false;
        v = 1.0 / (kRhoRed * delta);
        const TPhi F = Region3<kX | kXX | kY | kYY | kXY>(v, T);
        const double d = F.delta, t = F.tau, RT = IF97_R * T;
        // p = rho_c R T delta^2 phi_delta, h = R T (tau phi_tau + delta phi_delta)
        const double rp = kRhoRed * RT * d * d * F.fd - p;
        const double rh = RT * (t * F.ft + d * F.fd) - h;
        const double pd = kRhoRed * RT * (2.0 * d * F.fd + d * d * F.fdd);
        const double pT = kRhoRed * IF97_R * d * d * (F.fd - t * F.fdt);
        const double hd = RT * (t * F.fdt + F.fd + d * F.fdd);
        const double hT = IF97_R * (d * F.fd - t * t * F.ftt - d * t * F.fdt);
        const double det = pd * hT - pT * hd;
        if (!(det != 0) || !std::isfinite(det)) return false;
        const double dd = (rp * hT - rh * pT) / det;
        const double dT = (pd * rh - hd * rp) / det;
        delta -= dd;
        T -= dT;
        if (std::fabs(rp) <= 1e-10 * p && std::fabs(rh) < 1e-3) {
            v = 1.0 / (kRhoRed * delta);
            // Mechanically stable, and on the asked side of the critical volume.
            if (!(pd > 0) || !(v > kVmin && v < kVmaxSuper)) return false;
            if (side == 0) return v < kVc;
            if (side == 1) return v > kVc;
            return true;
        }
    }
    return false;
}

double IF97_R3_PVT(double v, double T) { return FromPhi<TProp::P>(v, T); }
double IF97_R3_HVT(double v, double T) { return FromPhi<TProp::H>(v, T); }
double IF97_R3_SVT(double v, double T) { return FromPhi<TProp::S>(v, T); }
double IF97_R3_CpVT(double v, double T) { return FromPhi<TProp::Cp>(v, T); }
double IF97_R3_CvVT(double v, double T) { return FromPhi<TProp::Cv>(v, T); }
double IF97_R3_WVT(double v, double T) { return FromPhi<TProp::W>(v, T); }

double IF97_R3_VPT(double p, double T) {
    double ps = 0;
    if (T <= IF97_Tc) {
        ps = IF97_PsatT(T);
        if (p == ps) return IF97_RootNoSignChange;  // no single volume on the line
    }
    return VolumeOnSide(p, T, p > ps);
}

double IF97_R3_HPT(double p, double T) { return PropertyPT<TProp::H>(p, T); }
double IF97_R3_SPT(double p, double T) { return PropertyPT<TProp::S>(p, T); }
double IF97_R3_CpPT(double p, double T) { return PropertyPT<TProp::Cp>(p, T); }
double IF97_R3_CvPT(double p, double T) { return PropertyPT<TProp::Cv>(p, T); }
double IF97_R3_WPT(double p, double T) { return PropertyPT<TProp::W>(p, T); }

double if97::R3_HPT_OnLine(double p, double T, bool vapour) { return AtPT<TProp::H>(p, T, vapour); }

double if97::R3_VolumePT(double p, double T) {
    const double v = VolumeOn(p, T, false);
    return SearchFailed(v) ? IF97_Failed : v;
}

double IF97_R3_VTX(double T, double x) {
    double vL, vV;
    if (!SaturatedVolumes(T, vL, vV)) return IF97_Failed;
    return Mix(vL, vV, x);
}
bool if97::R3_SaturatedEnthalpies(double p, double& hL, double& hV) {
    const double T = IF97_TsatP(p);
    double vL, vV;
    if (!SaturatedVolumes(T, vL, vV)) return false;
    const double yL = FromPhi<TProp::H>(vL, T), yV = FromPhi<TProp::H>(vV, T);
    hL = Mix(yL, yV, 0.0);
    hV = Mix(yL, yV, 1.0);
    return true;
}

namespace {

// Saturated densities of IAPWS's auxiliary equations (Wagner & Pruss 2002,
// Eqs. 2.6 and 2.7), reduced by 322 kg/m3: starting values only. Every
// exponent is a multiple of 1/6, so the powers of theta are products of
// its cube root and the square root of that.
void SaturatedDensityEstimates(double T, double& dL, double& dV) {
    const double theta = 1.0 - T / IF97_Tc;
    const double c = std::cbrt(theta), r = std::sqrt(c);
    const double c2 = c * c, c4 = c2 * c2, c5 = c4 * c, c8 = c4 * c4, c9 = c8 * c, c16 = c8 * c8, c32 = c16 * c16;
    const double c43 = c32 * c9 * c2, c110 = c32 * c32 * c32 * c9 * c5, c18h = c16 * c2 * r, c35h = c32 * c2 * c * r;
    dL = 1.0 + 1.99274064 * c + 1.09965342 * c2 - 0.510839303 * c5 - 1.75493479 * c16 - 45.5170352 * c43 -
         6.74694450e5 * c110;
    dV = std::exp(-2.0315024 * c - 2.6830294 * c2 - 5.38626492 * c4 - 17.2991605 * c9 - 44.7586581 * c18h -
                  63.9201063 * c35h);
}

}  // namespace

// Saturated liquid and vapour at T on the region 3 equation: Newton's
// method on equal pressure (delta^2 phi_delta) and equal Gibbs energy
// (phi + delta phi_delta) of the two phases, from the auxiliary densities
// (within 1e-3 of the answer below 645 K, 2e-2 at 647.09 K). It stops when
// both density steps are below 'tolerance' relative and answers the states
// after that last step to first order in it, off by about the square of the
// step: with 1e-3 one pass below 640 K, up to four near the critical point.
// There the rounding of the sums keeps the steps from falling much below
// 1e-12.
bool if97::R3_SaturatedNewton(double T, double tolerance, TR3Saturated& sat) {
    double dL, dV;
    SaturatedDensityEstimates(T, dL, dV);
    for (int pass = 0; pass < 30; ++pass) {
        if (!(dL > dV) || !(dV > 0) || !std::isfinite(dL)) return false;
        const TPhi L = Region3<kG | kX | kXX | kY | kXY>(1.0 / (kRhoRed * dL), T);
        const TPhi V = Region3<kG | kX | kXX | kY | kXY>(1.0 / (kRhoRed * dV), T);
        const double pL = dL * dL * L.fd, pV = dV * dV * V.fd;
        const double gL = L.f + dL * L.fd, gV = V.f + dV * V.fd;
        const double pdL = 2.0 * dL * L.fd + dL * dL * L.fdd, pdV = 2.0 * dV * V.fd + dV * dV * V.fdd;
        if (!(pdL > 0) || !(pdV > 0)) return false;  // both mechanically stable
        const double gdL = pdL / dL, gdV = pdV / dV;
        const double det = pdV * gdL - pdL * gdV;
        if (!(det != 0) || !std::isfinite(det)) return false;
        const double r1 = pL - pV, r2 = gL - gV;
        const double stepL = (-r1 * gdV + pdV * r2) / det;
        const double stepV = (pdL * r2 - gdL * r1) / det;
        if (std::fabs(stepL) <= tolerance * dL && std::fabs(stepV) <= tolerance * dV) {
            // The states after this last step, to first order in it.
            sat = {EnthalpyOf(L, T) - stepL * EnthalpyPerDelta(L, T), EnthalpyOf(V, T) - stepV * EnthalpyPerDelta(V, T),
                   EntropyOf(L) - stepL * EntropyPerDelta(L), EntropyOf(V) - stepV * EntropyPerDelta(V)};
            return std::isfinite(sat.hL + sat.hV + sat.sL + sat.sV) && sat.hV > sat.hL && sat.sV > sat.sL;
        }
        dL -= stepL;
        dV -= stepV;
    }
    return false;
}

double if97::R3_PsatH(double h) {
    const double eta = h / 2.6e6;
    return 22e6 * Sum<kG, kRegion3PsatH>(eta - 1.02, eta - 0.608).g;
}

double if97::R3_PsatS(double s) {
    const double sigma = s / 5.2e3;
    return 22e6 * Sum<kG, kRegion3PsatS>(sigma - 1.03, sigma - 0.699).g;
}

bool if97::R3_LikelyTwoPhase(double p, double y, bool entropy) {
    if (!(p >= IF97_Ps13 && p <= IF97_Pc)) return false;
    // The dome from outside, before the boundary equation: the saturated
    // states at 623.15 K and their slopes there (per MPa). The saturated
    // liquid's enthalpy and entropy rise ever faster toward the critical
    // point and the vapour's fall ever faster, so the tangents enclose the
    // dome; they keep most one-phase states from the boundary equation.
    struct TDome {
        double liquid, liquidSlope, vapour, vapourSlope;
    };
    constexpr TDome kH{1670.8e3, 40.0e3, 2563.7e3, -33.0e3}, kS{3778.3, 61.5, 5211.0, -67.5};
    const TDome& d = entropy ? kS : kH;
    const double dp = (p - IF97_Ps13) / 1e6;
    if (!(y > d.liquid + d.liquidSlope * dp && y < d.vapour + d.vapourSlope * dp)) return false;
    return p < (entropy ? R3_PsatS(y) : R3_PsatH(y));
}

bool if97::R3_WellInsideTwoPhase(double Ts, double y, bool entropy) {
    const TWellInside* row = std::begin(kWellInside);
    while (row != std::end(kWellInside) && !(Ts < row->tBelow)) ++row;
    if (row == std::end(kWellInside)) return false;
    TR3Saturated sat;
    if (!R3_SaturatedNewton(Ts, 1e-3, sat)) return false;
    const double yL = entropy ? sat.sL : sat.hL, yV = entropy ? sat.sV : sat.hV;
    const double band = row->band * (yV - yL);
    return y > yL + band && y < yV - band;
}

double IF97_R3_VPX(double p, double x) { return IF97_R3_VTX(IF97_TsatP(p), x); }
double IF97_R3_HTX(double T, double x) { return SaturatedAtT<TProp::H>(T, x); }
double IF97_R3_STX(double T, double x) { return SaturatedAtT<TProp::S>(T, x); }
double IF97_R3_HPX(double p, double x) { return SaturatedAtT<TProp::H>(IF97_TsatP(p), x); }
double IF97_R3_SPX(double p, double x) { return SaturatedAtT<TProp::S>(IF97_TsatP(p), x); }

double IF97_R3_TPH(double p, double h) { return TemperatureFrom<TProp::H>(p, h); }
double IF97_R3_TPS(double p, double s) { return TemperatureFrom<TProp::S>(p, s); }
double IF97_R3_XPH(double p, double h) { return FractionFrom<TProp::H>(p, h); }
double IF97_R3_XPS(double p, double s) { return FractionFrom<TProp::S>(p, s); }

double IF97_R3_XTH(double T, double h) {
    if (T > IF97_Tc) return 1.0;
    if (h < IF97_HPT(IF97_Pc, T, -1)) return 0.0;
    return FractionAtT<TProp::H>(T, h);
}
double IF97_R3_XTS(double T, double s) {
    if (T > IF97_Tc) return 1.0;
    if (s < IF97_SPT(IF97_Pc, T)) return 0.0;
    return FractionAtT<TProp::S>(T, s);
}

}  // namespace kx
