#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string_view>

namespace nuvora::art {

/// A region of the plane, given by how deep a point lies in it (negative outside).
struct Figure {
    std::function<float(glm::vec2)> depth;
    /// No point of the region is farther from the origin than this.
    float reach = 0;

    /// Reads a recipe such as "disc 200 - disc 80 + line 130 0,0 300,0"; content/planks.txt explains the words.
    /// Throws std::runtime_error.
    static Figure Parse(std::string_view recipe);
};

}  // namespace nuvora::art
