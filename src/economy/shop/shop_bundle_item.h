/// A bundle of the shop page.
#pragma once

#include "economy/shop/product_row.h"
#include "foundation/config/shop_config.h"

namespace nuvora {

class BundleContents;
class Image;

class ShopBundleItem final : public ProductRow {
public:
    /// The layout that suits what the bundle holds.
    static const char* TemplateFor(const ShopBundleProductModel& data);
    void Init(const ShopBundleProductModel& data);

private:
    void Purchase() override;

    Ref<Image> _bg;
    Ref<Text> _name;
    Ref<Text> _premiumName;
    Ref<BundleContents> _contents;
    ShopBundleProductModel _data;

    NV_COMPONENT(ShopBundleItem, ProductRow, _bg, _name, _premiumName, _contents)
};

}  // namespace nuvora
