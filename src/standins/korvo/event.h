// Korvo ad notifications: handlers are added and removed by token and called in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace korvo {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = unsigned;

    Token Add(Handler handler) {
        handlers_.emplace_back(++last_, std::move(handler));
        return last_;
    }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

    // Calls the handlers present when raising starts; a handler may add, remove or destroy the ad.
    void Raise(Args... args) const {
        auto handlers = handlers_;
        for (const auto& [token, handler] : handlers) handler(args...);
    }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token last_ = 0;
};

}  // namespace korvo
