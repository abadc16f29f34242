// The analytics back end this build attaches to LogEvents: it keeps every call (operation, scene name,
// identifier, value, and the game's real time) in memory for the automation driver and QA, and appends
// each as one JSON line to a file when the app was started with --analytics FILE.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ads {

struct AnalyticsEvent {
    std::string operation;  // "EventStarted", "EventCompleted", "EventFailed" or "Event"
    std::string sceneName;
    std::string identifier;
    std::string value;
    double time = 0;  // seconds of real time since start-up
};

class AnalyticsRecorder {
public:
    static AnalyticsRecorder& Shared();

    void Record(std::string_view operation, std::string_view sceneName, std::string_view identifier,
                std::string_view value);
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // Events from index `since` on, as JSON objects.
    nlohmann::json Since(std::size_t since) const;
    // Starts appending to the file (created if missing); false with a log line when it cannot be opened.
    bool AppendTo(const std::filesystem::path& file);
    void StopAppending();
    void Clear() { events_.clear(); }

    static nlohmann::json ToJson(const AnalyticsEvent& event);

private:
    std::vector<AnalyticsEvent> events_;
    std::ofstream file_;
    std::filesystem::path filePath_;
    bool fileFailed_ = false;
};

}  // namespace ads
