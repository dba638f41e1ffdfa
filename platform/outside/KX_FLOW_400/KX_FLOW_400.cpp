// The flow measurement library: differential-pressure devices by ISO 5167
// (2003): orifice plates with corner, flange and D and D/2 tappings
// (part 2, the Reader-Harris/Gallagher equation), ISA 1932 and long radius
// nozzles and Venturi nozzles (part 3), classical Venturi tubes (part 4).
// A material is a name from the table of pipe and primary-device materials
// below or its mean coefficient of linear expansion (1/K) written as a
// number. Liquid hydrocarbon densities by the 15 °C tables of ASTM D1250-80
// and, with pressure, by API MPMS 11.1-2004 (with the compressibility of
// API MPMS 11.2.1). Every numeric input must be a finite number.
#include "platform/outside/KX_FLOW_400/KX_FLOW_400.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "core/SysUtils.h"

namespace {

using kx::ShortString;
using TMsg = unsigned char*;

constexpr double Pi = 3.141592653589793;
// Codes beyond the shared ones: unknown device or material, a quantity out
// of the standard's range, not computed here.
constexpr std::int32_t errDevice = 20, errMaterial = 21, errRange = 22, errNotAvailable = 90;

enum class TKind { Orifice, IsaNozzle, LongRadiusNozzle, VenturiNozzle, Venturi };

struct TDevice {
    const char* Abbr;
    const char* Descr;
    TKind Kind;
    double L1, L2;  // tapping distances of orifice plates over D (flange: 25.4 mm / D, marked -1)
    double C;       // fixed discharge coefficient of Venturi tubes
    // Limits of use: pipe diameter (mm), beta, pipe Reynolds number.
    double Dmin, Dmax, BetaMin, BetaMax, ReMin, ReMax;
};

constexpr double kNoLimit = 1e300;

const TDevice kDevices[] = {
    {"OP_CORNER", "Orifice plate with corner tappings", TKind::Orifice, 0, 0, 0, 50, 1000, 0.1, 0.75, 5000, kNoLimit},
    {"OP_D_D2", "Orifice plate with D and D/2 tappings", TKind::Orifice, 1, 0.47, 0, 50, 1000, 0.1, 0.75, 5000,
     kNoLimit},
    {"OP_FLANGE", "Orifice plate with flange tappings", TKind::Orifice, -1, -1, 0, 50, 1000, 0.1, 0.75, 5000,
     kNoLimit},
    {"ISA1932", "ISA 1932 nozzle", TKind::IsaNozzle, 0, 0, 0, 50, 500, 0.3, 0.8, 2e4, 1e7},
    {"LRN", "Long radius nozzle", TKind::LongRadiusNozzle, 0, 0, 0, 50, 630, 0.2, 0.8, 1e4, 1e7},
    {"VN", "Venturi nozzle", TKind::VenturiNozzle, 0, 0, 0, 65, 500, 0.316, 0.775, 1.5e5, 2e6},
    {"CVT_CAST", "Classical Venturi tube with an as cast convergent section", TKind::Venturi, 0, 0, 0.984, 100, 800,
     0.3, 0.75, 2e5, 2e6},
    {"CVT_MACHINED", "Classical Venturi tube with a machined convergent section", TKind::Venturi, 0, 0, 0.995, 50,
     250, 0.4, 0.75, 2e5, 1e6},
    {"CVT_WELDED", "Classical Venturi tube with a rough-welded sheet-iron convergent section", TKind::Venturi, 0, 0,
     0.985, 200, 1200, 0.4, 0.7, 2e5, 2e6},
};

ShortString Upper(const unsigned char* text) { return kx::UpperCase(kx::Trim(ShortString::fromBuffer(text))); }

// The device by its abbreviation, its description or its number (from 1).
const TDevice* FindDevice(const unsigned char* text) {
    const ShortString key = Upper(text);
    int n = 0;
    auto r = std::from_chars(key.data(), key.data() + key.size(), n);
    const bool number = r.ec == std::errc() && r.ptr == key.data() + key.size();
    int i = 0;
    for (const TDevice& d : kDevices) {
        ++i;
        if ((number && n == i) || key == d.Abbr || key == kx::UpperCase(ShortString(d.Descr))) return &d;
    }
    return nullptr;
}

// Mean coefficients of linear expansion (1/K) of pipe and primary-device
// materials, AGA Report No. 3 Part 1 (API MPMS 14.3.1), given there per °F:
// carbon steel 6.20e-6, type 304 and 316 stainless steel 9.25e-6, Monel
// 400 7.95e-6 in/(in °F), times 1.8 here. Names compare trimmed and upper-cased.
struct TMaterial {
    const char* Name;
    double Alpha;
};

const TMaterial kMaterials[] = {
    {"CARBON STEEL", 6.20e-6 * 1.8},    {"CS", 6.20e-6 * 1.8},
    {"STAINLESS STEEL", 9.25e-6 * 1.8}, {"SS", 9.25e-6 * 1.8},
    {"SS304", 9.25e-6 * 1.8},           {"SS316", 9.25e-6 * 1.8},
    {"304", 9.25e-6 * 1.8},             {"316", 9.25e-6 * 1.8},
    {"MONEL", 7.95e-6 * 1.8},           {"MONEL 400", 7.95e-6 * 1.8},
};

// The highest process pressure (bar(a)) and fluid density (kg/m3) the
// measurement functions take: ten times the pressure of the hardest
// high-pressure service, and nearly twice the density of mercury.
constexpr double kPmax = 10000, kRhoMax = 25000;

// The temperatures at which the expansion of a material is taken (°C).
constexpr double kTminMaterial = -200, kTmaxMaterial = 800;

// The checks and messages of one export, origin "KX_FLOW_<name>".
struct TCall {
    const char* name;
    TMsg m;
    std::int32_t mx;
    std::int32_t& c;
    double Fail(const std::string& text, std::int32_t code) const {
        kx::SetMsg(m, mx, ShortString("KX_FLOW_") + name + "; " + std::string_view(text));
        c = code;
        return 0;
    }
    bool Range(double v, double limit, const char* relation, const char* what, const char* unit) const {
        return kx::CheckRange(v, limit, relation, "KX_FLOW", name, what, unit, errRange, m, mx, c);
    }
    bool Positive(double v, const char* what, const char* unit) const { return Range(v, 0, "<=", what, unit); }
    // A process pressure or a fluid density beyond any a pipe carries is a
    // mistyped input, not a state to compute a flow from.
    bool Pressure(double P) const {
        return Positive(P, "Pressure", "bar(a)") || Range(P, kPmax, ">", "Pressure", "bar(a)");
    }
    bool Density(double Rho, const char* below) const {
        return Range(Rho, 0, below, "Density", "kg/m3") || Range(Rho, kRhoMax, ">", "Density", "kg/m3");
    }
    // True (message and code set) when an input is not a finite number.
    bool NotFinite(std::initializer_list<std::pair<const char*, double>> inputs) const {
        for (const auto& [what, v] : inputs)
            if (!std::isfinite(v)) return Fail(std::string(what) + " is not a finite number.", errRange), true;
        return false;
    }
    // False (message set) unless both diameters are positive and the
    // device's is the smaller: a bore as wide as its pipe measures nothing.
    bool Diameters(double DPipe, double DDev) const {
        return !Positive(DPipe, "Pipe Diameter", "m") && !Positive(DDev, "Device Diameter", "m") &&
               !Range(DDev, DPipe, ">=", "Device Diameter", "m");
    }
    const TDevice* Device(const unsigned char* text) const {
        const TDevice* d = FindDevice(text);
        if (!d) Fail("Unknown device " + ShortString::fromBuffer(text).str() + ".", errDevice);
        return d;
    }
    // A material by its name or its mean coefficient of expansion written
    // as a number (1/K).
    bool Alpha(const unsigned char* text, double& alpha) const {
        const ShortString s = kx::Trim(ShortString::fromBuffer(text));
        const ShortString key = kx::UpperCase(s);
        for (const TMaterial& mat : kMaterials)
            if (key == mat.Name) return alpha = mat.Alpha, true;
        const char* b = s.data();
        auto r = std::from_chars(b, b + s.size(), alpha);
        if (r.ec == std::errc() && r.ptr == b + s.size() && std::isfinite(alpha)) return true;
        Fail("Material " + s.str() + " is not known; give the mean coefficient of expansion in 1/K.", errMaterial);
        return false;
    }
    // beta = d / D; false (message set) unless 0 < beta < 1, which the
    // diameters' different expansion could break.
    bool OpeningRatio(double D, double d, double& beta) const {
        beta = d / D;
        if (beta > 0 && beta < 1) return true;
        Fail("The opening ratio is outside 0 to 1.", errRange);
        return false;
    }
    // The factor 1 + alpha (T - 20) of a diameter at T over the one at
    // 20 °C; false (message set) outside the materials' temperatures or
    // where the factor would not be positive.
    bool Expansion(double T, double alpha, double& factor) const {
        if (Range(T, kTminMaterial, "<", "Temperature", "\xB0" "C") ||
            Range(T, kTmaxMaterial, ">", "Temperature", "\xB0" "C"))
            return false;
        factor = 1 + alpha * (T - 20);
        if (factor > 0) return true;
        Fail("The coefficient of expansion gives no positive diameter at this temperature.", errRange);
        return false;
    }
};

template <class Body>
double Frame(const char* name, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) {
    std::int32_t scratch = 0;
    return kx::PropertyFrame("KX_FLOW", name, ErrMsg, ErrMsgMax, ErrCode ? ErrCode : &scratch,
                             [&](TMsg m, std::int32_t mx, std::int32_t& c) { return body(TCall{name, m, mx, c}); });
}

// Discharge coefficient at the pipe Reynolds number, D in m.
double Discharge(const TDevice& d, double beta, double ReD, double D) {
    const double b2 = beta * beta, b4 = b2 * b2, b8 = b4 * b4;
    switch (d.Kind) {
    case TKind::Orifice: {  // ISO 5167-2, equation 4
        const double L1 = d.L1 < 0 ? 0.0254 / D : d.L1, L2 = d.L2 < 0 ? 0.0254 / D : d.L2;
        const double A = std::pow(19000 * beta / ReD, 0.8), M2 = 2 * L2 / (1 - beta);
        double C = 0.5961 + 0.0261 * b2 - 0.216 * b8 + 0.000521 * std::pow(1e6 * beta / ReD, 0.7) +
                   (0.0188 + 0.0063 * A) * std::pow(beta, 3.5) * std::pow(1e6 / ReD, 0.3) +
                   (0.043 + 0.080 * std::exp(-10 * L1) - 0.123 * std::exp(-7 * L1)) * (1 - 0.11 * A) * b4 / (1 - b4) -
                   0.031 * (M2 - 0.8 * std::pow(M2, 1.1)) * std::pow(beta, 1.3);
        if (D < 0.07112) C += 0.011 * (0.75 - beta) * (2.8 - D / 0.0254);
        return C;
    }
    case TKind::IsaNozzle:  // ISO 5167-3, 5.1.6.2
        return 0.9900 - 0.2262 * std::pow(beta, 4.1) -
               (0.00175 * b2 - 0.0033 * std::pow(beta, 4.15)) * std::pow(1e6 / ReD, 1.15);
    case TKind::LongRadiusNozzle:  // 5.2.6.2
        return 0.9965 - 0.00653 * std::sqrt(beta) * std::sqrt(1e6 / ReD);
    case TKind::VenturiNozzle:  // 5.3.4.2
        return 0.9858 - 0.196 * std::pow(beta, 4.5);
    case TKind::Venturi:  // ISO 5167-4, 5.5
        return d.C;
    }
    return 0;
}

// Expansibility at upstream pressure P1 and differential DP (same unit).
double Expansibility(const TDevice& d, double beta, double P1, double DP, double kappa) {
    const double tau = (P1 - DP) / P1, b4 = beta * beta * beta * beta;
    if (d.Kind == TKind::Orifice)  // ISO 5167-2, equation 5
        return 1 - (0.351 + 0.256 * b4 + 0.93 * b4 * b4) * (1 - std::pow(tau, 1 / kappa));
    if (tau >= 1) return 1;
    const double t2k = std::pow(tau, 2 / kappa);  // ISO 5167-3, equation 2
    return std::sqrt(kappa * t2k / (kappa - 1) * (1 - b4) / (1 - b4 * t2k) *
                     (1 - std::pow(tau, (kappa - 1) / kappa)) / (1 - tau));
}

double MassFlow(double C, double beta, double eps, double d, double DPpa, double rho) {
    return C / std::sqrt(1 - beta * beta * beta * beta) * eps * Pi / 4 * d * d * std::sqrt(2 * DPpa * rho);
}

double Reynolds(double M, double mu, double D) { return 4 * M / (Pi * mu * D); }

// The state of a measurement at flow conditions.
struct TMeasurement {
    const TDevice* device;
    double D, d, beta, eps, M, ReD, C;
};

// Diameters at T, beta, expansibility, then flow and discharge coefficient
// together by successive substitution; Cal, when given, gives C(ReD).
bool Measure(const TCall& k, const unsigned char* Device, kx::TD1Table* Cal, double P, double T, double DP, double Rho,
             double DV, double K, double D20Pipe, double D20Dev, const unsigned char* PipeMat,
             const unsigned char* DevMat, TMeasurement& out) {
    const TDevice* dev = k.Device(Device);
    double aPipe = 0, aDev = 0, fPipe = 0, fDev = 0;
    if (!dev || !k.Alpha(PipeMat, aPipe) || !k.Alpha(DevMat, aDev)) return false;
    if (k.NotFinite({{"Pressure", P}, {"Temperature", T}, {"Pressure Differential", DP}, {"Density", Rho},
                     {"Dynamic Viscosity", DV}, {"Isentropic Exponent", K}, {"Pipe Diameter", D20Pipe},
                     {"Device Diameter", D20Dev}}) ||
        !k.Expansion(T, aPipe, fPipe) || !k.Expansion(T, aDev, fDev) || k.Pressure(P) ||
        k.Positive(DP, "Pressure Differential", "mbar") || k.Range(DP, P * 1000, ">=", "Pressure Differential", "mbar") ||
        k.Density(Rho, "<=") || k.Positive(DV, "Dynamic Viscosity", "Pa.s") ||
        k.Range(K, 1, "<=", "Isentropic Exponent", "-") || !k.Diameters(D20Pipe, D20Dev) ||
        !k.OpeningRatio(D20Pipe * fPipe, D20Dev * fDev, out.beta))
        return false;
    out.device = dev;
    out.D = D20Pipe * fPipe;
    out.d = D20Dev * fDev;
    out.eps = Expansibility(*dev, out.beta, P, DP / 1000, K);
    double C = dev->Kind == TKind::Orifice ? 0.6 : 0.99, M = 0;
    for (int i = 0; i < 100; ++i) {
        M = MassFlow(C, out.beta, out.eps, out.d, DP * 100, Rho);
        out.ReD = Reynolds(M, DV, out.D);
        double next;
        if (Cal) {
            std::int32_t code = 0;
            next = Cal->LinearInterpolation(out.ReD, false, ShortString("KX_FLOW_") + k.name, k.m, k.mx, code);
            if (!kx::MsgEmpty(k.m)) return k.c = code, false;
        } else {
            next = Discharge(*dev, out.beta, out.ReD, out.D);
        }
        if (std::fabs(next - C) <= 1e-12 * std::fabs(C)) {
            out.C = next;
            out.M = MassFlow(next, out.beta, out.eps, out.d, DP * 100, Rho);
            return true;
        }
        C = next;
    }
    return k.Fail("No convergence of flow and discharge coefficient.", kx::errNoConvergence), false;
}

// The first limit of use of the standard that the measurement breaks, or "OK".
std::string Limits(const TMeasurement& s) {
    const TDevice& d = *s.device;
    const double Dmm = s.D * 1000;
    auto text = [](double v) { return kx::FloatToStr(v).str(); };
    if (Dmm < d.Dmin || Dmm > d.Dmax)
        return "Pipe diameter " + text(Dmm) + " mm outside " + text(d.Dmin) + " to " + text(d.Dmax) + " mm.";
    if (s.beta < d.BetaMin || s.beta > d.BetaMax)
        return "Beta " + text(s.beta) + " outside " + text(d.BetaMin) + " to " + text(d.BetaMax) + ".";
    if (d.Kind == TKind::Orifice && s.d < 0.0125) return "Orifice diameter " + text(s.d * 1000) + " mm below 12.5 mm.";
    double reMin = d.ReMin;
    if (d.Kind == TKind::Orifice && d.L1 < 0) reMin = std::fmax(reMin, 170000 * s.beta * s.beta * s.D);
    if (d.Kind == TKind::Orifice && d.L1 >= 0 && s.beta > 0.56) reMin = std::fmax(reMin, 16000 * s.beta * s.beta);
    if (d.Kind == TKind::IsaNozzle && s.beta < 0.44) reMin = 7e4;
    if (s.ReD < reMin || s.ReD > d.ReMax) return "Reynolds number " + text(s.ReD) + " outside the limits of use.";
    return "OK";
}

void Text(unsigned char* Result, const ShortString& s) {
    if (Result) s.toBuffer(Result, 255);
}

}  // namespace

