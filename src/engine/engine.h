// The frame loop. One frame, always in this order:
//   1. time advances by the frame's unscaled length (game time by that times the time scale);
//   2. Input systems (pointer routing, outside services delivering their callbacks);
//   3. Start of components enabled since the last frame;  4. Update;
//   5. timed routines, then delayed calls by name;  6. AfterUpdate;
//   7. Animation systems (tweens, then particles);  8. objects destroyed during the frame go;
//   9. a pending scene load switches scenes;  10. Render systems.
// Systems register themselves with a phase and an order within it. While the device holds the game paused
// (app_pause.h) a frame is only 1, 2 and 10, and game time stands still in 1. An undrawn frame skips 10:
// the driver runs the frames of a long step that way, as nobody sees them and no game logic reads what a
// frame drew.
#pragma once

#include <functional>

namespace engine {

enum class Phase { Input, Animation, Render };
enum class Drawing { drawn, undrawn };

class Engine {
public:
    static int AddSystem(Phase phase, int order, std::function<void()> run);
    static void RemoveSystem(int id);
    static void Frame(float unscaledDelta, Drawing drawing = Drawing::drawn);
    // Ends every object, routine and pending load and rewinds the clock (tests, shutdown).
    static void Reset();
};

// Registers a system at start-up: static const SystemRegistrar tweens{Phase::Animation, 0, &Tweens::Update};
struct SystemRegistrar {
    SystemRegistrar(Phase phase, int order, std::function<void()> run) { Engine::AddSystem(phase, order, std::move(run)); }
};

}  // namespace engine
