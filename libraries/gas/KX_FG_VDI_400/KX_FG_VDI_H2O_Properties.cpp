#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_H2O_Properties.h"

#include "core/KX_Utils.h"
#include "core/SysMath.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_Types.h"
#include "libraries/gas/common/GasFrame.h"
#include "water/KX_WS_IF97_Lib.h"

namespace kx::fg {

namespace {

// The frame of a water function: its own origin in the "Unknown error." text.
template <class Body>
double WaterFrame(const char* origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode,
                  Body&& body) {
    return gas::GasFrame(origin, gas::kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, body);
}

}  // namespace

double KX_FG_VDI_TcH2O() {
    unsigned char m[256];
    std::int32_t c = 0;
    return KX_WS_IF97_Tc(m, 255, &c);
}

double KX_FG_VDI_pSatH2O(double t, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return WaterFrame("KX_FG_VDI_pSatH2O", ErrMsg, ErrMsgMax, ErrCode,
                      [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                          if (t >= kTtriple) return KX_WS_IF97_PsatT(t, m, mx, &c);
                          if (CheckRange(t, -83.15, "<", "KX_FG_VDI", "pSatH2O", "Temperature", "\xB0" "C",
                                         errTempLow, m, mx, c))
                              return 0.0;
                          // Sublimation pressure over ice, from the triple point.
                          const double th = (t + kCelsius) / kTtripleK;
                          return kPtriple *
                                 Exp(-13.928169 * (1 - Power(th, -1.5)) + 34.7078238 * (1 - Power(th, -1.25)));
                      });
}

double KX_FG_VDI_xlH2O(double p, double t, double xH2O, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t* ErrCode) {
    return WaterFrame("KX_FG_VDI_xlH2O", ErrMsg, ErrMsgMax, ErrCode,
                      [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                          if (t > KX_FG_VDI_TcH2O()) return 0.0;
                          const double ps = KX_FG_VDI_pSatH2O(t, m, mx, &c);
                          if (!MsgEmpty(m)) {
                              gas::PrefixMsg(m, mx, "KX_FG_VDI_xlH2O");
                              return 0.0;
                          }
                          if (xH2O / 100 * p <= ps) return 0.0;
                          // vapour left in the saturated gas, percent of the whole mixture
                          const double v = (1 - xH2O / 100) * 100 / (p / ps - 1);
                          return xH2O - v;
                      });
}

double KX_FG_VDI_VslH2O(double t, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return WaterFrame("KX_FG_VDI_VslH2O", ErrMsg, ErrMsgMax, ErrCode,
                      [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                          if (t < kTtriple) return 0.001;
                          const double v = KX_WS_IF97_VTX(t, 0, m, mx, &c);
                          if (!MsgEmpty(m)) gas::PrefixMsg(m, mx, "KX_FG_VDI_VslH2O");
                          return v;
                      });
}

double KX_FG_VDI_dHevapH2O(double t, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return WaterFrame("KX_FG_VDI_dHevapH2O", ErrMsg, ErrMsgMax, ErrCode,
                      [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                          if (t > KX_FG_VDI_TcH2O()) return 0.0;
                          if (t >= kTtriple) {
                              const double hv = KX_WS_IF97_HTX(t, 1, m, mx, &c);
                              if (MsgEmpty(m)) {
                                  const double hl = KX_WS_IF97_HTX(t, 0, m, mx, &c);
                                  if (MsgEmpty(m)) return (hv - hl) * kMH2O;
                              }
                              gas::PrefixMsg(m, mx, "KX_FG_VDI_dHevapH2O");
                              return 0.0;
                          }
                          if (CheckRange(t, -73.15, "<", "KX_FG_VDI", "dHevapH2O", "Temperature", "\xB0" "C",
                                         errTempLow, m, mx, c))
                              return 0.0;
                          return 51650 - 1150 * ((t + kCelsius) / kTtripleK - 1);
                      });
}

}  // namespace kx::fg
