// The UI layout pass: fits every root canvas to the output, then lets every active layout group place its
// children (deepest groups first, so a list that fits its content is sized before its parent places it).
// Pointer routing runs it before delivering presses and the scene renderer before drawing, so taps and
// frames always see the current layout; anyone reading rects between frames may call Refresh.
#pragma once

namespace ui {

class LayoutGroup;

class Layout {
public:
    static void Refresh();

    // Called by layout groups as they become enabled and disabled.
    static void Add(LayoutGroup* group);
    static void Remove(LayoutGroup* group);
};

}  // namespace ui
