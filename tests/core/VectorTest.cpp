#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "core/LinearMathObjects.h"

using kx::TVector;

namespace {

TVector& Fill(TVector& v, std::initializer_list<double> values) {
    v.Initialize(static_cast<std::int64_t>(values.size()));
    std::uint16_t code = 0, k = 1;
    for (double x : values) v.SetElement(k++, x, code);
    return v;
}

}  // namespace

TEST(Vector, AccessorsCheckTheOneBasedIndex) {
    struct Row { std::uint16_t index; std::uint16_t setCode, getCode; } rows[] = {
        {0, 9007, 9008}, {1, 0, 0}, {3, 0, 0}, {4, 9007, 9008}, {65535, 9007, 9008},
    };
    for (const Row& r : rows) {
        TVector v;
        Fill(v, {1, 2, 3});
        std::uint16_t code = 77;
        v.SetElement(r.index, 42, code);
        EXPECT_EQ(code, r.setCode) << r.index;
        code = 77;
        const double got = v.GetElement(r.index, code);
        EXPECT_EQ(code, r.getCode) << r.index;
        EXPECT_EQ(got, r.getCode ? 0 : 42) << r.index;
        // A rejected store changes nothing.
        double sum = 0;
        for (std::uint16_t k = 1; k <= 3; ++k) sum += v.GetElement(k, code);
        EXPECT_EQ(sum, r.setCode ? 6 : 6 - r.index + 42) << r.index;
    }
}

TEST(Vector, InitializeReplacesAndRefusesWhatTheDimensionCannotCount) {
    TVector v;
    Fill(v, {5, 6, 7});
    EXPECT_EQ(v.Initialize(2), 0);
    std::uint16_t code;
    EXPECT_EQ(v.Dimension(), 2);
    EXPECT_EQ(v.GetElement(1, code), 0);
    EXPECT_EQ(v.Initialize(0), 0);
    EXPECT_EQ(v.Dimension(), 0);

    Fill(v, {5, 6, 7});
    for (std::int64_t bad : {65536LL, 70000LL, -1LL}) {
        EXPECT_EQ(v.Initialize(bad), kx::errVectorDimension) << bad;
        EXPECT_EQ(v.Dimension(), 3) << bad;
        EXPECT_EQ(v.GetElement(3, code), 7) << bad;
    }
    EXPECT_EQ(v.Initialize(65535), 0);
    EXPECT_EQ(v.Dimension(), 65535);
    v.SetElement(65535, 9, code);
    EXPECT_EQ(code, 0);
}

TEST(Vector, NormZeroAndCopy) {
    TVector v, d;
    EXPECT_EQ(Fill(v, {3, 4}).Norm(), 5);
    EXPECT_EQ(TVector().Norm(), 0);
    // Squares beyond the double range: the norm still comes out, and no
    // overflow is left flagged.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_DOUBLE_EQ(Fill(v, {3e200, -4e200}).Norm(), 5e200);
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));

    Fill(v, {1, 2, 3});
    Fill(d, {9, 9, 9, 9, 9});
    v.Copy(d);
    std::uint16_t code;
    ASSERT_EQ(d.Dimension(), 3);
    for (std::uint16_t k = 1; k <= 3; ++k) EXPECT_EQ(d.GetElement(k, code), k);
    v.Copy(v);  // onto itself: unchanged, not erased
    ASSERT_EQ(v.Dimension(), 3);
    EXPECT_EQ(v.GetElement(3, code), 3);
    v.Zero();
    EXPECT_EQ(v.Norm(), 0);
    EXPECT_EQ(v.Dimension(), 3);
}