KX_EXPORT void KX_FLOW_Get_Device_Abbr_(unsigned char* Result, KX_Text Device, KX_FLOW_MSG) {
    (void)ErrCode;
    kx::ClearMsg(Result);
    Frame("Get_Device_Abbr", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        if (const TDevice* d = k.Device(Device)) Text(Result, d->Abbr);
        return 0.0;
    });
}

KX_EXPORT void KX_FLOW_Get_Device_Descr_(unsigned char* Result, KX_Text Device, KX_FLOW_MSG) {
    (void)ErrCode;
    kx::ClearMsg(Result);
    Frame("Get_Device_Descr", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        if (const TDevice* d = k.Device(Device)) Text(Result, d->Descr);
        return 0.0;
    });
}

// The material's mean coefficient of expansion, the same at every
// temperature of the table's range.
KX_EXPORT double KX_FLOW_ALPHA_(double T, KX_Text Material, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                std::int32_t* ErrCode) {
    return Frame("ALPHA", ErrMsg, ErrMsgMax, ErrCode, [&](const TCall& k) {
        double a = 0, f = 0;
        if (k.NotFinite({{"Temperature", T}}) || !k.Alpha(Material, a) || !k.Expansion(T, a, f)) return 0.0;
        return a;
    });
}

namespace {

// A diameter D at T to 20 °C (Inverse) or at 20 °C to T.
double DiameterAt(const char* name, double D, double T, KX_Text Material, bool Inverse, TMsg ErrMsg,
                  std::int32_t ErrMsgMax) {
    return Frame(name, ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        double a = 0, f = 0;
        if (k.NotFinite({{"Diameter", D}, {"Temperature", T}}) || k.Positive(D, "Diameter", "m") ||
            !k.Alpha(Material, a) || !k.Expansion(T, a, f))
            return 0.0;
        return Inverse ? D / f : D * f;
    });
}

}  // namespace

