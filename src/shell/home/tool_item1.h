/// A booster's picture and captions, in the popups that introduce and sell it.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

class Image;
class Text;
enum class EnumRewardItem;

class ToolItem1 final : public Component {
public:
    void Init(EnumRewardItem toolType);
    /// In the world.
    Vec2 IconPos() const;
    /// Sends one from the picture to its button in the booster bar.
    void FlyToBar() const;

private:
    Ref<Image> _icon;
    OptionalRef<Text> _name;
    Ref<Text> _desc;
    EnumRewardItem _toolType{};

    NV_COMPONENT(ToolItem1, Component, _icon, _name, _desc)
};

}  // namespace nuvora
