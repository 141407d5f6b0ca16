/// Offers to remove the ads.
#pragma once

#include <string>

namespace nuvora {

// TODO: only what the level popups need.
class RemoveAdsPremiumView final {
public:
    static bool CheckAutoShowView() { return false; }
    static void Show(const std::string& /*from*/) {}
};

}  // namespace nuvora