KX_EXPORT double KX_FLOW_D_TO_D20_(double D, double T, KX_Text Material, KX_FLOW_MSG) {
    (void)ErrCode;
    return DiameterAt("D_TO_D20", D, T, Material, true, ErrMsg, ErrMsgMax);
}

KX_EXPORT double KX_FLOW_D20_TO_D_(double D, double T, KX_Text Material, KX_FLOW_MSG) {
    (void)ErrCode;
    return DiameterAt("D20_TO_D", D, T, Material, false, ErrMsg, ErrMsgMax);
}

KX_EXPORT double KX_FLOW_BETA_(KX_Text Device, double T, double D20Pipe, double D20Dev, KX_Text PipeMaterial,
                               KX_Text DeviceMaterial, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("BETA", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        double ap = 0, ad = 0, fp = 0, fd = 0, beta = 0;
        if (!k.Device(Device) ||
            k.NotFinite({{"Temperature", T}, {"Pipe Diameter", D20Pipe}, {"Device Diameter", D20Dev}}) ||
            !k.Alpha(PipeMaterial, ap) || !k.Alpha(DeviceMaterial, ad) || !k.Expansion(T, ap, fp) ||
            !k.Expansion(T, ad, fd) || !k.Diameters(D20Pipe, D20Dev) || !k.OpeningRatio(D20Pipe * fp, D20Dev * fd, beta))
            return 0.0;
        return beta;
    });
}

