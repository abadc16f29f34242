// The analytics hook, forwarding to the recording back end.
#include "ads/log_events.h"

#include <memory>

#include "ads/analytics_recorder.h"
#include "engine/registry.h"

namespace ads {

// Passes the screens' analytics calls on to the shared AnalyticsRecorder. The four operations
// differ only in the name they record and keep no state here. The recorder copies the texts into
// its own strings, so callers may pass temporaries.
STYLEDUEL_COMPONENT(LogEvents) {}

LogEvents& LogEvents::Instance() {
    // Built on the first call and kept until the program exits, so the returned reference can be
    // held.
    static const std::unique_ptr<LogEvents> instance = std::make_unique<LogEvents>();
    return *instance;
}

void LogEvents::EventStarted(std::string_view SceneName, std::string_view Identifier, std::string_view value) {
    AnalyticsRecorder::Shared().Record("EventStarted", SceneName, Identifier, value);
}

void LogEvents::EventCompleted(std::string_view SceneName, std::string_view Identifier, std::string_view value) {
    AnalyticsRecorder::Shared().Record("EventCompleted", SceneName, Identifier, value);
}

void LogEvents::EventFailed(std::string_view SceneName, std::string_view Identifier, std::string_view value) {
    AnalyticsRecorder::Shared().Record("EventFailed", SceneName, Identifier, value);
}

void LogEvents::Event(std::string_view SceneName, std::string_view Identifier, std::string_view value) {
    AnalyticsRecorder::Shared().Record("Event", SceneName, Identifier, value);
}

}  // namespace ads
