/*
 * Reads worksheet ranges into number arrays, x-y tables and gas compositions. Each reader checks
 * the argument's type, has the host coerce it to an array held by THostArray, checks the shape and
 * then the cells, and reports a failure as text in the caller's message buffer. A composition may
 * come with a range of component names, which are looked up in hash tables built from the fixed
 * lists below. A range of more than 255 cells is the exception: it leaves the readers as
 * ERangeTooLarge.
 */
#include "addin/KorvellUtils.h"

#include <string>

namespace kx {

// The position in this list is the index in the composition array, and SetxlFGVDICompOper answers
// its 8 fractions in the same order. Moving a name would assign fractions to other components.
const char* const KX_FG_VDI_Component_Names[8] = {"N2", "O2", "Ar", "Ne", "H2O", "CO2", "CO", "SO2"};

// Serves both the ISO1 and the ISO2 reader. It is the longest list, and the map in ReadComposition
// has just these 58 entries, so a longer list needs a larger map.
const char* const KX_NG_ISO_Component_Names[58] = {
    "CH4",      "C2H6",     "C3H8",    "C4H10",    "2mC4H10",    "C5H12",    "2mC5H12",  "22dimC5H12",
    "C6H14",    "2mC6H14",  "3mC6H14", "22dimC6H14", "23dimC6H14", "C7H16",  "C8H18",    "C9H20",
    "C10H22",   "C2H4",     "C3H6",    "1C4H8",    "cisC4H8",    "trC4H8",   "2mC4H8",   "1C5H10",
    "C3H4",     "12C4H6",   "13C4H6",  "C2H2",     "cyC5H10",    "mcyC6H12", "ecyC7H14", "cyC6H12",
    "mcyC7H14", "ecyC8H16", "C6H6",    "C7H8",     "eC8H10",     "dimC8H10", "CH3OH",    "CH3SH",
    "H2",       "H2O",      "H2S",     "NH3",      "HCN",        "CO",       "COS",      "CS2",
    "He",       "Ne",       "Ar",      "N2",       "O2",         "CO2",      "SO2",      "N2O",
    "Kr",       "Xe",
};

// The order differs from the ISO list: N2 has index 46 here and 51 there, so an index found in one
// table must not be used with an array of the other.
const char* const KX_NG_LK_Component_Names[56] = {
    "CH4",     "C2H6",    "C3H8",       "2mC4H10",    "C4H10",   "22dimC5H12", "2mC5H12", "C5H12",
    "22dimC6H14", "23dimC6H14", "3mC6H14", "2mC6H14", "C6H14",  "2mC7H16",    "C7H16",   "C8H18",
    "C9H20",   "C10H22",  "C11H24",     "C12H26",     "C13H28",  "C14H30",     "cyC6H12", "mcyC7H14",
    "C6H6",    "C7H8",    "dimC8H10",   "CH3SH",      "C2H5SH",  "C3H7SH",     "COS",     "H2S",
    "SO2",     "C2H4",    "C3H6",       "1C4H8",      "1C5H10",  "12C4H6",     "1C4H6",   "CH3OH",
    "C2H5OH",  "Ar",      "He",         "CO2",        "CO",      "H2",         "N2",      "O2",
    "NO",      "NO2",     "H2O",        "NH3",        "HCN",     "C2H3N",      "C3H3N",   "C2H2",
};

namespace {

// Folds only the ASCII letters and ignores the locale, so "Co2" matches "CO2" on every system.
char FoldCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Expects a text already folded by FoldCase; the constructor and Find must fold alike or a stored
// name is not found. The multiplication wraps modulo 2^32, as the unsigned type guarantees.
std::uint32_t TComponentTable::Hash(std::string_view Folded) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : Folded) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Builds an open-addressing index over the folded names. A slot holds the position plus 1, so that
// 0 can mean empty.
TComponentTable::TComponentTable(std::span<const char* const> Names) {
    // At least half of the slots stay empty, which keeps the probe runs short and guarantees that
    // the search in Find meets an empty slot and ends.
    if (2 * Names.size() > kSlots) throw std::length_error("component table larger than its index");
    folded_.reserve(Names.size());
    for (const char* name : Names) {
        std::string f(name);
        for (char& c : f) c = FoldCase(c);
        // A repeated name is stored too, although it gets no slot, so that positions stay equal to
        // those in the list given.
        folded_.push_back(f);
        const int position = static_cast<int>(folded_.size()) - 1;
        // On a collision the next slot is tried, wrapping at the end. The mask replaces a
        // remainder, which works only when kSlots is a power of two.
        for (std::size_t s = Hash(f) & (kSlots - 1);; s = (s + 1) & (kSlots - 1)) {
            if (slots_[s] == 0) {
                slots_[s] = static_cast<std::int16_t>(position + 1);
                break;
            }
            if (folded_[static_cast<std::size_t>(slots_[s] - 1)] == f) break;  // the earlier name keeps it
        }
    }
}

// Follows the same probe sequence as the constructor and gives the position counted from 0, or -1
// at the first empty slot. The folded copy fits the local buffer because a ShortString holds no
// more than its capacity.
int TComponentTable::Find(const ShortString& Name) const {
    char key[ShortString::Capacity];
    const std::string_view name = Name.view();
    for (std::size_t i = 0; i < name.size(); ++i) key[i] = FoldCase(name[i]);
    const std::string_view folded(key, name.size());
    for (std::size_t s = Hash(folded) & (kSlots - 1); slots_[s] != 0; s = (s + 1) & (kSlots - 1)) {
        const int position = slots_[s] - 1;
        if (folded_[static_cast<std::size_t>(position)] == folded) return position;
    }
    return -1;
}

// The tables are built while the module loads, so initialisers of static objects in other source
// files cannot count on them being ready.
const TComponentTable KX_FG_VDI_Component_Table(KX_FG_VDI_Component_Names);
const TComponentTable KX_NG_ISO_Component_Table(KX_NG_ISO_Component_Names);
const TComponentTable KX_NG_LK_Component_Table(KX_NG_LK_Component_Names);

namespace {

constexpr std::int64_t kMaxCells = 255;

// A null pointer counts as no range.
bool IsRange(const xlOper12* v) { return v && (v->xltype == xltypeSRef || v->xltype == xltypeMulti); }
bool IsNumber(const xlOper12& v) { return v.xltype == xltypeNum; }

// The values of one range as the host gave them, handed back exactly once
// when the holder goes (also when a reader leaves by an exception).
class THostArray {
public:
    THostArray() = default;
    // A copy would hand the same host memory back twice.
    THostArray(const THostArray&) = delete;
    THostArray& operator=(const THostArray&) = delete;
    ~THostArray() {
        if (held_) Excel12(xlFree, nullptr, {&arr_});
    }
    // True when the host answered an array.
    bool Coerce(lpxlOper12 range) {
        xlOper12 type{};
        type.xltype = xltypeInt;
        type.val.w = xltypeMulti;
        xlOper12 answer{};
        answer.xltype = xltypeNil;
        const std::int32_t code = Excel12(xlCoerce, &answer, {range, &type});
        if (code != xlretSuccess) return false;
        arr_ = answer;
        // Set before the checks below, so that the destructor frees the array even when the shape
        // is refused or ERangeTooLarge is thrown.
        held_ = arr_.xltype == xltypeMulti;  // what the host handed out goes back
        if (!held_) {
            Excel12(xlFree, nullptr, {&arr_});
            return false;
        }
        if (Rows() < 1 || Columns() < 1 || !arr_.val.array.lparray) return false;
        if (Cells() > kMaxCells) throw ERangeTooLarge();
        return true;
    }
    // The accessors mean something only after Coerce has returned true.
    std::int32_t Rows() const { return arr_.val.array.rows; }
    std::int32_t Columns() const { return arr_.val.array.columns; }
    // Widened before multiplying: a full sheet of 1048576 rows and 16384 columns has 2^34 cells,
    // too many for 32 bits.
    std::int64_t Cells() const { return std::int64_t(Rows()) * Columns(); }
    bool Line() const { return Rows() == 1 || Columns() == 1; }
    // Cell p, numbered from 1 row after row.
    const xlOper12& Cell(std::int64_t p) const { return arr_.val.array.lparray[p - 1]; }

private:
    xlOper12 arr_{};
    bool held_ = false;
};

std::string Num(std::int64_t i) { return std::to_string(i); }

// The 1-D readers' frame: a failure that is not the reader's own ends in
// Origin + "; Unknown error." with what was read so far kept.
template <class Read>
void Read1D(const ShortString& Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax, Read&& read) {
    ClearMsg(ErrMsg);
    auto fail = [&](const std::string& text) { SetMsg(ErrMsg, ErrMsgMax, Origin + std::string_view(text)); };
    try {
        read(fail);
    } catch (const ERangeTooLarge&) {
        // Caught ahead of the general handler, so the caller receives it instead of the
        // unknown-error text.
        throw;
    } catch (...) {
        fail("; Unknown error.");
    }
}

// Fills Comp with one fraction per component of Names. Without a names range the composition must
// list all N fractions in table order; with one, each fraction goes to the index of the name at
// the same cell number. For the flue gas table, the names CO2 and N2 with 0.1 and 0.9 give Comp[5]
// = 0.1 and Comp[0] = 0.9.
void ReadComposition(lpxlOper12 Components, lpxlOper12 Composition, std::span<double> Comp,
                     const TComponentTable& Names, const ShortString& Prefix, const char* Reader,
                     unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    const std::int64_t N = static_cast<std::int64_t>(Names.size());
    // Components that are not named stay 0, and so does the whole array when a check fails.
    for (double& c : Comp) c = 0;
    ClearMsg(ErrMsg);
    auto fail = [&](const std::string& text) { SetMsg(ErrMsg, ErrMsgMax, Prefix + std::string_view(text)); };
    try {
        if (!IsRange(Composition)) return fail("No composition range is selected.");
        THostArray names;  // declared first: handed back after the fractions
        THostArray fractions;
        if (!fractions.Coerce(Composition)) return fail("Error during conversion of the composition range.");
        // Runs over all the cells before the first one is copied, so a bad cell cannot leave a
        // half-filled composition.
        auto checkFractions = [&]() {
            for (std::int64_t i = 1; i <= fractions.Cells(); ++i)
                if (!IsNumber(fractions.Cell(i))) {
                    fail("Component fraction " + Num(i) + " is not a valid number.");
                    return false;
                }
            return true;
        };
        if (!IsRange(Components)) {
            if (fractions.Cells() != N || !fractions.Line())
                return fail("The composition shall be " + Num(N) + " rows or columns.");
            if (!checkFractions()) return;
            for (std::int64_t i = 1; i <= N; ++i) Comp[static_cast<std::size_t>(i - 1)] = fractions.Cell(i).val.num;
            return;
        }
        if (!names.Coerce(Components)) return fail("Error during conversion of component range.");
        // Only the counts have to agree: a row of names may go with a column of fractions, because
        // cells are numbered along the line either way.
        if (names.Cells() != fractions.Cells())
            return fail("The compositions and components shall have the same number of cells.");
        if (!names.Line()) return fail("The component shall be a single row or column.");
        if (!fractions.Line()) return fail("The composition shall be a single row or column.");
        // Each names cell takes one entry of a map of N: more cells cannot be placed.
        if (names.Cells() > N) return fail("The component range has more than " + Num(N) + " cells.");
        int map[58];
        for (std::int64_t i = 1; i <= names.Cells(); ++i) {
            const xlOper12& cell = names.Cell(i);
            if (cell.xltype != xltypeStr) return fail("Component " + Num(i) + " is not a valid string.");
            const ShortString name = XL12StrToPString(cell.val.str);
            // The indexes are collected first and Comp is written only after every name and
            // fraction has passed.
            map[i - 1] = Names.Find(name);
            if (map[i - 1] < 0) return fail(name.str() + " is not a valid component name.");
        }
        if (!checkFractions()) return;
        // A component named twice keeps its last fraction; the two are not added.
        for (std::int64_t i = 1; i <= names.Cells(); ++i)
            Comp[static_cast<std::size_t>(map[i - 1])] = fractions.Cell(i).val.num;
    } catch (const ERangeTooLarge&) {
        for (double& c : Comp) c = 0;
        throw;
    } catch (...) {
        for (double& c : Comp) c = 0;
        fail(std::string("Unknown error in ") + Reader + ".");
    }
}

}  // namespace

// Takes a single cell, a row or a column. When cell i is not a number, the values before it stay
// in Arr, so the caller has to look at the message before using the array.
void ConvertExcelRangeTo1DArray(lpxlOper12 Range, TD1Array& Arr, const ShortString& Origin, unsigned char* ErrMsg,
                                std::int32_t ErrMsgMax) {
    Arr.Empty();
    Read1D(Origin, ErrMsg, ErrMsgMax, [&](auto fail) {
        if (!IsRange(Range)) return fail("; No 1D-Array range is selected.");
        THostArray a;
        if (!a.Coerce(Range)) return fail("; Error during conversion of the 1D-Array range.");
        if (a.Cells() == 1) {
            if (!IsNumber(a.Cell(1))) return fail("; 1D-Array contains no valid value.");
            return Arr.AddValue(a.Cell(1).val.num);
        }
        if (!a.Line()) return fail("; 1D-Array should have 1 row or 1 column.");
        for (std::int64_t i = 1; i <= a.Cells(); ++i) {
            if (!IsNumber(a.Cell(i))) return fail("; Value " + Num(i) + " is not a valid number.");
            Arr.AddValue(a.Cell(i).val.num);
        }
    });
}

// Reads x-y pairs from two rows or two columns; unlike the array reader it also takes a plain
// number. As in that reader, the pairs before a bad cell stay in Table.
void ConvertExcelRangeTo1DTable(lpxlOper12 Range, TD1Table& Table, const ShortString& Origin,
                                unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    Table.Empty();
    Read1D(Origin, ErrMsg, ErrMsgMax, [&](auto fail) {
        if (!IsRange(Range) && !(Range && Range->xltype == xltypeNum))
            return fail("; No 1D-Table range is selected.");
        THostArray a;
        if (!a.Coerce(Range)) return fail("; Error during conversion of the 1D-Table range.");
        if (a.Cells() == 1) {
            if (!IsNumber(a.Cell(1))) return fail("; 1D-Table contains no valid value.");
            // A lone number becomes the single point with x = 0.
            return Table.AddxyDataPair(0, a.Cell(1).val.num);
        }
        std::int64_t n;
        bool byRows;
        // Rows are tested first, so a 2 by 2 range has its x values in the upper row and its y
        // values in the lower one.
        if (a.Rows() == 2) {
            n = a.Columns(), byRows = true;
        } else if (a.Columns() == 2) {
            n = a.Rows(), byRows = false;
        } else {
            return fail("; 1D-Table should have 2 rows or 2 colums.");
        }
        for (std::int64_t i = 1; i <= n; ++i) {
            // Cells are numbered row after row. With 2 rows and n = 3, pair 2 is cells 2 and 5;
            // with 2 columns it is cells 3 and 4.
            const xlOper12& x = byRows ? a.Cell(i) : a.Cell(2 * i - 1);
            const xlOper12& y = byRows ? a.Cell(n + i) : a.Cell(2 * i);
            if (!IsNumber(x)) return fail("; x-Value " + Num(i) + " is not a valid number.");
            if (!IsNumber(y)) return fail("; y-Value " + Num(i) + " is not a valid number.");
            Table.AddxyDataPair(x.val.num, y.val.num);
        }
    });
}

// The four composition readers differ only in the name table and the reader name used in the
// unknown-error text. The table must have as many names as Comp has elements, because its
// positions index Comp directly.
void ConvertExcelRangeTo_KX_FG_VDI_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_FG_VDI_Comp& Comp,
                                        const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    ReadComposition(Components, Composition, Comp, KX_FG_VDI_Component_Table, Prefix,
                    "ConvertExcelRangeTo_KX_FG_VDI_Comp", ErrMsg, ErrMsgMax);
}

void ConvertExcelRangeTo_KX_NG_ISO1_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_NG_ISO1_Comp& Comp,
                                         const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    ReadComposition(Components, Composition, Comp, KX_NG_ISO_Component_Table, Prefix,
                    "ConvertExcelRangeTo_KX_NG_ISO1_Comp", ErrMsg, ErrMsgMax);
}

// Uses the same name table as the ISO1 reader, so both take the same names in the same order.
void ConvertExcelRangeTo_KX_NG_ISO2_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_NG_ISO2_Comp& Comp,
                                         const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    ReadComposition(Components, Composition, Comp, KX_NG_ISO_Component_Table, Prefix,
                    "ConvertExcelRangeTo_KX_NG_ISO2_Comp", ErrMsg, ErrMsgMax);
}

void ConvertExcelRangeTo_KX_NG_LK_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_NG_LK_Comp& Comp,
                                       const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    ReadComposition(Components, Composition, Comp, KX_NG_LK_Component_Table, Prefix,
                    "ConvertExcelRangeTo_KX_NG_LK_Comp", ErrMsg, ErrMsgMax);
}

}  // namespace kx
