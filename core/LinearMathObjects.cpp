#include "core/LinearMathObjects.h"

#include <cfenv>
#include <cmath>
#include <memory>

#include "core/SysMath.h"

namespace kx {

std::uint16_t TVector::Initialize(std::int64_t Dimension) {
    if (Dimension < 0 || Dimension > 65535) return errVectorDimension;
    Erase();
    for (std::int64_t k = 0; k < Dimension; ++k) Add(std::make_unique<TVectorElement>());
    return 0;
}

void TVector::Erase() { ClearFirstToLast(); }

void TVector::Copy(TVector& Destination) const {
    if (&Destination == this) return;
    Destination.Erase();
    Destination.Initialize(Dimension());
    for (std::int32_t i = 0; i < Count(); ++i) Destination.Items(i)->Value = Items(i)->Value;
}

void TVector::SetElement(std::uint16_t Index, double Value, std::uint16_t& ErrorCode) {
    ErrorCode = 0;
    if (Index < 1 || Index > Dimension()) {
        ErrorCode = errVectorSetIndex;
        return;
    }
    Items(Index - 1)->Value = Value;
}

double TVector::GetElement(std::uint16_t Index, std::uint16_t& ErrorCode) const {
    ErrorCode = 0;
    if (Index < 1 || Index > Dimension()) {
        ErrorCode = errVectorGetIndex;
        return 0;
    }
    return Items(Index - 1)->Value;
}

double TVector::Norm() const {
    double sum = 0;
    {
        FpScope scope;
        for (std::int32_t i = 0; i < Count(); ++i) sum += Items(i)->Value * Items(i)->Value;
        if (std::isfinite(sum) || !std::fetestexcept(FE_OVERFLOW)) return std::sqrt(sum);
        std::feclearexcept(kTrappedFlags);
    }
    // The squares overflowed although the elements are finite: scale by the
    // largest magnitude, so that a vector of large numbers still has a norm.
    double scale = 0;
    for (std::int32_t i = 0; i < Count(); ++i) scale = std::fmax(scale, std::fabs(Items(i)->Value));
    if (!std::isfinite(scale)) return scale;
    sum = 0;
    for (std::int32_t i = 0; i < Count(); ++i) {
        const double r = Items(i)->Value / scale;
        sum += r * r;
    }
    return scale * std::sqrt(sum);
}

void TVector::Zero() {
    for (std::int32_t i = 0; i < Count(); ++i) Items(i)->Value = 0;
}

}  // namespace kx
