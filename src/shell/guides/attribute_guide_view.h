/// Explains a kind of screw with a small animated sample.
#pragma once

#include <string_view>

#include "foundation/ui/pop_up_base_view.h"
#include "shell/guides/guide_id.h"

namespace nuvora {

class Animator;

class AttributeGuideView final : public PopUpBaseView {
public:
    static void Show(GuideId guideId);
    /// In English; empty for what is no attribute.
    static std::string_view GetTitleByGuideId(GuideId guideId);

private:
    void Init(GuideId guideId);
    void AddButtonListener() override;

    Ref<Node> _contentRoot;
    Ref<Animator> _animator;
    Ref<Image> _title;

    NV_COMPONENT(AttributeGuideView, PopUpBaseView, _contentRoot, _animator, _title)
};

}  // namespace nuvora
