/*
 * Checks the recipes that planks are drawn from: the outlines and seats a recipe gives, the
 * picture made of it, and the recipes that are refused. The last test applies the same calls to
 * the shipped catalogue and draws its planks in parallel.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "common/parallel.h"
#include "packer/art/plank_picture.h"
#include "planks/plank_catalogue.h"
#include "planks/plank_shape.h"

namespace nuvora::art {
namespace {

TEST(Plank, ARingHasItsHoleWoundClockwiseAndSeatsOnItsMiddleLine) {
    const PlankShape ring("disc 200 rim 130 at 500,40");
    // The rim is 130 wide, so the hole's radius is 200 - 130 = 70 and the middle line runs at (200
    // + 70) / 2 = 135. The size is 400 plus a margin of 24 on either side. Seats are measured from
    // the ring's own centre, so "at 500,40" does not move them.
    ASSERT_EQ(ring.Outlines().size(), 2u);
    EXPECT_NEAR(SignedArea(ring.Outlines()[0]), 3.1416 * 200 * 200, 2500);
    EXPECT_NEAR(SignedArea(ring.Outlines()[1]), -3.1416 * 70 * 70, 900);
    EXPECT_EQ(ring.Size(), glm::vec2(448, 448));
    const auto seats = ring.FindSeats();
    EXPECT_GE(seats.size(), 4u);
    for (const glm::vec2 seat : seats) EXPECT_NEAR(glm::length(seat), 135, 3);
}

TEST(Plank, ThePictureHoldsTheDistanceFromTheEdgeTopRowFirst) {
    const Bitmap picture = PlankPicture(PlankShape("box 400 128 20 at 0,136 + box 128 400 20"));
    const auto depthAt = [&](int column, int row) {
        // A pixel has two bytes, and the second holds the depth: 0.5 is the edge, 0 and 1 are a
        // whole margin outside and inside.
        return (picture.bytes[2 * (row * picture.width + column) + 1] / 255.0 - 0.5) * 2 * PlankShape::kMargin;
    };
    // Four units go to a pixel. The middle of row 3 is 14 units down, 10 short of the edge at 24;
    // that of row 8 is 34 down, 10 past it.
    EXPECT_NEAR(depthAt(25, 3), -10, 0.5);
    EXPECT_NEAR(depthAt(25, 8), 10, 0.5);
    // Near the bottom, column 25 is left of the narrow upright box and further from it than the
    // margin, so the depth stops at its lowest value.
    EXPECT_NEAR(depthAt(25, picture.height - 9), -PlankShape::kMargin, 0.5);
}

TEST(Plank, BadRecipesAreRefused) {
    for (const char* recipe : {"", "disc", "blot 4", "disc 50 +", "line 9 0,0 1,1 2", "disc 50 at 200,0 mirror"}) {
        EXPECT_THROW(PlankShape{recipe}, std::runtime_error) << recipe;
    }
}

TEST(Plank, EveryShippedPlankIsDifferentAndHangsOnTwoScrews) {
    const auto planks = ReadPlankCatalogue(NUVORA_SOURCE_DIR "/content/planks.txt");
    ASSERT_EQ(planks.size(), 413u);
    // Sized before the parallel loop, so that each call writes an element of its own and needs no
    // lock.
    std::vector<std::vector<uint8_t>> pictures(planks.size());
    InParallel(planks.size(), [&](size_t i) {
        const PlankShape shape(planks[i].recipe);
        pictures[i] = PlankPicture(shape).bytes;
        const auto seats = shape.FindSeats();
        EXPECT_GE(seats.size(), 2u) << planks[i].name;
        for (const glm::vec2 seat : seats) EXPECT_GT(DepthIn(shape.Outlines(), seat), 48) << planks[i].name;
    });
    // Equal pictures fall together in the set, so two planks that look alike make it smaller than
    // the catalogue.
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), planks.size());
}

}  // namespace
}  // namespace nuvora::art