KX_EXPORT double KX_FLOW_EPS_(KX_Text Device, double P, double DP, double K, double Beta, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("EPS", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        const TDevice* d = k.Device(Device);
        if (!d ||
            k.NotFinite({{"Pressure", P}, {"Pressure Differential", DP}, {"Isentropic Exponent", K}, {"Beta", Beta}}) ||
            k.Pressure(P) || k.Range(DP, 0, "<", "Pressure Differential", "mbar") ||
            k.Range(DP, P * 1000, ">=", "Pressure Differential", "mbar") ||
            k.Range(K, 1, "<=", "Isentropic Exponent", "-") || k.Range(Beta, 0, "<=", "Beta", "-") ||
            k.Range(Beta, 1, ">=", "Beta", "-"))
            return 0.0;
        return Expansibility(*d, Beta, P, DP / 1000, K);
    });
}

KX_EXPORT double KX_FLOW_Re_(KX_Text Device, double M, double DV, double DPipe, double DDev, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("Re", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        if (!k.Device(Device) ||
            k.NotFinite({{"Mass Flow", M}, {"Dynamic Viscosity", DV}, {"Pipe Diameter", DPipe},
                         {"Device Diameter", DDev}}) ||
            k.Positive(DV, "Dynamic Viscosity", "Pa.s") || !k.Diameters(DPipe, DDev))
            return 0.0;
        return Reynolds(M, DV, DPipe);  // the pipe Reynolds number of the standard
    });
}

