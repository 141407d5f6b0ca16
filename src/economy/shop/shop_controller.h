/// The shop.
#pragma once

#include <string>

#include "foundation/core/singleton.h"

namespace nuvora {

// TODO: only what the level needs.
class ShopData final {
public:
    bool IsNoAdUser() const { return false; }
    int PopupRechallenageCount() const { return 5; }
    void ReducePopupBundleLevel() {}
    void AddPopupBundleLevel() {}
    void AddCurBundleContinuousLevel() {}
};

class ShopController final : public Singleton<ShopController> {
public:
    ShopData& Data() { return _shopData; }
    static std::string GetInfiniteLifeTimeStr(int seconds, bool /*localized*/ = true) {
        return std::to_string(seconds);
    }

private:
    ShopData _shopData;
};

}  // namespace nuvora
