/// A bundle as a popup offers it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/shop/product_row.h"
#include "engine/assets/asset.h"
#include "foundation/config/shop_config.h"

namespace nuvora {

class BundleContents;
class Image;

struct TextStyle;

class PopupBundleItem final : public ProductRow {
public:
    // Must run before the price button can be pressed, since `Purchase` works from what is stored
    // here.
    void Init(const PopUpBundleProductModel& model, std::function<void(bool)> callback, std::string scene);

private:
    void Purchase() override;
    // Used for bundles with a free revive; the others keep the tip hidden.
    void PlayTipAnim();

    Ref<Image> _bg;
    // Active just when the sale percentage is above zero.
    Ref<Node> _redSaleObj;
    Ref<Text> _redSaleTxt;
    Ref<Text> _name;
    Ref<Node> _tip;
    Ref<BundleContents> _contents;
    /// One for each background; at least one.
    std::vector<Asset<TextStyle>> _fontMaterials;
    // A copy, because the press comes long after the caller's model may have gone.
    PopUpBundleProductModel _product;
    // Stays here after a press, so a second try still has someone to tell.
    std::function<void(bool)> _callback;
    std::string _scene;

    NV_COMPONENT(PopupBundleItem, ProductRow, _bg, _redSaleObj, _redSaleTxt, _name, _tip, _contents, _fontMaterials)
};

}  // namespace nuvora
