/// What this program was built from, as cmake/build_info.cmake found it.
#pragma once

namespace nuvora::DebuggerUtil::BuildInfo {

extern const char* const MainBranch;
extern const char* const GameDataBranch;
extern const char* const PackageType;
extern const char* const BuildTime;

}  // namespace nuvora::DebuggerUtil::BuildInfo
