/*
 * Fills a booster's icon and captions from its type, and later uses the same type to send a copy
 * from the icon to the bar. Init must therefore come before FlyToBar.
 */
#include "shell/home/tool_item1.h"

#include "board/data/common_reward.h"
#include "board/flow/game_view.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

struct Captions {
    std::string name;
    std::string description;
};

// A type without a case gets two empty captions, which Init treats differently.
Captions CaptionsOf(EnumRewardItem toolType) {
    switch (toolType) {
        case EnumRewardItem::Hole:
            return {Localize("EXTRA HOLE"), Localize("Get a new hole")};
        case EnumRewardItem::Hammer:
            return {Localize("HAMMER"), Localize("Break a glass")};
        case EnumRewardItem::Magnet:
            return {Localize("MAGNET"), Localize("Remove all screws!")};
        default:
            return {};
    }
}

}  // namespace

NV_REGISTER(ToolItem1)

void ToolItem1::Init(EnumRewardItem toolType) {
    _toolType = toolType;
    // The sprite's name is built from the enum's name, so renaming an enumerator needs a matching
    // picture in the atlas.
    _icon->SetSprite(ResourceLoadHelper::LoadAtlasSprite("Common", "Prop_" + std::string(EnumName(toolType))));
    const Captions captions = CaptionsOf(toolType);
    if (_name) _name->SetText(captions.name);
    // An empty description leaves the text that is there, while the name above is overwritten even
    // when empty.
    if (!captions.description.empty()) _desc->SetText(captions.description);
}

Vec2 ToolItem1::IconPos() const { return _icon->GetNode().WorldPosition(); }

void ToolItem1::FlyToBar() const {
    const Ref<GameView> screen = UIManager::Instance().GetGameView();
    // Without a game screen there is no bar to fly to.
    if (!screen) return;
    FlyAnimationManager::PlayBuyToolFlyAnimation(_toolType, IconPos(), screen->GetToolIconPosition(_toolType));
}

}  // namespace nuvora
