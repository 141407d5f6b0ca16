/// Announces a new kind of screw.
#pragma once

#include "foundation/ui/pop_up_base_view.h"
#include "shell/guides/guide_id.h"

namespace nuvora {

// Open it through Show, which also sets the picture; a view opened any other way keeps whatever
// image its template has.
class AttributeUnlockView final : public PopUpBaseView {
public:
    static void Show(GuideId guideId);

private:
    void StartView() override;
    void AddButtonListener() override;

    Ref<Image> attributeImage;

    NV_COMPONENT(AttributeUnlockView, PopUpBaseView, attributeImage)
};

}  // namespace nuvora
