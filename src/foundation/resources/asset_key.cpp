/*
 * Turns a full path into a bundle entry; a name without a slash is put in lower case whole.
 */
#include "foundation/resources/asset_key.h"

#include "base/strings.h"

namespace nuvora {

std::string BundleEntryOf(std::string_view assetName) {
    std::string entry = ReplaceAll(assetName, BundlePreName, "");
    const std::string folder = ToLower(entry.substr(0, entry.find('/')));
    return entry.replace(0, folder.size(), folder);
}

}  // namespace nuvora
