// WornMark: the mark on a category button that says the girl wears an item of that category - and so
// that the judges score it. The dressing screen shows or hides `mark` whenever the outfit changes;
// `category` is the index the button opens (its SelectCategory argument).
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "styles/style_views.h"

namespace styles {

class WornMark : public engine::Component {
public:
    std::int32_t category = 0;
    ObjectRef mark;
};

}  // namespace styles
