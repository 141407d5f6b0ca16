/// The offer of the starter pack, which can be bought once.
#pragma once

#include "economy/shop/offer_view.h"

namespace nuvora {

class BundleContents;

class StarterPackView final : public OfferView {
public:
    StarterPackView() : OfferView("starter_pack") {}

    static void Show(const std::string& from);

private:
    void InitView() override;
    void Purchase(std::function<void(bool)> callback) override;

    Ref<BundleContents> _contents;

    NV_COMPONENT(StarterPackView, OfferView, _contents)
};

}  // namespace nuvora
