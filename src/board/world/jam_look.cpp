/*
 * Makes the sets of colours for a coloured and a grey plank, derives faded and blended ones from
 * them, and writes them to the shader. Everything but the two factories loops over one table of
 * shader names and fields, so a colour missing there would be neither blended nor painted.
 */
#include "board/world/jam_look.h"

#include "board/data/game_data_controller.h"
#include "board/data/screw_game_config.h"
#include "engine/render/material.h"

namespace nuvora {
namespace {

constexpr float kInnerShadowAlpha = 0.7f;

constexpr std::pair<std::string_view, Color JamLook::*> kColors[] = {
    {"_TargetColor", &JamLook::target},         {"_OutlineColor", &JamLook::outline},
    {"_DropShadowColor", &JamLook::dropShadow}, {"_InnerShadowColor", &JamLook::innerShadow},
    {"_CircleColor", &JamLook::circle},         {"_CircleEdgeColor", &JamLook::circleEdge},
};

}  // namespace

JamLook JamLook::Colored(int layerColorIndex) {
    // A colour that cannot be parsed turns clear, and the holes with it, since they share the
    // plank's colour.
    const Color color = Color::Parse(GameDataController::LayerColors.at(layerColorIndex)).value_or(Color::Clear());
    const Color shadow = ScrewGameConfig::GetLayerColor(layerColorIndex).ShadowColor;
    return {color, Color::White(), shadow, shadow.WithAlpha(kInnerShadowAlpha), color, Color::White()};
}

JamLook JamLook::Gray() {
    const GameColorsConfig& colors = ScrewGameConfig::Current().ColorsConfig;
    const Color gray = colors.JamGrayColor;
    // With a clear drop shadow, `JamRenderer::Draw` can use its tighter mesh.
    return {gray, colors.JamGrayOutlineColor, Color::Clear(), gray, gray, gray};
}

JamLook JamLook::Invisible() const {
    JamLook look = *this;
    for (const auto& [name, color] : kColors) (look.*color).a = 0;
    return look;
}

JamLook JamLook::WithAlphasOf(const JamLook& other) const {
    JamLook look = *this;
    // A colour that is clear is meant not to show at all.
    for (const auto& [name, color] : kColors) {
        // A grey inner shadow takes the alpha 0.7 of the coloured one, while the clear drop shadow
        // stays at 0.
        if (look.*color != Color::Clear()) (look.*color).a = (other.*color).a;
    }
    return look;
}

void JamLook::ApplyTo(Material& material) const {
    for (const auto& [name, color] : kColors) material.SetColor(name, this->*color);
}

JamLook Lerp(const JamLook& from, const JamLook& to, float t) {
    JamLook look;
    for (const auto& [name, color] : kColors) look.*color = Lerp(from.*color, to.*color, t);
    return look;
}

}  // namespace nuvora
