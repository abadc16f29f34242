// The desktop's web transport: one libcurl multi handle driven by a thread of its own. libcurl is loaded
// with the first request (shared_library.h).
#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <span>
#include <thread>

#include "backend/log.h"
#include "backend/sdl/sdl_pictures.h"
#include "backend/sdl/shared_library.h"
#include "backend/web_transport.h"

namespace backend::sdl {
namespace {

// The one list of libcurl functions used here: it makes both the members of CurlCalls and their
// binding in Curl, so a function must be added here before code can call it through CurlCalls.
#define STYLEDUEL_CURL_FUNCTIONS(X)                                                                             \
    X(curl_global_init) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_getinfo) X(curl_easy_strerror)      \
    X(curl_easy_cleanup) X(curl_multi_init) X(curl_multi_add_handle) X(curl_multi_remove_handle)              \
    X(curl_multi_perform) X(curl_multi_info_read) X(curl_multi_poll) X(curl_multi_wakeup) X(curl_multi_cleanup) \
    X(curl_url) X(curl_url_set) X(curl_url_get) X(curl_url_cleanup) X(curl_free)

struct CurlCalls {
    STYLEDUEL_CURL_FUNCTIONS(STYLEDUEL_LIBRARY_FUNCTION)
};

// libcurl's functions, loaded on the first call; null with the reason when the library cannot be.
const CurlCalls* Curl(std::string& error) {
    static const LoadedLibrary<CurlCalls> curl("libcurl.so.4", [](SharedLibrary& library, CurlCalls& calls) {
        return true STYLEDUEL_CURL_FUNCTIONS(STYLEDUEL_BIND_FUNCTION);
    });
    return curl.Get(error);
}

// What the transfer thread keeps beside each running transfer.
struct Running {
    // libcurl holds raw pointers to this object and to errorText while the transfer runs, so it
    // must not move; that is why the transport keeps each one behind a unique_ptr.
    std::shared_ptr<Transfer> transfer;
    CURL* easy = nullptr;
    // Tells a body over the limit from a cancelled transfer, since Collect ends both in the same
    // way.
    bool overflow = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

// libcurl's write callback, run on the transfer thread. The size is checked before appending, so
// the body never passes its limit: with a limit of 1000 and 900 bytes held, a block of 200 is
// refused whole.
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

// Runs on the transfer thread, so the caller's thread is spared the decoding. On success the
// picture takes the place of the PNG bytes, which are dropped.
void DecodePicture(Transfer& t) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(t.body.data()), t.body.size());
    std::string error;
    if (!DecodePng(bytes, t.picture, error)) return FailTransfer(t, Result::DataProcessingError, "PNG unreadable: " + error);
    t.body.clear();
    t.result = Result::Success;
}

// Sets the outcome of an ended transfer, while its easy handle still exists to be asked for the
// status. The order of the tests matters: a body cut off by Collect also arrives as a curl error,
// and would be reported as a connection failure if the size were not tested first.
void Conclude(const CurlCalls& curl, Running& r, CURLcode code) {
    Transfer& t = *r.transfer;
    curl.curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &t.status);
    if (r.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return FailTransfer(t, Result::DataProcessingError,
                            "response larger than " + std::to_string(t.limits.maxBodyBytes) + " bytes");
    // curl refuses a header line past its own limit (a huge header or redirect address) as out of memory;
    // nothing here runs out of memory on a few hundred kilobytes, so say what the server did.
    if (code == CURLE_OUT_OF_MEMORY)
        return FailTransfer(t, Result::ProtocolError,
                            "an answer header larger than the " + std::to_string(CURL_MAX_HTTP_HEADER) +
                                " bytes allowed (a huge header line or redirect address)");
    if (code != CURLE_OK) {
        // The error buffer holds the more exact text but may be left empty; the general text for
        // the code then stands in.
        const std::string detail = r.errorText[0] ? r.errorText.data() : curl.curl_easy_strerror(code);
        return FailTransfer(t, Result::ConnectionError, detail);
    }
    if (!AcceptResponse(t)) return;
    if (t.kind == BodyKind::Png) return DecodePicture(t);
    t.result = Result::Success;
}