KX_EXPORT double KX_FLOW_Re_D_(double M, double DV, double D, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("Re_D", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        if (k.NotFinite({{"Mass Flow", M}, {"Dynamic Viscosity", DV}, {"Diameter", D}}) ||
            k.Positive(DV, "Dynamic Viscosity", "Pa.s") || k.Positive(D, "Diameter", "m"))
            return 0.0;
        return Reynolds(M, DV, D);
    });
}

KX_EXPORT double KX_FLOW_C_MEAS_(KX_Text Device, double M, double Beta, double Eps, double DDev, double Rho, double DP,
                                 KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("C_MEAS", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        if (!k.Device(Device) ||
            k.NotFinite({{"Mass Flow", M}, {"Beta", Beta}, {"Expansibility", Eps}, {"Device Diameter", DDev},
                         {"Density", Rho}, {"Pressure Differential", DP}}) ||
            k.Range(Beta, 0, "<=", "Beta", "-") || k.Range(Beta, 1, ">=", "Beta", "-") ||
            k.Positive(Eps, "Expansibility", "-") || k.Positive(DDev, "Device Diameter", "m") ||
            k.Density(Rho, "<=") || k.Positive(DP, "Pressure Differential", "mbar"))
            return 0.0;
        return M / MassFlow(1, Beta, Eps, DDev, DP * 100, Rho);
    });
}

KX_EXPORT double KX_FLOW_C_CAL_(double Re, kx::TD1Table** Table, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("C_CAL", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        if (!Table || !*Table) return k.Fail("No calibration table.", errRange);
        if (k.NotFinite({{"Reynolds Number", Re}})) return 0.0;
        std::int32_t code = 0;
        return (*Table)->LinearInterpolation(Re, false, "KX_FLOW_C_CAL", k.m, k.mx, code);
    });
}

KX_EXPORT double KX_FLOW_C_(KX_Text Device, double Beta, double Re, double DPipe, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("C", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        const TDevice* d = k.Device(Device);
        if (!d || k.NotFinite({{"Beta", Beta}, {"Reynolds Number", Re}, {"Pipe Diameter", DPipe}}) ||
            k.Range(Beta, 0, "<=", "Beta", "-") || k.Range(Beta, 1, ">=", "Beta", "-") ||
            k.Positive(Re, "Reynolds Number", "-") || k.Positive(DPipe, "Pipe Diameter", "m"))
            return 0.0;
        return Discharge(*d, Beta, Re, DPipe);
    });
}

KX_EXPORT double KX_FLOW_M_CAL_(KX_Text Device, kx::TD1Table** Table, double P, double T, double DP, double Rho,
                                double DV, double K, double D20Pipe, double D20Dev, KX_Text PipeMaterial,
                                KX_Text DeviceMaterial, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("M_CAL", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        if (!Table || !*Table) return k.Fail("No calibration table.", errRange);
        TMeasurement s{};
        return Measure(k, Device, *Table, P, T, DP, Rho, DV, K, D20Pipe, D20Dev, PipeMaterial, DeviceMaterial, s)
                   ? s.M
                   : 0.0;
    });
}

KX_EXPORT double KX_FLOW_M_(KX_Text Device, double P, double T, double DP, double Rho, double DV, double K,
                            double D20Pipe, double D20Dev, KX_Text PipeMaterial, KX_Text DeviceMaterial, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("M", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        TMeasurement s{};
        return Measure(k, Device, nullptr, P, T, DP, Rho, DV, K, D20Pipe, D20Dev, PipeMaterial, DeviceMaterial, s)
                   ? s.M
                   : 0.0;
    });
}

KX_EXPORT void KX_FLOW_Check_(unsigned char* Result, KX_Text Device, double P, double T, double DP, double Rho,
                              double DV, double K, double D20Pipe, double D20Dev, KX_Text PipeMaterial,
                              KX_Text DeviceMaterial, KX_FLOW_MSG) {
    (void)ErrCode;
    kx::ClearMsg(Result);
    Frame("Check", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        TMeasurement s{};
        if (Measure(k, Device, nullptr, P, T, DP, Rho, DV, K, D20Pipe, D20Dev, PipeMaterial, DeviceMaterial, s))
            Text(Result, ShortString(Limits(s)));
        return 0.0;
    });
}

