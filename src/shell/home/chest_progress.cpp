/*
 * Sizes the bar by the exact share but rounds the number, so 2.6 of 5 reads "3/5" while the fill
 * stands at 52%.
 */
#include "shell/home/chest_progress.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace nuvora {

void ChestProgress::Draw(Node& fill, Vec2 fullSize, Text& label) const {
    fill.SetSizeDelta({fullSize.x * Share(), fullSize.y});
    label.SetText(fmt::format("{}/{}", RoundToInt(progress), limit));
}

}  // namespace nuvora
