// What every way of running the game does first: asset roots, data folder, random seed and launch
// settings from the command line, then the start scene.
#pragma once

#include <string>

#include "app/command_line.h"
#include "engine/render/renderer.h"

namespace app {

// Applies the options; an error text (a bad folder given on the command line) or "".
std::string Configure(const Options& options);
// The window size, or the headless frame size.
engine::Size FrameSize(const Options& options);
// Loads --scene, or the first scene of the build; an error text or "".
std::string LoadStartScene(const Options& options);
// Starts decoding the pictures the start scene names on worker threads, to be ready for its first frame
// (call it before the window or offscreen frame is made); NoteFramePresented frees what was not used.
void PrefetchStartPictures(const Options& options);
// Logs "First frame presented" after the first frame of the run (start-up time is measured to it), and
// ends the start-up prefetch.
void NoteFramePresented();

}  // namespace app
