#include "app/outside_services.h"

namespace nuvora {

void StartOutsideServices() {}

void StopOutsideServices() {}

}  // namespace nuvora
