/// The check before saving or playing. It finds one thing to ask the designer about, and never forbids anything.
#pragma once

#include <string>

namespace nuvora::NuvoraEditor {

class LevelDataController;

/// Empty when all is well. Of several findings, the counts of locks and keys come first, then the boxes, then the
/// lowest layer that has any.
std::string GetLevelCheckWarning(const LevelDataController& model);

}  // namespace nuvora::NuvoraEditor
