/*
 * Dresses one dot of the path: a reached level gets the green sprite and its own label, a level
 * ahead the grey ones, and the lights mark the current level. Init sets number and difficulty,
 * while UpdateState can run again as the player moves on.
 */
#include "shell/home/home_level_item.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {

NV_REGISTER(HomeLevelItem)

void HomeLevelItem::Init(int level, bool isHard, bool isCur, bool isCurAndBefore) {
    _level = level;
    _hardObj->SetActive(isHard);
    _normalObj->SetActive(!isHard);
    // All three labels get the number now, so UpdateState only has to switch between them.
    for (const Ref<Text>& label : {_hardLevel, _normalLevel, _curLevel}) label->SetText(std::to_string(level));
    UpdateState(isCur, isCurAndBefore);
}

void HomeLevelItem::UpdateState(bool isCur, bool isCurAndBefore) {
    _normalLevel->GetNode().SetActive(!isCurAndBefore);
    _curLevel->GetNode().SetActive(isCurAndBefore);
    _bg->SetSprite(ResourceLoadHelper::LoadAtlasSprite("Home", isCurAndBefore ? "Screw_Dot_Green" : "Screw_Dot_Grey"));
    _normalLight->SetActive(isCur);
    _hardLight->SetActive(isCur);
}

}  // namespace nuvora
