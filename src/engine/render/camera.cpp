/*
 * Keeps the enabled cameras in a list, where the last one rules, and derives the view and both
 * point conversions from it and the screen's size.
 */
#include "engine/render/camera.h"

#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "platform/screen.h"

namespace nuvora {
namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

NV_REGISTER(Camera)

Ref<Camera> Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.back(); }

Rect Camera::View() {
    const Ref<Camera> camera = Main();
    // On a 1080 x 2400 screen the aspect is 0.45, so the width asks for 2400 against 1920; the
    // larger wins, which keeps the design's full width in view.
    const float fitted = std::max(kDesignSize.y, kDesignSize.x / Aspect()) / kPixelsPerUnit;
    const float height = camera && camera->_halfHeight > 0 ? 2 * camera->_halfHeight : fitted;
    return Rect::Around(camera ? camera->GetNode().WorldPosition() : Vec2(0), {height * Aspect(), height});
}

float Camera::Aspect() { return Screen::Size().x / Screen::Size().y; }

Vec2 Camera::ScreenToWorld(Vec2 screen) { return View().At(screen / Screen::Size()); }

Vec2 Camera::WorldToScreen(Vec2 world) {
    const Rect view = View();
    return (world - view.min) / view.Size() * Screen::Size();
}

Color Camera::Background() { return Main() ? Main()->_background : kDefaultBackground; }

void Camera::OnEnable() { enabledCameras.push_back(this); }

// Wherever it stood in the list, the others keep their order, so the one enabled before it takes
// over.
void Camera::OnDisable() { std::erase(enabledCameras, this); }

}  // namespace nuvora
