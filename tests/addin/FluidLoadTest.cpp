// The fluid libraries are bound when the add-in loads: a folder where one of
// them is missing, or holds it without one of the names the add-in imports,
// keeps the add-in from loading at all.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

namespace fs = std::filesystem;

struct TLoadCase {
    const char* name;
    const char* library;  // file left out or altered
    const char* symbol;   // null: the file is left out; else this name is renamed inside it
};
void PrintTo(const TLoadCase& c, std::ostream* os) { *os << c.name; }

class FluidLibraries : public ::testing::TestWithParam<TLoadCase> {};

// A folder with the add-in and its libraries beside it (links to the built
// ones), one library left out or copied with one export renamed.
TEST_P(FluidLibraries, IncompleteFolderStopsTheLoad) {
    const TLoadCase& c = GetParam();
    const fs::path built = fs::canonical(KORVELL_LIBRARY);
    const fs::path dir = fs::temp_directory_path() / ("korvell_" + std::string(c.name) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(built, dir / built.filename());
    for (const auto& e : fs::directory_iterator(built.parent_path())) {
        const std::string file = e.path().filename().string();
        if (file == built.filename().string() || file.find(".so") == std::string::npos) continue;
        if (file != c.library) {
            fs::create_symlink(e.path(), dir / file);
        } else if (c.symbol) {
            std::ifstream in(e.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string from = c.symbol;
            std::string to = from;
            to[to.size() - 2] = 'Z';  // same length, another name
            int renamed = 0;
            for (std::size_t at = 0; (at = bytes.find(from + '\0', at)) != std::string::npos; at += from.size(), ++renamed)
                bytes.replace(at, from.size(), to);
            ASSERT_GT(renamed, 0) << c.symbol;
            std::ofstream(dir / file, std::ios::binary) << bytes;
        }
    }
    std::string error;
    EXPECT_FALSE(Host::Instance().Load((dir / built.filename()).string(), &error));
    if (c.symbol) {
        EXPECT_NE(error.find(std::string("undefined symbol: ") + c.symbol), std::string::npos) << error;
    } else {
        EXPECT_NE(error.find(std::string(c.library) + ": cannot open shared object file"), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FluidLibraries,
    ::testing::Values(TLoadCase{"r152a_missing", "libKX_R152a_FE_400.so", nullptr},
                      TLoadCase{"r152a_without_wpt", "libKX_R152a_FE_400.so", "KX_R152a_FE_WPT_"},
                      TLoadCase{"argon_missing", "libKX_Ar_FE_400.so", nullptr},
                      TLoadCase{"argon_without_wpt", "libKX_Ar_FE_400.so", "KX_Ar_FE_WPT_"},
                      TLoadCase{"hydrogen_missing", "libKX_H2_FE_400.so", nullptr},
                      TLoadCase{"hydrogen_without_ortho_wpt", "libKX_H2_FE_400.so", "KX_H2o_FE_WPT_"},
                      TLoadCase{"vp1_without_prandtl", "libKX_VP1_WE_400.so", "KX_VP1_WE_PrT_"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvell_test
