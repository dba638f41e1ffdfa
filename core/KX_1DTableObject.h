// One-dimensional x-y tables with sorting and linear, quadratic, cubic and
// Lagrange interpolation. A table may be built in one deliverable and read
// in another: the methods touch nothing but the list and its points.
#pragma once

#include <cstdint>

#include "core/SysClasses.h"
#include "core/SysString.h"

namespace kx {

class TxyDataPair {
public:
    double x = 0;
    double y = 0;
};

// Error codes of the interpolations (1: an unexpected fault).
enum : std::int32_t {
    errIdenticalXValues = 124,
    errNoExtrapolation = 125,
};

// The points in the order they were added, positions from 0; the table owns
// them and frees them from the last to the first. Every interpolation sorts
// the table by x in place first, so the caller's table stays sorted.
class TD1Table : public TObjectList<TxyDataPair> {
public:
    TD1Table() = default;

    void Empty() { Clear(); }
    void AddxyDataPair(double x, double y);
    // Ascending x; points with equal x keep their order (a stable sort).
    void xSort();
    // x or y of the pair at Index; 0 for an index outside the table.
    double Getx(std::int32_t Index) const;
    double Gety(std::int32_t Index) const;
    // The largest x; 0 for an empty table.
    double GetMaxx() const;

    // True, with Origin + "; Identical x-values in interpolation table." and
    // code 124, at the first pair whose x equals the next one's; otherwise
    // false, leaving message and code alone.
    bool IdenticalXValues(const ShortString& Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                          std::int32_t& ErrCode) const;

    // The interpolated y at x, or 0 with a code and the message Origin + "; ...":
    // 124 identical x values, 125 x outside the table without Extrapolate,
    // 1 a fault in the arithmetic. Cubic falls back on quadratic with at most
    // 3 points, quadratic on linear with at most 2; linear on a one-point
    // table answers its y for any x.
    double LinearInterpolation(double x, bool Extrapolate, const ShortString& Origin, unsigned char* ErrMsg,
                               std::int32_t ErrMsgMax, std::int32_t& ErrCode);
    double QuadraticInterpolation(double x, bool Extrapolate, const ShortString& Origin, unsigned char* ErrMsg,
                                  std::int32_t ErrMsgMax, std::int32_t& ErrCode);
    double CubicInterpolation(double x, bool Extrapolate, const ShortString& Origin, unsigned char* ErrMsg,
                              std::int32_t ErrMsgMax, std::int32_t& ErrCode);
    double LagrangeInterpolation(double x, bool Extrapolate, const ShortString& Origin, unsigned char* ErrMsg,
                                 std::int32_t ErrMsgMax, std::int32_t& ErrCode);

private:
    enum class TMethod { Linear, Quadratic, Cubic, Lagrange };
    double Interpolate(TMethod Method, double x, bool Extrapolate, const ShortString& Origin,
                       unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
};

}  // namespace kx
