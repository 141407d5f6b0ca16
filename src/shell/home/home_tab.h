/// One button of the home screen's tab bar: a small icon that grows into a large, captioned one when it is chosen.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Button;

enum class HomeTabType { Shop, Home, Challenge };

class HomeTab final : public Component {
public:
    void Init(HomeTabType type, bool isOn, std::function<void(HomeTabType)> valueChangedAction);
    /// Where in the world the bar's marker stands while this tab is chosen.
    Vec2 SelectPos() const { return _selectPos->WorldPosition(); }

    void PlayAppearAnim();
    void PlayDisappearAnim();

private:
    /// Turns one icon into the other, and then puts the first back as it was, hidden.
    void Morph(const Ref<Node>& from, const Ref<Node>& to, float delay, float duration);

    Ref<Button> _clickBtn;
    Ref<Node> _activeIcon;
    Ref<Node> _name;
    Ref<Node> _negativeIcon;
    Ref<Node> _selectPos;
    Tween _sequence;

    NV_COMPONENT(HomeTab, Component, _clickBtn, _activeIcon, _name, _negativeIcon, _selectPos)
};

}  // namespace nuvora
