// The keypad expression evaluator: numbers (with the decimal separator of
// kx::FormatSettings, the one the window shows numbers with),
// PI, + - * / ^, parentheses, unary minus on an operand, 17 functions
// (ABS ACOS ASIN ATAN COS EXP LN LOG RAMP SGN ROUND SIN SQRT SQR TAN TRUNC
// UNIT, angles in radians) and cell references of column A (value 0).
// An LR(1) shift-reduce automaton of 30 states on a stack of 20 entries.
#pragma once

#include <cstdint>
#include <string_view>

// Status of an evaluation; only psOK is a usable value.
enum : std::int16_t {
    psSyntaxError = 0,  // also the empty text and a full stack; value 0
    psOK = 1,
    psOKWithCell = 2,  // evaluated, with at least one cell reference
    psMathError = 5,   // value 0
    psMathErrorWithCell = 6,
};

// Evaluates Text (Windows-1252; upper-cased, cut to 255 characters).
double Parse(std::string_view Text, std::int16_t& Status);
