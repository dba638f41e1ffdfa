// "KX Economics": net present value, present value per unit of investment
// and internal rate of return of a row or column of cash flows, one per
// period, computed in the add-in.
#include <cmath>

#include "addin/Korvell.h"
#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "addin/KorvellUtils.h"

namespace kx {

namespace {

constexpr const char* kCashFlowsHelp = "is the array with cash flows.";
constexpr const char* kCapexHelp = "is the initial CAPEX.";

const TkxxlFunctionRow kEconomicsRows[] = {
    {"KX_ECO_NPV", nullptr, "QQBB!", "R,CAPEX,i", 10501, "This function calculates the NPV of an investment.",
     {kCashFlowsHelp, kCapexHelp, "is discount rate."}},
    {"KX_ECO_VIR", nullptr, "QQBB!", "R,CAPEX,i", 10503, "This function calculates the VIR of an investment.",
     {kCashFlowsHelp, kCapexHelp, "is discount rate."}},
    {"KX_ECO_IRR", nullptr, "QQB!", "R,CAPEX", 10505, "This function calculates the IRR of an investment.",
     {kCashFlowsHelp, kCapexHelp}},
};

// R1/q + R2/q^2 + ... with q = 1 + r/100; whole-number powers, so a
// negative q (r below -100) gives alternating signs.
double PresentValue(const TD1Array& R, double r) {
    const double q = 1 + r / 100;
    double pv = 0, qk = 1;
    for (std::int32_t k = 0; k < R.Count(); ++k) {
        qk *= q;
        pv += R.GetValue(k) / qk;
    }
    return pv;
}

// The cash flows of the range; false when the reader left a message.
bool ReadCashFlows(lpxlOper12 R, TD1Array& flows, TWorksheetCall& call) {
    ConvertExcelRangeTo1DArray(R, flows, call.Origin, call.ErrMsg, 255);
    return call.Ok();
}

}  // namespace

void Fill_Economics_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX Economics", kEconomicsRows); }

}  // namespace kx

using namespace kx;

KX_EXPORT lpxlOper12 KX_ECO_NPV(lpxlOper12 R, double CAPEX, double i) {
    return NumberFunction("KX_ECO_NPV", [&](TWorksheetCall& call) {
        TD1Array flows;
        if (i == -100) return call.Fail("; Error i=-100."), 0.0;
        if (!ReadCashFlows(R, flows, call)) return 0.0;
        return PresentValue(flows, i) - CAPEX;
    });
}

KX_EXPORT lpxlOper12 KX_ECO_VIR(lpxlOper12 R, double CAPEX, double i) {
    return NumberFunction("KX_ECO_VIR", [&](TWorksheetCall& call) {
        TD1Array flows;
        if (i == -100) return call.Fail("; Error i=-100."), 0.0;
        if (CAPEX == 0) return call.Fail("; Error CAPEX=0."), 0.0;
        if (!ReadCashFlows(R, flows, call)) return 0.0;
        return PresentValue(flows, i) / CAPEX;
    });
}

KX_EXPORT lpxlOper12 KX_ECO_IRR(lpxlOper12 R, double CAPEX) {
    return NumberFunction("KX_ECO_IRR", [&](TWorksheetCall& call) {
        TD1Array flows;
        if (!ReadCashFlows(R, flows, call)) return 0.0;
        auto f = [&](double r) { return PresentValue(flows, r) - CAPEX; };
        double lo = 0, hi = 100, flo = f(lo);
        const double fhi = f(hi);
        if (flo * fhi >= 0) return call.Fail("; No solution."), 0.0;
        // The bracket halves each round: at most 17 rounds to 0.001.
        while (std::fabs(lo - hi) >= 0.001) {
            const double mid = (lo + hi) / 2, fmid = f(mid);
            if (fmid == 0) return mid;
            if (fmid * flo > 0) {
                lo = mid, flo = fmid;
            } else {
                hi = mid;
            }
        }
        return (lo + hi) / 2;
    });
}
