/// Runs a text of commands against the real game; docs/scripts.md describes the language.
#pragma once

#include <functional>
#include <string_view>

#include "drive/session.h"

namespace nuvora {

/// True when every line held. Each launch gets a child process, so the caller must not have started threads.
bool RunScript(std::string_view text, std::string_view file, SessionOptions options);

/// A new, empty folder for a game's data; the caller removes it.
std::filesystem::path MakeTemporaryFolder();

/// Runs one line in this launch; throws if it does not hold.
void RunCommand(Session& session, std::string_view line);

/// Runs `work` in a child process and tells whether it returned true and the process ended cleanly.
bool RunInChildProcess(const std::function<bool()>& work);
/// The same, giving the status as `waitpid` does.
int ChildProcessStatus(const std::function<bool()>& work);

}  // namespace nuvora
