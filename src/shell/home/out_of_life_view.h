/// Offers the ways back to more lives: all of them for coins, one for an ad, or a bundle. In a level, getting lives
/// restarts it and declining leaves it.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class LifePanel;
class PopUpBundleContainer;
class Text;

class OutOfLifeView final : public PopUpBaseView {
private:
    void AddEvent() override;
    void AddButtonListener() override;
    void InitView() override;
    void RemoveEvent() override;
    void OnClose() override;

    void UpdateRemainTime(float seconds);
    void OnRefillClicked();
    void OnWatchAdClicked();
    void OnAdWatched();
    void OnBundleResult(bool bought);
    void OnCloseClicked();

    void GiveLives(int count);
    void AddLifeAndRestart(int count);
    void FlyHearts(int count);

    Ref<Button> _refillBtn;
    Ref<Button> _watchAdBtn;
    Ref<Button> _closeBtn;
    Ref<PopUpBundleContainer> _bundle;
    Ref<Text> _lifeNum;
    Ref<Text> _txtRefillPrice;
    Ref<Text> _txtFree;
    Ref<Text> _remainTime;

    /// The home screen's; empty in a level, which has its own.
    Ref<LifePanel> _lifePanel;
    int _refillPrice = 0;

    NV_COMPONENT(OutOfLifeView, PopUpBaseView, _refillBtn, _watchAdBtn, _closeBtn, _bundle, _lifeNum, _txtRefillPrice,
                 _txtFree, _remainTime)
};

}  // namespace nuvora
