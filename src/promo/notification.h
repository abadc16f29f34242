// A notification code subscribes to: handlers added with an id, removed by it, called in order on the
// thread that raises it (the main thread, for every notification of the engine's components).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace promo {

template <class... Args>
class Notification {
public:
    int Subscribe(std::function<void(Args...)> handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Unsubscribe(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
    // Calls the handlers present when it starts; one that unsubscribes meanwhile is skipped.
    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) {
            const int id = entry.first;
            const bool still = std::any_of(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
            if (still) entry.second(args...);
        }
    }
    std::size_t size() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
    int nextId_ = 1;
};

}  // namespace promo
