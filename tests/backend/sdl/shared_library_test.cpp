// Libraries loaded on first use: a present one gives its functions, bound to their own types; a missing
// library or function says why, and the record of functions is not handed out half bound.
#include "backend/sdl/shared_library.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

#define ZLIB_FUNCTIONS(X) X(zlibVersion) X(adler32)
struct ZlibCalls {
    ZLIB_FUNCTIONS(STYLEDUEL_LIBRARY_FUNCTION)
};
#define ZLIB_AND_A_MISSING_FUNCTION(X) X(zlibVersion) X(styleduel_no_such_function)
extern "C" int styleduel_no_such_function();  // declared for its type only: no library has it
struct ZlibAndMissingCalls {
    ZLIB_AND_A_MISSING_FUNCTION(STYLEDUEL_LIBRARY_FUNCTION)
};

TEST(SharedLibrary, APresentLibraryGivesItsFunctions) {
    static const backend::sdl::LoadedLibrary<ZlibCalls> zlib("libz.so.1", [](backend::sdl::SharedLibrary& library, ZlibCalls& calls) {
        return true ZLIB_FUNCTIONS(STYLEDUEL_BIND_FUNCTION);
    });
    std::string error;
    const ZlibCalls* calls = zlib.Get(error);
    ASSERT_NE(calls, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(std::string(calls->zlibVersion()).substr(0, 2), "1.");
    const unsigned char bytes[] = {'a', 'b', 'c'};
    EXPECT_EQ(calls->adler32(1, bytes, 3), 0x024d0127u);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionSaysWhy) {
    backend::sdl::SharedLibrary missing("libstyleduel-no-such-library.so.0");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_NE(missing.Error().find("libstyleduel-no-such-library.so.0"), std::string::npos) << missing.Error();
    decltype(&zlibVersion) version = nullptr;
    EXPECT_FALSE(missing.Find("zlibVersion", version));
    EXPECT_EQ(version, nullptr);

    static const backend::sdl::LoadedLibrary<ZlibAndMissingCalls> partial(
        "libz.so.1", [](backend::sdl::SharedLibrary& library, ZlibAndMissingCalls& calls) {
            return true ZLIB_AND_A_MISSING_FUNCTION(STYLEDUEL_BIND_FUNCTION);
        });
    std::string error;
    EXPECT_EQ(partial.Get(error), nullptr) << "a record with a function missing is not handed out";
    EXPECT_NE(error.find("styleduel_no_such_function"), std::string::npos) << error;
}

}  // namespace
