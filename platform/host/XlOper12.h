// The spreadsheet host's value record and the numbers of its interface, as
// the add-in and our host stand-in both use them: one 32-byte record (a
// 24-byte value and a type word) for numbers, counted UTF-16 texts, errors,
// integers, arrays of records and references to a rectangle of one sheet.
// Written from the layout the add-in relies on; shared by the host stand-in
// and the add-in so both sides agree on every byte.
#pragma once

#include <cstddef>
#include <cstdint>

// A counted UTF-16 text: unit 0 holds the number of characters n, units
// 1..n the characters; no terminating zero is needed.
using XCHAR = char16_t;

struct xlRef12 {
    std::int32_t rwFirst;
    std::int32_t rwLast;
    std::int32_t colFirst;
    std::int32_t colLast;
};

struct xlmRef12 {
    std::uint16_t Count;
    xlRef12 RefTbl[1];
};

struct xlOper12 {
    union {
        double num;
        XCHAR* str;
        std::int32_t xbool;
        std::int32_t err;
        std::int32_t w;
        struct {
            std::uint16_t count;
            xlRef12 ref;
        } sref;
        struct {
            xlmRef12* lpmref;
            std::uintptr_t idSheet;
        } mref;
        struct {
            xlOper12* lparray;  // rows x columns records, row after row
            std::int32_t rows;
            std::int32_t columns;
        } array;
        struct {
            union {
                std::int32_t level;
                std::int32_t tbctrl;
                std::uintptr_t idSheet;
            } valflow;
            std::int32_t rw;
            std::int32_t col;
            std::uint8_t xlflow;
        } flow;
        struct {
            union {
                std::uint8_t* lpbData;
                void* hdata;
            } h;
            std::int32_t cbData;
        } bigdata;
    } val;
    std::uint32_t xltype;
};
using lpxlOper12 = xlOper12*;

static_assert(sizeof(xlOper12::val) == 24, "the value part of a host record is 24 bytes");
static_assert(sizeof(xlOper12) == 32, "a host record is 32 bytes");
static_assert(offsetof(xlOper12, xltype) == 24, "the type word follows the 24-byte value");

// Type words.
enum : std::uint32_t {
    xltypeNum = 1,
    xltypeStr = 2,
    xltypeBool = 4,
    xltypeRef = 8,
    xltypeErr = 16,
    xltypeFlow = 32,
    xltypeMulti = 64,
    xltypeMissing = 128,
    xltypeNil = 256,
    xltypeSRef = 1024,
    xltypeInt = 2048,
    xlbitXLFree = 0x1000,  // the host is asked to free the value it returned
    xlbitDLLFree = 0x4000, // the host is asked to hand the value back to the add-in
};

// Error values of a cell.
enum : std::int32_t {
    xlerrNull = 0,
    xlerrDiv0 = 7,
    xlerrValue = 15,
    xlerrRef = 23,
    xlerrName = 29,
    xlerrNum = 36,
    xlerrNA = 42,
};

// Host functions that the add-in calls.
enum : std::int32_t {
    xlfRegister = 149,
    xlfUnregister = 201,
    xlFree = 16384,
    xlCoerce = 16386,
};

// Answers of a host call.
enum : std::int32_t {
    xlretSuccess = 0,
    xlretAbort = 1,
    xlretInvXlfn = 2,
    xlretInvCount = 4,
    xlretInvXloper = 8,
    xlretFailed = 32,
};

// The host's callback as its program module exports it: function number,
// number of arguments, the arguments, the answer.
using TMdCallBack12 = std::int32_t (*)(std::int32_t xlfn, std::int32_t count, xlOper12** args, xlOper12* result);
inline constexpr const char* kMdCallBack12Name = "MdCallBack12";
