// LookPhoto: the end panel's photo button. Photo() draws the scene once with the screen's controls left
// out - only the girls and the stage - and saves it as a PNG in the pictures folder (storage/pictures.h),
// then says on screen where it went. The file's path stays readable (lastPhoto) for the driver and QA.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "styles/style_views.h"

namespace styles {

class LookPhoto : public engine::Component {
public:
    // The UI layers left out of the picture (panels, buttons, banners, texts); the drawing skips them
    // without switching them off, so nothing on them stops or restarts.
    std::vector<ObjectRef> hideInPhoto;
    // The picture's file name before the time stamp: "StyleDuel-FashionStyle" gives
    // StyleDuel-FashionStyle-20261224-093012.png.
    std::string fileName = "StyleDuel";
    TextRef savedText;       // "Photo saved to ..." or why it was not
    std::string lastPhoto;   // the file last written; empty before the first photo

    void Photo();
};

}  // namespace styles
