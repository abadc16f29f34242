// The browser's web transport: every transfer is the page's fetch, with the same limits as the desktop (a
// time-out until the answer starts and one for the whole transfer, a cap on the body, only http and https,
// the PNG header checked before the browser decodes the picture). It completes on the one thread, between
// frames; the engine collects finished transfers at the start of the next frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/web/web_calls.h"
#include "backend/web_transport.h"

namespace backend::web {
namespace {

bool alive = false;

class FetchTransport final : public WebTransport {
public:
    FetchTransport() { alive = true; }
    ~FetchTransport() override { alive = false; }

    void Submit(std::shared_ptr<Transfer> transfer) override {
        const int id = nextId_++;
        const Limits& limits = transfer->limits;
        running_.emplace(id, transfer);
        sdweb_fetch(id, transfer->url.c_str(), static_cast<int>(limits.connectTimeoutMs),
                    static_cast<int>(limits.totalTimeoutMs), static_cast<int>(limits.maxBodyBytes));
    }

    void Cancel(Transfer& transfer) override {
        transfer.cancelled = true;
        for (auto it = running_.begin(); it != running_.end(); ++it)
            if (it->second.get() == &transfer) {
                sdweb_fetch_cancel(it->first);
                running_.erase(it);
                return;
            }
    }

    void TakeFinished(std::vector<std::shared_ptr<Transfer>>& out) override {
        for (auto& t : finished_) out.push_back(std::move(t));
        finished_.clear();
    }

    std::size_t Pending() const override { return running_.size(); }

    // The page's answer for transfer `id`: `kind` 0 an answer arrived (status, body), 1 a connection error,
    // 2 a body over the cap.
    void Finish(int id, int kind, int status, const std::uint8_t* body, int length, const char* error) {
        const auto found = running_.find(id);
        if (found == running_.end()) return;  // cancelled meanwhile
        std::shared_ptr<Transfer> t = std::move(found->second);
        running_.erase(found);
        t->status = status;
        if (kind == 2) {
            FailTransfer(*t, Result::DataProcessingError,
                         "response larger than " + std::to_string(t->limits.maxBodyBytes) + " bytes");
        } else if (kind != 0) {
            FailTransfer(*t, Result::ConnectionError, error ? error : "the transfer failed");
        } else {
            t->body.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(length));
            // A PNG stays as bytes: the renderer has the browser decode it on the main thread.
            if (AcceptResponse(*t)) t->result = Result::Success;
        }
        finished_.push_back(std::move(t));
    }

private:
    int nextId_ = 1;
    std::map<int, std::shared_ptr<Transfer>> running_;
    std::vector<std::shared_ptr<Transfer>> finished_;
};

FetchTransport& Transport() {
    static FetchTransport transport;
    return transport;
}

}  // namespace
}  // namespace backend::web

namespace backend {

WebTransport& WebTransport::Get() { return web::Transport(); }
bool WebTransport::Alive() { return web::alive; }

std::string RefusedAddress(const std::string& url) {
    char why[256] = {};
    sdweb_refused_address(url.c_str(), why, sizeof why);
    return why;
}

}  // namespace backend

extern "C" void styleduel_web_fetched(int id, int kind, int status, const std::uint8_t* body, int length,
                                      const char* error) {
    backend::web::Transport().Finish(id, kind, status, body, length, error);
}
