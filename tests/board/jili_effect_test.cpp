/*
 * Checks that an effect cut down to a single banner looks the same as the whole effect playing
 * that banner. Shown plays a template for a moment and writes what is visible as text, one line
 * per node, so that two effects can be compared as strings and a difference can be read in the
 * failure.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "board/flow/jili_effect_helper.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/canvas_group.h"
#include "engine/render/drawable.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/resources/resource_load_helper.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

class JiliEffectTest : public EngineTest {
protected:
    JiliEffectTest() { MountContent(); }

    /// Plays the banner, and tells what of the effect shows a few frames later: every node that is on, where it is,
    /// and what it draws.
    static std::string Shown(const Asset<Template>& source, JiliEffectType type, int num) {
        const Ref<Node> effect = Instantiate(source);
        effect->Get<JiliEffectHelper>()->PlayJiliEffect(type, num);
        // Some time has to pass, so that animations and particles have begun and are compared too.
        RunSeconds(0.3);
        std::string shown;
        for (const Ref<Node>& node : effect->Subtree(false)) {
            // The whole effect still holds the other banners, switched off, and the cut one lacks
            // them. Listing hidden nodes would make the two differ where nothing is to be seen.
            if (!node->ActiveInTree()) continue;
            shown += fmt::format("{} at {},{} scale {},{} turn {}", node->Path(), node->Position().x,
                                 node->Position().y, node->Scale().x, node->Scale().y, node->Rotation());
            if (const Ref<Drawable> drawable = node->Get<Drawable>()) {
                const Color color = drawable->GetColor();
                shown += fmt::format(" colour {},{},{},{}", color.r, color.g, color.b, color.a);
            }
            if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>())
                shown += fmt::format(" alpha {}", group->Alpha());
            if (const Ref<Image> image = node->Get<Image>(); image && image->GetSprite())
                shown += " sprite " + image->GetSprite()->name;
            if (const Ref<Text> text = node->Get<Text>()) shown += " text " + text->PlainText();
            if (const Ref<ParticleEmitter> emitter = node->Get<ParticleEmitter>())
                shown += fmt::format(" particles {}", emitter->ParticleCount());
            shown += "\n";
        }
        // The effect is removed and some frames are run, so that it is out of the way when the
        // next one plays.
        Destroy(effect);
        RunFrames();
        return shown;
    }
};

TEST_F(JiliEffectTest, AnEffectWithOnlyTheBannerShownLooksAsTheWholeOne) {
    const Asset<Template> whole = ResourceLoadHelper::LoadTemplate("Game/Effect/Jili/JiliEffect");
    ASSERT_TRUE(whole);
    // The numbers have one, two and three digits, as the banner with a number has to look right at
    // each length.
    const std::pair<JiliEffectType, int> cases[] = {
        {JiliEffectType::Clear, 0},        {JiliEffectType::Nice, 0},          {JiliEffectType::Great, 0},
        {JiliEffectType::Awesome, 0},      {JiliEffectType::Excellent, 0},     {JiliEffectType::Fantastic, 0},
        {JiliEffectType::FantasticNum, 7}, {JiliEffectType::FantasticNum, 42}, {JiliEffectType::FantasticNum, 318},
    };
    for (const auto& [type, num] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(type), num));
        const Asset<Template> trimmed = JiliEffectHelper::WithBannerOnly(whole, type);
        // A second request has to give the very same asset, not an equal one built again.
        EXPECT_EQ(trimmed, JiliEffectHelper::WithBannerOnly(whole, type)) << "made once";
        const std::unique_ptr<Node> built = trimmed->Build();
        // Counted on a built copy, since the comparison below leaves out hidden nodes and would
        // not notice a banner that was left in.
        EXPECT_EQ(built->GetAllInChildren<JiliEffectItem>().size(), 1u);
        const std::string expected = Shown(whole, type, num);
        // The banner's name must appear in the text; otherwise two effects that both show nothing
        // would pass as equal.
        EXPECT_NE(expected.find(EnumName(type)), std::string::npos) << expected;
        EXPECT_EQ(Shown(trimmed, type, num), expected);
    }
}

}  // namespace
}  // namespace nuvora
