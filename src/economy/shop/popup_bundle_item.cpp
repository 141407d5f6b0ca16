/*
 * Dresses a popup's bundle row from its product model and keeps model, callback and scene for the
 * later press of the price button. `Init` sets background, name, sale badge, contents and price,
 * then starts the tip animation if the bundle has a free revive.
 */
#include "economy/shop/popup_bundle_item.h"

#include "economy/shop/bundle_contents.h"
#include "economy/shop/shop_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "engine/tween/tween.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {

NV_REGISTER(PopupBundleItem)

void PopupBundleItem::Init(const PopUpBundleProductModel& model, std::function<void(bool)> callback,
                           std::string scene) {
    _product = model;
    _callback = std::move(callback);
    _scene = std::move(scene);
    // Backgrounds count from 1 and styles from 0. With three styles, a `bgIndex` of 5 becomes look
    // 3 and style 2, and 0 becomes look 1 and style 0. The list must not be empty, or the upper
    // bound would fall below the lower.
    const int look = std::clamp(model.bgIndex, 1, static_cast<int>(_fontMaterials.size()));
    _bg->SetSprite(ResourceLoadHelper::LoadAtlasSprite("Shop", fmt::format("Popup_Bundle_Bg{}", look)));
    _name->SetStyle(_fontMaterials.at(look - 1));
    SceneObjectExtension::SetLocalText(_name, model.name);
    _redSaleObj->SetActive(model.salePercent > 0);
    _redSaleTxt->SetText(fmt::format("{}% {}", model.salePercent, Localize("OFF")));
    // Raises an icon id of 0 or less to 1.
    _contents->Coins().InitForCoinsSmall(std::max(model.iconId, 1), model.coinsCount);
    _contents->ShowTools(model.holeCount, model.hammerCount, model.boxCount);
    _contents->ShowLife(model.infiniteLifeSeconds);
    ShowPrice(model.sku);
    // Hidden for all bundles first; the animation shows it after its delay.
    _tip->SetActive(false);
    if (model.isFreeRevive) PlayTipAnim();
}

void PopupBundleItem::PlayTipAnim() {
    // Set while the tip is still hidden, so that it doesn't appear at full size for a moment.
    _tip->SetScale(0.1f);
    // The tip pops up after 0.6 s, is at rest about 0.28 s later and holds for 23/60 s; from then
    // on it pulses between 1 and 1.08 without end.
    Tween::Sequence(this)
        .AppendInterval(0.6f)
        .AppendCallback([this] { _tip->SetActive(true); })
        .Append(Tween::ScaleTo(_tip, 1.1f, 10 / 60.f))
        .Append(Tween::ScaleTo(_tip, 1, 7 / 60.f))
        .AppendInterval(23 / 60.f)
        .OnComplete(this, [this] { Tween::ScaleTo(_tip, 1.08f, 1).Loops(Tween::kForever, LoopType::Yoyo); });
}

void PopupBundleItem::Purchase() { ShopController::TryToPurchasePopupBundleProduct(_product, _callback, _scene); }

}  // namespace nuvora