KX_EXPORT double KX_FLOW_PLOSS_(KX_Text Device, double C, double Beta, double DP, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("PLOSS", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        const TDevice* d = k.Device(Device);
        if (!d || k.NotFinite({{"Discharge Coefficient", C}, {"Beta", Beta}, {"Pressure Differential", DP}}) ||
            k.Positive(C, "Discharge Coefficient", "-") || k.Range(Beta, 0, "<=", "Beta", "-") ||
            k.Range(Beta, 1, ">=", "Beta", "-"))
            return 0.0;
        if (d->Kind == TKind::Venturi || d->Kind == TKind::VenturiNozzle)
            return k.Fail("Not available for Venturi devices.", errNotAvailable);
        // ISO 5167-2, 5.4.1 (and 5167-3 for nozzles)
        const double b4 = Beta * Beta * Beta * Beta, r = std::sqrt(1 - b4 * (1 - C * C)), cb = C * Beta * Beta;
        return (r - cb) / (r + cb) * DP;
    });
}

KX_EXPORT double KX_FLOW_DM_(KX_Text Device, double Beta, double DPipe, double Re, double K, double P, double DP,
                             KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("DM", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        const TDevice* d = k.Device(Device);
        if (!d ||
            k.NotFinite({{"Beta", Beta}, {"Pipe Diameter", DPipe}, {"Reynolds Number", Re}, {"Isentropic Exponent", K},
                         {"Pressure", P}, {"Pressure Differential", DP}}) ||
            k.Range(Beta, 0.1, "<", "Beta", "-") || k.Range(Beta, 0.75, ">", "Beta", "-") ||
            k.Positive(DPipe, "Pipe Diameter", "m") || k.Pressure(P) ||
            k.Range(DP, 0, "<", "Pressure Differential", "mbar") ||
            k.Range(DP, P * 1000, ">=", "Pressure Differential", "mbar") ||
            k.Range(K, 1, "<=", "Isentropic Exponent", "-"))
            return 0.0;
        if (d->Kind != TKind::Orifice) return k.Fail("Available for orifice plates only.", errNotAvailable);
        // ISO 5167-2, 5.3.3.1 and 5.3.3.2: of C and of the expansibility, combined.
        double uC = Beta < 0.2 ? 0.7 - Beta : Beta <= 0.6 ? 0.5 : 1.667 * Beta - 0.5;
        if (DPipe < 0.07112) uC += 0.9 * (0.75 - Beta) * (2.8 - DPipe / 0.0254);
        if (Beta > 0.5 && Re < 10000) uC += 0.2;
        const double uEps = 3.5 * (DP / 1000) / (K * P);
        return std::sqrt(uC * uC + uEps * uEps);
    });
}

KX_EXPORT double KX_FLOW_MVD_(double V, double Rho, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("MVD", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        return k.NotFinite({{"Volume Flow", V}, {"Density", Rho}}) || k.Density(Rho, "<")
                   ? 0.0
                   : V * Rho;
    });
}

// Liquid hydrocarbons at 15 °C reference, as ASTM D1250-80 (API 2540)
// Tables 53/54 and DIN 51757 take them: the thermal expansion coefficient
// alpha15 = K0/rho15^2 + K1/rho15 of the product group (a number in place of
// the group is alpha15 itself, Table 54C), the volume correction
// VCF = exp(-alpha15 dT (1 + 0.8 alpha15 dT)), dT = t - 15 °C.
namespace {

// alpha15 of the group at rho15 (kg/m3); 0 with a message outside the group's densities.
double Alpha15(const TCall& k, const ShortString& group, double rho15) {
    double alpha = 0;
    const char* b = group.data();
    auto r = std::from_chars(b, b + group.size(), alpha);
    if (r.ec == std::errc() && r.ptr == b + group.size()) return alpha;
    auto range = [&](double lo, double hi) {
        return k.Range(rho15, lo, "<", "Density at 15 \xB0" "C", "kg/m3") ||
               k.Range(rho15, hi, ">", "Density at 15 \xB0" "C", "kg/m3");
    };
    const double r2 = rho15 * rho15;
    if (group == "A") return range(610.5, 1075) ? 0 : 613.9723 / r2;  // crude oils, Table 54A
    if (group == "B") {                                                 // products, Table 54B
        if (range(653, 1075)) return 0;
        if (rho15 < 770.5) return 346.4228 / r2 + 0.4388 / rho15;       // gasolines
        if (rho15 < 787.5) return -0.00336312 + 2680.3206 / r2;         // transition zone
        if (rho15 < 838.5) return 594.5418 / r2;                        // jet fuels
        return 186.9696 / r2 + 0.4862 / rho15;                          // fuel oils
    }
    if (group == "D") return range(800, 1164) ? 0 : 0.6278 / rho15;     // lubricating oils, Table 54D
    k.Fail("Unknown hydrocarbon group " + group.str() + "; A, B, D or alpha15 in 1/K.", errDevice);
    return 0;
}

double VolumeCorrection(double alpha, double t) {
    const double dT = t - 15;
    return std::exp(-alpha * dT * (1 + 0.8 * alpha * dT));
}

}  // namespace

