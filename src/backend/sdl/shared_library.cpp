/*
 * Opens a library once, in the constructor, and looks up its functions by name; when either step
 * fails, the dynamic loader's message is kept in error_.
 */
#include "backend/sdl/shared_library.h"

#include <dlfcn.h>

namespace backend::sdl {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string(file) + ": cannot be loaded";
    }
}

void* SharedLibrary::Address(const char* name) {
    if (!handle_) return nullptr;
    // Clears any older error, so the message read below belongs to this lookup.
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found) {
        const char* why = dlerror();
        error_ = why ? why : std::string(name) + " is missing from the library";
    }
    return found;
}

}  // namespace backend::sdl
