/*
 * Runs web requests on one thread so that the main loop does not wait for the network. Submit puts
 * a transfer in the inbox and wakes the thread; Run gives it a curl handle, Collect gathers its
 * body, and Conclude turns the outcome into a result, decoding the body when a picture was asked
 * for. Finished transfers wait in the outbox until TakeFinished collects them. One mutex guards
 * both queues and the stop flag, while the list of running transfers belongs to the thread alone.
 * The thread must be joined before the multi handle is cleaned up.
 */
#include "backend/sdl/http_client.h"

#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <span>
#include <thread>

#include "engine/net/png_header.h"

namespace net {
namespace {

// What the transfer thread keeps beside each running transfer.
struct Running {
    // Shared ownership keeps the transfer alive while curl works on it, even if the requester lets
    // go.
    std::shared_ptr<Transfer> transfer;
    CURL* easy = nullptr;
    bool overflow = false;
    // Starts zeroed, so an empty first character means curl wrote no detail and Conclude uses the
    // general text for the code.
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

// Checks the limit before appending, so the body never grows past it: with a limit of 1000 bytes
// and 900 held, a piece of 200 is refused whole. The overflow flag lets Conclude tell this from a
// cancellation, as curl reports the same write error for both.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& running = *static_cast<Running*>(user);
    const std::size_t bytes = size * count;
    std::string& body = running.transfer->body;
    if (running.transfer->cancelled || body.size() + bytes > running.transfer->limits.maxBodyBytes) {
        running.overflow = !running.transfer->cancelled;
        return 0;  // ends the transfer with a write error
    }
    body.append(data, bytes);
    return bytes;
}

void Fail(Transfer& t, Result result, const std::string& why) {
    t.result = result;
    t.error = t.url + ": " + why;
    t.body.clear();
}

// Runs on the transfer thread. The size in the header is checked before decoding, so a small file
// that declares a huge picture costs no pixel memory. Either side alone can refuse it: with a cap
// of 4096, 5000x10 fails. A negative cap counts as 0.
void DecodePicture(Transfer& t) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(t.body.data()), t.body.size());
    PngSize size;
    std::string problem;
    if (!ReadPngSize(bytes, size, problem)) return Fail(t, Result::DataProcessingError, problem);
    const auto cap = static_cast<std::uint32_t>(std::max(0, t.limits.maxImageSide));
    if (size.width > cap || size.height > cap)
        return Fail(t, Result::DataProcessingError,
                    "PNG of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                        " pixels is larger than the " + std::to_string(cap) + "x" + std::to_string(cap) + " allowed");
    // The stream reads the body in place, so the body may be cleared only after decoding.
    SDL_RWops* stream = SDL_RWFromConstMem(t.body.data(), static_cast<int>(t.body.size()));
    SurfacePtr decoded(stream ? IMG_LoadPNG_RW(stream) : nullptr);
    if (stream) SDL_RWclose(stream);
    if (!decoded) return Fail(t, Result::DataProcessingError, std::string("PNG unreadable: ") + SDL_GetError());
    t.picture.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!t.picture) return Fail(t, Result::DataProcessingError, std::string("PNG unreadable: ") + SDL_GetError());
    t.body.clear();
    t.result = Result::Success;
}

// The order of the checks matters. Overflow comes first because curl sees it as a write error,
// which would otherwise be reported as a connection error. The status is judged last: curl treats
// a 404 as a completed transfer, so it arrives here with CURLE_OK.
void Conclude(Running& r, CURLcode code) {
    Transfer& t = *r.transfer;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &t.status);
    if (r.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return Fail(t, Result::DataProcessingError,
                    "response larger than " + std::to_string(t.limits.maxBodyBytes) + " bytes");
    if (code != CURLE_OK) {
        const std::string detail = r.errorText[0] ? r.errorText.data() : curl_easy_strerror(code);
        return Fail(t, Result::ConnectionError, detail);
    }
    if (t.status >= 400) return Fail(t, Result::ProtocolError, "HTTP error " + std::to_string(t.status));
    if (t.status < 200 || t.status >= 300)
        return Fail(t, Result::ProtocolError, "unexpected HTTP status " + std::to_string(t.status));
    if (t.kind == BodyKind::Png) return DecodePicture(t);
    t.result = Result::Success;
}

// The handle keeps pointers to `r` and its error buffer, so a Running must stay at one address and
// outlive its handle.
CURL* MakeEasy(Running& r) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    const Transfer& t = *r.transfer;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(t.limits.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, t.limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.limits.totalTimeoutMs);
    // Curl can apply this early when the server announces a length; Collect enforces the same
    // limit on the bytes that really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.maxBodyBytes));
    // Keeps curl from using signals for timeouts, which do not mix with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "StyleDuel");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorText.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    return easy;
}

