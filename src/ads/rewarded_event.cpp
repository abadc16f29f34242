// Copy-on-write subscriber list of the rewarded-video completion event.
#include "ads/rewarded_event.h"

#include <algorithm>

namespace ads {

// Keeps the subscribers in an immutable list behind a shared pointer. Replace copies the list,
// edits the copy and publishes it while holding the lock, so two edits cannot lose each other;
// Raise works on the list it fetched.
template <class Change>
void RewardedCompletedEvent::Replace(Change change) {
    std::lock_guard lock(mutex_);
    auto edited = std::make_shared<List>(*subscribers_);
    change(*edited);
    subscribers_ = std::move(edited);
}

std::shared_ptr<const RewardedCompletedEvent::List> RewardedCompletedEvent::Current() const {
    std::lock_guard lock(mutex_);
    return subscribers_;
}

void RewardedCompletedEvent::Subscribe(const void* subscriber, Handler handler) {
    Replace([&](List& list) { list.push_back({subscriber, handler}); });
}

void RewardedCompletedEvent::Unsubscribe(const void* subscriber) {
    Replace([&](List& list) {
        auto last = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.subscriber == subscriber; });
        // base() points one past the matched entry, hence std::next: a match at index 1 gives base
        // 2, then 1.
        if (last != list.rend()) list.erase(std::next(last).base());
    });
}

std::size_t RewardedCompletedEvent::SubscriberCount() const { return Current()->size(); }

void RewardedCompletedEvent::Raise() const {
    // The lock is released here, so a handler may subscribe or unsubscribe without deadlock.
    const std::shared_ptr<const List> subscribers = Current();
    for (const Entry& e : *subscribers)
        if (e.handler) e.handler();
}

}  // namespace ads
