// The store's purchase sheet drawn over every scene, as the phone's own sheet slides up over an app: the
// product, its price, Buy and Cancel. It lives on a canvas of its own above the game's and the ads',
// survives scene loads, and catches every press while it is up.
#pragma once

namespace engine {
class SceneObject;
}

namespace store {

class SheetScreen {
public:
    // Brings the widgets in line with the sheet; the frame loop calls it after the store's pump.
    static void Sync();
    // The root object of the widgets, or null while none has been needed.
    static engine::SceneObject* Root();

    static constexpr int kSortingOrder = 1100;
};

}  // namespace store
