/// The root of the praise effect: holds a banner of every kind, or only the one that it shows, and shows one of them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/math.h"
#include "board/flow/jili_effect_item.h"
#include "engine/assets/asset.h"

namespace nuvora {

struct Sprite;
class Template;

class JiliEffectHelper final : public Component {
public:
    /// `num` is for the counting banner only.
    void PlayJiliEffect(JiliEffectType type, int num = 0);
    /// An effect holds the banners of every type, or only the one that it shows. The first that shows in the life of
    /// the process makes the letters of all the others that it holds; once it has, one banner is enough.
    static bool OtherWordsForeseen();
    /// The effect with only the banner of that type, which shows the same: building all of them in the frame that
    /// cheers costs more than the rest of that frame's work. `whole` must not be null.
    static Asset<Template> WithBannerOnly(const Asset<Template>& whole, JiliEffectType type);
    /// The digits that the counting banner may show, which a level decodes ahead.
    static std::vector<Asset<Sprite>> NumberPictures();
    void OnJiliAnimationEvent() {}

private:
    void OnWake() override;
    void Validate() const override;
    void SetFantasticNumSprite(JiliEffectItem_FantasticNum& item, int num);

    std::map<JiliEffectType, Ref<JiliEffectItem>> JiliEffectDic;
    /// Where the counting banner stood before it first made room for digits.
    std::optional<Vec2> _numberHome;

    NV_COMPONENT(JiliEffectHelper, Component, OnJiliAnimationEvent)
};

}  // namespace nuvora
