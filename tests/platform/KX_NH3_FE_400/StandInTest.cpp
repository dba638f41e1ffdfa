// The ammonia library through its exports: its constants, range messages,
// the same bits as the ammonia object (viscosities included), and every
// export on hostile input.
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "platform/outside/KX_NH3_FE_400/KX_NH3_FE_400.h"
#include "tests/platform/StandInChecks.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_NH3_FE_Lib_Root_Initialize, KX_NH3_FE_Lib_Root_Finalize},
};

const std::string deg = "\xB0" "C";

const TAnswerCase kAnswers[] = {
    {"MM", KX_ROW(KX_NH3_FE_MM_(m, mx, c)), 17.0305, 0, ""},
    {"Tc", KX_ROW(KX_NH3_FE_Tc_(m, mx, c)), 132.36, 0, ""},
    {"Pc", KX_ROW(KX_NH3_FE_Pc_(m, mx, c)), 113.6114, 0, ""},
    {"Tt", KX_ROW(KX_NH3_FE_Tt_(m, mx, c)), -77.65, 0, ""},
    {"Pt", KX_ROW(KX_NH3_FE_Pt_(m, mx, c)), 0.0609, 0, ""},
    {"PsatT_above_Tc", KX_ROW(KX_NH3_FE_PsatT_(132.3601, m, mx, c)), 0, 3,
     "KX_NH3_FE_PsatT; Temperature higher than maximum value of 132.360 " + deg + "."},
    {"TsatP_below_Pt", KX_ROW(KX_NH3_FE_TsatP_(0.0608, m, mx, c)), 0, 4,
     "KX_NH3_FE_TsatP; Pressure lower than minimum value of 0.061 bar(a)."},
    {"HPT_above_Pmax", KX_ROW(KX_NH3_FE_HPT_(10000.001, 20, m, mx, c)), 0, 5,
     "KX_NH3_FE_HPT; Pressure higher than maximum value of 10000.000 bar(a)."},
    {"TPS_entropy_below", KX_ROW(KX_NH3_FE_TPS_(1, -50, m, mx, c)), 0, 10,
     "KX_NH3_FE_TPS; Entropy lower than minimum value of -0.472 kJ/kgK."},
    {"DVPT_atm_too_hot", KX_ROW(KX_NH3_FE_DVPT_(1.01325, 406.86, m, mx, c)), 0, 3,
     "KX_NH3_FE_DVPT; Temperature higher than maximum value of 406.850 " + deg + "."},
    {"KVPT_above_Pmax", KX_ROW(KX_NH3_FE_KVPT_(500.001, 100, m, mx, c)), 0, 5,
     "KX_NH3_FE_KVPT; Pressure higher than maximum value of 500.000 bar(a)."},
};
INSTANTIATE_TEST_SUITE_P(NH3, StandInAnswer, ::testing::ValuesIn(kAnswers), TRowName());

const TSameBitsCase kSameBits[] = {
    {"HPT_liquid", KX_ROW(KX_NH3_FE_HPT_(10, 0, m, mx, c)), KX_OBJECT_ROW(NH3_FE->HPT(10, 0, m, mx, c))},
    {"HPX_two_phase", KX_ROW(KX_NH3_FE_HPX_(5, 0.3, m, mx, c)), KX_OBJECT_ROW(NH3_FE->HPX(5, 0.3, m, mx, c))},
    {"DVPT_vapour", KX_ROW(KX_NH3_FE_DVPT_(1, 50, m, mx, c)), KX_OBJECT_ROW(NH3_FE->DVPT(1, 50, m, mx, c))},
    {"KVPT_liquid", KX_ROW(KX_NH3_FE_KVPT_(10, 0, m, mx, c)), KX_OBJECT_ROW(NH3_FE->KVPT(10, 0, m, mx, c))},
};
INSTANTIATE_TEST_SUITE_P(NH3, StandInSameBits, ::testing::ValuesIn(kSameBits), TRowName());

const TExportRow kExports[] = {KX_NH3_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};
INSTANTIATE_TEST_SUITE_P(AllExports, StandInSweep, ::testing::ValuesIn(kExports), TRowName());

TEST(NH3Exports, CatalogueHas38Rows) { EXPECT_EQ(std::size(kExports), 38u); }

}  // namespace

// The triple and critical points, the highest temperature and pressure, the
// viscosity limits and the pressure where the lowest temperature changes.
const std::vector<double>& SweepInputs() {
    static const std::vector<double> v =
        HostileInputs({-77.65, 132.36, 446.85, 0.0609, 113.6114, 10000, 2830.89, 500, 1.01325, 406.85, 326.85});
    return v;
}
