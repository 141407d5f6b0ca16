/// One row of the language list. Choosing it switches the language at once.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Text;
class Toggle;
class ToggleGroup;

enum class SystemLanguage;

class LanguageButton final : public Component {
public:
    void Init(SystemLanguage language, const Ref<ToggleGroup>& group);
    bool IsOn() const;

private:
    void OnClick(bool isOn);

    Ref<Text> _txtLanguageName;
    Ref<Toggle> _button;
    SystemLanguage _sysLanguage{};

    NV_COMPONENT(LanguageButton, Component, _txtLanguageName, _button)
};

}  // namespace nuvora
