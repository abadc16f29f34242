// Web requests for the game's remote content: an HTTP(S) GET whose body is read as text, or decoded as a
// PNG texture. The transfer runs in the backend's transport (backend/web_transport.h) and completes on the main loop at
// the start of a frame, so a routine awaits it without ever blocking a frame:
//   net::WebRequest request = net::WebRequest::Get(address);
//   co_await request.Send();
//   if (request.result() != net::Result::Success) engine::Log(request.error());
// Every request has a connect and a total timeout, a cap on the body, a bounded number of redirects and
// only http and https addresses (any other scheme is refused before anything is sent). A PNG is checked
// from its header (signature and a cap on width and height) before it is decoded. Dropping the last copy
// of a request that is still running cancels it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "backend/web_transport.h"
#include "engine/routine.h"
#include "engine/render/renderer.h"

namespace net {

using backend::BodyKind;
using backend::Limits;
using backend::Result;

struct RequestState;

class WebRequest {
public:
    static WebRequest Get(std::string url, Limits limits = {});
    static WebRequest GetTexture(std::string url, Limits limits = {});

    // Starts the transfer (once; later calls only wait) and gives the wait for its end.
    engine::WaitUntil Send();

    bool complete() const;
    Result result() const;
    // A readable reason for any failure ("" on success), naming the address.
    const std::string& error() const;
    long responseCode() const;
    const std::string& url() const;
    const std::string& text() const;
    // The decoded picture of a texture request, on the game's renderer.
    const engine::TexturePtr& texture() const;

private:
    explicit WebRequest(std::shared_ptr<RequestState> state) : state_(std::move(state)) {}
    std::shared_ptr<RequestState> state_;
};

}  // namespace net
