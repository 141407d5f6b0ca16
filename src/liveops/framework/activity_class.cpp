/*
 * Keeps the factories of the activity kinds by class name and finds the one for a type.
 */
#include "liveops/framework/activity_class.h"

#include <fmt/core.h>

#include <string>

#include "base/ordered_map.h"

namespace nuvora {
namespace {

OrderedMap<std::string, ActivityClass::Factory>& Classes() {
    // Made on first use, because kinds register from static initialisers in other .cpp files,
    // whose order is not fixed.
    static OrderedMap<std::string, ActivityClass::Factory> classes;
    return classes;
}

}  // namespace

void ActivityClass::Add(std::string_view name, Factory factory) { Classes()[std::string(name)] = factory; }

ActivityClass::Factory ActivityClass::Find(TypeOfActivity type) {
    // The name has to match what `NV_REGISTER_ACTIVITY` builds, prefix included.
    return Classes().ValueOr(fmt::format("Activity.{0}Activity", EnumName(type)));
}

}  // namespace nuvora
