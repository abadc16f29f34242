// A system library opened when it is first needed instead of at start-up. The game's first frame needs
// neither the sound mixer (a headless run never opens the sound device) nor libcurl (nothing is fetched
// before it): linked with the program, the two and their codec, TLS and directory libraries took a fifth
// of a cold start just to be loaded and bound.
//
// A library's functions are listed once, as X(function) lines, and become a record of pointers of the
// functions' own types, named as the functions are, bound on first use:
//   #define MY_FUNCTIONS(X) X(lib_open) X(lib_close)
//   struct MyCalls { MY_FUNCTIONS(STYLEDUEL_LIBRARY_FUNCTION) };
//   static const LoadedLibrary<MyCalls> my("libmy.so.1", [](SharedLibrary& library, MyCalls& calls) {
//       return true MY_FUNCTIONS(STYLEDUEL_BIND_FUNCTION);
//   });
//   if (const MyCalls* calls = my.Get(error)) calls->lib_open(...);
#pragma once

#include <string>

#define STYLEDUEL_LIBRARY_FUNCTION(function) decltype(&::function) function = nullptr;
#define STYLEDUEL_BIND_FUNCTION(function) &&library.Find(#function, calls.function)

namespace backend::sdl {

class SharedLibrary {
public:
    // Opens the library by its run-time name (as the dynamic loader finds it); it stays loaded for the
    // rest of the process. Error() says why when it cannot be opened.
    explicit SharedLibrary(const char* file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }

    // Points `function` at the library's function of that name; false (Error() says why) when the library
    // is not open or lacks it.
    template <class Function>
    bool Find(const char* name, Function& function) {
        void* found = Address(name);
        function = reinterpret_cast<Function>(found);
        return found != nullptr;
    }

private:
    void* Address(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

// A library's record of functions, bound when it is made (a function-local static: on first use, thread
// safe). Get gives null, with the reason in `error`, when the library or one of its functions is missing.
template <class Calls>
struct LoadedLibrary {
    template <class BindAll>
    LoadedLibrary(const char* file, BindAll bindAll) : library(file) {
        bound = library.IsOpen() && bindAll(library, calls);
    }
    const Calls* Get(std::string& error) const {
        if (!bound) error = library.Error();
        return bound ? &calls : nullptr;
    }
    SharedLibrary library;
    Calls calls;
    bool bound = false;
};

}  // namespace backend::sdl
