/// Draws the scene. Make one after the `Window` and let it go first; the game runs just as well with neither.
#pragma once

#include <memory>
#include <span>

#include "engine/render/draw_list.h"
#include "platform/bitmap.h"

namespace nuvora {

class DrawOrder;
class GlDevice;

class Renderer final {
public:
    Renderer();
    ~Renderer();

    /// Into the window; `Window::Present` shows it. Returns false, having drawn nothing, when the frame would come out
    /// the same as the one drawn there last: the window still shows that, and need not be presented again.
    bool Draw();
    /// Where the last `Draw` changed the window: inside these rectangles of whole pixels, counted from the bottom left,
    /// or everywhere if there are none.
    std::span<const Rect> Drawn() const;
    /// For a window that keeps what was drawn into it from one frame to the next, as one that `PresentsInPart` does: a
    /// frame is then drawn into it only where it changed.
    void SetWindowKept(bool kept);
    /// Makes the next `Draw` draw even an unchanged frame, for the window has lost its pixels.
    void Redraw();
    /// At the size of `Screen`, whatever the window's.
    Bitmap Screenshot();
    /// The processor's share of a frame: sorts and batches the scene without rasterising it.
    const DrawList& Prepare();
    /// Waits until everything drawn is rasterised. For measuring.
    void Finish();

private:
    std::unique_ptr<GlDevice> _device;
    DrawList _list;
    std::unique_ptr<DrawOrder> _order;
};

}  // namespace nuvora
