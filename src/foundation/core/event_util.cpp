/*
 * Keeps one type-erased entry per event name in a map that is never destroyed, so calls during
 * shutdown still find it.
 */
#include "foundation/core/event_util.h"

#include <map>
#include <string>

namespace nuvora {

std::any& EventUtil::Entry(std::string_view eventName) {
    static auto& callbackList = *new std::map<std::string, std::any, std::less<>>();
    const auto found = callbackList.find(eventName);
    // Map nodes don't move, so references returned earlier survive this insertion.
    return found != callbackList.end() ? found->second : callbackList[std::string(eventName)];
}

}  // namespace nuvora
