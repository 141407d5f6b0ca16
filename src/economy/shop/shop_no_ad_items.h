/// The two ad-removal rows of the shop page.
#pragma once

#include "economy/shop/product_row.h"

namespace nuvora {

class BundleContents;

class ShopNoAdNormalItem final : public ProductRow {
private:
    void OnFirstFrame() override;
    void Purchase() override;

    NV_COMPONENT(ShopNoAdNormalItem, ProductRow)
};

// Unlike the normal row, this one also lists what comes with the ad removal.
class ShopNoAdPremiumItem final : public ProductRow {
private:
    void OnFirstFrame() override;
    void Purchase() override;

    // Filled on the first frame, and only if the catalogue has the premium product.
    Ref<BundleContents> _contents;

    NV_COMPONENT(ShopNoAdPremiumItem, ProductRow, _contents)
};

}  // namespace nuvora
