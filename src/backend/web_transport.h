// The transport behind the engine's web requests: it starts, runs and finishes every transfer, checks and
// decodes PNG bodies, and hands finished transfers back to the main loop. On the desktop one libcurl multi
// handle driven by a thread of its own (the main thread only queues, cancels and collects; the thread never
// touches anything of the game, and the transport stops and joins it when the process ends); in the
// browser the browser's fetch, completing on the one thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "backend/renderer.h"

namespace backend {

enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct Limits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxBodyBytes = 2 * 1024 * 1024;
    int maxRedirects = 4;
    int maxImageSide = 2048;  // textures only: a larger width or height is refused before decoding
};

enum class BodyKind { Text, Png };

// One transfer. Set up by the main thread, run by the transport, read again by the main thread only after
// the transport handed it back.
struct Transfer {
    std::string url;
    Limits limits;
    BodyKind kind = BodyKind::Text;
    std::atomic<bool> cancelled{false};

    Result result = Result::InProgress;
    std::string error;
    long status = 0;
    std::string body;  // text requests; a PNG's bytes when the transport left decoding to the main thread
    Image picture;     // PNG requests the transport decoded already

    std::weak_ptr<void> owner;  // main thread only: the engine's request this transfer serves
};

// Why an address is not fetched at all ("" when it may be): malformed, a scheme other than http(s), or a
// host under the name reserved never to resolve (which would only cost a lookup).
std::string RefusedAddress(const std::string& url);

// Steps every backend takes the same way. Ends the transfer as failed, naming the address.
void FailTransfer(Transfer& transfer, Result result, const std::string& why);
// Judges a transfer whose response arrived whole: the HTTP status, then for a PNG request the picture's
// header (signature, width and height within the limit). True when the body may be used (and decoded).
bool AcceptResponse(Transfer& transfer);

class WebTransport {
public:
    static WebTransport& Get();
    // False once the transport has been destroyed at exit (anything still holding a request must not call it).
    static bool Alive();
    virtual ~WebTransport() = default;

    virtual void Submit(std::shared_ptr<Transfer> transfer) = 0;
    virtual void Cancel(Transfer& transfer) = 0;
    // Moves the transfers finished since the last call into `out` (main thread).
    virtual void TakeFinished(std::vector<std::shared_ptr<Transfer>>& out) = 0;
    // Transfers queued or running (for tests).
    virtual std::size_t Pending() const = 0;
};

}  // namespace backend
