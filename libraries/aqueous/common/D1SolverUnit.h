// Solvers of the aqueous-solution libraries: the bracketed one-dimensional
// root finder for functions of one variable, and a bounded two-dimensional
// Newton-Raphson solver with numerical derivatives.
//
// Callbacks are passed by reference with their context (a pointer to any
// callable and a thunk), so a search carries its fixed inputs in a lambda
// capture instead of module variables; nothing is allocated.
#pragma once

#include <cstdint>

#include "core/D1SolverUnit.h"
#include "core/SysString.h"

namespace kx {

// A function of one double, bound to its context.
class TD1Function {
public:
    using Thunk = double (*)(const void* ctx, double x);

    TD1Function(const void* ctx, Thunk fn) : ctx_(ctx), fn_(fn) {}
    // A plain function.
    TD1Function(double (*f)(double))
        : ctx_(reinterpret_cast<const void*>(f)),
          fn_([](const void* c, double x) { return reinterpret_cast<double (*)(double)>(c)(x); }) {}
    // Any callable that outlives the call it is passed to (a lambda written
    // in the argument list lives until the call returns).
    template <class F>
    static TD1Function Ref(const F& f) {
        return TD1Function(&f, [](const void* c, double x) -> double { return (*static_cast<const F*>(c))(x); });
    }

    double operator()(double x) const { return fn_(ctx_, x); }

private:
    const void* ctx_;
    Thunk fn_;
};

// The same for functions of two doubles (the type of core's finder).
template <class F>
TD2Function D2Ref(const F& f) {
    return TD2Function(&f, [](const void* c, double a, double b) -> double { return (*static_cast<const F*>(c))(a, b); });
}

// Most iterations of KX_D1Solver and most steps of NewtonSolve2D.
constexpr int kD1SolverMaxIterations = kD2SolverMaxIterations;
constexpr int kNewtonMaxSteps = 100;

// Root x of F(x) = Target inside [A, B] (either order) to an absolute
// bracket width Tol. FA and FB are F(A) and F(B) when the caller has them,
// both 0 to let the finder evaluate the ends. On failure: result 0 and code
// 103 "KX_D1Solver; No root possible", 104 "KX_D1Solver; No interval
// specified", 26 "KX_D1Solver; No Convergence" or 1 "KX_D1Solver; Unknown
// Error" (an exception or a floating-point fault in F). Never throws.
double KX_D1Solver(TD1Function F, double Target, double A, double B, double FA, double FB, double Tol,
                   unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

// KX_D1Solver over an evaluation that can fail in its own right (a nested
// property function): Evaluate(x, ErrMsg, ErrMsgMax, ErrCode) answers with
// the calling form's message and code. The first failed evaluation ends the
// search: result 0 with that evaluation's message and code (code 1 where it
// left only a message), instead of a value of 0 steering the search.
template <class Eval>
double KX_D1SolverChecked(const Eval& Evaluate, double Target, double A, double B, double FA, double FB, double Tol,
                          unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

// Solves F1(X, Y) = 0 and F2(X, Y) = 0 with Xmin <= X <= Xmax and
// Ymin <= Y <= Ymax, starting from (Xstart, Ystart) moved inside the box;
// XTol and YTol are relative tolerances on the step. On success X and Y hold
// the root and the message and code are left as they were. On failure X and
// Y are 0 with code 150 "Determinant Zero" or 26 "No Convergence" (texts
// without origin). Exceptions raised by F1 or F2 pass to the caller.
void NewtonSolve2D(double& X, double& Y, TD2Function F1, TD2Function F2, double Xmin, double Xmax, double Xstart,
                   double XTol, double Ymin, double Ymax, double Ystart, double YTol, unsigned char* ErrMsg,
                   std::int32_t ErrMsgMax, std::int32_t& ErrCode);

namespace detail {
struct TEvaluationFailed {};
}  // namespace detail

template <class Eval>
double KX_D1SolverChecked(const Eval& Evaluate, double Target, double A, double B, double FA, double FB, double Tol,
                          unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    unsigned char inner[256] = {};
    std::int32_t innerCode = 0;
    const auto f = [&](double x) {
        const double v = Evaluate(x, inner, 255, innerCode);
        if (innerCode != 0 || inner[0] != 0) throw detail::TEvaluationFailed();
        return v;
    };
    const double r = KX_D1Solver(TD1Function::Ref(f), Target, A, B, FA, FB, Tol, ErrMsg, ErrMsgMax, ErrCode);
    if (innerCode == 0 && inner[0] == 0) return r;
    GetMsg(inner).toBuffer(ErrMsg, ErrMsgMax);
    ErrCode = innerCode != 0 ? innerCode : 1;
    return 0;
}

}  // namespace kx
