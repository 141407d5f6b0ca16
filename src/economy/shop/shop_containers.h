/// The four sections of the shop page.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Button;
class LocalizationCustomText;
class Text;

class ShopViewBaseContainer : public Component {
    NV_COMPONENT(ShopViewBaseContainer, Component)
};

/// Free coins for an ad.
class ShopAdCoinsContainer final : public ShopViewBaseContainer {
private:
    void OnFirstFrame() override;

    Ref<LocalizationCustomText> _watchText;
    Ref<Text> _coinsCount;
    Ref<Button> _adBtn;

    NV_COMPONENT(ShopAdCoinsContainer, ShopViewBaseContainer, _watchText, _coinsCount, _adBtn)
};

/// The ad-removal rows, while they are on offer.
class ShopSpecialContainer final : public ShopViewBaseContainer {
public:
    void UpdateView();

private:
    void OnWake() override;

    Ref<Node> _goNoAdsNormal;
    Ref<Node> _goNoAdsPre;

    NV_COMPONENT(ShopSpecialContainer, ShopViewBaseContainer, _goNoAdsNormal, _goNoAdsPre)
};

/// A section that builds a row for each product of a list on its first frame.
class ShopListContainer : public ShopViewBaseContainer {
public:
    bool HasInit() const { return _hasInit; }

protected:
    virtual void BuildRows() = 0;

    Ref<Node> _content;

private:
    void OnFirstFrame() override;

    bool _hasInit = false;

    NV_COMPONENT(ShopListContainer, ShopViewBaseContainer, _content)
};

class ShopBundlesContainer final : public ShopListContainer {
private:
    void BuildRows() override;

    NV_COMPONENT(ShopBundlesContainer, ShopListContainer)
};

class ShopPurchaseCoinsContainer final : public ShopListContainer {
private:
    void BuildRows() override;

    NV_COMPONENT(ShopPurchaseCoinsContainer, ShopListContainer)
};

}  // namespace nuvora
