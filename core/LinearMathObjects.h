// A vector of doubles with 1-based element access, one object per element.
#pragma once

#include <cstdint>

#include "core/SysClasses.h"

namespace kx {

class TVectorElement {
public:
    double Value = 0;
};

// Error codes of the vector.
enum : std::uint16_t {
    errVectorSetIndex = 9007,    // SetElement: index out of range
    errVectorGetIndex = 9008,    // GetElement: index out of range
    errVectorDimension = 9009,   // Initialize: more elements than the 16-bit dimension can count
};

// Element k (k = 1 ... Dimension) is the list item at position k - 1. The
// vector owns its elements and frees them from the first to the last.
class TVector : private TObjectList<TVectorElement> {
public:
    TVector() = default;
    ~TVector() { Erase(); }

    // Erases, then appends Dimension new elements (all 0). The dimension is a
    // 16-bit count: a request outside 0 ... 65535 changes nothing and returns
    // errVectorDimension instead of wrapping to a smaller size; else 0.
    std::uint16_t Initialize(std::int64_t Dimension);
    void Erase();
    // Destination gets this vector's dimension and values (copying a vector
    // onto itself leaves it as it is).
    void Copy(TVector& Destination) const;
    std::uint16_t Dimension() const { return static_cast<std::uint16_t>(Count()); }
    // ErrorCode 0; an index outside 1 ... Dimension changes nothing, code 9007.
    void SetElement(std::uint16_t Index, double Value, std::uint16_t& ErrorCode);
    // ErrorCode 0 and element Index; outside 1 ... Dimension: 0, code 9008.
    double GetElement(std::uint16_t Index, std::uint16_t& ErrorCode) const;
    // Euclidean norm; 0 for an empty vector.
    double Norm() const;
    void Zero();
};

}  // namespace kx
