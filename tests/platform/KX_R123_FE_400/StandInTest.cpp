// The R123 library through its exports: its constants, range messages,
// the same bits as the R123 object, and every export on hostile input.
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/KX_R123_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "platform/outside/KX_R123_FE_400/KX_R123_FE_400.h"
#include "tests/platform/StandInChecks.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_R123_FE_Lib_Root_Initialize, KX_R123_FE_Lib_Root_Finalize},
};

const std::string deg = "\xB0" "C";

const TAnswerCase kAnswers[] = {
    {"MM", KX_ROW(KX_R123_FE_MM_(m, mx, c)), 152.931, 0, ""},
    {"Tc", KX_ROW(KX_R123_FE_Tc_(m, mx, c)), 183.68, 0, ""},
    {"Pc", KX_ROW(KX_R123_FE_Pc_(m, mx, c)), 36.6178, 0, ""},
    {"Tt", KX_ROW(KX_R123_FE_Tt_(m, mx, c)), -107.15, 0, ""},
    {"Pt", KX_ROW(KX_R123_FE_Pt_(m, mx, c)), 4.203e-05, 0, ""},
    {"PsatT_below_Tt", KX_ROW(KX_R123_FE_PsatT_(-107.16, m, mx, c)), 0, 2,
     "KX_R123_FE_PsatT; Temperature lower than minimum value of -107.150 " + deg + "."},
    {"ZPT_above_Tmax", KX_ROW(KX_R123_FE_ZPT_(1, 251.86, m, mx, c)), 0, 3,
     "KX_R123_FE_ZPT; Temperature higher than maximum value of 251.850 " + deg + "."},
    {"HPT_above_Pmax", KX_ROW(KX_R123_FE_HPT_(400.001, 20, m, mx, c)), 0, 5,
     "KX_R123_FE_HPT; Pressure higher than maximum value of 400.000 bar(a)."},
    {"TPH_enthalpy_above", KX_ROW(KX_R123_FE_TPH_(1, 1e6, m, mx, c)), 0, 9,
     "KX_R123_FE_TPH; Enthalpy higher than maximum value of 576.980 kJ/kg."},
};
INSTANTIATE_TEST_SUITE_P(R123, StandInAnswer, ::testing::ValuesIn(kAnswers), TRowName());

const TSameBitsCase kSameBits[] = {
    {"HPT_liquid", KX_ROW(KX_R123_FE_HPT_(10, 0, m, mx, c)), KX_OBJECT_ROW(R123_FE->HPT(10, 0, m, mx, c))},
    {"HPX_two_phase", KX_ROW(KX_R123_FE_HPX_(5, 0.3, m, mx, c)), KX_OBJECT_ROW(R123_FE->HPX(5, 0.3, m, mx, c))},
    {"SPT_vapour", KX_ROW(KX_R123_FE_SPT_(1, 50, m, mx, c)), KX_OBJECT_ROW(R123_FE->SPT(1, 50, m, mx, c))},
};
INSTANTIATE_TEST_SUITE_P(R123, StandInSameBits, ::testing::ValuesIn(kSameBits), TRowName());

const TExportRow kExports[] = {KX_R123_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};
INSTANTIATE_TEST_SUITE_P(AllExports, StandInSweep, ::testing::ValuesIn(kExports), TRowName());

TEST(R123Exports, CatalogueHas36Rows) { EXPECT_EQ(std::size(kExports), 36u); }

}  // namespace

// The triple and critical points, the highest temperature and pressure, and
// the pressure where the lowest temperature changes.
const std::vector<double>& SweepInputs() {
    static const std::vector<double> v = HostileInputs({-107.15, 183.68, 251.85, 4.203e-05, 36.6178, 400, 32.112497});
    return v;
}