// Lives outside the client so that it can still be read after the client is destroyed. It is also
// false before the first Get.
bool alive = false;

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::thread thread;

    mutable std::mutex mutex;  // guards the three fields below
    std::vector<std::shared_ptr<Transfer>> inbox, outbox;
    bool stopping = false;
    // Lets TakeFinished return without locking when nothing is waiting.
    std::atomic<bool> anyFinished{false};
    std::atomic<std::size_t> pending{0};

    // Transfer thread only.
    std::vector<std::unique_ptr<Running>> running;

    // Takes the mutex itself, so it must not be called with the mutex held.
    void Finish(std::shared_ptr<Transfer> t) {
        std::lock_guard lock(mutex);
        outbox.push_back(std::move(t));
        anyFinished = true;
    }

    // The handle leaves the multi handle before it is cleaned up, and the Running it points into
    // goes last. Later entries move down by one, and references to the erased entry become
    // invalid.
    void Drop(std::size_t i) {
        curl_multi_remove_handle(multi, running[i]->easy);
        curl_easy_cleanup(running[i]->easy);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        --pending;
    }

    // The inbox is swapped out under the lock and the handles are made after it is released, so
    // Submit does not wait for curl.
    void StartQueued() {
        std::vector<std::shared_ptr<Transfer>> fresh;
        {
            std::lock_guard lock(mutex);
            fresh.swap(inbox);
        }
        for (auto& t : fresh) {
            auto r = std::make_unique<Running>();
            r->transfer = t;
            r->easy = MakeEasy(*r);
            if (!r->easy || curl_multi_add_handle(multi, r->easy) != CURLM_OK) {
                if (r->easy) curl_easy_cleanup(r->easy);
                Fail(*t, Result::ConnectionError, "the transfer could not be started");
                --pending;
                Finish(std::move(t));
                continue;
            }
            running.push_back(std::move(r));
        }
    }

    void Run() {
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
            }
            StartQueued();
            // Goes backwards because Drop shifts the later entries: dropping index 2 of 5 moves
            // only 3 and 4, which were already checked. Transfers dropped here get no result and
            // do not enter the outbox.
            for (std::size_t i = running.size(); i-- > 0;)
                if (running[i]->transfer->cancelled) Drop(i);
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto at = std::find_if(running.begin(), running.end(),
                                             [&](const auto& r) { return r->easy == message->easy_handle; });
                if (at == running.end()) continue;
                Running& r = **at;
                Conclude(r, message->data.result);
                // Drop destroys `r`, so the transfer is copied out first.
                auto transfer = r.transfer;
                Drop(static_cast<std::size_t>(at - running.begin()));
                Finish(std::move(transfer));
            }
            // Sleeps until a socket is ready, a second passes or a wakeup comes. A wakeup sent
            // before the call makes it return at once, so none is lost between the checks above
            // and here.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        while (!running.empty()) Drop(running.size() - 1);
    }
};

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

bool HttpClient::Alive() { return alive; }

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Loads the PNG decoder here, on the main thread, so the transfer thread only ever reads its state.
    IMG_Init(IMG_INIT_PNG);
    // Without a multi handle no thread starts, and Submit then fails every transfer at once.
    impl_->multi = curl_multi_init();
    if (impl_->multi) impl_->thread = std::thread([this] { impl_->Run(); });
    alive = true;
}

HttpClient::~HttpClient() {
    alive = false;
    Shutdown();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

// Can be called twice, since the second call finds no thread to join. The multi handle stays until
// the destructor, so a later Cancel can still wake it.
void HttpClient::Shutdown() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        impl_->inbox.clear();
    }
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
    if (impl_->thread.joinable()) impl_->thread.join();
}

void HttpClient::Submit(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(impl_->mutex);
        if (!impl_->stopping && impl_->thread.joinable()) {
            impl_->inbox.push_back(std::move(transfer));
            // Counted under the lock, before the thread can take the transfer and count it down;
            // the unsigned count would otherwise wrap below zero.
            ++impl_->pending;
        } else {
            // A refused transfer also goes through the outbox, so the caller learns of it from
            // TakeFinished like any other failure.
            Fail(*transfer, Result::ConnectionError, "web requests have stopped");
            impl_->outbox.push_back(std::move(transfer));
            impl_->anyFinished = true;
            return;
        }
    }
    curl_multi_wakeup(impl_->multi);
}

void HttpClient::Cancel(Transfer& transfer) {
    transfer.cancelled = true;
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
}

void HttpClient::TakeFinished(std::vector<std::shared_ptr<Transfer>>& out) {
    if (!impl_->anyFinished) return;
    std::lock_guard lock(impl_->mutex);
    for (auto& t : impl_->outbox) out.push_back(std::move(t));
    impl_->outbox.clear();
    // Cleared under the lock that emptied the outbox, so a transfer finished afterwards sets it
    // again and is not missed.
    impl_->anyFinished = false;
}

std::size_t HttpClient::Pending() const { return impl_->pending; }

}  // namespace net
