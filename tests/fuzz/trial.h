/// One launch of the game on suspect data, in a process and a folder of its own.
#pragma once

#include <filesystem>
#include <functional>

namespace nuvora {

class Session;

/// Plays on `sandbox`/home/data, which may hold an earlier day's data. The game may log errors. It fails, saying why on
/// the standard error, if it dies, hangs, eats memory, lets an exception reach the engine or writes beside that folder.
bool Survives(const std::filesystem::path& sandbox, const std::function<void(Session&)>& play);

std::filesystem::path DataFolderOf(const std::filesystem::path& sandbox);

}  // namespace nuvora
