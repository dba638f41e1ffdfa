// Every deliverable shows exactly the names of its export list and nothing
// else, and two of our libraries in one process keep their own globals.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ListLibraries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(KX_EXPORT_LIST_DIR))
        if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::set<std::string> ReadList(const std::string& lib) {
    std::ifstream in(std::string(KX_EXPORT_LIST_DIR) + "/" + lib + ".txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

std::string LibPath(const std::string& lib) { return std::string(KX_LIB_DIR) + "/lib" + lib + ".so"; }

// The defined global and weak symbols of the dynamic symbol table.
std::set<std::string> DynamicSymbols(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> out;
    if (f.size() < sizeof(Elf64_Ehdr)) return out;
    auto eh = reinterpret_cast<const Elf64_Ehdr*>(f.data());
    auto sh = reinterpret_cast<const Elf64_Shdr*>(f.data() + eh->e_shoff);
    for (int i = 0; i < eh->e_shnum; ++i) {
        if (sh[i].sh_type != SHT_DYNSYM) continue;
        const char* strtab = f.data() + sh[sh[i].sh_link].sh_offset;
        auto sym = reinterpret_cast<const Elf64_Sym*>(f.data() + sh[i].sh_offset);
        std::size_t n = sh[i].sh_size / sizeof(Elf64_Sym);
        for (std::size_t k = 1; k < n; ++k) {
            unsigned bind = ELF64_ST_BIND(sym[k].st_info);
            if (sym[k].st_shndx == SHN_UNDEF) continue;
            if (bind != STB_GLOBAL && bind != STB_WEAK) continue;
            out.insert(strtab + sym[k].st_name);
        }
    }
    return out;
}

class ExportTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ExportTest, ShowsExactlyItsExportList) {
    const std::string lib = GetParam();
    const std::string path = LibPath(lib);
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    std::set<std::string> expected = ReadList(lib);
    std::set<std::string> actual = DynamicSymbols(path);
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << lib << " lacks " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << lib << " also shows " << ::testing::PrintToString(extra);
    for (const auto& n : expected) EXPECT_NE(dlsym(h, n.c_str()), nullptr) << n;
    dlclose(h);
}

INSTANTIATE_TEST_SUITE_P(Deliverables, ExportTest, ::testing::ValuesIn(ListLibraries()),
                         [](const auto& info) { return info.param; });

TEST(ExportIsolation, TwoLibrariesKeepTheirOwnGlobals) {
    void* a = dlopen(LibPath("KX_Probe_A").c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* b = dlopen(LibPath("KX_Probe_B").c_str(), RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    using Bump = int (*)();
    using Origin = const char* (*)();
    auto bumpA = reinterpret_cast<Bump>(dlsym(a, "KX_Probe_Bump_"));
    auto bumpB = reinterpret_cast<Bump>(dlsym(b, "KX_Probe_Bump_"));
    EXPECT_EQ(bumpA(), 1);
    EXPECT_EQ(bumpA(), 2);
    EXPECT_EQ(bumpB(), 1);  // B's counter is its own, even loaded RTLD_GLOBAL
    EXPECT_STREQ(reinterpret_cast<Origin>(dlsym(a, "KX_Probe_Origin_"))(), "KX_Probe_A");
    EXPECT_STREQ(reinterpret_cast<Origin>(dlsym(b, "KX_Probe_Origin_"))(), "KX_Probe_B");
    dlclose(b);
    dlclose(a);
}

}  // namespace
