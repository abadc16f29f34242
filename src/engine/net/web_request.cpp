/*
 * Carries a web request from Send to a result that a routine can wait for. Send hands the transfer
 * to the transport, or finishes at once when the address is refused. DeliverFinished later
 * collects ended transfers, and Complete turns a picture into a texture and sets `done`, which
 * ends the wait. Copies of a WebRequest share one RequestState, and the getters read from it.
 */
#include "engine/net/web_request.h"

#include <vector>

#include "backend/web_transport.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"

namespace net {

using backend::Transfer;
using backend::WebTransport;

struct RequestState {
    std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
    bool sent = false;
    bool done = false;
    engine::TexturePtr texture;

    ~RequestState() {
        // Only a transfer that was sent and hasn't completed is cancelled, and the transport is
        // asked for only while it reports being alive.
        if (sent && !done && WebTransport::Alive()) WebTransport::Get().Cancel(*transfer);
    }
};

namespace {

// Answers that need no transfer: see backend::RefusedAddress.
bool RefusedBeforeSending(Transfer& t) {
    const std::string why = backend::RefusedAddress(t.url);
    if (why.empty()) return false;
    t.result = Result::ConnectionError;
    t.error = t.url + ": " + why;
    return true;
}

// A picture the transport left undecoded (the browser's): the renderer decodes it.
engine::TexturePtr DecodeOnMainThread(engine::TextureCache& textures, Transfer& t) {
    // The span views the body without copying it, so the body is cleared only after the decode.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(t.body.data()), t.body.size());
    engine::TexturePtr texture = textures.FromEncodedBytes(bytes);
    t.body.clear();
    return texture;
}

void Complete(RequestState& state) {
    Transfer& t = *state.transfer;
    if (t.result == Result::Success && t.kind == BodyKind::Png) {
        engine::TextureCache* textures = engine::Services::Get().textures;
        // A width above zero means the pixels are already decoded; otherwise the body still holds
        // the encoded picture.
        if (textures && t.picture.width > 0)
            state.texture = textures->FromPixels(t.picture.width, t.picture.height, t.picture.rgba);
        else if (textures)
            state.texture = DecodeOnMainThread(*textures, t);
        if (!state.texture) {
            t.result = Result::DataProcessingError;
            t.error = t.url + ": no renderer to hold the picture";
        }
    }
    // The picture is cleared whatever the outcome. `done` comes last, so whoever sees it set finds
    // the result and texture settled.
    t.picture = {};
    state.done = true;
}

// Start of every frame: finished transfers complete their requests on the main thread.
void DeliverFinished() {
    if (!WebTransport::Alive()) return;
    static std::vector<std::shared_ptr<Transfer>> finished;
    WebTransport::Get().TakeFinished(finished);
    // The lock gives null once every holder of the request's state is gone, and the transfer is
    // then dropped.
    for (auto& t : finished)
        if (auto owner = t->owner.lock()) Complete(*std::static_pointer_cast<RequestState>(owner));
    // The vector is static, so without this it would keep the transfers alive after the call.
    finished.clear();
}
const engine::SystemRegistrar delivery{engine::Phase::Input, 40, &DeliverFinished};

std::shared_ptr<RequestState> MakeState(std::string url, Limits limits, BodyKind kind) {
    auto state = std::make_shared<RequestState>();
    state->transfer->url = std::move(url);
    state->transfer->limits = limits;
    state->transfer->kind = kind;
    // The state owns the transfer, while the transfer's link back must be locked before use, so
    // the two don't keep each other alive.
    state->transfer->owner = state;
    return state;
}

}  // namespace

WebRequest WebRequest::Get(std::string url, Limits limits) {
    return WebRequest(MakeState(std::move(url), limits, BodyKind::Text));
}
WebRequest WebRequest::GetTexture(std::string url, Limits limits) {
    return WebRequest(MakeState(std::move(url), limits, BodyKind::Png));
}

engine::WaitUntil WebRequest::Send() {
    RequestState& s = *state_;
    if (!s.sent) {
        s.sent = true;
        // A refused request is done at once, so the wait returned below already has its condition
        // met.
        if (RefusedBeforeSending(*s.transfer)) s.done = true;
        else WebTransport::Get().Submit(s.transfer);
    }
    // The lambda shares the state, so dropping the WebRequest while the wait exists doesn't cancel
    // the transfer.
    return engine::WaitUntil([state = state_] { return state->done; });
}

bool WebRequest::complete() const { return state_->done; }
// InProgress is given until delivery, even if the transfer itself ended earlier.
Result WebRequest::result() const { return state_->done ? state_->transfer->result : Result::InProgress; }
const std::string& WebRequest::error() const { return state_->transfer->error; }
long WebRequest::responseCode() const { return state_->transfer->status; }
const std::string& WebRequest::url() const { return state_->transfer->url; }
const std::string& WebRequest::text() const { return state_->transfer->body; }
const engine::TexturePtr& WebRequest::texture() const { return state_->texture; }

}  // namespace net
