// The scenes screens open. Each value's name is the name of a scene of the build, so a screen opens a
// scene by converting the value to its name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace flow {

enum class Scenes : std::int32_t {
    MySplashScreen,
    MyMainMenu,
    ModeSelection,
    MyPlayerSelection,
    MyLevelSelection,
    MyGamePlay,
    FashionStyle,
    IndianStyle,
    RedCarpetStyle,
};

// Value names in value order; scene data names a Scenes field by these too.
constexpr std::array<std::string_view, 9> EnumNames(Scenes) {
    return {"MySplashScreen", "MyMainMenu",  "ModeSelection", "MyPlayerSelection", "MyLevelSelection",
            "MyGamePlay",     "FashionStyle", "IndianStyle",   "RedCarpetStyle"};
}

std::string_view SceneName(Scenes scene);
// Opens the scene at the end of this frame.
void LoadScene(Scenes scene);

}  // namespace flow
