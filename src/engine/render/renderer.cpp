#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl_device.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/render/texture_pages.h"
#include "platform/screen.h"

namespace nuvora {

Renderer::Renderer() : _device(std::make_unique<GlDevice>()) {}

Renderer::~Renderer() = default;

bool Renderer::Draw() { return _device->Draw(Prepare(), Camera::Background()); }

std::span<const Rect> Renderer::Drawn() const { return _device->Drawn(); }

void Renderer::SetWindowKept(bool kept) { _device->SetWindowKept(kept); }

void Renderer::Redraw() { _device->Forget(); }

Bitmap Renderer::Screenshot() { return _device->DrawToBitmap(Prepare(), Camera::Background()); }

const DrawList& Renderer::Prepare() {
    Texture::BeginPaint();
    // A page of pictures that grows as they are painted moves those already on it: then the frame is painted again,
    // from pages that now hold all of its pictures.
    for (std::uint64_t growths = ~TexturePages::Growths(); growths != TexturePages::Growths();) {
        growths = TexturePages::Growths();
        _list.Clear();
        _list.screenSize = Screen::Size();
        _list.view = Camera::View();
        Painter painter(_list);
        // The order of the last frame lends its memory.
        if (_order) {
            _order->Rebuild();
        } else {
            _order = std::make_unique<DrawOrder>();
        }
        _order->Paint(painter);
        painter.Finish();
    }
    return _list;
}

void Renderer::Finish() { glFinish(); }

}  // namespace nuvora
