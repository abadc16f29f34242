// Opening a web or store link with the system (a browser tab in the browser version). The caller checks
// the scheme first; this only opens.
#pragma once

#include <string>

namespace backend {

// False with the reason in `error` when the system could not open it.
bool OpenLink(const std::string& url, std::string& error);

}  // namespace backend
