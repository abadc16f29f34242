// The transfer thread behind web requests: one libcurl multi handle driven by one thread that starts,
// runs and finishes every transfer, checks and decodes PNG bodies, and hands finished transfers back to
// the main loop. The main thread only queues, cancels and collects; the thread never touches anything
// of the game. The client stops and joins its thread when the process ends (or on Shutdown), whatever
// is still running.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.h"

namespace net {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One transfer. Set up by the main thread, run by the transfer thread, read again by the main thread
// only after the client handed it back.
struct Transfer {
    std::string url;
    Limits limits;
    BodyKind kind = BodyKind::Text;
    std::atomic<bool> cancelled{false};

    Result result = Result::InProgress;
    std::string error;
    long status = 0;
    std::string body;     // text requests
    SurfacePtr picture;   // texture requests, decoded

    std::weak_ptr<RequestState> owner;  // main thread only
};

class HttpClient {
public:
    static HttpClient& Get();
    // False once the client has been destroyed at exit (anything still holding a request must not call it).
    static bool Alive();
    ~HttpClient();

    void Submit(std::shared_ptr<Transfer> transfer);
    void Cancel(Transfer& transfer);
    // Moves the transfers finished since the last call into `out` (main thread).
    void TakeFinished(std::vector<std::shared_ptr<Transfer>>& out);
    // Ends every transfer and the thread; later submissions fail at once.
    void Shutdown();
    // Transfers queued or running (for tests).
    std::size_t Pending() const;

private:
    HttpClient();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