// The caller owns the returned handle, and `r` must outlive it, because the handle keeps the
// addresses of `r` and of its error buffer. Null when libcurl gives no handle.
CURL* MakeEasy(const CurlCalls& curl, Running& r) {
    CURL* easy = curl.curl_easy_init();
    if (!easy) return nullptr;
    const Transfer& t = *r.transfer;
    curl.curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own, so a server cannot send the transfer on to
    // another kind of address.
    curl.curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(t.limits.maxRedirects));
    curl.curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, t.limits.connectTimeoutMs);
    curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.limits.totalTimeoutMs);
    // Refuses a body whose announced length is already too large; Collect counts the bytes that
    // really arrive, for answers that announce none.
    curl.curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.maxBodyBytes));
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.curl_easy_setopt(easy, CURLOPT_USERAGENT, "StyleDuel");
    curl.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl.curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl.curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.errorText.data());
    curl.curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
    return easy;
}

// Stands outside the transport so that Alive can be asked before it is built or after it is
// destroyed, without creating it.
bool alive = false;

// Submit puts a transfer in the inbox; the thread in Run starts it, concludes it and puts it in
// the outbox, from which TakeFinished hands it back. The caller's side and the thread meet only in
// the mutex-guarded fields, the atomics, a transfer's cancelled flag and curl_multi_wakeup.
class CurlTransport final : public WebTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    void Submit(std::shared_ptr<Transfer> transfer) override;
    void Cancel(Transfer& transfer) override;
    void TakeFinished(std::vector<std::shared_ptr<Transfer>>& out) override;
    std::size_t Pending() const override { return pending; }

private:
    // Ends every transfer and the thread; later submissions fail at once.
    void Shutdown();

    const CurlCalls* curl = nullptr;
    std::string unavailable;  // why, when libcurl could not be loaded
    CURLM* multi = nullptr;
    std::thread thread;

    mutable std::mutex mutex;  // guards the three fields below
    std::vector<std::shared_ptr<Transfer>> inbox, outbox;
    bool stopping = false;
    // Lets TakeFinished return without taking the lock when nothing has ended.
    std::atomic<bool> anyFinished{false};
    std::atomic<std::size_t> pending{0};

    // Transfer thread only.
    std::vector<std::unique_ptr<Running>> running;

    void Finish(std::shared_ptr<Transfer> t) {
        std::lock_guard lock(mutex);
        outbox.push_back(std::move(t));
        anyFinished = true;
    }

    // The handle leaves the multi handle before it is cleaned up, and the Running it points into
    // is freed last. Erasing shifts the later entries down by one.
    void Drop(std::size_t i) {
        curl->curl_multi_remove_handle(multi, running[i]->easy);
        curl->curl_easy_cleanup(running[i]->easy);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        --pending;
    }

    // The inbox is swapped out under the lock and worked through without it, so Submit does not
    // wait for libcurl, and Finish can take the same lock.
    void StartQueued() {
        std::vector<std::shared_ptr<Transfer>> fresh;
        {
            std::lock_guard lock(mutex);
            fresh.swap(inbox);
        }
        for (auto& t : fresh) {
            auto r = std::make_unique<Running>();
            r->transfer = t;
            r->easy = MakeEasy(*curl, *r);
            if (!r->easy || curl->curl_multi_add_handle(multi, r->easy) != CURLM_OK) {
                if (r->easy) curl->curl_easy_cleanup(r->easy);
                FailTransfer(*t, Result::ConnectionError, "the transfer could not be started");
                // This transfer never entered `running`, so Drop will not count it down.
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
            // Goes from the back so that Drop's shifting skips no entry. A transfer dropped here
            // does not pass through Finish, so TakeFinished does not deliver it.
            for (std::size_t i = running.size(); i-- > 0;)
                if (running[i]->transfer->cancelled) Drop(i);
            int active = 0;
            curl->curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl->curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto at = std::find_if(running.begin(), running.end(),
                                             [&](const auto& r) { return r->easy == message->easy_handle; });
                if (at == running.end()) continue;
                Running& r = **at;
                // Conclude comes before Drop, which frees the easy handle and with it the message;
                // the copied pointer then keeps the transfer alive when its Running is gone.
                Conclude(*curl, r, message->data.result);
                auto transfer = r.transfer;
                Drop(static_cast<std::size_t>(at - running.begin()));
                Finish(std::move(transfer));
            }
            // Sleeps until a socket is ready, a wakeup comes or a second has passed. A wakeup sent
            // just before the call still ends it, so a transfer submitted after StartQueued is not
            // left waiting.
            curl->curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        while (!running.empty()) Drop(running.size() - 1);
        // SDL keeps this thread's error text (a PNG that failed to decode) until told the thread ends.
        SDL_TLSCleanup();
    }
};

