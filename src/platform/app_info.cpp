/*
 * Reads the program's identity and debug flag from the settings at each call, passing a built-in
 * text along with each string's key.
 */
#include "platform/app_info.h"

#include "platform/settings.h"

namespace nuvora {

std::string AppInfo::ProductName() { return Settings::GetString("app.name", "Nuvora"); }

std::string AppInfo::Identifier() { return Settings::GetString("app.identifier", "games.nuvora.screws"); }

std::string AppInfo::Version() { return Settings::GetString("app.version", "1.0.0"); }

bool AppInfo::IsDebugBuild() { return Settings::GetBool("app.debug"); }

}  // namespace nuvora
