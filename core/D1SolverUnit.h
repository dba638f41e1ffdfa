// Bracketed root finder: solves F(x1, x2) = Y for x2 with x1 held fixed.
#pragma once

#include <cstdint>

namespace kx {

// A function of two doubles bound to its object: the method and the object
// travel together, with no allocation.
class TD2Function {
public:
    using Thunk = double (*)(const void* obj, double x1, double x2);

    TD2Function(const void* obj, Thunk fn) : obj_(obj), fn_(fn) {}

    // TD2Function::Bind<&TFluid::PTD>(fluid)
    template <auto Method, class T>
    static TD2Function Bind(const T* obj) {
        return TD2Function(obj, [](const void* o, double a, double b) -> double {
            return (static_cast<const T*>(o)->*Method)(a, b);
        });
    }
    template <auto Method, class T>
    static TD2Function Bind(T* obj) {
        return TD2Function(obj, [](const void* o, double a, double b) -> double {
            return (static_cast<T*>(const_cast<void*>(o))->*Method)(a, b);
        });
    }

    double operator()(double x1, double x2) const { return fn_(obj_, x1, x2); }

private:
    const void* obj_;
    Thunk fn_;
};

// Most iterations of KX_D2Solver before it reports code 26.
constexpr int kD2SolverMaxIterations = 100;

// Root x2 of D2Function(X1, x2) = Y inside [A, B] (either order) to an
// absolute bracket width Tol. FA and FB are values of F at A and B when the
// caller has them, both 0 otherwise. On failure: result 0 and ErrCode 103
// (no sign change), 104 (no interval), 26 (no convergence) or 1 (a fault),
// with the matching "KX_D2Solver; …" text. Never throws.
double KX_D2Solver(TD2Function D2Function, double X1, double Y, double A, double B, double FA, double FB,
                   double Tol, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

}  // namespace kx
