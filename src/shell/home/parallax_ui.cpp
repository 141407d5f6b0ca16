/*
 * Works out the place anew from the start position on each late update, so 100 units at a rate of
 * 0.2 shift it by 20 and nothing adds up over time.
 */
#include "shell/home/parallax_ui.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(ParallaxUI)

void ParallaxUI::OnFirstFrame() {
    if (!rect) rect = &GetNode();
    _startPos = rect->Position();
}

void ParallaxUI::OnLateUpdate() { rect->SetPosition(_startPos + relativeRect->Position() * moveRate); }

}  // namespace nuvora
