// The browser version runs on one thread: other threads' work runs in place.
#include "backend/threads.h"

namespace backend {

void RunOnOtherThreadAndWait(const std::function<void()>& work) { work(); }

}  // namespace backend
