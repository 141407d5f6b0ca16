/*
 * Registers `DragEvents`; its handlers stand inline in the header.
 */
#include "engine/input/drag_events.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(DragEvents)

}  // namespace nuvora
