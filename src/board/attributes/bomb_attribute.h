/// A bomb on a screw. While the screw is uncovered it counts the taps on others, and at zero the level is lost.
#pragma once

#include <string>

#include "board/attributes/base_attribute.h"

namespace nuvora {

class Animator;
class SpriteRenderer;
class Text;

class BombAttribute final : public BaseAttribute {
public:
    /// `state` is the counter; `ani` sits on the screw, which swells and shakes with the bomb.
    void SetInitState(const std::string& state, int screwId, const Ref<Animator>& ani);
    int Counter() const { return _bombHP; }
    void RefreshBombText();
    /// Back to its quiet look.
    void Revive_Idle();

    /// Refuses only after it has gone off.
    bool CanClick() const override { return _bombHP > 0; }
    void OnCollectedByLine() override;

private:
    void Init() override;
    void OnUpdate() override;
    void OnScrewClicked(int layer, int id) override;
    void ShowArmed(bool armed);
    void Blow();
    void Explode();

    Ref<SpriteRenderer> _srMain;
    Ref<Node> _goSpark;
    Ref<SpriteRenderer> _srFuse;
    Ref<Text> _bombText;
    int _bombHP = 5;

    Ref<Animator> _ani;
    int _redLayerIndex = 0;
    bool _lastClickState = false;
    std::string _lastAnimStateName = "RedDisable";

    NV_COMPONENT(BombAttribute, BaseAttribute, _srMain, _goSpark, _srFuse, _bombText, _bombHP)
};

}  // namespace nuvora
