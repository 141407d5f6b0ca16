/*
 * Looks up the way the last game failed in a fixed table and writes the matching picture, sentence
 * and headline into the template. OnWake fills the item by itself, and Init can be called again
 * with another type.
 */
#include "shell/level_popups/level_failed_item.h"

#include "board/flow/game_play_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

struct Reason {
    FailType type;
    const char* icon;
    const char* headline;
    const char* sentence;
};

// Ice and Shutter read the same but need a row each, because the lookup matches the exact type.
constexpr Reason kReasons[] = {
    {FailType::NoSpace, "Icon/Warning", "Out of space!", "Lose due to out of space"},
    {FailType::Bomb, "Text/Sprite_5", "Boom!", "Lose due to bomb exploded"},
    {FailType::Ice, "Icon/Lock", "No moves left!", "Lose due to there were no more screw can pick"},
    {FailType::Shutter, "Icon/Lock", "No moves left!", "Lose due to there were no more screw can pick"},
    {FailType::Timer, "Icon/Clock", "Time is up!", "Lose due to time out"},
};

}  // namespace

NV_REGISTER(LevelFailedItem)

void LevelFailedItem::OnWake() { Init(GamePlayController::Instance().LastFailType()); }

void LevelFailedItem::Init(FailType failType) {
    const Reason* reason = std::ranges::find(kReasons, failType, &Reason::type);
    if (reason == std::end(kReasons)) return;
    // Each target is checked on its own, so a template with just one of the three still gets its
    // part.
    if (_icon) _icon->SetSprite(ResourceLoadHelper::LoadSprite(reason->icon));
    if (_desc) SceneObjectExtension::SetLocalText(_desc, reason->sentence);
    if (_headline) SceneObjectExtension::SetLocalText(_headline, reason->headline);
}

}  // namespace nuvora
