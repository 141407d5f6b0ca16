/// The tuning of the jams' look and physics, from the asset "ScrewGameConfig". Sizes are pixels of artwork.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/reflect.h"

namespace nuvora {

struct GameLayerColor {
    Color LayerColor;
    Color ShadowColor;

    NV_RECORD(GameLayerColor, LayerColor, ShadowColor)
};

struct GameColorsConfig {
    std::vector<GameLayerColor> LayerColors;
    int StageColorsCount = 0;
    Color JamGrayColor;
    Color JamGrayOutlineColor;
    std::vector<Color> StageParticleColors;
    std::vector<Color> ScrewColumnColors;

    NV_RECORD(GameColorsConfig, LayerColors, StageColorsCount, JamGrayColor, JamGrayOutlineColor, StageParticleColors,
              ScrewColumnColors)
    NV_RANGES({"StageColorsCount", 0, 100, OutOfRange::Clamp})
};

struct GamePhysicsConfig {
    float gravityScale = 1;
    float gravityScaleOnFall = 1;
    float angularDrag = 0;
    float mass = 1;
    bool useAutoMass = false;

    NV_RECORD(GamePhysicsConfig, gravityScale, gravityScaleOnFall, angularDrag, mass, useAutoMass)
    /// Far beyond any tuning that keeps a plank on the screen, and within what the physics can step.
    NV_RANGES({"gravityScale", -100, 100, OutOfRange::Clamp}, {"gravityScaleOnFall", -100, 100, OutOfRange::Clamp},
              {"angularDrag", 0, 1000, OutOfRange::Clamp}, {"mass", 0, 1000, OutOfRange::Clamp})
};

struct ScrewGameConfig {
    GameColorsConfig ColorsConfig;
    GamePhysicsConfig PhysicsConfig;
    int InitialHolesCount = 0;
    int MaxHolesCount = 0;
    int VisibleLayersCount_DoubleBox = 0;
    int GrayLayersCount_DoubleBox = 0;
    int JamHoleRadius_DoubleBox = 0;
    int JamHoleEdgeWidth_DoubleBox = 0;
    int JamHoleRadius_SingleBox = 0;
    int JamHoleEdgeWidth_SingleBox = 0;
    int JamDropShadow_SingleBox = 0;
    int JamInnerShadow_SingleBox = 0;
    int JamOutline = 0;

    /// Loads the asset on first use. The reference lasts until `Reload`.
    static const ScrewGameConfig& Current();
    static void Reload();

    /// Off until the first level starts. It selects between the two sets of values below.
    static bool DoubleBoxMode();
    static void SetGameMode(bool doubleBox);
    static int HoleRadius();
    static int HoleEdgeWidth();
    static int DropShadow();
    static int InnerShadow();
    static int VisibleLayersCount();
    static int GrayLayersCount();

    /// Logs an unknown index and gives white.
    static GameLayerColor GetLayerColor(int layerIndex);
    static int StageColorsCount() { return Current().ColorsConfig.StageColorsCount; }
    static Color GetStageParticleStartColor(int colorIndex);
    static Color GetScrewColumnColor(int screwId);

    NV_RECORD(ScrewGameConfig, ColorsConfig, PhysicsConfig, InitialHolesCount, MaxHolesCount,
              VisibleLayersCount_DoubleBox, GrayLayersCount_DoubleBox, JamHoleRadius_DoubleBox,
              JamHoleEdgeWidth_DoubleBox, JamHoleRadius_SingleBox, JamHoleEdgeWidth_SingleBox, JamDropShadow_SingleBox,
              JamInnerShadow_SingleBox, JamOutline)
    /// Sizes wider than a plank's artwork, which the hole grid of a plank could not hold.
    static constexpr double kMostPixels = 1000;
    /// Far more holes, layers and colours than a board has room for.
    static constexpr double kMostCount = 100;
    NV_RANGES({"InitialHolesCount", 0, kMostCount, OutOfRange::Clamp},
              {"MaxHolesCount", 0, kMostCount, OutOfRange::Clamp},
              {"VisibleLayersCount_DoubleBox", 0, kMostCount, OutOfRange::Clamp},
              {"GrayLayersCount_DoubleBox", 0, kMostCount, OutOfRange::Clamp},
              {"JamHoleRadius_DoubleBox", 0, kMostPixels, OutOfRange::Clamp},
              {"JamHoleEdgeWidth_DoubleBox", 0, kMostPixels, OutOfRange::Clamp},
              {"JamHoleRadius_SingleBox", 0, kMostPixels, OutOfRange::Clamp},
              {"JamHoleEdgeWidth_SingleBox", 0, kMostPixels, OutOfRange::Clamp},
              {"JamDropShadow_SingleBox", 0, kMostPixels, OutOfRange::Clamp},
              {"JamInnerShadow_SingleBox", 0, kMostPixels, OutOfRange::Clamp},
              {"JamOutline", 0, kMostPixels, OutOfRange::Clamp})
};

}  // namespace nuvora
