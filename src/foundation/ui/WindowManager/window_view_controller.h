/// How a view learns what happens to it on its stack. A view whose template has none gets this one, which only logs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/ui/WindowManager/window_view_info.h"

namespace nuvora {

class WindowViewController : public Component {
public:
    /// An opaque view makes the one that it covers disappear, and appear again when it closes.
    virtual bool IsOpaque() const { return true; }

    /// The argument is the other view concerned; empty for the first view of a stack.
    virtual void ViewDidAppear(const WindowViewPtr& /*previousView*/) { Note("View Did Appear"); }
    virtual void ViewDidDisappear(const WindowViewPtr& /*topView*/) { Note("View Did Disappear"); }
    virtual void ViewIsCovered(const WindowViewPtr& /*topView*/) { Note("View Is Covered"); }
    virtual void ViewIsUncovered(const WindowViewPtr& /*closedView*/) { Note("View Is Uncovered"); }
    virtual void ViewDidAppearAfterConfigLayer(const WindowViewPtr& /*previousView*/) {
        Note("ViewDidAppearAfterConfigLayer");
    }
    virtual void ViewWillClose() { Note("View Will Close"); }
    virtual void ViewIsAdded() { Note("View is added"); }

    /// Those that hiding and restoring the view must leave as they are.
    virtual std::vector<Ref<Canvas>> IgnoredCanvases() const { return {}; }
    virtual std::vector<Ref<ParticleEmitter>> IgnoredParticleSystems() const { return {}; }

private:
    void Note(std::string_view what) const;

    NV_COMPONENT(WindowViewController, Component)
};

}  // namespace nuvora
