/*
 * Turns event parameters into wire text, or into a map of switches, texts and numbers under the
 * same keys.
 */
#include "services/logger/sdk_utils_android.h"

#include "base/strings.h"

namespace nuvora::QZLogger {

std::string SDKUtilsAndroid::ConvertDictionaryToJavaString(const EventParameters& dictionary) {
    return ToWireText(dictionary);
}

SDKUtilsAndroid::HostMap SDKUtilsAndroid::ConvertDictionaryToJavaMap(const EventParameters& dictionary) {
    HostMap map;
    for (const auto& [key, value] : dictionary) {
        if (const bool* flag = std::get_if<bool>(&value)) {
            map[key] = *flag;
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            map[key] = *text;
        } else {
            // Going through the wire text reads every number type alike: an int64_t 7 becomes "7"
            // and then 7.0. Without a number to read, value() throws.
            map[key] = ParseDouble(ToWireText(value)).value();
        }
    }
    return map;
}

}  // namespace nuvora::QZLogger
