/*
 * Builds a ring of two outlines, lets JamRenderer cover it with triangles and counts how many of
 * them lie over sample points.
 */
#include "board/world/jam_renderer.h"

#include <gtest/gtest.h>

#include "engine/physics/convex_split.h"

namespace nuvora {
namespace {

TEST(JamRendererTest, CoversARingOnceAndLeavesOutItsMiddle) {
    Sprite ring{.size = Vec2(848), .outlines = {{}, {}}};
    for (int angle = 0; angle < 360; angle += 10) {
        ring.outlines[0].push_back(Direction(angle) * 400.f);
        // The hole runs the other way round than the outer edge.
        ring.outlines[1].push_back(Direction(-angle) * 270.f);
    }
    // The cover reaches 14 beyond the edges, to about 414 outside and 256 inside, so 412 and 258
    // are just within it.
    const Mesh mesh = JamRenderer::Cover(ring, 14);
    const auto timesCovered = [&](Vec2 pixel) {
        int times = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) {
                return mesh.vertices[mesh.indices[i + k % 3]].position * kPixelsPerUnit;
            };
            bool inside = false;
            // A point is inside a triangle if its ray crosses an odd number of sides; k % 3 closes
            // the last side.
            for (size_t k = 0; k < 3; ++k) inside ^= CrossesRay(pixel, corner(k), corner(k + 1));
            times += inside;
        }
        return times;
    };
    // Starting at 0.3 keeps the samples off the directions of the outline's corners.
    for (float angle = 0.3f; angle < 360; angle += 7) {
        for (const float radius : {258.f, 330.f, 412.f}) EXPECT_EQ(timesCovered(Direction(angle) * radius), 1) << angle;
        EXPECT_EQ(timesCovered(Direction(angle) * 150.f), 0);
    }
}

}  // namespace
}  // namespace nuvora
