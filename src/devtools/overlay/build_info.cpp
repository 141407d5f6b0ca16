#include "devtools/overlay/build_info.h"

namespace nuvora::DebuggerUtil::BuildInfo {

const char* const MainBranch = NUVORA_BRANCH;
// The content lives in the same repository as the code.
const char* const GameDataBranch = NUVORA_BRANCH;
const char* const PackageType = NUVORA_BUILD_TYPE;
const char* const BuildTime = NUVORA_BUILD_TIME;

}  // namespace nuvora::DebuggerUtil::BuildInfo
