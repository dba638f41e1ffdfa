// Two copies of the library in one process keep their own fluid objects:
// unloading one frees its object and leaves the other working.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using Fn = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

TEST(R134aLibrary, TwoLoadedCopiesKeepSeparateObjects) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / ("libKX_R134a_FE_400_copy_" + std::to_string(getpid()) + ".so");
    fs::copy_file(KX_R134A_LIBRARY, copy, fs::copy_options::overwrite_existing);
    void* a = dlopen(KX_R134A_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    void* b = dlopen(copy.c_str(), RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(a, nullptr) << dlerror();
    ASSERT_NE(b, nullptr) << dlerror();
    auto hptA = reinterpret_cast<Fn>(dlsym(a, "KX_R134a_FE_HPT_"));
    auto hptB = reinterpret_cast<Fn>(dlsym(b, "KX_R134a_FE_HPT_"));
    ASSERT_NE(hptA, hptB);
    unsigned char m[256];
    std::int32_t c = -1;
    const double h = hptA(10, 20, m, 255, &c);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(hptB(10, 20, m, 255, &c), h);
    dlclose(b);  // frees the copy's object only
    EXPECT_EQ(hptA(10, 20, m, 255, &c), h);
    EXPECT_EQ(c, 0);
    fs::remove(copy);
    dlclose(a);
}

}  // namespace
