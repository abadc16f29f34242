// What every web transport judges the same way: the status of a response and the header of a picture.
#include "backend/web_transport.h"

#include <algorithm>
#include <span>

#include "backend/png_header.h"

namespace backend {

// Settles how a response ends: the checks run from the HTTP status to the PNG header, and the
// first that fails records its result and reason and drops the body. An accepted transfer keeps
// its result field unchanged, so success is left for the caller to record.
void FailTransfer(Transfer& t, Result result, const std::string& why) {
    t.result = result;
    t.error = t.url + ": " + why;
    t.body.clear();
}

bool AcceptResponse(Transfer& t) {
    if (t.status >= 400) {
        FailTransfer(t, Result::ProtocolError, "HTTP error " + std::to_string(t.status));
        return false;
    }
    if (t.status < 200 || t.status >= 300) {
        FailTransfer(t, Result::ProtocolError, "unexpected HTTP status " + std::to_string(t.status));
        return false;
    }
    if (t.kind != BodyKind::Png) return true;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(t.body.data()), t.body.size());
    PngSize size;
    std::string problem;
    if (!ReadPngSize(bytes, size, problem)) {
        FailTransfer(t, Result::DataProcessingError, problem);
        return false;
    }
    // A negative limit becomes 0 before the unsigned conversion; -1 would otherwise turn into
    // 4294967295 and let every size through.
    const auto cap = static_cast<std::uint32_t>(std::max(0, t.limits.maxImageSide));
    if (size.width > cap || size.height > cap) {
        FailTransfer(t, Result::DataProcessingError,
                     "PNG of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                         " pixels is larger than the " + std::to_string(cap) + "x" + std::to_string(cap) + " allowed");
        return false;
    }
    return true;
}

}  // namespace backend
