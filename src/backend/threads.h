// Work on a thread other than the main one, for code that stands in for outside SDKs that call back from
// threads of their own. The browser version has one thread: there the work runs in place.
#pragma once

#include <functional>

namespace backend {

// Runs `work` on another thread and waits until it is done.
void RunOnOtherThreadAndWait(const std::function<void()>& work);

}  // namespace backend
