/// A flying coin, heart or star, with its trail and the burst of its arrival.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

class FlyCoinItem final : public Component {
public:
    void ShowTail(bool isShow) { _tailObj->SetActive(isShow); }
    void HideCoin() { _coinObj->SetActive(false); }
    void ShowLizi() { _liziObj->SetActive(true); }
    void SetScale(float scale) { _coinObj->SetScale(scale); }

private:
    Ref<Node> _coinObj;
    Ref<Node> _tailObj;
    Ref<Node> _liziObj;

    NV_COMPONENT(FlyCoinItem, Component, _coinObj, _tailObj, _liziObj)
};

}  // namespace nuvora
