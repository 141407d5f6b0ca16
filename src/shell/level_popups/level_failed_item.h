/// Says why the running level was lost: as a picture, a sentence or a headline, whichever its template has room for.
#pragma once

#include "board/state/game_status.h"
#include "engine/scene/component.h"

namespace nuvora {

class Image;
class Text;

class LevelFailedItem final : public Component {
public:
    /// A level that was quit has no reason to show, and the template stays as it is.
    void Init(FailType failType);

private:
    void OnWake() override;

    OptionalRef<Image> _icon;
    OptionalRef<Text> _desc;
    OptionalRef<Text> _headline;

    NV_COMPONENT(LevelFailedItem, Component, _icon, _desc, _headline)
};

}  // namespace nuvora
