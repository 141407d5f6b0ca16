/// Sells a booster for coins or an ad.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

enum class EnumRewardItem;

// TODO: only what the booster bar needs.
class PurchaseToolView final : public PopUpBaseView {
public:
    void Init(EnumRewardItem, std::function<void(const std::string& reason)>) {}
};

}  // namespace nuvora
