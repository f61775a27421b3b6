#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

// GCC's sanitizer runtime up to version 13 can take a dynamic TLS block for an old glibc header when it intercepts
// __tls_get_addr, and then crashes LeakSanitizer's tracer at exit, after the test itself has passed. Every sanitized
// program turns that interception off itself, so that no environment, runner or fuzzer has to remember it.
TEST(SanitizerOptions, EveryProgramLeavesTheThreadStorageLookUpAlone)
{
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "built without AddressSanitizer";
#else
    // The runtime lists its flags as it starts, before any test runs; with help=1 alone only the program's own remain.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    FILE* child = popen(("ASAN_OPTIONS=help=1 '" + self + "' --gtest_filter=None 2>&1").c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string said;
    std::array<char, 4096> chunk{};
    while (const size_t got = fread(chunk.data(), 1, chunk.size(), child))
        said.append(chunk.data(), got);
    pclose(child);

    const size_t flag = said.find("intercept_tls_get_addr");
    ASSERT_NE(flag, std::string::npos) << said.substr(0, 2000);
    const size_t value = said.find("Current Value: ", flag);
    ASSERT_NE(value, std::string::npos);
    EXPECT_EQ(said.substr(value + 15, 5), "false");
#endif
}
