// Runs a piece of a test in a child process, standing for another run of the game on the same data folder.
#pragma once

#include <functional>

// Runs `body` in a forked child and waits for it; true when the child finished normally.
bool RunInChildProcess(const std::function<void()>& body);
