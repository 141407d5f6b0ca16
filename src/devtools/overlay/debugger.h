/// The debug overlay.
#pragma once

namespace nuvora::DebuggerUtil {

// TODO: only what the settings need.
class Debugger final {
public:
    static bool IsInstantiated() { return false; }
    static void Show() {}
    static void ShowEntry() {}
};

}  // namespace nuvora::DebuggerUtil
