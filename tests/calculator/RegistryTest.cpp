// The registry as the program builds it: 15 libraries, 547 functions, the
// letter table's captions and indices, the bad-index defaults.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calculator/KX_Libraries_Object.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib.h"
#include "water/KX_WS_IF97_Lib.h"
#include "tests/calculator/CalculatorTestModule.h"

namespace {

const TKXLibraries& Registry() { return *KXLibraries; }

TEST(Registry, FifteenLibrariesInOrder) {
    kx::TStrings names;
    Registry().CreateLibraryList(names);
    const char* expected[] = {"KX_WS_IF97", "KX_NH3_FE", "KX_R22_FE", "KX_R32_FE",  "KX_R123_FE",
                              "KX_R134a_FE", "KX_R152a_FE", "KX_N2_FE", "KX_O2_FE", "KX_CO2_FE",
                              "KX_Ar_FE",   "KX_H2_FE",  "KX_H2o_FE", "KX_H2p_FE", "KX_R1234yf_FE"};
    ASSERT_EQ(names.Count(), 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(names[i], expected[i]) << i;
}

TEST(Registry, EveryFunctionAgreesWithItsRowAndNoNameRepeats) {
    const int counts[] = {40, 40, 35, 35, 35, 35, 35, 39, 36, 39, 35, 36, 36, 36, 35};
    std::set<std::string> names;
    int total = 0;
    for (int l = 0; l < Registry().Count(); ++l) {
        const TKXLibrary& lib = *Registry().Items(l);
        EXPECT_EQ(lib.Count(), counts[l]) << lib.Library_Name.str();
        for (int f = 0; f < lib.Count(); ++f, ++total) {
            const TKXPropertyFunction& fn = *lib.Items(f);
            const std::string name = fn.FunctionName.str();
            EXPECT_TRUE(names.insert(name).second) << name;
            const std::string prefix = lib.Library_Name.str() + "_";
            ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
            const TKXFunctionKind* k = FindFunctionKind(name.substr(prefix.size()));
            ASSERT_NE(k, nullptr) << name;
            // Exactly one address, of the kind that the argument count names.
            EXPECT_EQ(fn.Count(), k->Arguments) << name;
            EXPECT_EQ(fn.ConstantFunctionPtr != nullptr, k->Arguments == 0) << name;
            EXPECT_EQ(fn.UnaryFunctionPtr != nullptr, k->Arguments == 1) << name;
            EXPECT_EQ(fn.BinaryFunctionPtr != nullptr, k->Arguments == 2) << name;
            EXPECT_EQ(fn.TernaryFunctionPtr, nullptr) << name;
            EXPECT_EQ(fn.YName, k->YName) << name;
            EXPECT_EQ(fn.YUnit, k->YUnit) << name;
        }
        // First PsatT, last the five constants.
        EXPECT_EQ(lib.GetResultUnitIndex(0), 2);
        EXPECT_EQ(lib.GetArgumentName(0, 1), "Temperature");
        const char* constants[] = {"MM", "Pc", "Tc", "Pt", "Tt"};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(lib.Items(lib.Count() - 5 + c)->FunctionName.str(), lib.Library_Name.str() + "_" + constants[c]);
        EXPECT_EQ(lib.Items(29)->FunctionName.str(), lib.Library_Name.str() + "_WPT");
        EXPECT_EQ(lib.GetResultName(29), "Sonic Velocity");
    }
    EXPECT_EQ(total, 547);
}

TEST(Registry, IndexThirtyDiffersByLibrary) {
    struct Row { int library; const char* name; } rows[] = {
        {0, "KX_WS_IF97_STT"}, {1, "KX_NH3_FE_STT"}, {7, "KX_N2_FE_TCPT"}, {9, "KX_CO2_FE_TCPT"},
        {8, "KX_O2_FE_DVPT"}, {11, "KX_H2_FE_ZPT"}, {12, "KX_H2o_FE_ZPT"}, {13, "KX_H2p_FE_ZPT"},
        {2, "KX_R22_FE_MM"}, {14, "KX_R1234yf_FE_MM"},
    };
    for (const Row& r : rows) EXPECT_EQ(Registry().Items(r.library)->Items(30)->FunctionName, r.name);
}

TEST(Registry, CaptionsAndIndicesOfTheLetterTable) {
    const TKXLibrary& ws = *Registry().Items(0);
    // DTX: "Vapor Fraction" as the second argument; KPT: property 0.
    EXPECT_EQ(ws.GetArgumentName(2, 2), "Vapor Fraction");
    EXPECT_EQ(ws.GetArgumentUnitIndex(2, 2), 34);
    EXPECT_EQ(ws.GetResultName(28), "IsentrExp");
    EXPECT_EQ(ws.GetResultUnitIndex(28), 0);
    EXPECT_EQ(ws.GetResultUnitIndex(26), 11);
    EXPECT_EQ(ws.GetResultUnitIndex(27), 11);
    EXPECT_EQ(ws.GetResultName(37), "Temperature");  // Tc
}

TEST(Registry, BoundToTheRealWrappers) {
    EXPECT_EQ(Registry().GetFunctionPtr(0, 12), reinterpret_cast<TFunctionAddress>(&KX_WS_IF97_HPT));
    EXPECT_EQ(Registry().GetFunctionPtr(1, 31), reinterpret_cast<TFunctionAddress>(&KX_NH3_FE_TCPT));
    EXPECT_EQ(Registry().GetFunctionPtr(0, 40), nullptr);
}

TEST(Registry, BadIndicesGiveTheDefaults) {
    const TKXLibraries& r = Registry();
    EXPECT_EQ(r.GetNoOfArguments(0, 0), 1);
    EXPECT_EQ(r.GetNoOfArguments(0, -1), -1);
    EXPECT_EQ(r.GetNoOfArguments(-1, 0), -1);
    EXPECT_EQ(r.GetNoOfArguments(0, 40), -1);
    EXPECT_EQ(r.GetArgumentName(0, 0, 0), "");
    EXPECT_EQ(r.GetArgumentName(-1, 0, 1), "");
    EXPECT_EQ(r.GetResultName(0, 99), "");
    EXPECT_EQ(r.GetResultUnitIndex(-1, 0), 0);
    EXPECT_EQ(r.GetArgumentUnitIndex(0, 99, 1), 0);
    EXPECT_EQ(r.GetArgumentUnitIndex(0, 0, 0), 0);
    EXPECT_EQ(r.GetFunctionPtr(-1, 0), nullptr);
    // Past the last argument and past the last library: the list-index error.
    EXPECT_THROW(r.GetArgumentName(0, 12, 3), EListError);
    EXPECT_THROW(r.GetArgumentUnitIndex(0, 0, 2), EListError);
    EXPECT_THROW(r.GetNoOfArguments(15, 0), EListError);
}

TEST(Registry, FunctionListByIndex) {
    kx::TStrings list;
    list.Add("kept");
    Registry().CreateFunctionListByIndex(-1, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], "kept");
    Registry().CreateFunctionListByIndex(8, list);
    ASSERT_EQ(list.Count(), 36);
    EXPECT_EQ(list[0], "KX_O2_FE_PsatT");
}

}  // namespace
