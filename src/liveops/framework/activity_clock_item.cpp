/*
 * Puts the time left into the label; the caller has already made it into text.
 */
#include "liveops/framework/activity_clock_item.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/scene_object_extension.h"

namespace nuvora {

NV_REGISTER(ActivityClockItem)

void ActivityClockItem::SetTime(const std::string& timeStr) {
    SceneObjectExtension::SetLocalText(_remainTime, timeStr);
}

}  // namespace nuvora
