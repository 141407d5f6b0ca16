/// The two offers to remove ads. Without its product in the catalogue, neither opens.
#pragma once

#include "economy/shop/offer_view.h"

namespace nuvora {

class BundleContents;

class RemoveAdsPremiumView final : public OfferView {
public:
    RemoveAdsPremiumView() : OfferView("no_ads") {}

    static void Show(const std::string& from);
    /// Whether to offer it unasked now. A yes is counted, so the caller must go on to `Show`.
    static bool CheckAutoShowView();

private:
    void InitView() override;
    void Purchase(std::function<void(bool)> callback) override;

    Ref<BundleContents> _contents;

    NV_COMPONENT(RemoveAdsPremiumView, OfferView, _contents)
};

class RemoveInterstitialView final : public OfferView {
public:
    RemoveInterstitialView() : OfferView("no_ads") {}

    static void Show(const std::string& from);
    /// It shares the premium offer's count.
    static bool CheckAutoShowView();

private:
    void InitView() override;
    void Purchase(std::function<void(bool)> callback) override;

    NV_COMPONENT(RemoveInterstitialView, OfferView)
};

}  // namespace nuvora
