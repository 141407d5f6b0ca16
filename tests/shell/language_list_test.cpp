/*
 * Checks that the language list opens scrolled to the current language. OffCentre opens the view,
 * gives its viewport a height and measures the distance from the selected row to the middle, while
 * the test sets the language first and destroys the view afterwards.
 */
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundation/localisation/bundle_localization_content_provider.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/ui/ui_manager.h"
#include "shell/settings/language_settings_view.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

class LanguageList : public EngineTest {
protected:
    LanguageList() {
        MountContent();
        LocalizationController::Instance().Init(std::make_unique<BundleLocalizationContentProvider>());
    }

    /// Opens the list over a viewport of that height, and says how far the current language's row is from its middle.
    static float OffCentre(float viewportHeight) {
        const Ref<LanguageSettingsView> view =
            UIManager::Instance().OpenUI<LanguageSettingsView>("UI/Settings/LanguageSettingsView");
        const Ref<Node> list = view->GetNode().Find("SrMain");
        // Resized before any frame runs, so the centring has to work with this height and not with
        // the one in the template.
        list->SetSize({list->Size().x, viewportHeight});
        RunFrames(2);
        const Ref<Node> viewport = list->Get<ScrollView>()->Viewport();
        for (const Ref<Toggle>& row : view->GetNode().GetAllInChildren<Toggle>()) {
            // Both values are in the viewport's own space, so the scroll offset is already
            // included.
            if (row->IsOn())
                return viewport->ToLocal(row->GetNode().WorldPosition()).y - viewport->LocalRect().Center().y;
        }
        // The 0 returned below would pass as perfectly centred, so the failure must be recorded
        // here.
        ADD_FAILURE() << "no language is on";
        return 0;
    }
};

TEST_F(LanguageList, OpensWithTheCurrentLanguageInTheMiddleOfWhateverViewportItHas) {
    for (const auto& [language, viewportHeight] :
         {std::pair{SystemLanguage::German, 400.f}, {SystemLanguage::Portuguese, 300.f}}) {
        LocalizationController::Instance().RefreshLocalization(language);
        EXPECT_NEAR(OffCentre(viewportHeight), 0, 1) << EnumName(language);
        // Removes the view so that the next round opens a new one under the new language.
        DestroyNodeOf(Scene::Find<LanguageSettingsView>());
        RunFrames();
    }
}

}  // namespace
}  // namespace nuvora
