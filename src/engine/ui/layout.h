// The UI layout pass: fits every root canvas to the output, then lets every active layout group place its
// children (deepest groups first, so a list that fits its content is sized before its parent places it).
// Pointer routing runs it before delivering presses and the scene renderer before drawing, so taps and
// frames always see the current layout; anyone reading rects between frames may call Refresh. A refresh
// lays out only when something it reads changed since the last one (the tree, active flags, rects written,
// a group's settings, groups enabled or disabled), so a settled screen costs next to nothing: none of these
// is looked for per group, each is told when it happens.
#pragma once

namespace ui {

class ChildLayout;

class Layout {
public:
    static void Refresh();

    // Called by layout groups as they become enabled and disabled.
    static void Add(ChildLayout* group);
    static void Remove(ChildLayout* group);
    // Called when a group's settings changed (ChildLayout::MarkSettingsChanged).
    static void SettingsChanged();
};

}  // namespace ui
