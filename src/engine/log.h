// The debug log, which the backends write to as well (backend/log.h), under the engine's names.
#pragma once

#include "backend/log.h"

namespace engine {

using backend::ClearLog;
using backend::Log;
using backend::LogLines;
using backend::SetLogEcho;

}  // namespace engine
