#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <vector>

#include "backend/sdl/http_client.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"

namespace net {

struct RequestState {
    std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
    bool sent = false;
    bool done = false;
    engine::TexturePtr texture;

    ~RequestState() {
        if (sent && !done && HttpClient::Alive()) HttpClient::Get().Cancel(*transfer);
    }
};

namespace {

// Answers that need no transfer: a malformed address, a scheme other than http(s), or a host under the
// name reserved never to resolve (our placeholder server), which would only cost a lookup.
bool RefusedBeforeSending(Transfer& t) {
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    std::string why;
    if (!parsed || curl_url_set(parsed, CURLUPART_URL, t.url.c_str(), 0) != CURLUE_OK) {
        why = "not a web address";
    } else if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string_view(scheme) != "http" && std::string_view(scheme) != "https")) {
        why = "only http and https addresses are fetched";
    } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view name(host);
        if (name == "invalid" || name.ends_with(".invalid"))
            why = "not looked up: " + std::string(name) + " is a reserved name that never resolves";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    if (why.empty()) return false;
    t.result = Result::ConnectionError;
    t.error = t.url + ": " + why;
    return true;
}

void Complete(RequestState& state) {
    Transfer& t = *state.transfer;
    if (t.result == Result::Success && t.kind == BodyKind::Png) {
        engine::TextureCache* textures = engine::Services::Get().textures;
        if (textures && t.picture) state.texture = textures->FromSurface(t.picture.get());
        if (!state.texture) {
            t.result = Result::DataProcessingError;
            t.error = t.url + ": no renderer to hold the picture";
        }
    }
    t.picture.reset();
    state.done = true;
}

// Start of every frame: finished transfers complete their requests on the main thread.
void DeliverFinished() {
    if (!HttpClient::Alive()) return;
    static std::vector<std::shared_ptr<Transfer>> finished;
    HttpClient::Get().TakeFinished(finished);
    for (auto& t : finished)
        if (auto state = t->owner.lock()) Complete(*state);
    finished.clear();
}
const engine::SystemRegistrar delivery{engine::Phase::Input, 40, &DeliverFinished};

std::shared_ptr<RequestState> MakeState(std::string url, Limits limits, BodyKind kind) {
    auto state = std::make_shared<RequestState>();
    state->transfer->url = std::move(url);
    state->transfer->limits = limits;
    state->transfer->kind = kind;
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
        if (RefusedBeforeSending(*s.transfer)) s.done = true;
        else HttpClient::Get().Submit(s.transfer);
    }
    return engine::WaitUntil([state = state_] { return state->done; });
}

bool WebRequest::complete() const { return state_->done; }
Result WebRequest::result() const { return state_->done ? state_->transfer->result : Result::InProgress; }
const std::string& WebRequest::error() const { return state_->transfer->error; }
long WebRequest::responseCode() const { return state_->transfer->status; }
const std::string& WebRequest::url() const { return state_->transfer->url; }
const std::string& WebRequest::text() const { return state_->transfer->body; }
const engine::TexturePtr& WebRequest::texture() const { return state_->texture; }

}  // namespace net
