// The R152a library through its exports: its constants, range messages,
// the same bits as the R152a object, and every export on hostile input.
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/KX_R152a_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "platform/outside/KX_R152a_FE_400/KX_R152a_FE_400.h"
#include "tests/platform/StandInChecks.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_R152a_FE_Lib_Root_Initialize, KX_R152a_FE_Lib_Root_Finalize},
};

const std::string deg = "\xB0" "C";

const TAnswerCase kAnswers[] = {
    {"MM", KX_ROW(KX_R152a_FE_MM_(m, mx, c)), 66.051, 0, ""},
    {"Tc", KX_ROW(KX_R152a_FE_Tc_(m, mx, c)), 113.26, 0, ""},
    {"Pc", KX_ROW(KX_R152a_FE_Pc_(m, mx, c)), 45.1652, 0, ""},
    {"Tt", KX_ROW(KX_R152a_FE_Tt_(m, mx, c)), -118.5, 0, ""},
    {"Pt", KX_ROW(KX_R152a_FE_Pt_(m, mx, c)), 0.00065991, 0, ""},
    {"DTX_fraction_above_1", KX_ROW(KX_R152a_FE_DTX_(0, 1.0000001, m, mx, c)), 0, 7,
     "KX_R152a_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"WPT_below_Pt", KX_ROW(KX_R152a_FE_WPT_(0.00065, 20, m, mx, c)), 0, 4,
     "KX_R152a_FE_WPT; Pressure lower than minimum value of 0.001 bar(a)."},
    {"HPT_below_Tt", KX_ROW(KX_R152a_FE_HPT_(1, -119.5, m, mx, c)), 0, 2,
     "KX_R152a_FE_HPT; Temperature lower than minimum value of -118.500 " + deg + "."},
    {"XTH_enthalpy_above", KX_ROW(KX_R152a_FE_XTH_(0, 1e4, m, mx, c)), 0, 9,
     "KX_R152a_FE_XTH; Enthalpy higher than maximum value of 506.671 kJ/kg."},
};
INSTANTIATE_TEST_SUITE_P(R152a, StandInAnswer, ::testing::ValuesIn(kAnswers), TRowName());

const TSameBitsCase kSameBits[] = {
    {"HPT_liquid", KX_ROW(KX_R152a_FE_HPT_(10, 0, m, mx, c)), KX_OBJECT_ROW(R152a_FE->HPT(10, 0, m, mx, c))},
    {"HPX_two_phase", KX_ROW(KX_R152a_FE_HPX_(5, 0.3, m, mx, c)), KX_OBJECT_ROW(R152a_FE->HPX(5, 0.3, m, mx, c))},
    {"SPT_vapour", KX_ROW(KX_R152a_FE_SPT_(1, 50, m, mx, c)), KX_OBJECT_ROW(R152a_FE->SPT(1, 50, m, mx, c))},
};
INSTANTIATE_TEST_SUITE_P(R152a, StandInSameBits, ::testing::ValuesIn(kSameBits), TRowName());

const TExportRow kExports[] = {KX_R152a_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};
INSTANTIATE_TEST_SUITE_P(AllExports, StandInSweep, ::testing::ValuesIn(kExports), TRowName());

TEST(R152aExports, CatalogueHas36Rows) { EXPECT_EQ(std::size(kExports), 36u); }

}  // namespace

// The triple and critical points and the highest temperature and pressure.
const std::vector<double>& SweepInputs() {
    static const std::vector<double> v = HostileInputs({-118.5, 113.26, 161.85, 0.00065991, 45.1652, 300});
    return v;
}
