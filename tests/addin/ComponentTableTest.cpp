// The component-name tables of the composition readers: every name found at
// its own place whatever the case of its letters a to z, nothing else folded
// and the whole text against the whole name; the look-up agrees with a scan
// of the table from its first name, also where two names read alike in upper
// case; the natural-gas names are the gas libraries' own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/KorvellUtils.h"
#include "libraries/gas/common/KX_NG_ISO_Constants.h"

namespace {

using kx::ShortString;
using kx::TComponentTable;

std::string Fold(std::string s, int (*to)(int)) {
    for (char& c : s)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = static_cast<char>(to(c));
    return s;
}
std::string Upper(const std::string& s) { return Fold(s, [](int c) { return c >= 'a' ? c - 'a' + 'A' : c; }); }
std::string Lower(const std::string& s) { return Fold(s, [](int c) { return c < 'a' ? c - 'A' + 'a' : c; }); }

// The place a scan from the first name finds the text at, -1 for none.
int Scan(std::span<const char* const> names, const std::string& text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Upper(names[i]) == Upper(text)) return static_cast<int>(i);
    return -1;
}

struct TCase {
    const char* label;
    const TComponentTable& table;
    std::span<const char* const> names;
};

TEST(ComponentTable, EveryNameAtItsPlaceInAnyCaseAndNothingElse) {
    const TCase cases[] = {
        {"flue gas", kx::KX_FG_VDI_Component_Table, kx::KX_FG_VDI_Component_Names},
        {"natural gas", kx::KX_NG_ISO_Component_Table, kx::KX_NG_ISO_Component_Names},
        {"Lee-Kesler", kx::KX_NG_LK_Component_Table, kx::KX_NG_LK_Component_Names},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(c.table.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const std::string name = c.names[i];
            for (const std::string& spelled : {name, Lower(name), Upper(name)})
                EXPECT_EQ(c.table.Find(ShortString(spelled)), int(i)) << spelled;
            // Blanks, other characters and parts of a name count.
            for (const std::string& other : {" " + name, name + " ", name + "x", name.substr(1),
                                             name.substr(0, name.size() - 1), name + "\xE4", std::string()})
                EXPECT_EQ(c.table.Find(ShortString(other)), Scan(c.names, other)) << "'" << other << "'";
        }
        EXPECT_EQ(c.table.Find(ShortString(std::string(255, 'N'))), -1);
    }
}

TEST(ComponentTable, NamesReadingAlikeKeepTheFirstPlace) {
    const char* const names[] = {"ab", "x", "AB", "Ab", "aB ", "\xC4" "b", "\xE4" "b"};
    const TComponentTable table(names);
    for (const std::string text : {"ab", "AB", "aB", "X", "ab ", "AB ", "\xC4" "B", "\xE4" "b", "\xE4" "B", "b"})
        EXPECT_EQ(table.Find(ShortString(text)), Scan(names, text)) << text;
    EXPECT_EQ(table.Find(ShortString("Ab")), 0);
    // Letters beyond a to z are not folded: two names that differ in them stay two.
    EXPECT_EQ(table.Find(ShortString("\xE4" "B")), 6);
}

TEST(ComponentTable, AFullIndexFindsEveryNameAndALargerTableIsRefused) {
    std::vector<std::string> text;
    for (int i = 0; i < 129; ++i) text.push_back("C" + std::to_string(i) + "H");
    std::vector<const char*> names;
    for (const auto& t : text) names.push_back(t.c_str());
    const TComponentTable full(std::span<const char* const>(names.data(), 128));
    for (int i = 0; i < 128; ++i) EXPECT_EQ(full.Find(ShortString(Lower(text[i]))), i);
    EXPECT_EQ(full.Find(ShortString("C128H")), -1);
    EXPECT_THROW(TComponentTable(std::span<const char* const>(names)), std::length_error);
}

TEST(ComponentTable, NaturalGasNamesAreTheLibrariesOwn) {
    ASSERT_EQ(std::size(kx::KX_NG_ISO_Component_Names), kx::gas::KX_NG_ISO_Components.size());
    for (std::size_t i = 0; i < kx::gas::KX_NG_ISO_Components.size(); ++i)
        EXPECT_STREQ(kx::KX_NG_ISO_Component_Names[i], kx::gas::KX_NG_ISO_Components[i].Name) << i;
}

}  // namespace
