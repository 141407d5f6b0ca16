/*
 * Picks a hole's picture from the wanted screw and clears it once the screw is in.
 */
#include "board/state/stage_hole_item.h"

#include <fmt/format.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {

NV_REGISTER(StageHoleItem)

void StageHoleItem::Init(const ScrewModel& screwModel) {
    // screw_id is shape * kScrewColorCount + color, so ids below the count have shape 0 and keep
    // the picture they came with.
    const int color = screwModel.screw_id % kScrewColorCount;
    const int shape = screwModel.screw_id / kScrewColorCount;
    if (shape > 0)
        _srHoleBg->SetSprite(ResourceLoadHelper::LoadSprite(fmt::format("Game/Holes/Hole_Box{}_{}", color, shape)));
}

void StageHoleItem::OnScrewCollected() { _srHoleBg->SetSprite(nullptr); }

}  // namespace nuvora
