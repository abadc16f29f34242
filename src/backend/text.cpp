// What every text backend shares: the cap on how much of a text is drawn.
#include "backend/text.h"

#include <string>

#include "backend/log.h"

namespace backend {

std::string_view DrawnPart(std::string_view text) {
    if (text.size() <= kMaxDrawnTextBytes) return text;
    std::size_t cut = kMaxDrawnTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    Log("Text of " + std::to_string(text.size()) + " bytes is drawn as its first " + std::to_string(cut) + " bytes");
    return text.substr(0, cut);
}

}  // namespace backend
