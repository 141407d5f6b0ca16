/// One numbered dot of the level path.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

class Image;
class Text;

class HomeLevelItem final : public Component {
public:
    void Init(int level, bool isHard, bool isCur, bool isCurAndBefore);
    void UpdateState(bool isCur, bool isCurAndBefore);
    /// From 1.
    int Level() const { return _level; }

private:
    Ref<Node> _hardObj;
    Ref<Text> _hardLevel;
    Ref<Node> _hardLight;
    Ref<Node> _normalObj;
    /// The number of a level ahead, and of one that has been reached.
    Ref<Text> _normalLevel;
    Ref<Text> _curLevel;
    Ref<Node> _normalLight;
    Ref<Image> _bg;
    int _level = 0;

    NV_COMPONENT(HomeLevelItem, Component, _hardObj, _hardLevel, _hardLight, _normalObj, _normalLevel, _curLevel,
                 _normalLight, _bg)
};

}  // namespace nuvora
