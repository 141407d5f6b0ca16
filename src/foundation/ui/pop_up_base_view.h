/// The base of every popup. It gives them one life: set-up steps on the first frame, a bounce of the panel over a
/// fading backdrop, and a close that acts once. All of it runs on real time.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nuvora {

class Image;

class PopUpBaseView : public Component {
public:
    /// `RemoveEvent`, the action and `OnClose`, and the view goes a moment later. A second call does nothing.
    void Close(const Action& closeAction = {});
    bool IsClosed() const { return _bIsClosed; }

    /// Report a page view and a click to analytics.
    static void ShowPage(const std::string& from, const std::string& url);
    static void ClickPage(const std::string& action, const std::string& result, const std::string& url);

protected:
    static constexpr float kBackdropAlpha = 0.84f;

    /// On the first frame: the next five steps, in this order.
    virtual void StartView();
    virtual void AddEvent() {}
    virtual void AddButtonListener() {}
    virtual void OnStart() {}
    virtual void InitView() {}
    virtual void PlayAppearAnim();
    virtual void OnAppearAnimEnd() {}

    virtual void RemoveEvent() {}
    virtual void OnClose() {}
    void PlayDisappearAnim();
    /// Removes the view.
    virtual void OnDisappearAnimEnd();

    void OnFirstFrame() override { StartView(); }

    /// The backdrop and the panel.
    OptionalRef<Image> _bg;
    OptionalRef<Node> _container;
    bool _bIsClosed = false;

    NV_COMPONENT(PopUpBaseView, Component, _bg, _container)
};

}  // namespace nuvora
