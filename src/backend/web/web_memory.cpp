// The browser's memory: the page's heap grows as the game needs it and SDL is not used, so there is
// nothing to set up.
#include "backend/memory.h"

namespace backend {

void SetUpMemory() {}
void ReleaseKeptMemory() {}

}  // namespace backend
