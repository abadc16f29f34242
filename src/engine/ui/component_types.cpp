// Every component type of the UI widgets, registered at start-up (see app/component_types.cpp).
#include "engine/registry.h"

namespace ui {

void RegisterUiComponentTypes() {
    STYLEDUEL_REGISTER(Button);
    STYLEDUEL_REGISTER(Canvas);
    STYLEDUEL_REGISTER(ClipArea);
    STYLEDUEL_REGISTER(ColumnLayout);
    STYLEDUEL_REGISTER(GridLayout);
    STYLEDUEL_REGISTER(Image);
    STYLEDUEL_REGISTER(RowLayout);
    STYLEDUEL_REGISTER(ScrollView);
    STYLEDUEL_REGISTER(Text);
    STYLEDUEL_REGISTER(TextureImage);
}

}  // namespace ui
