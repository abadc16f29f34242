// In-memory and JSON-lines recording of analytics calls.
#include "ads/analytics_recorder.h"

#include "engine/launch/launch_settings.h"
#include "engine/log.h"
#include "engine/time.h"

namespace ads {

AnalyticsRecorder& AnalyticsRecorder::Shared() {
    static AnalyticsRecorder recorder;
    // The first use comes after the command line was read (screens report only once they run).
    static const bool appending = !launch::Get().analyticsFile.empty() && recorder.AppendTo(launch::Get().analyticsFile);
    (void)appending;
    return recorder;
}

nlohmann::json AnalyticsRecorder::ToJson(const AnalyticsEvent& e) {
    return {{"operation", e.operation}, {"sceneName", e.sceneName}, {"identifier", e.identifier},
            {"value", e.value},         {"time", e.time}};
}

void AnalyticsRecorder::Record(std::string_view operation, std::string_view sceneName, std::string_view identifier,
                               std::string_view value) {
    events_.push_back({std::string(operation), std::string(sceneName), std::string(identifier), std::string(value),
                       engine::Time::realSeconds()});
    if (!file_.is_open() || fileFailed_) return;
    // Texts from the screens may hold anything; replacement keeps a bad byte from losing the line.
    file_ << ToJson(events_.back()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file_.flush();
    if (!file_) {
        fileFailed_ = true;
        engine::Log("Analytics file could not be written: " + filePath_.string());
    }
}

nlohmann::json AnalyticsRecorder::Since(std::size_t since) const {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = since; i < events_.size(); ++i) out.push_back(ToJson(events_[i]));
    return out;
}

bool AnalyticsRecorder::AppendTo(const std::filesystem::path& file) {
    StopAppending();
    file_.open(file, std::ios::app);
    filePath_ = file;
    if (!file_) {
        engine::Log("Analytics file could not be opened: " + file.string());
        return false;
    }
    return true;
}

void AnalyticsRecorder::StopAppending() {
    if (file_.is_open()) file_.close();
    file_.clear();
    fileFailed_ = false;
}

}  // namespace ads
