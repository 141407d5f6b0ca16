/// How game code loads content: by a short key such as "UI/Popup/TipView", from the bundle versions in use. A missing
/// asset is logged and comes back null. Nothing needs releasing: an asset lives while its bundle or anyone else holds
/// it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/assets/asset.h"
#include "foundation/resources/resource_manager.h"

namespace nuvora {

struct AnimatorController;
class AudioClip;
class Material;
class Node;
struct Sprite;
class SpriteAtlas;
class Template;
class Texture;

class ResourceLoadHelper final {
public:
    static constexpr std::string_view GameResourcePath = "game";
    static constexpr std::string_view EditorResourcePath = "gameeditor";
    static constexpr std::string_view LocalGameLevelPath = "levels";
    static constexpr std::string_view LocalGameConfigPath = "configs";

    static Asset<Template> LoadTemplate(std::string_view key);
    static Asset<Template> LoadEditorTemplate(std::string_view key);
    /// What `find` gives of each of these views, built once outside the scene; one that cannot be opened gives nothing
    /// (opening it logs what is wrong). Held weakly, so that they stay loaded only while something else holds them.
    static std::vector<std::weak_ptr<Texture>> TemplatePictures(
        std::span<const char* const> keys, std::vector<std::shared_ptr<Texture>> (*find)(const Node&));

    /// Reads "configs/<key>.asset", which is JSON, as the record `T`.
    template <class T>
    static Asset<T> LoadConfig(std::string_view key) {
        return Load<DataAsset<T>>(PathOf(LocalGameConfigPath, key, ".asset"));
    }
    static Asset<TextAsset> LoadCsv(std::string_view key);
    /// Read anew each time: a level is parsed at once, and hundreds of texts kept would be megabytes.
    static Asset<TextAsset> LoadLevel(std::string_view key);

    static Asset<Material> LoadMaterial(std::string_view key);
    static Asset<Material> LoadEditorMaterial(std::string_view key);
    static Asset<Sprite> LoadSprite(std::string_view key);
    static Asset<Sprite> LoadEditorSprite(std::string_view key);
    static bool HasSpriteAtlas(std::string_view atlasName);
    static bool HasTemplate(std::string_view key);
    static Asset<SpriteAtlas> LoadSpriteAtlas(std::string_view atlasName);
    static Asset<Sprite> LoadAtlasSprite(std::string_view atlasName, std::string_view spriteName);

    static Asset<AudioClip> LoadAudioWav(std::string_view key);
    static Asset<AudioClip> LoadAudioOgg(std::string_view key);
    static Asset<AnimatorController> LoadAnimatorController(std::string_view key);
    /// A clip is a controller with one state.
    static Asset<AnimatorController> LoadAnimationClip(std::string_view key);

    /// By full path.
    template <class T>
    static Asset<T> Load(std::string path) {
        return ResourceManager::Instance().LoadAssetSync<T>(std::move(path));
    }
    static std::string PathOf(std::string_view folder, std::string_view key, std::string_view extension);

    static void Release(const std::shared_ptr<Bundle>& bundle) { ResourceManager::UnloadAsset(bundle); }
    static void Release(const std::string& bundleName) { ResourceManager::Instance().UnloadAssetBundle(bundleName); }

private:
    template <class T>
    struct DataAsset : T {
        static Asset<DataAsset> Load(const AssetSource& source) {
            const auto asset = std::make_shared<DataAsset>();
            const json::Origin origin(source.entry);
            FromJson<T>(*json::Parse(source.Bytes()), *asset);
            return asset;
        }
    };
};

}  // namespace nuvora
