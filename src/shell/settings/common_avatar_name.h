/// A player's avatar, frame and name, wherever they show. The local player's follow the profile.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {

class Image;
class Text;

struct Sprite;

class CommonAvatarName final : public Component {
public:
    /// Null when the atlas has no such picture.
    static Asset<Sprite> AvatarSprite(const std::string& avatarId);
    static Asset<Sprite> FrameSprite(const std::string& frameId);

    /// The local player, as the profile has them or with other pictures.
    void Init();
    void Init(const std::string& avatarId, const std::string& frameId, int tokenLeaderboardFrameCount);
    /// Any player. The local one's name and gold pass are looked up, whatever is passed.
    void Init(bool isSelf, const std::string& avatarId, const std::string& frameId, int tokenLeaderboardFrameCount,
              bool hasGoldPass, const std::string& nameStr, bool isSelfEllipsis = false);
    void UpdateView();
    Vec2 AvatarPos() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowFrame(const std::string& frameId, int count);
    void ShowName(const std::string& name, bool gold);

    OptionalRef<Image> _frame;
    OptionalRef<Image> _avatar;
    OptionalRef<Text> _frameCountTmp;
    OptionalRef<Text> _nameTmp;
    OptionalRef<Text> _goldTmp;
    bool _isSelf = false;

    NV_COMPONENT(CommonAvatarName, Component, _frame, _avatar, _frameCountTmp, _nameTmp, _goldTmp)
};

}  // namespace nuvora
