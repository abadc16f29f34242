// Lock-free subscriber list of the rewarded-video completion event.
#include "ads/rewarded_event.h"

#include <algorithm>

template <class Change>
void RewardedCompletedEvent::Replace(Change change) {
    std::shared_ptr<const List> current = subscribers_.load();
    std::shared_ptr<const List> next;
    do {
        auto edited = std::make_shared<List>(*current);
        change(*edited);
        next = std::move(edited);
    } while (!subscribers_.compare_exchange_weak(current, next));
}

void RewardedCompletedEvent::Subscribe(const void* subscriber, Handler handler) {
    Replace([&](List& list) { list.push_back({subscriber, handler}); });
}

void RewardedCompletedEvent::Unsubscribe(const void* subscriber) {
    Replace([&](List& list) {
        auto last = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.subscriber == subscriber; });
        if (last != list.rend()) list.erase(std::next(last).base());
    });
}

std::size_t RewardedCompletedEvent::SubscriberCount() const { return subscribers_.load()->size(); }

void RewardedCompletedEvent::Raise() const {
    const std::shared_ptr<const List> subscribers = subscribers_.load();
    for (const Entry& e : *subscribers)
        if (e.handler) e.handler();
}
