/// Picks what stands behind each of the platform's service interfaces, and starts the local server.
#pragma once

namespace nuvora {

void StartOutsideServices();
void StopOutsideServices();

}  // namespace nuvora
