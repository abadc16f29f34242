// The event a rewarded video raises when it grants its reward. Subscribing and unsubscribing replace the
// whole subscriber list under a lock (copy on write), so they are safe from any thread; raising calls the
// subscribers present at that moment, in the order they subscribed. Anyone may subscribe; only the ads
// manager raises it, when a reward is granted.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ads {

class RewardedCompletedEvent {
public:
    using Handler = std::function<void()>;

    // `subscriber` identifies the entry for Unsubscribe (a screen passes itself).
    void Subscribe(const void* subscriber, Handler handler);
    // Removes the subscriber's latest entry; nothing happens when it has none.
    void Unsubscribe(const void* subscriber);
    std::size_t SubscriberCount() const;
    bool HasSubscribers() const { return SubscriberCount() > 0; }

private:
    friend class MyAdsManager;
    void Raise() const;

    struct Entry {
        const void* subscriber;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Change>
    void Replace(Change change);
    std::shared_ptr<const List> Current() const;

    mutable std::mutex mutex_;  // guards the pointer only; a list is never changed once published
    std::shared_ptr<const List> subscribers_ = std::make_shared<const List>();
};

}  // namespace ads
