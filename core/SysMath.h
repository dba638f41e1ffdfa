// The run-time's mathematical functions with the platform's fault rules.
// The platform traps invalid operations, division by zero and overflow; here
// the checked functions throw EMathError instead, and FpCheck turns a raised
// status flag into the same exception at the points where a trap would have
// ended the computation. Hardware traps are never enabled: these libraries
// live inside other programs.
#pragma once

#include <cmath>
#include <cfenv>
#include <exception>
#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace kx {

struct EMathError : std::exception {
    const char* what() const noexcept override { return "floating-point fault"; }
};

// Throws EMathError. The fault is spent by becoming the exception, as a trap
// is: the trapped status flags are cleared first, so a step that catches the
// exception and goes on is not blamed for the fault a second time.
[[noreturn]] void RaiseMathError();

constexpr int kTrappedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Status-flag access. The standard <cfenv> calls save and load the whole x87
// environment and cost more than a property evaluation; on x86-64 the
// arithmetic (the system's and libm's for doubles) runs in SSE, so the
// flags live in MXCSR, with the same bit values as FE_*.
#if defined(__x86_64__)
inline int FpFlags() { return static_cast<int>(_mm_getcsr() & FE_ALL_EXCEPT); }
inline void FpClearFlags(int bits) {
    unsigned csr = _mm_getcsr();
    if (csr & static_cast<unsigned>(bits)) _mm_setcsr(csr & ~static_cast<unsigned>(bits));
}
inline void FpRaiseFlags(int bits) {
    if (bits) _mm_setcsr(_mm_getcsr() | static_cast<unsigned>(bits & FE_ALL_EXCEPT));
}
#else
inline int FpFlags() { return std::fetestexcept(FE_ALL_EXCEPT); }
inline void FpClearFlags(int bits) { std::feclearexcept(bits); }
inline void FpRaiseFlags(int bits) {
    if (bits) std::feraiseexcept(bits);
}
#endif

inline void FpClear() { FpClearFlags(FE_ALL_EXCEPT); }

// Makes x formed before the status word is next read: the compiler does not
// order arithmetic against the status word by itself, so the last steps of
// a computation could otherwise run after its flags were looked at.
inline void FpSettle(double& x) {
#if defined(__x86_64__)
    __asm__ volatile("" : "+x"(x));
#else
    __asm__ volatile("" : "+g"(x));
#endif
}

// Sets the status flags to exactly `bits`. Nearly every computation raises
// the inexact flag, so the flags after a call seldom differ from a caller's
// that already holds it: the status word is written only when they differ.
#if defined(__x86_64__)
inline void FpRestoreFlags(int bits) {
    const unsigned csr = _mm_getcsr();
    const unsigned want = static_cast<unsigned>(bits & FE_ALL_EXCEPT);
    if ((csr & FE_ALL_EXCEPT) != want) _mm_setcsr((csr & ~static_cast<unsigned>(FE_ALL_EXCEPT)) | want);
}
#else
inline void FpRestoreFlags(int bits) {
    const int now = FpFlags();
    if (now & ~bits) FpClearFlags(now & ~bits);
    FpRaiseFlags(bits & ~now);
}
#endif
// Throws EMathError (and clears the flags) when an invalid operation, a
// division by zero or an overflow has been raised since the last clear.
inline void FpCheck() {
    if (FpFlags() & kTrappedFlags) {
        FpClear();
        RaiseMathError();
    }
}

// A region that catches floating-point faults itself (the platform's
// try/except around a step): flags pending from before the region are set
// aside on entry and put back on exit, so a stale flag is never blamed on
// the region and a fault the region handled does not leak out.
class FpScope {
public:
    FpScope() : saved_(FpFlags() & kTrappedFlags) {
        if (saved_) FpClearFlags(saved_);
    }
    ~FpScope() { FpRaiseFlags(saved_); }
    FpScope(const FpScope&) = delete;
    FpScope& operator=(const FpScope&) = delete;

private:
    int saved_;
};

// Integer power by squaring, as the run-time's IntPower: a negative exponent
// gives the reciprocal.
inline double IntPower(double base, int exponent) {
    unsigned y = exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
    double b = base, r = 1.0;
    while (y > 0) {
        while ((y & 1u) == 0) {
            y >>= 1;
            b *= b;
        }
        --y;
        r *= b;
    }
    // The multiplications overflow before any reciprocal is taken.
    if (std::isinf(r) && std::isfinite(base)) RaiseMathError();
    if (exponent < 0) {
        if (r == 0) RaiseMathError();
        r = 1.0 / r;
    }
    return r;
}

inline double Ln(double x) {
    if (x <= 0) RaiseMathError();  // negative: invalid; zero: division by zero
    return std::log(x);
}

inline double Sqrt(double x) {
    if (x < 0) RaiseMathError();
    return std::sqrt(x);
}

inline double Exp(double x) {
    double r = std::exp(x);
    if (std::isinf(r) && !std::isinf(x)) RaiseMathError();
    return r;
}

inline double ArcCos(double x) {
    if (x > 1 || x < -1) RaiseMathError();
    return std::acos(x);
}

// The platform's real power: x^0 = 1; 0^y = 0 for y > 0; an integral
// exponent goes through IntPower; otherwise exp(y ln x), so a negative base
// with a fractional exponent (and 0 to a negative fractional one) faults.
inline double Power(double base, double exponent) {
    if (exponent == 0) return 1.0;
    if (base == 0 && exponent > 0) return 0.0;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0)
        return IntPower(base, static_cast<int>(exponent));
    return Exp(exponent * Ln(base));
}

}  // namespace kx
