/// The popup of the wheel. The slot is drawn before the wheel turns, and paid a moment after it has stopped there.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "economy/daily/daily_spin_data.h"
#include "economy/daily/wheel_object.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Animator;
class Button;
class Skeleton;
class Text;

class DailySpinView final : public PopUpBaseView {
public:
    enum class SpinState { Idle, Spinning, Stop };

    /// The rotations that bring each slot under the pointer. The sectors of content/art/daily.svg are drawn to match.
    static constexpr std::array<WheelResult, kSpinSlots> kRotateConfig = {
        {{-28, 29}, {31, 90}, {92, 150}, {152, 210}, {214, 272}, {274, 330}}};

    static void Show(const std::string& from);

private:
    void AddEvent() override;
    void RemoveEvent() override;
    void AddButtonListener() override;
    void InitView() override;

    void FillSlots();
    void OnFreeSpinChanged();
    void UpdateSpinCountText();
    void UpdateButtonText();
    void SetSpinButtonState(SpinState state);

    void OnSpinButtonClicked();
    void OnCloseButtonClicked();
    void Spin(const std::string& reason);
    void OnWheelStopped(int slot, const std::string& reason);
    void PlayWinAnim(int slot);
    void Pay(int slot, const std::string& reason);
    void OnCloseRewardsWindow(const Ref<Node>& sender);
    void ReportClick(const std::string& action) const;

    std::vector<Ref<Node>> _itemArr;
    Ref<Button> _closeBtn;
    Ref<Button> _spinBtn;
    Ref<Text> _txtSpinCount;
    Ref<Text> _txtGreen;
    Ref<Text> _txtGray;
    Ref<Animator> _lightsAni;
    Ref<Node> _spinEffect;
    Ref<Node> _winEffect;
    Ref<Skeleton> _skeletonAnim;
    Ref<Node> _wheelTrans;
    /// Degrees a second.
    int _rotateSpeed = 720;

    Ref<Image> _spinBtnImg;
    std::optional<WheelObject> _wheelScript;
    SpinState _state = SpinState::Idle;
    std::string _from;

    NV_COMPONENT(DailySpinView, PopUpBaseView, _itemArr, _closeBtn, _spinBtn, _txtSpinCount, _txtGreen, _txtGray,
                 _lightsAni, _spinEffect, _winEffect, _skeletonAnim, _wheelTrans, _rotateSpeed)
};

}  // namespace nuvora
