// The page around the game: input the page queued (touches, the mouse, Escape and the browser's back),
// frames on the browser's animation frames, links in a new tab, the screen's wake lock, quitting.
#include <functional>
#include <utility>

#include "backend/links.h"
#include "backend/web/web_calls.h"
#include "backend/window.h"

namespace backend {
namespace {

// The kinds of sdweb_next_event, as styleduel_web.js numbers them.
enum EventKind { kNone = 0, kQuit, kForeground, kBack, kPress, kMove, kRelease, kScroll };

std::function<bool(double)>& Frames() {
    static std::function<bool(double)> frames;
    return frames;
}

}  // namespace

void PollEvents(Renderer&, WindowEvents& events) {
    float x = 0, y = 0;
    int pointer = 0;
    for (int kind; (kind = sdweb_next_event(&x, &y, &pointer)) != kNone;) {
        switch (kind) {
            case kQuit: events.Quit(); break;
            case kForeground: events.Foreground(); break;
            case kBack: events.Back(); break;
            case kPress: events.Press({x, y}, pointer); break;
            case kMove: events.Move({x, y}, pointer); break;
            case kRelease: events.Release({x, y}, pointer); break;
            case kScroll: {
                float dx = 0, dy = 0;
                int unused = 0;
                sdweb_next_event(&dx, &dy, &unused);  // the amount follows the position
                events.Scroll({x, y}, {dx, dy});
                break;
            }
            default: break;
        }
    }
}

void RunFrames(std::function<bool(double seconds)> frame) {
    Frames() = std::move(frame);
    sdweb_run_frames();
}

void KeepDisplayAwake() { sdweb_keep_awake(); }

// The page shows its closing screen, with a way to start again.
void ShutDown() { sdweb_quit(); }

bool OpenLink(const std::string& url, std::string& error) {
    if (sdweb_open_link(url.c_str())) return true;
    error = "the browser blocked the new tab";
    return false;
}

}  // namespace backend

// One animation frame, called by the page; 0 when the game asks for no more frames.
extern "C" int styleduel_web_frame(double seconds) {
    auto& frames = backend::Frames();
    if (!frames) return 0;
    if (frames(seconds)) return 1;
    frames = nullptr;
    backend::ShutDown();
    return 0;
}
