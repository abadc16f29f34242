// The analytics hook every screen reports its start and exit to. Its four operations hand the three texts
// to the attached back end (this build: AnalyticsRecorder) and never fail.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace ads {

class LogEvents : public engine::Component {
public:
    // The shared instance, created on first use; it belongs to no scene.
    static LogEvents& Instance();

    void EventStarted(std::string_view SceneName, std::string_view Identifier, std::string_view value);
    void EventCompleted(std::string_view SceneName, std::string_view Identifier, std::string_view value);
    void EventFailed(std::string_view SceneName, std::string_view Identifier, std::string_view value);
    void Event(std::string_view SceneName, std::string_view Identifier, std::string_view value);
};

}  // namespace ads
