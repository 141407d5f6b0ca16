/// The boards that were composed by hand, and the themes of the generated pictures. pictures.txt explains the words.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levels/draft.h"

namespace nuvora::levels {

class PlankLibrary;

/// A large figure in the middle of a board, and the smaller ones that go round it.
struct Emblem {
    const Plank* figure = nullptr;
    Tint tint = Tint::sky;
    const Plank* companion = nullptr;
    Tint companionTint = Tint::sky;
};

struct PictureBook {
    /// By level number.
    std::map<int, Draft> pictures;
    std::vector<Emblem> emblems;

    /// Throws ContentError.
    static PictureBook Read(const std::filesystem::path& file, const PlankLibrary& library);
};

}  // namespace nuvora::levels
