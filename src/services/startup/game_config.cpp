/*
 * Reads the build's configuration from its resource and lets the settings replace the three ad
 * secrets.
 */
#include "services/startup/game_config.h"

#include "engine/assets/assets.h"
#include "platform/settings.h"

namespace nuvora {

std::optional<GameConfig> GameConfig::Load() {
    const Asset<TextAsset> asset = Assets::Resource("GameConfig.asset");
    const json::Origin origin("GameConfig.asset");
    auto config = asset ? TryParseJson<GameConfig>(asset->text) : std::nullopt;
    if (!config) return std::nullopt;
    // The resource's own value is the fallback, so a setting that is absent leaves it in place.
    config->oaHmacSecret = Settings::GetString("ad_config.hmac_secret", config->oaHmacSecret);
    config->oaAesKeyId = Settings::GetString("ad_config.aes_key_id", config->oaAesKeyId);
    config->oaAesKeyBase64 = Settings::GetString("ad_config.aes_key_base64", config->oaAesKeyBase64);
    return config;
}

}  // namespace nuvora
