/// A short message that goes by itself. `UIManager::ShowTipDialog` opens it.
#pragma once

#include <string>

#include "shell/level_popups/auto_close_view.h"

namespace nuvora {

class Text;

class TipView final : public AutoCloseView {
public:
    /// Takes the English text. A new message gets the full time again.
    void Init(const std::string& tips);

private:
    Ref<Text> _tmpTips;

    NV_COMPONENT(TipView, AutoCloseView, _tmpTips)
};

}  // namespace nuvora
