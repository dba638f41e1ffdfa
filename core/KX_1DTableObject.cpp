#include "core/KX_1DTableObject.h"

#include <cmath>
#include <memory>
#include <optional>

#include "core/PropertyFrame.h"
#include "core/SysMath.h"

namespace kx {

void TD1Table::AddxyDataPair(double x, double y) {
    auto p = std::make_unique<TxyDataPair>();
    p->x = x;
    p->y = y;
    Add(std::move(p));
}

// Bubble sort by x: equal x values are never exchanged, so their order is
// kept. A pass without an exchange ends the sort, since every later pass
// would compare the same, unchanged pairs once more.
void TD1Table::xSort() {
    for (std::int32_t i = Count() - 2; i >= 0; --i) {
        bool exchanged = false;
        for (std::int32_t j = 0; j <= i; ++j) {
            if (Items(j)->x > Items(j + 1)->x) {
                Exchange(j, j + 1);
                exchanged = true;
            }
        }
        if (!exchanged) return;
    }
}

double TD1Table::Getx(std::int32_t Index) const { return Index < 0 || Index >= Count() ? 0 : Items(Index)->x; }

double TD1Table::Gety(std::int32_t Index) const { return Index < 0 || Index >= Count() ? 0 : Items(Index)->y; }

double TD1Table::GetMaxx() const {
    double m = Getx(0);
    for (std::int32_t i = 1; i < Count(); ++i)
        if (Items(i)->x > m) m = Items(i)->x;
    return m;
}

bool TD1Table::IdenticalXValues(const ShortString& Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                std::int32_t& ErrCode) const {
    for (std::int32_t i = 0; i + 1 < Count(); ++i) {
        if (Items(i)->x == Items(i + 1)->x) {
            SetMsg(ErrMsg, ErrMsgMax, Origin + "; Identical x-values in interpolation table.");
            ErrCode = errIdenticalXValues;
            return true;
        }
    }
    return false;
}

double TD1Table::LinearInterpolation(double x, bool Extrapolate, const ShortString& Origin, unsigned char* ErrMsg,
                                     std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return Interpolate(TMethod::Linear, x, Extrapolate, Origin, ErrMsg, ErrMsgMax, ErrCode);
}

double TD1Table::QuadraticInterpolation(double x, bool Extrapolate, const ShortString& Origin,
                                        unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    if (Count() <= 2) return LinearInterpolation(x, Extrapolate, Origin, ErrMsg, ErrMsgMax, ErrCode);
    return Interpolate(TMethod::Quadratic, x, Extrapolate, Origin, ErrMsg, ErrMsgMax, ErrCode);
}

double TD1Table::CubicInterpolation(double x, bool Extrapolate, const ShortString& Origin, unsigned char* ErrMsg,
                                    std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    if (Count() <= 3) return QuadraticInterpolation(x, Extrapolate, Origin, ErrMsg, ErrMsgMax, ErrCode);
    return Interpolate(TMethod::Cubic, x, Extrapolate, Origin, ErrMsg, ErrMsgMax, ErrCode);
}

double TD1Table::LagrangeInterpolation(double x, bool Extrapolate, const ShortString& Origin, unsigned char* ErrMsg,
                                       std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return Interpolate(TMethod::Lagrange, x, Extrapolate, Origin, ErrMsg, ErrMsgMax, ErrCode);
}

namespace {

// Which points a piecewise polynomial goes through, on a sorted table of n
// points: beyond (or, for quadratic and cubic, at and near) the ends the
// points of that end; otherwise those from the first i with
// x[i] <= x < x[i+1] (linear: <= at both ends), so the interval holding x
// is the first interval of the chosen points.
struct TPieceRule {
    std::int32_t Points;
    std::int32_t Low;          // the first points when x < x[Low] (Strict) or x <= x[Low]
    std::int32_t HighFromEnd;  // the last points when x > x[n - HighFromEnd] (Strict) or >=
    std::int32_t SearchFrom;   // the search runs over i = SearchFrom ... n - Points
    bool Strict;
};
constexpr TPieceRule kLinear{2, 0, 1, 0, true};
constexpr TPieceRule kQuadratic{3, 0, 2, 0, false};
constexpr TPieceRule kCubic{4, 2, 3, 2, false};

// Position of the first chosen point; none when no interval holds x (only
// an empty table can leave x without one).
std::optional<std::int32_t> FirstPoint(const TD1Table& T, const TPieceRule& R, double x) {
    const std::int32_t n = T.Count();
    const double low = T.Getx(R.Low), high = T.Getx(n - R.HighFromEnd);
    if (R.Strict ? x < low : x <= low) return 0;
    if (R.Strict ? x > high : x >= high) return n - R.Points;
    for (std::int32_t i = R.SearchFrom; i <= n - R.Points; ++i)
        if (T.Getx(i) <= x && (R.Strict ? x <= T.Getx(i + 1) : x < T.Getx(i + 1))) return i;
    return std::nullopt;
}

// The Lagrange polynomial through Count points from First: the sum of
// L[k] y[k], each L[k] the product of (x - x[m]) / (x[k] - x[m]) over the
// other points m in ascending order.
double LagrangeSum(const TD1Table& T, std::int32_t First, std::int32_t Count, double x) {
    double sum = 0;
    for (std::int32_t k = First; k < First + Count; ++k) {
        double L = 1;
        for (std::int32_t m = First; m < First + Count; ++m)
            if (m != k) L = L * ((x - T.Getx(m)) / (T.Getx(k) - T.Getx(m)));
        sum = sum + L * T.Gety(k);
    }
    return sum;
}

}  // namespace

double TD1Table::Interpolate(TMethod Method, double x, bool Extrapolate, const ShortString& Origin,
                             unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    const auto body = [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
        const std::int32_t n = Count();
        if (Method == TMethod::Linear && n == 1) return Gety(0);
        xSort();
        if (IdenticalXValues(Origin, msg, max, code)) return 0;
        // No interval can hold a value that is no number, and no polynomial
        // goes through a point without one: a fault, once equal x values
        // (which the sort and the neighbour test find whatever x is) are
        // ruled out.
        if (std::isnan(x)) RaiseMathError();
        for (std::int32_t i = 0; i < n; ++i)
            if (std::isnan(Items(i)->x)) RaiseMathError();
        if ((x < Getx(0) || x > Getx(n - 1)) && !Extrapolate) {
            SetMsg(msg, max, Origin + "; No extrapolation allowed.");
            code = errNoExtrapolation;
            return 0;
        }
        switch (Method) {
            case TMethod::Linear: {
                const auto first = FirstPoint(*this, kLinear, x);
                if (!first) return 0;
                const std::int32_t i = *first;
                return Gety(i) + (x - Getx(i)) / (Getx(i + 1) - Getx(i)) * (Gety(i + 1) - Gety(i));
            }
            case TMethod::Quadratic:
            case TMethod::Cubic: {
                const TPieceRule& rule = Method == TMethod::Quadratic ? kQuadratic : kCubic;
                const auto first = FirstPoint(*this, rule, x);
                return first ? LagrangeSum(*this, *first, rule.Points, x) : 0;
            }
            case TMethod::Lagrange:
                break;
        }
        return LagrangeSum(*this, 0, n, x);
    };
    // The frame writes into a full-size buffer, cut to the caller's capacity
    // afterwards: a short buffer must not turn a reported failure into an
    // unknown one.
    unsigned char msg[256];
    const double result = PropertyFrame(Origin.view(), msg, 255, &ErrCode, body);
    SetMsg(ErrMsg, ErrMsgMax, GetMsg(msg));
    return result;
}

}  // namespace kx
