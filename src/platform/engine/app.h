// What the game asks of the app around it: quit, open a link with the system, keep the display awake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class App {
public:
    static void Quit();
    static bool QuitRequested();
    // Opens a web or store link with the system. Links with any other scheme are refused and logged, so a
    // link from outside data can never start a local program or open a local file.
    static bool OpenURL(std::string_view url);
    // Under the automation driver links are recorded instead of opened.
    static void SetRecordLinks(bool record);
    static const std::vector<std::string>& OpenedLinks();
    static void KeepDisplayAwake();
    static bool displayKeptAwake();
    static void Reset();
};

}  // namespace engine
