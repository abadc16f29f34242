// Where the game keeps the pictures the player saves, and how one is written. Pictures go to the user's
// pictures folder ($HOME/Pictures when it exists); without one, or when the run keeps its data in a
// folder of its own choosing (--data-dir, tests, QA), they go to the data folder, so such a run never
// writes outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace storage {

// The folder pictures are saved in.
std::filesystem::path PicturesFolder();
// What a player calls that folder: "Pictures", or "the game's data folder".
std::string PicturesFolderName();

struct SavedPicture {
    std::filesystem::path path;       // set when the picture was written
    std::optional<std::string> failure;  // what went wrong, in words for the log
};

// Writes the image as a PNG named `stem`.png in the pictures folder (stem-2.png, stem-3.png ... when
// that name is taken). The PNG goes to a new hidden temporary beside it, is flushed, and takes the name
// in one step that never replaces a file, not even one another game process saved a moment before; so
// the folder holds the whole picture or none, and temporaries a killed process left are removed.
SavedPicture SavePng(const engine::Image& image, std::string_view stem);

}  // namespace storage
