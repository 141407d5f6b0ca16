/*
 * Converts the screen's inset at one edge into canvas units and shifts the node by it. Layout is
 * updated before the canvas is measured and again after the node has changed.
 */
#include "foundation/ui/set_safe_area_tool.h"

#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/ui/layout.h"
#include "platform/screen.h"

namespace nuvora {
namespace {

constexpr float kRelativeTolerance = 1e-6f;

}  // namespace

NV_REGISTER(SetSafeAreaTool)

void SetSafeAreaTool::ApplySafeArea() {
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    // The canvas test comes before the flag is set, so a call without a canvas leaves the one
    // attempt unused, while a screen with no inset uses it up.
    if (!canvas || std::exchange(_layoutApplied, true) || !VerticalSafeAreaIsPresent()) return;
    Layout::Update();
    Clear(canvas->RootCanvas()->GetNode().Size().y);
    Layout::Update();
}

void SetSafeAreaTool::Clear(float canvasHeight) {
    Node& node = GetNode();
    const bool top = _curType == TypeOfSafeArea::Top;
    const float inset = top ? GetTopSafeAreaHeight(canvasHeight) : GetBottomSafeAreaHeight(canvasHeight);
    if (_changeSize) node.SetSizeDelta(node.SizeDelta() - Vec2(0, inset));
    // Shrinking about the pivot has already drawn the edge at the inset in by part of it; the move makes up the rest.
    const float pivotShare = top ? node.Pivot().y : 1 - node.Pivot().y;
    // When shrinking by 50 about a centred pivot, the near edge moves 25 by the new size and 25 by
    // the shift, and the far edge stays put.
    const float shift = _changeSize ? inset * pivotShare : inset;
    node.SetPosition(node.Position() + Vec2(0, top ? -shift : shift));
}

bool SetSafeAreaTool::VerticalSafeAreaIsPresent() {
    return std::abs(Screen::SafeArea().Height() - Screen::Size().y) > kRelativeTolerance * Screen::Size().y;
}

float SetSafeAreaTool::GetTopSafeAreaHeight(float canvasHeight) {
    // On a screen 2400 high whose safe area ends at 2300, a canvas of 1200 gets 50.
    return (Screen::Size().y - Screen::SafeArea().max.y) * canvasHeight / Screen::Size().y;
}

float SetSafeAreaTool::GetBottomSafeAreaHeight(float canvasHeight) {
    return Screen::SafeArea().min.y * canvasHeight / Screen::Size().y;
}

}  // namespace nuvora
