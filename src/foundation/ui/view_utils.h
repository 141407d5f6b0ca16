/// Shows, closes and finds views by layer. A view is shown by its template's key ("UI/Popup/TipView") and is named
/// after the key's last part.
#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace nuvora {

class Template;

class ViewUtils final {
public:
    static Asset<Template> GetViewAsset(std::string_view viewName);
    /// "TipView" for "UI/Popup/TipView".
    static std::string_view NameOf(std::string_view viewName) { return viewName.substr(viewName.rfind('/') + 1); }

    /// These log and give nothing when the template is missing.
    static Ref<Node> ShowView(const Asset<Template>& viewTemplate, int orderLayer, bool hidePreviousView = false,
                              bool isScreenMatchWidth = true, bool pauseInGame = false);
    static Ref<Node> ShowBackgroundView(std::string_view viewName, bool hidePreviousView = false,
                                        bool isScreenMatchWidth = true);
    static Ref<Node> ShowNormalView(std::string_view viewName, bool hidePreviousView = false,
                                    bool isScreenMatchWidth = true);
    static Ref<Node> ShowPopUpView(std::string_view viewName, bool hidePreviousView = false,
                                   bool isScreenMatchWidth = true, bool pauseInGame = false);
    static Ref<Node> ShowTopView(std::string_view viewName);

    static void CloseView(const Ref<Node>& view, int layer);
    /// The top background view, whichever it is.
    static void CloseBackgroundView();
    static void CloseNormalView(const Ref<Node>& view);
    static void ClosePopUpView(const Ref<Node>& view);
    static void CloseTopView(const Ref<Node>& view);
    /// On the layer that its window belongs to; on the background layer, the top view goes instead.
    static void CloseSpecialView(const Ref<Node>& view);
    /// These run no popup's closing steps and raise no event.
    static void ClearPopupView();
    static void ClearTopView();
    static void CloseAllView();

    static int GetPopupViewCount();
    static int GetPopupAndTopCount();
    static Ref<Node> GetBackgroundView(std::string_view name);
    static Ref<Node> GetNormalView(std::string_view name);
    static Ref<Node> GetPopupView(std::string_view name);
    static Ref<Node> GetTopView(std::string_view name);
    /// Whether any view is shown with `pauseInGame`.
    static bool CheckPauseView();
};

}  // namespace nuvora
