/// A coin pack of the shop page.
#pragma once

#include <array>

#include "economy/shop/product_row.h"
#include "foundation/config/shop_config.h"

namespace nuvora {

class Image;

class ShopPurchaseCoinsItem final : public ProductRow {
public:
    void Init(const ShopCoinsProductModel& data);

private:
    void Purchase() override;

    Ref<Image> _coinsIcon;
    Ref<Text> _coinsCount;
    /// The glitter of small, middling and large piles.
    std::array<Ref<Node>, 3> _goPS;
    ShopCoinsProductModel _data;

    NV_COMPONENT(ShopPurchaseCoinsItem, ProductRow, _coinsIcon, _coinsCount, _goPS)
};

}  // namespace nuvora
