// The browser build has no SDL: emscripten's sysroot carries old SDL 1 headers, and this file stands in
// front of them so that nothing can pick them up by mistake.
#error "SDL is the desktop backend's (src/backend/sdl); the browser build must not include it"
