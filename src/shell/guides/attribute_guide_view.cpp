/*
 * Opens a popup for one guide and fills it by attribute name: the same name selects the sample
 * template and the localised title picture. Show opens the view and hands it to Init, and the
 * button reports the click and closes it. The English titles are a separate lookup that needs no
 * open view.
 */
#include "shell/guides/attribute_guide_view.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {
namespace {

/// From `GuideId::AttributeLine` on.
constexpr std::array<std::string_view, 8> kTitles = {"ROPE",          "ICE SCREW", "BOMB",         "SHUTTER",
                                                     "CHAINED SCREW", "LOCK",      "SHAPED SCREW", "TIME"};

}  // namespace

NV_REGISTER(AttributeGuideView)

void AttributeGuideView::Show(GuideId guideId) {
    const auto view = UIManager::Instance().OpenUI<AttributeGuideView>("UI/Guide/AttributeGuideView");
    if (view) view->Init(guideId);
}

std::string_view AttributeGuideView::GetTitleByGuideId(GuideId guideId) {
    // The titles follow the enum's order, so AttributeLine gives 0, "ROPE", and the value two
    // above it gives "BOMB". One below gives -1 and eight above gives 8, both out of range and
    // answered with an empty title.
    const int index = static_cast<int>(guideId) - static_cast<int>(GuideId::AttributeLine);
    return index >= 0 && index < std::ssize(kTitles) ? kTitles[index] : "";
}

void AttributeGuideView::Init(GuideId guideId) {
    const std::string attribute = UnlockManager::GetAttributeName(guideId);
    const Ref<Node> sample =
        Instantiate(ResourceLoadHelper::LoadTemplate("UI/Popup/GuideAnm_" + attribute), _contentRoot);
    // Named before Rebind, so the animator binds with the sample already in place under that name.
    if (sample) sample->SetName("anm");
    _animator->Rebind();
    // This guide alone asks for a particular animation; the others keep what the animator starts
    // with.
    if (guideId == GuideId::AttributeShape) _animator->Play("2");
    _title->SetSprite(LocalizationController::Instance().GetLocalImg("Guide_Title_" + attribute));
    _title->SetNativeSize();
}

void AttributeGuideView::AddButtonListener() {
    GetNode().GetInChildren<Button>()->Clicked.Add(this, [this] {
        ClickPage("ok", "success", "attribute_guide");
        Close();
    });
}

}  // namespace nuvora
