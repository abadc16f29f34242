// A girl's look - her base figure and the items she wears, one per figure slot - and dressing a girl in it.
// A girl is an object whose children are her layers, named after the figure slots ("base", "hair",
// "long_dress", ...), each with a UI image or a world sprite: the character selection's preview, the
// boutique's stylist and its clients all dress this way.
#pragma once

#include <string>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/field_codec.h"

namespace engine {
class SceneObject;
}

namespace flow {

struct WornItem {
    std::string slot;
    engine::Sprite sprite;
};
void Describe(engine::RecordBuilder<WornItem>& r);

struct GirlLook {
    engine::Sprite base;          // the figure; left as it is when empty
    std::vector<WornItem> wear;
};
void Describe(engine::RecordBuilder<GirlLook>& r);

}  // namespace flow

namespace dressing {

// Shows every layer the look wears with its picture and hides every other worn layer.
void Dress(engine::SceneObject& girl, const flow::GirlLook& look);
// Puts one item on over what she wears; the garments it cannot be worn with come off (a long dress takes
// off the top and the jeans, a top or jeans take off the long dress, one pair of jeans the other).
void PutOn(engine::SceneObject& girl, const flow::WornItem& item);

}  // namespace dressing
