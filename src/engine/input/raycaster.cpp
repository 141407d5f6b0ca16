/*
 * Lists the enabled raycasters; each one adds and removes itself.
 */
#include "engine/input/raycaster.h"

#include <algorithm>
#include <vector>

#include "engine/scene/register.h"

namespace nuvora {
namespace {

// Never destroyed, so that a raycaster disabled while the program exits still finds the list.
std::vector<const Raycaster*>& running = *new std::vector<const Raycaster*>;

}  // namespace

NV_REGISTER(Raycaster)

std::span<const Raycaster* const> Raycaster::AllRunning() { return running; }

void Raycaster::OnEnable() { running.push_back(this); }

void Raycaster::OnDisable() { std::erase(running, this); }

}  // namespace nuvora
