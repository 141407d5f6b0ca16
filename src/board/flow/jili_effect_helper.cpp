#include "board/flow/jili_effect_helper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

constexpr int kLargestNumber = 999;
/// The banner moves left by this much for each digit after the first, to stay centred.
constexpr float kShiftPerDigit = 25;

std::string_view StateName(JiliEffectType type, int num) {
    if (type != JiliEffectType::FantasticNum || num < 10) return EnumName(type);
    return num >= 100 ? "FantasticNum_bai" : "FantasticNum_shi";
}

void LogMissing(JiliEffectType type) { Log::Error("JiliEffectHelper: JiliEffectType {} not found", EnumName(type)); }

bool foreseen = false;  // letter shapes are kept for the life of the process

/// Banners show in the middle of play, and making their letters then would slow the frame that first shows each. As the
/// first shows, the letters of the others are made on another thread, one batch for each font. Its own are left out:
/// they are drawn at once, and the frame would wait for the whole batch.
void ForeseeOtherWords(const Node& root, const Node& shown) {
    if (foreseen) return;
    foreseen = true;
    std::u32string drawnNow;
    for (const Ref<Text>& word : shown.GetAllInChildren<Text>()) drawnNow += DecodeUtf8(word->PlainText());
    std::vector<std::pair<Ref<Text>, std::u32string>> fonts;
    for (const Ref<Text>& word : root.GetAllInChildren<Text>()) {
        auto font = std::ranges::find(fonts, word->GetFont(), [](const auto& entry) { return entry.first->GetFont(); });
        if (font == fonts.end()) font = fonts.insert(fonts.end(), {word, {}});
        for (const char32_t character : DecodeUtf8(word->PlainText()))
            if (drawnNow.find(character) == std::u32string::npos) font->second += character;
    }
    for (const auto& [text, characters] : fonts) text->Foresee(EncodeUtf8(characters));
}

/// The banner of that type, as the line that brings it into the praise effect says.
bool IsBanner(const Outline& line, JiliEffectType type) {
    return line.Word(0) == "node" && std::ranges::any_of(line.children, [type](const Outline& component) {
               return component.Word(0).starts_with("JiliEffectItem") &&
                      component.Get<std::string>("type") == EnumName(type);
           });
}

Asset<Sprite> NumberPicture(char digit) {
    return ResourceLoadHelper::LoadSprite(fmt::format("UI/Jili/Game_Number_{}", digit));
}

}  // namespace

NV_REGISTER(JiliEffectHelper)

bool JiliEffectHelper::OtherWordsForeseen() { return foreseen; }

Asset<Template> JiliEffectHelper::WithBannerOnly(const Asset<Template>& whole, JiliEffectType type) {
    // Made once for each type and content.
    static std::map<JiliEffectType, std::pair<std::weak_ptr<const Template>, Asset<Template>>> trimmed;
    auto& [from, only] = trimmed[type];
    if (from.lock() != whole) {
        Outline root = whole->Root();
        std::erase_if(root.children,
                      [type](const Outline& line) { return line.Word(0) == "node" && !IsBanner(line, type); });
        from = whole;
        only = std::make_shared<const Template>(std::move(root));
    }
    return only;
}

void JiliEffectHelper::OnWake() {
    for (const Ref<JiliEffectItem>& item : GetNode().GetAllInChildren<JiliEffectItem>()) {
        if (JiliEffectDic.emplace(item->type, item).second) {
            item->GetNode().SetActive(false);
        } else {
            Log::Error("JiliEffectHelper: JiliEffectType {} already exists", EnumName(item->type));
        }
    }
}

// The template holds a banner of every type; an effect made from it may hold only the one that it shows.
void JiliEffectHelper::Validate() const {
    const std::vector<Ref<JiliEffectItem>> banners = GetNode().GetAllInChildren<JiliEffectItem>();
    for (int kind = 1; kind <= static_cast<int>(JiliEffectType::FantasticNum); ++kind) {
        const JiliEffectType type{kind};
        if (std::ranges::none_of(banners, [type](const Ref<JiliEffectItem>& item) { return item->type == type; }))
            throw std::runtime_error(fmt::format("no banner of the type {}", EnumName(type)));
    }
}

void JiliEffectHelper::PlayJiliEffect(JiliEffectType type, int num) {
    if (!JiliEffectDic.contains(type)) return LogMissing(type);
    for (const auto& [kind, other] : JiliEffectDic) other->GetNode().SetActive(false);
    const Ref<JiliEffectItem> item = JiliEffectDic[type];
    item->GetNode().SetActive(true);
    ForeseeOtherWords(GetNode(), item->GetNode());
    const auto counter = item.As<JiliEffectItem_FantasticNum>();
    if (type == JiliEffectType::FantasticNum && counter) SetFantasticNumSprite(*counter, num);
    if (type == JiliEffectType::None) return Log::Error("JiliEffectHelper: JiliEffectType None not found animName");
    item->GetNode().Get<Animator>()->Play(StateName(type, num));
}

std::vector<Asset<Sprite>> JiliEffectHelper::NumberPictures() {
    std::vector<Asset<Sprite>> digits;
    for (char digit = '0'; digit <= '9'; ++digit) digits.push_back(NumberPicture(digit));
    return digits;
}

void JiliEffectHelper::SetFantasticNumSprite(JiliEffectItem_FantasticNum& item, int num) {
    const Ref<Image> images[] = {item.NumImage1, item.NumImage2, item.NumImage3};
    if (!images[0] || !images[1] || !images[2]) return Log::Error("JiliEffectHelper: FantasticNum NumImage is null");
    const std::string digits = std::to_string(std::clamp(num, 0, kLargestNumber));
    for (size_t i = 0; i < std::size(images); ++i) {
        images[i]->GetNode().SetActive(i < digits.size());
        if (i < digits.size()) images[i]->SetSprite(NumberPicture(digits[i]));
    }
    if (!_numberHome) _numberHome = item.GetNode().LocalPosition();
    item.GetNode().SetLocalPosition(*_numberHome - Vec2(kShiftPerDigit * (digits.size() - 1), 0));
}

}  // namespace nuvora
