// The R22 library through its exports: its constants, range messages,
// the same bits as the R22 object, and every export on hostile input.
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/KX_R22_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "platform/outside/KX_R22_FE_400/KX_R22_FE_400.h"
#include "tests/platform/StandInChecks.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_R22_FE_Lib_Root_Initialize, KX_R22_FE_Lib_Root_Finalize},
};

const std::string deg = "\xB0" "C";

const TAnswerCase kAnswers[] = {
    {"MM", KX_ROW(KX_R22_FE_MM_(m, mx, c)), 86.469, 0, ""},
    {"Tc", KX_ROW(KX_R22_FE_Tc_(m, mx, c)), 96.13, 0, ""},
    {"Pc", KX_ROW(KX_R22_FE_Pc_(m, mx, c)), 49.8856, 0, ""},
    {"Tt", KX_ROW(KX_R22_FE_Tt_(m, mx, c)), -157.42, 0, ""},
    {"Pt", KX_ROW(KX_R22_FE_Pt_(m, mx, c)), 3.68e-06, 0, ""},
    {"PsatT_above_Tc", KX_ROW(KX_R22_FE_PsatT_(96.1301, m, mx, c)), 0, 3,
     "KX_R22_FE_PsatT; Temperature higher than maximum value of 96.130 " + deg + "."},
    {"TsatP_above_Pc", KX_ROW(KX_R22_FE_TsatP_(49.8866, m, mx, c)), 0, 5,
     "KX_R22_FE_TsatP; Pressure higher than maximum value of 49.886 bar(a)."},
    {"HPT_above_Pmax", KX_ROW(KX_R22_FE_HPT_(2000.001, 20, m, mx, c)), 0, 5,
     "KX_R22_FE_HPT; Pressure higher than maximum value of 2000.000 bar(a)."},
    {"XPH_enthalpy_below", KX_ROW(KX_R22_FE_XPH_(1, -1e4, m, mx, c)), 0, 8,
     "KX_R22_FE_XPH; Enthalpy lower than minimum value of 29.139 kJ/kg."},
};
INSTANTIATE_TEST_SUITE_P(R22, StandInAnswer, ::testing::ValuesIn(kAnswers), TRowName());

const TSameBitsCase kSameBits[] = {
    {"HPT_liquid", KX_ROW(KX_R22_FE_HPT_(10, 0, m, mx, c)), KX_OBJECT_ROW(R22_FE->HPT(10, 0, m, mx, c))},
    {"HPX_two_phase", KX_ROW(KX_R22_FE_HPX_(5, 0.3, m, mx, c)), KX_OBJECT_ROW(R22_FE->HPX(5, 0.3, m, mx, c))},
    {"SPT_vapour", KX_ROW(KX_R22_FE_SPT_(1, 50, m, mx, c)), KX_OBJECT_ROW(R22_FE->SPT(1, 50, m, mx, c))},
};
INSTANTIATE_TEST_SUITE_P(R22, StandInSameBits, ::testing::ValuesIn(kSameBits), TRowName());

const TExportRow kExports[] = {KX_R22_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};
INSTANTIATE_TEST_SUITE_P(AllExports, StandInSweep, ::testing::ValuesIn(kExports), TRowName());

TEST(R22Exports, CatalogueHas36Rows) { EXPECT_EQ(std::size(kExports), 36u); }

}  // namespace

// The triple and critical points and the highest temperature and pressure.
const std::vector<double>& SweepInputs() {
    static const std::vector<double> v = HostileInputs({-157.42, 96.13, 251.85, 3.68e-06, 49.8856, 2000});
    return v;
}
