// The store's place in the frame loop: its clock is the engine's real time and it delivers in the input
// phase of every frame, after the ad networks, on the main thread.
#include "engine/engine.h"
#include "engine/time.h"
#include "standins/store/sheet_screen.h"
#include "standins/store/store.h"

namespace store {
namespace {

void PumpStore() {
    Store::Pump();
    SheetScreen::Sync();
}

const engine::SystemRegistrar storeService{engine::Phase::Input, 60, &PumpStore};
const bool linked = (Store::SetClock(&engine::Time::realSeconds), true);

}  // namespace
}  // namespace store
