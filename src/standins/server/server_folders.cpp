/*
 * Points the server at the mounted content, with an empty configuration text when that asset is
 * missing.
 */
#include "standins/server/server_folders.h"

#include "engine/assets/assets.h"

namespace nuvora {

ServerFolders ServerFolders::OfContent(std::filesystem::path home) {
    const Asset<TextAsset> config = Assets::Resource("RemoteData/local_qz_config_android.json");
    return {Assets::Folder() / "server", config ? config->text : "", std::move(home)};
}

}  // namespace nuvora
