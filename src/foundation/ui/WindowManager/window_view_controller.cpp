/*
 * Logs each default hook's message behind the node's name, as in `Shop[]View Will Close`.
 */
#include "foundation/ui/WindowManager/window_view_controller.h"

#include "engine/scene/register.h"
#include "platform/log.h"

namespace nuvora {

NV_REGISTER(WindowViewController)

void WindowViewController::Note(std::string_view what) const { Log::Info("{}[]{}", GetNode().Name(), what); }

}  // namespace nuvora