KX_EXPORT double KX_FLOW_LH_DIN_DT_(double T, double Do, double To, KX_Text Group, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("LH_DIN_DT", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        const ShortString group = Upper(Group);
        if (k.NotFinite({{"Temperature", T}, {"Observed Density", Do}, {"Observed Temperature", To}}) ||
            k.Positive(Do, "Observed Density", "kg/m3") || k.Range(To, -50, "<", "Observed Temperature", "\xB0" "C") ||
            k.Range(To, 150, ">", "Observed Temperature", "\xB0" "C") ||
            k.Range(T, -50, "<", "Temperature", "\xB0" "C") || k.Range(T, 150, ">", "Temperature", "\xB0" "C"))
            return 0.0;
        // The density at 15 °C whose correction to To gives the observed one.
        double rho15 = Do;
        for (int i = 0; i < 100; ++i) {
            const double alpha = Alpha15(k, group, rho15);
            if (!kx::MsgEmpty(k.m)) return 0.0;
            const double next = Do / VolumeCorrection(alpha, To);
            if (std::fabs(next - rho15) <= 1e-12 * rho15) {
                const double a = Alpha15(k, group, next);
                return kx::MsgEmpty(k.m) ? next * VolumeCorrection(a, T) : 0.0;
            }
            rho15 = next;
        }
        return k.Fail("No convergence of the density at 15 \xB0" "C.", kx::errNoConvergence);
    });
}

// Liquid hydrocarbons at 60 °F and 0 psig reference, API MPMS 11.1-2004
// (ASTM D1250-04): the thermal expansion factor
// alpha60 = K0/rho*^2 + K1/rho* + K2 of the commodity group (or given, for
// special applications), evaluated on the IPTS-68 basis its coefficients
// were fitted on; the correction for temperature
// CTL = exp(-alpha60 dt (1 + 0.8 alpha60 (dt + delta60))), dt = t* - 60.0068749 °F;
// the scaled compressibility of API MPMS 11.2.1 as 11.1 gives it,
// Fp = exp(-1.9947 + 0.00013427 t* + (793920 + 2326 t*) / rho*^2) (1e-5/psi),
// and the correction for pressure CPL = 1 / (1 - 1e-5 Fp (P - Pe)), with a
// gauge pressure below 0 taken as 0, as the standard does, and so the
// equilibrium vapour pressure Pe where it is below atmospheric.
// Temperatures in °F, pressures in psig, densities in kg/m3.
namespace {

constexpr double kDelta60 = 0.01374979547;    // °F, 60 °F ITS-90 against IPTS-68
constexpr double kT60Ipts68 = 60.0068749;     // °F
constexpr double kBarPerPsi = 0.06894757;     // bar(g) per psig
constexpr double kVacuum = -1.01325;          // bar(g): no gauge pressure lies below

struct TCommodity {
    double K0, K1, K2;
    double RhoMin, RhoMax;  // range of rho60, kg/m3
};

// The commodity groups of API MPMS 11.1-2004, Table 1 (K0, K1, K2 and the
// base densities they cover); refined products by density.
constexpr TCommodity kCrude{341.0957, 0, 0, 610.6, 1163.5};
constexpr TCommodity kGasolines{192.4571, 0.2438, 0, 610.6, 770.3520};
constexpr TCommodity kTransition{1489.0670, 0, -0.00186840, 770.3520, 787.5195};
constexpr TCommodity kJetFuels{330.3010, 0, 0, 787.5195, 838.3127};
constexpr TCommodity kFuelOils{103.8720, 0.2701, 0, 838.3127, 1163.5};
constexpr TCommodity kLubricatingOils{0, 0.34878, 0, 800.9, 1163.5};

// ITS-90 °C to IPTS-68 °F, as 11.1.5.3 of the standard converts.
double Ipts68Fahrenheit(double tC) {
    constexpr double a[] = {-0.148759, -0.267408, 1.080760, 1.269056, -4.089591, -1.871251, 7.438081, -3.536296};
    const double tau = tC / 630;
    double sum = 0;
    for (int i = 7; i >= 0; --i) sum = sum * tau + a[i];
    return 1.8 * (tC - sum * tau) + 32;
}

// The group's coefficients: a letter A (crude oils), B (refined products,
// by the base density), D (lubricating oils), or alpha60 in 1/°F written as
// a number (special applications, 230e-6 to 930e-6).
struct TGroup {
    char Letter = 0;  // 0 for a given alpha60
    double Alpha60 = 0;
    // The observed densities the standard accepts for the group (kg/m3);
    // it sets none for a given alpha60, which takes the widest of them.
    double DoMin() const { return Letter == 'A' ? 470.5 : Letter == 'D' ? 714.3 : 470.4; }
    double DoMax() const { return Letter == 'A' ? 1201.8 : Letter == 'D' ? 1208.3 : 1209.5; }
    // The coefficients at rho60; refined products pick theirs by density.
    TCommodity At(double rho60) const {
        switch (Letter) {
            case 'A':
                return kCrude;
            case 'D':
                return kLubricatingOils;
            case 'B':
                return rho60 < kGasolines.RhoMax    ? kGasolines
                       : rho60 < kTransition.RhoMax ? kTransition
                       : rho60 < kJetFuels.RhoMax   ? kJetFuels
                                                     : kFuelOils;
        }
        return {0, 0, Alpha60, 0, 1e300};
    }
};

bool ReadGroup(const TCall& k, const ShortString& text, TGroup& g) {
    if (text == "A" || text == "B" || text == "D") return g.Letter = text[0], true;
    const char* b = text.data();
    auto r = std::from_chars(b, b + text.size(), g.Alpha60);
    if (r.ec != std::errc() || r.ptr != b + text.size()) {
        k.Fail("Unknown hydrocarbon group " + text.str() + "; A, B, D or alpha60 in 1/\xB0" "F.", errDevice);
        return false;
    }
    return !k.NotFinite({{"Alpha60", g.Alpha60}}) && !k.Range(g.Alpha60, 230e-6, "<", "Alpha60", "1/\xB0" "F") &&
           !k.Range(g.Alpha60, 930e-6, ">", "Alpha60", "1/\xB0" "F");
}

// CTL x CPL at t (°C), P and Pe (psig) for the base density rho60; NaN
// where the compressibility is so large that no positive volume is left.
double Ctpl(const TCommodity& c, double rho60, double tC, double Ppsig, double PePsig) {
    const double A = kDelta60 / 2 * ((c.K0 / rho60 + c.K1) / rho60 + c.K2);
    const double B = (2 * c.K0 + c.K1 * rho60) / (c.K0 + (c.K1 + c.K2 * rho60) * rho60);
    const double rhoStar = rho60 * (1 + (std::exp(A * (1 + 0.8 * A)) - 1) / (1 + A * (1 + 1.6 * A) * B));
    const double alpha60 = (c.K0 / rhoStar + c.K1) / rhoStar + c.K2;
    const double tStar = Ipts68Fahrenheit(tC), dt = tStar - kT60Ipts68;
    const double ctl = std::exp(-alpha60 * dt * (1 + 0.8 * alpha60 * (dt + kDelta60)));
    const double Fp = std::exp(-1.9947 + 0.00013427 * tStar + (793920 + 2326 * tStar) / (rhoStar * rhoStar));
    const double denominator = 1 - 1e-5 * Fp * (std::fmax(Ppsig, 0) - std::fmax(PePsig, 0));
    return denominator > 0 ? ctl / denominator : std::nan("");
}

}  // namespace

