/* A C99 program that includes one library's export header and calls one of
   its functions, linked against that library: the header must stand alone
   in C (it comes first, before anything else) and the call must reach the
   library under the declared name and arguments. Built once per library
   with KX_C_<library> defined; exits 0 when the call answered as expected. */
#if defined(KX_C_KX_H2_FE_400)
#include "libraries/purefluid/KX_H2_FE_400/KX_H2_FE_400.h"
#define CALL KX_H2_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_O2_FE_400)
#include "libraries/purefluid/KX_O2_FE_400/KX_O2_FE_400.h"
#define CALL KX_O2_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R134a_FE_400)
#include "libraries/purefluid/KX_R134a_FE_400/KX_R134a_FE_400.h"
#define CALL KX_R134a_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R32_FE_400)
#include "libraries/purefluid/KX_R32_FE_400/KX_R32_FE_400.h"
#define CALL KX_R32_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R1234zeE_FE_400)
#include "libraries/purefluid/KX_R1234zeE_FE_400/KX_R1234zeE_FE_400.h"
#define CALL KX_R1234zeE_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_RFRGRNT_WE_400)
#include "libraries/purefluid/KX_RFRGRNT_WE_400/KX_RFRGRNT_WE_400.h"
#define CALL KX_NH3_WE_Psat_(0, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_VP1_WE_400)
#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_400.h"
#define CALL KX_VP1_WE_DT_(200, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_MATH_400)
#include "libraries/utility/KX_MATH_400/KX_MATH_400.h"
/* Its tables are C++ objects: from C the call without one is refused, and
   only by the message, since the code is taken by value. */
#define CALL KX_1D_Pol_(1, 0, 0, (const unsigned char*)"\0", ErrMsg, 255, 0)
#define EXPECT_REFUSAL 1
#elif defined(KX_C_KX_AqNH3_WE_400)
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"
#define CALL KX_AqNH3_WE_PbTX_(20, 30, (const unsigned char*)"\4MOL%", ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_AqNH3_FE_400)
#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_400.h"
#define CALL KX_AqNH3_FE_DPTX_(10, 20, 30, (const unsigned char*)"\4MOL%", ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_AqLiBr_FE_400)
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_400.h"
#define CALL KX_AqLiBr_FE_TsatPX_(0.1, 50, (const unsigned char*)"\5MASS%", ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_SW_EOS_400)
#include "libraries/aqueous/KX_SW_EOS_400/KX_SW_EOS_400.h"
#define CALL KX_SW_EOS_DPTSa_(0, 20, 35, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_NG_ISO2_400)
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"
#define CALL KX_NG_ISO2_DPT_(50, 20, (const double[58]){90, 10}, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_NG_ISO1_400)
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#define CALL KX_NG_ISO1_DPT_(50, 20, (const double[58]){90, 10}, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_FG_VDI_400)
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#define CALL KX_FG_VDI_HPT_(1, 300, (const double[8]){75, 5, 1, 0, 8, 11}, 0, 0, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_GAS_LK_400)
#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_400.h"
#define CALL KX_GAS_LK_DPT_(50, 20, (const double[56]){90, 10}, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_WS_IF97_400)
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"
#define CALL KX_WS_IF97_HPT_(10, 200, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_WS_IA95_400)
#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"
#define CALL KX_WS_IA95_HPT_(10, 200, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_SW_IA08_400)
#include "platform/outside/KX_SW_IA08_400/KX_SW_IA08_400.h"
#define CALL KX_SW_IA08_DPTSa_(0, 20, 35, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_SW_MIT_400)
#include "platform/outside/KX_SW_MIT_400/KX_SW_MIT_400.h"
#define CALL KX_SW_MIT_DTSa_(20, 35, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_AqLiBr_WE_400)
#include "platform/outside/KX_AqLiBr_WE_400/KX_AqLiBr_WE_400.h"
#define CALL KX_AqLiBr_WE_DTX_(50, 10, (const unsigned char*)"\4MOL%", ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_FG_PTC_400)
#include "platform/outside/KX_FG_PTC_400/KX_FG_PTC_400.h"
#define CALL KX_FG_PTC_DPT_(1, 300, (const double[8]){75, 5, 1, 0, 8, 11}, 0, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_Procs_400)
#include "platform/outside/KX_Procs_400/KX_Procs_400.h"
#define CALL KX_AIR_TwbTdbBRH_(25, 1.01325, 50, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_SOL_NREL_400)
#include "platform/outside/KX_SOL_NREL_400/KX_SOL_NREL_400.h"
#define CALL KX_SOL_NREL_ZN_(-105.1786, 39.742476, 37561.5, -7, 0, 67, 1830.14, 0.82, 11, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_FLOW_400)
#include "platform/outside/KX_FLOW_400/KX_FLOW_400.h"
#define CALL KX_FLOW_Re_D_(1, 1e-3, 0.1, ErrMsg, 255, 0)
#elif defined(KX_C_KX_NH3_FE_400)
#include "platform/outside/KX_NH3_FE_400/KX_NH3_FE_400.h"
#define CALL KX_NH3_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R22_FE_400)
#include "platform/outside/KX_R22_FE_400/KX_R22_FE_400.h"
#define CALL KX_R22_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R123_FE_400)
#include "platform/outside/KX_R123_FE_400/KX_R123_FE_400.h"
#define CALL KX_R123_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R152a_FE_400)
#include "platform/outside/KX_R152a_FE_400/KX_R152a_FE_400.h"
#define CALL KX_R152a_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R1234yf_FE_400)
#include "platform/outside/KX_R1234yf_FE_400/KX_R1234yf_FE_400.h"
#define CALL KX_R1234yf_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_R290_FE_400)
#include "platform/outside/KX_R290_FE_400/KX_R290_FE_400.h"
#define CALL KX_R290_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_N2_FE_400)
#include "platform/outside/KX_N2_FE_400/KX_N2_FE_400.h"
#define CALL KX_N2_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_CO2_FE_400)
#include "platform/outside/KX_CO2_FE_400/KX_CO2_FE_400.h"
#define CALL KX_CO2_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#elif defined(KX_C_KX_Ar_FE_400)
#include "platform/outside/KX_Ar_FE_400/KX_Ar_FE_400.h"
#define CALL KX_Ar_FE_DPT_(1, 20, ErrMsg, 255, &ErrCode)
#else
#error "no call from C is written for this library"
#endif

#include <stdio.h>

#define TEXT_OF(x) #x
#define TEXT(x) TEXT_OF(x)

int main(void) {
    /* A stale message and code that the library has to overwrite. */
    unsigned char ErrMsg[256] = {3, 'o', 'l', 'd'};
    int32_t ErrCode = 0;
    const double value = CALL;
    const int answered = ErrMsg[0] == 0 && ErrCode == 0 && value > 0 && value < 1e300;
#ifdef EXPECT_REFUSAL
    const int ok = !answered && ErrMsg[0] > 0 && value == 0;
#else
    const int ok = answered;
#endif
    printf("%s = %.10g, code %d, message \"%.*s\"\n", TEXT(CALL), value, (int)ErrCode, (int)ErrMsg[0],
           (const char*)ErrMsg + 1);
    return ok ? 0 : 1;
}
