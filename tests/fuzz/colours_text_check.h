// The property the kept-colours reader must keep for any file content: it reads a colours file or says why
// not, never more than the limits allow, and what it read writes a text that reads back to the same
// colours and writes the same text again. Shared by the fuzz target and the corpus replay test.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/kept_colours.h"

inline void CheckColoursInput(std::string_view bytes) {
    core::ColourBook book;
    std::string problem;
    int dropped = 0;
    if (!core::ReadColoursText(bytes, book, problem, &dropped)) {
        if (problem.empty() || !book.empty()) std::abort();
        return;
    }
    if (dropped < 0 || book.size() > kept_colours::kMaxModes) std::abort();
    for (const auto& [mode, categories] : book) {
        if (mode.empty() || mode.size() > kept_colours::kMaxNameBytes || categories.size() > kept_colours::kMaxCategories)
            std::abort();
        for (const auto& [category, entries] : categories)
            for (const auto& [entry, colour] : entries)
                if (category.size() > kept_colours::kMaxNameBytes || entry > kept_colours::kMaxEntry || colour > 0xffffff)
                    std::abort();
    }
    const std::string written = core::WriteColoursText(book);
    core::ColourBook again;
    if (!core::ReadColoursText(written, again, problem, &dropped) || dropped != 0 || core::WriteColoursText(again) != written)
        std::abort();
}
