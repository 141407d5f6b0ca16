#pragma once

#include <vector>

#include "planks/figure.h"
#include "planks/polygon.h"

namespace nuvora::art {

/// A figure's depth, sampled on a square grid round the origin, from which its outlines are traced.
class DepthGrid final {
public:
    explicit DepthGrid(const Figure& figure);

    /// Blurs the depths. That leaves straight edges where they are and rounds every corner, inner and outer alike.
    void RoundCorners();

    /// The lines of depth 0 (marching squares), the region on their left: holes run clockwise.
    std::vector<Polygon> Trace() const;

private:
    glm::vec2 Position(int index) const;
    glm::vec2 Crossing(int from, int to) const;
    void BlurAlong(int stride);

    int _side;
    std::vector<float> _depths;
};

}  // namespace nuvora::art
