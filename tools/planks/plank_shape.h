#pragma once

#include <string_view>
#include <vector>

#include "planks/polygon.h"

namespace nuvora::art {

/// The geometry of one plank, in artwork pixels (100 to a world unit) from the centre of its picture, y up.
class PlankShape final {
public:
    /// Empty space round the plank in its picture, for the shader's outline and shadow.
    static constexpr float kMargin = 24;
    /// Every seat lies at least this far from the plank's edge, and this far from any other seat.
    static constexpr float kSeatDepth = 52;
    static constexpr float kSeatSpacing = 112;

    /// Builds the shape of a catalogue recipe. Throws std::runtime_error unless it describes one piece.
    explicit PlankShape(std::string_view recipe);

    /// The picture's size, margin included.
    glm::vec2 Size() const { return _size; }

    /// For physics and overlap tests: few corners, within two pixels of the picture. The outer edge comes first and
    /// runs counter-clockwise; holes run clockwise.
    const std::vector<Polygon>& Outlines() const { return _outlines; }

    /// The exact distance from the drawn edge: positive on the plank.
    float Depth(glm::vec2 point) const { return DepthIn(_contours, point); }

    /// Places where a screw sits well, each as far as possible from those before it: any first few are well spread.
    std::vector<glm::vec2> FindSeats() const;
    /// A dense set of such places, for a plank that is shown at `scale`.
    std::vector<glm::vec2> SeatCandidates(float scale = 1) const;

private:
    void Centre();
    glm::vec2 Settle(glm::vec2 point, float restingDepth) const;

    glm::vec2 _size{};
    std::vector<Polygon> _contours;
    std::vector<Polygon> _outlines;
};

}  // namespace nuvora::art