// Density (kg/m3) at T, P with vapour pressure Pv of a liquid hydrocarbon
// observed at Do, To, Po with vapour pressure Pvo: the base density by
// successive substitution, then its correction to (T, P). °C, bar(g).
KX_EXPORT double KX_FLOW_LH_API_DPT_(double P, double T, double Pv, double Do, double Po, double To, double Pvo,
                                     KX_Text GroupAlpha60, KX_FLOW_MSG) {
    (void)ErrCode;
    return Frame("LH_API_DPT", ErrMsg, ErrMsgMax, nullptr, [&](const TCall& k) {
        TGroup g;
        if (k.NotFinite({{"Pressure", P}, {"Temperature", T}, {"Vapour Pressure", Pv}, {"Observed Density", Do},
                         {"Observed Pressure", Po}, {"Observed Temperature", To},
                         {"Observed Vapour Pressure", Pvo}}) ||
            !ReadGroup(k, Upper(GroupAlpha60), g))
            return 0.0;
        // The standard's limits: -58 to 302 °F, up to 1500 psig, observed
        // densities by group; a liquid at least at its vapour pressure
        // where that lies above atmospheric.
        constexpr double Pmax = 1500 * kBarPerPsi;
        auto temperature = [&](double t, const char* what) {
            return k.Range(t, -50, "<", what, "\xB0" "C") || k.Range(t, 150, ">", what, "\xB0" "C");
        };
        auto pressure = [&](double p, double pe, const char* what) {
            return k.Range(p, pe > 0 ? pe : kVacuum, "<", what, "bar(g)") || k.Range(p, Pmax, ">", what, "bar(g)");
        };
        if (temperature(T, "Temperature") || temperature(To, "Observed Temperature") ||
            pressure(P, Pv, "Pressure") || pressure(Po, Pvo, "Observed Pressure") ||
            k.Range(Do, g.DoMin(), "<", "Observed Density", "kg/m3") ||
            k.Range(Do, g.DoMax(), ">", "Observed Density", "kg/m3"))
            return 0.0;
        const double po = Po / kBarPerPsi, pvo = Pvo / kBarPerPsi;
        auto compressed = [&]() {
            return k.Fail("The liquid is too compressible for the pressure correction at this pressure.", errRange);
        };
        double rho60 = Do;
        for (int i = 0; i < 100; ++i) {
            const double ctpl = Ctpl(g.At(rho60), rho60, To, po, pvo);
            if (std::isnan(ctpl)) return compressed();
            const double next = Do / ctpl;
            if (std::fabs(next - rho60) <= 1e-12 * rho60) {
                const TCommodity c = g.At(next);
                if (k.Range(next, c.RhoMin, "<", "Density at 60 \xB0" "F", "kg/m3") ||
                    k.Range(next, c.RhoMax, ">", "Density at 60 \xB0" "F", "kg/m3"))
                    return 0.0;
                const double to = Ctpl(c, next, T, P / kBarPerPsi, Pv / kBarPerPsi);
                return std::isnan(to) ? compressed() : next * to;
            }
            rho60 = next;
        }
        return k.Fail("No convergence of the density at 60 \xB0" "F.", kx::errNoConvergence);
    });
}
