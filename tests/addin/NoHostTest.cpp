// A program without the host's callback: every host call of the add-in
// answers 32, so the open fails and registers nothing; once the host
// library is in the process the add-in looks again and opens.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/host/XlOper12.h"

namespace {

TEST(NoHost, OpenFailsWithoutCallbackAndLooksAgainNextTime) {
    void* addin = dlopen(KORVELL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(addin, nullptr) << dlerror();
    auto open = reinterpret_cast<std::int32_t (*)()>(dlsym(addin, "xlAutoOpen"));
    auto close = reinterpret_cast<std::int32_t (*)()>(dlsym(addin, "xlAutoClose"));
    auto count = reinterpret_cast<xlOper12* (*)()>(dlsym(addin, "KX_Function_Count"));
    ASSERT_TRUE(open && close && count);

    testing::internal::CaptureStderr();
    EXPECT_EQ(open(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("MdCallBack12"), std::string::npos);
    EXPECT_EQ(count()->val.num, 0);
    EXPECT_EQ(close(), 1);
    // The add-in loads no "xlcall32" of its own (nothing in it is called).
    EXPECT_EQ(dlopen("libxlcall32.so", RTLD_LAZY | RTLD_NOLOAD), nullptr);

    void* host = dlopen(KX_HOST_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(host, nullptr) << dlerror();
    EXPECT_EQ(open(), 1);
    EXPECT_GE(count()->val.num, 59);
    EXPECT_EQ(close(), 1);
    dlclose(addin);
    dlclose(host);
}

}  // namespace