CurlTransport::CurlTransport() {
    std::string error;
    curl = Curl(error);
    if (!curl) {
        unavailable = "web requests are unavailable: " + error;
        Log(unavailable);
        // Alive even without libcurl: Submit still works and answers each transfer with the
        // reason.
        alive = true;
        return;
    }
    curl->curl_global_init(CURL_GLOBAL_DEFAULT);
    // Loads the PNG decoder here, on the main thread, so the transfer thread only ever reads its state.
    IMG_Init(IMG_INIT_PNG);
    multi = curl->curl_multi_init();
    if (multi) thread = std::thread([this] { Run(); });
    alive = true;
}

CurlTransport::~CurlTransport() {
    alive = false;
    Shutdown();
    if (multi) curl->curl_multi_cleanup(multi);
}

// The flag is set before the wakeup, so the woken thread finds it at the top of its loop. The join
// must be over before the destructor cleans up the multi handle the thread uses.
void CurlTransport::Shutdown() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        inbox.clear();
    }
    if (multi) curl->curl_multi_wakeup(multi);
    if (thread.joinable()) thread.join();
}

void CurlTransport::Submit(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(mutex);
        // No thread was started when libcurl or its multi handle was missing, so this one test
        // covers those cases; such transfers come back failed through the outbox, like any other
        // ended one.
        if (!stopping && thread.joinable()) {
            inbox.push_back(std::move(transfer));
            // Counted while the lock is held, so the thread cannot take the transfer and count it
            // down first, which would wrap the unsigned counter.
            ++pending;
        } else {
            FailTransfer(*transfer, Result::ConnectionError, unavailable.empty() ? "web requests have stopped" : unavailable);
            outbox.push_back(std::move(transfer));
            anyFinished = true;
            return;
        }
    }
    curl->curl_multi_wakeup(multi);
}

// Only marks the transfer; the thread does the dropping, as the easy handle is in its use. The
// wakeup saves waiting out the poll.
void CurlTransport::Cancel(Transfer& transfer) {
    transfer.cancelled = true;
    if (multi) curl->curl_multi_wakeup(multi);
}

void CurlTransport::TakeFinished(std::vector<std::shared_ptr<Transfer>>& out) {
    if (!anyFinished) return;
    std::lock_guard lock(mutex);
    for (auto& t : outbox) out.push_back(std::move(t));
    outbox.clear();
    anyFinished = false;
}

}  // namespace
}  // namespace backend::sdl

namespace backend {

// Returns the reason for refusing an address, or an empty text when it may be fetched. It parses
// only and sends nothing.
std::string RefusedAddress(const std::string& url) {
    std::string error;
    const sdl::CurlCalls* curl = sdl::Curl(error);
    if (!curl) return "web requests are unavailable: " + error;
    CURLU* parsed = curl->curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    std::string why;
    // With no flags set, libcurl guesses no scheme, so "host/a.png" is refused here.
    if (!parsed || curl->curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        why = "not a web address";
    } else if (curl->curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string_view(scheme) != "http" && std::string_view(scheme) != "https")) {
        why = "only http and https addresses are fetched";
    } else if (curl->curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view name(host);
        // The dot matters: "cdn.invalid" is refused, while "notinvalid" passes.
        if (name == "invalid" || name.ends_with(".invalid"))
            why = "not looked up: " + std::string(name) + " is a reserved name that never resolves";
    }
    // Every branch ends here; these calls accept the null pointers that an early refusal leaves.
    curl->curl_free(scheme);
    curl->curl_free(host);
    curl->curl_url_cleanup(parsed);
    return why;
}

WebTransport& WebTransport::Get() {
    static sdl::CurlTransport transport;
    return transport;
}

bool WebTransport::Alive() { return sdl::alive; }

}  // namespace backend
