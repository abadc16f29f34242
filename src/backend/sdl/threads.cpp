// The desktop has threads: the work gets one of its own.
#include <thread>

#include "backend/threads.h"

namespace backend {

void RunOnOtherThreadAndWait(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

}  // namespace backend
