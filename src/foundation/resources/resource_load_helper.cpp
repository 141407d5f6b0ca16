/*
 * Builds an asset's full path from a short key, the tree it lives in, and the folder and extension
 * that its type declares, then has the resource manager load it. Loaders of typed content go
 * through LoadFrom, which joins PathIn and Load; configs and levels have folders of their own and
 * call PathOf directly. The existence checks build their paths with the same PathIn as the loads,
 * so both mean the same file.
 */
#include "foundation/resources/resource_load_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace nuvora {
namespace {

// The tree and the type's folder together form the folder part: tree "game", type folder "F", key
// "UI/A" and extension ".x" give a path that ends in "game/F/UI/A.x".
template <class T>
std::string PathIn(std::string_view tree, std::string_view key, std::string_view extension = T::kExtension) {
    return ResourceLoadHelper::PathOf(fmt::format("{}/{}", tree, T::kFolder), key, extension);
}

template <class T>
Asset<T> LoadFrom(std::string_view tree, std::string_view key, std::string_view extension = T::kExtension) {
    return ResourceLoadHelper::Load<T>(PathIn<T>(tree, key, extension));
}

}  // namespace

std::string ResourceLoadHelper::PathOf(std::string_view folder, std::string_view key, std::string_view extension) {
    // Only the folder and the key get a slash between them. The prefix is joined on as it is, and
    // `extension` must bring its own dot.
    return fmt::format("{}{}/{}{}", BundlePreName, folder, key, extension);
}

Asset<Template> ResourceLoadHelper::LoadTemplate(std::string_view key) {
    return LoadFrom<Template>(GameResourcePath, key);
}

Asset<Template> ResourceLoadHelper::LoadEditorTemplate(std::string_view key) {
    return LoadFrom<Template>(EditorResourcePath, key);
}

std::vector<std::weak_ptr<Texture>> ResourceLoadHelper::TemplatePictures(
    std::span<const char* const> keys, std::vector<std::shared_ptr<Texture>> (*find)(const Node&)) {
    std::vector<std::weak_ptr<Texture>> pictures;
    for (const char* key : keys) {
        const Asset<Template> view = LoadTemplate(key);
        try {
            // The built view and the shared pointers from `find` are temporaries that go at the
            // end of this statement; only weak pointers are kept. The try stands inside the loop,
            // so one broken view doesn't cost the pictures of those after it.
            if (view) std::ranges::copy(find(*view->Build()), std::back_inserter(pictures));
        } catch (const ContentError&) {  // Opening it logs what is wrong.
        }
    }
    return pictures;
}

Asset<TextAsset> ResourceLoadHelper::LoadCsv(std::string_view key) {
    return Load<TextAsset>(PathOf(LocalGameConfigPath, key, ".csv"));
}

Asset<TextAsset> ResourceLoadHelper::LoadLevel(std::string_view key) {
    return ResourceManager::Instance().ReadAssetSync<TextAsset>(PathOf(LocalGameLevelPath, key, ".json"));
}

Asset<Material> ResourceLoadHelper::LoadMaterial(std::string_view key) {
    return LoadFrom<Material>(GameResourcePath, key);
}

Asset<Material> ResourceLoadHelper::LoadEditorMaterial(std::string_view key) {
    return LoadFrom<Material>(EditorResourcePath, key);
}

Asset<Sprite> ResourceLoadHelper::LoadSprite(std::string_view key) { return LoadFrom<Sprite>(GameResourcePath, key); }

Asset<Sprite> ResourceLoadHelper::LoadEditorSprite(std::string_view key) {
    return LoadFrom<Sprite>(EditorResourcePath, key);
}

bool ResourceLoadHelper::HasSpriteAtlas(std::string_view atlasName) {
    return ResourceManager::Instance().HasAsset(PathIn<SpriteAtlas>(GameResourcePath, atlasName));
}

bool ResourceLoadHelper::HasTemplate(std::string_view key) {
    return ResourceManager::Instance().HasAsset(PathIn<Template>(GameResourcePath, key));
}

Asset<SpriteAtlas> ResourceLoadHelper::LoadSpriteAtlas(std::string_view atlasName) {
    return LoadFrom<SpriteAtlas>(GameResourcePath, atlasName);
}

Asset<Sprite> ResourceLoadHelper::LoadAtlasSprite(std::string_view atlasName, std::string_view spriteName) {
    static std::map<std::string, std::weak_ptr<const Sprite>> cache;
    // An insertion into a std::map leaves its other elements where they are, so this reference
    // stays good while the atlas loads, and the result is stored without a second lookup.
    std::weak_ptr<const Sprite>& cached = cache[fmt::format("{}/{}", atlasName, spriteName)];
    if (Asset<Sprite> sprite = cached.lock()) return sprite;
    const Asset<SpriteAtlas> atlas = LoadSpriteAtlas(atlasName);
    Asset<Sprite> sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    // A missing atlas or sprite stores an empty pointer, so the next call tries again. A found
    // sprite is reused only while someone still holds it.
    cached = sprite;
    return sprite;
}

Asset<AudioClip> ResourceLoadHelper::LoadAudioWav(std::string_view key) {
    // The extension replaces the type's own one, which LoadAudioOgg relies on; the folder is the
    // same for both.
    return LoadFrom<AudioClip>(GameResourcePath, key, ".wav");
}

Asset<AudioClip> ResourceLoadHelper::LoadAudioOgg(std::string_view key) {
    return LoadFrom<AudioClip>(GameResourcePath, key);
}

Asset<AnimatorController> ResourceLoadHelper::LoadAnimatorController(std::string_view key) {
    return LoadFrom<AnimatorController>(GameResourcePath, key);
}

Asset<AnimatorController> ResourceLoadHelper::LoadAnimationClip(std::string_view key) {
    // AnimationClip supplies the folder and is the type loaded; the result then converts to a
    // pointer to the controller type.
    return LoadFrom<AnimationClip>(GameResourcePath, key, ".anim");
}

}  // namespace nuvora
