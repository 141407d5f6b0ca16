/*
 * Fills a popup's slot with a single bundle row and brings it in with a short bounce. Each `Init`
 * first clears the tweens and rows of the one before, so it can be called again at any time during
 * the animation.
 */
#include "economy/shop/pop_up_bundle_container.h"

#include "economy/shop/popup_bundle_item.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/WindowManager/window_manager_v2.h"

namespace nuvora {
namespace {

constexpr float kHeightForBundleAndBanner = 2250;

// Life is tested first: a bundle with no life gets the no-life layout even if it holds no tools
// either. Of the tools, `holeCount` alone decides.
const char* TemplateFor(const PopUpBundleProductModel& model) {
    if (model.infiniteLifeSeconds == 0) return "UI/Shop/PopupBundleItemNoLife";
    return model.holeCount != 0 ? "UI/Shop/PopupBundleItem" : "UI/Shop/PopupBundleItemNoTool";
}

}  // namespace

NV_REGISTER(PopUpBundleContainer)

bool PopUpBundleContainer::LeavesRoomForBanner() {
    return WindowManagerV2::GetWindowRectSize().y >= kHeightForBundleAndBanner;
}

void PopUpBundleContainer::Init(const std::optional<PopUpBundleProductModel>& productModel,
                                std::function<void(bool)> callback, const std::string& scene) {
    Node& slot = GetNode();
    // A sequence still in its opening delay would otherwise switch the slot on again after it was
    // hidden below.
    Tween::KillAll(this);
    for (const Ref<Node>& row : slot.Children()) DestroyNow(row);
    slot.SetActive(false);
    if (!productModel) return;
    Instantiate<PopupBundleItem>(ResourceLoadHelper::LoadTemplate(TemplateFor(*productModel)), &slot)
        ->Init(*productModel, std::move(callback), scene);
    // The slot stays hidden for 0.1 s, then grows from 0.9 to 1.03 and settles at 1, about 0.45 s
    // in all.
    Tween::Sequence(this)
        .AppendInterval(0.1f)
        .AppendCallback([this] { GetNode().SetActive(true); })
        .Append(Tween::ScaleTo(slot, 1.03f, 0.1f).From(0.9f))
        .Append(Tween::ScaleTo(slot, 1, 0.25f));
}

}  // namespace nuvora
