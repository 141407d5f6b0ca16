#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "base/outline.h"
#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "engine/render/gl_device.h"
#include "engine/render/gl_object.h"
#include "engine/render/gl_program.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_pages.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "support/engine_test.h"

// The system's OpenGL driver leaks, and is unloaded before the leak check could name it in a suppression.
static bool driverLoaded = false;
extern "C" int __lsan_is_turned_off() { return driverLoaded; }

namespace nuvora {
namespace {

constexpr unsigned kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// Draws a black canvas at a quarter of the design's size, and reads pixels back by canvas position.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        driverLoaded = true;
        Screen::SetSize(270, 480);
        _canvas = Build("node Canvas\n  Canvas\n  Camera background=#000000");
    }

    /// A square of `side` pixels, coloured by a function of the position from the top left.
    static std::shared_ptr<Sprite> MakeSprite(int side, const std::function<Color(int, int)>& paint) {
        return std::make_shared<Sprite>(*Sprite::FromFileContent("test", Encode(side, paint)));
    }

    /// The PNG file of such a square.
    static std::string Encode(int side, const std::function<Color(int, int)>& paint) {
        Bitmap bitmap(side, side);
        for (int i = 0; i < side * side; ++i) {
            const Color color = paint(i % side, i / side);
            std::ranges::transform(std::array{color.r, color.g, color.b, color.a}, bitmap.At(i % side, i / side),
                                   [](float value) { return std::uint8_t(value * 255); });
        }
        const std::string path = testing::TempDir() + "sprite" + std::to_string(getpid());
        bitmap.SavePng(path);
        std::ifstream file(path, std::ios::binary);
        std::filesystem::remove(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Adds `count` flags over the whole screen to `view`, "Layer0" and on, each shaded through a material of its own
    /// in the colour that `shade` gives it.
    void AddShadedLayers(const Ref<Node>& view, int count, const std::function<Color(int)>& shade) {
        const std::shared_ptr<Sprite> flag = Flag();
        for (int layer = 0; layer < count; ++layer) {
            const std::string name = "Layer" + std::to_string(layer);
            const Ref<SpriteRenderer> shape = Build("node " + name + "\n  SpriteRenderer", view)->Get<SpriteRenderer>();
            shape->SetSprite(flag);
            shape->SetSize({14, 22});
            const Color color = shade(layer);
            shape->SetMaterial(std::make_shared<Material>(
                name + ".mat", fmt::format("vec4 Shade() {{ return vec4({:.3f}, {:.3f}, {:.3f}, {:.3f}); }}", color.r,
                                           color.g, color.b, color.a)));
        }
    }

    /// Red on the left of the top half, green on its right, blue below.
    static std::shared_ptr<Sprite> Flag(int side = 100) {
        return MakeSprite(side, [=](int x, int y) {
            return Color::Rgb(y >= side / 2 ? kBlue : x < side / 2 ? kRed : kGreen);
        });
    }

    void Expect(std::initializer_list<std::pair<Vec2, unsigned>> pixels) {
        const Bitmap shot = _renderer.Screenshot();
        for (const auto& [at, rgb] : pixels) {
            const std::uint8_t* pixel = shot.At(FloorToInt(135 + at.x / 4), FloorToInt(240 - at.y / 4));
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(pixel[channel], rgb >> (16 - 8 * channel) & 255, 3)
                    << "at " << at.x << "," << at.y << " channel " << channel;
            }
        }
    }

    Window _window{{.offscreen = true}};
    Renderer _renderer;
    Ref<Node> _canvas;
};

TEST_F(RendererTest, SpritesStandUprightSharePagesAndMirror) {
    const Ref<Image> image = Build("node A size=200 pos=0,400\n  Image", _canvas)->Get<Image>();
    image->SetSprite(Flag());
    const Ref<SpriteRenderer> sprite = Build("node B scale=2\n  SpriteRenderer flipX=true")->Get<SpriteRenderer>();
    sprite->SetSprite(Flag());
    Expect({{{-50, 450}, kRed},
            {{50, 450}, kGreen},
            {{0, 350}, kBlue},
            {{-50, 50}, kGreen},
            {{0, -96}, kBlue},
            {{0, -104}, kBlack}});
    EXPECT_EQ(_renderer.Prepare().batches.size(), 1u);
}

TEST_F(RendererTest, APictureIsTintedAndFadedByItsColourInABatchWithOnesInWhite) {
    const Ref<Node> view = Build(R"(
node View
  node Tinted size=200 pos=-200,0
    Image color=#80FF00
  node Faded size=200 pos=200,0
    Image color=#FFFFFF80
  node White size=200 pos=0,400
    Image
)",
                                 _canvas);
    for (const char* name : {"Tinted", "Faded", "White"}) view->Find(name)->Get<Image>()->SetSprite(Flag());
    Expect({{{-250, 50}, 0x800000},
            {{-150, 50}, kGreen},
            {{-200, -50}, kBlack},
            {{150, 50}, 0x800000},
            {{250, 50}, 0x008000},
            {{200, -50}, 0x000080},
            {{-50, 450}, kRed},
            {{0, 350}, kBlue}});
}

TEST_F(RendererTest, WhatDoesNotOverlapSharesBatchesAndWhatDoesKeepsItsOrder) {
    const Ref<Node> scenes = Build(R"(
node Scenes
  node Stack
    node A size=100 pos=-300,300
      Image
    node B size=100 pos=0,300
      Image color=#FF0000
    node C size=100 pos=40,300
      Image
    node D size=20 pos=40,300
      Image color=#00FF00
    node E size=100 pos=-300,-300
      Image
  node Labels
    node Icon size=100 pos=-300,0
      Image
    node Label size=20 pos=-300,0
      Image color=#FF0000
    node Icon size=100 pos=300,0
      Image
    node Label size=20 pos=300,0
      Image color=#00FF00
  node Trap
    node Plain size=100 pos=-300,0
      Image color=#FF0000
    node Icon size=100 pos=0,0
      Image
    node Faint size=20 pos=0,-300
      Image color=#FFFFFF80
    node Icon size=100 pos=300,0
      Image
    node Over size=20 pos=300,0
      Image color=#00FF00
)",
                                   _canvas);
    for (const Ref<Image>& image : scenes->GetAllInChildren<Image>()) {
        if (image->GetColor() == Color::White()) image->SetSprite(Flag());
    }
    const auto show = [&](std::string_view name) {
        for (const auto& scene : scenes->RawChildren()) scene->SetActive(scene->Name() == name);
    };
    // C covers part of B, and D of C, so they stay as they are; E joins C, past D.
    show("Stack");
    Expect({{{-300, 260}, kBlue}, {{-30, 300}, kRed}, {{0, 260}, kBlue}, {{40, 300}, kGreen}, {{-300, -340}, kBlue}});
    EXPECT_EQ(_renderer.Prepare().batches.size(), 4u);
    // The second icon is drawn with the first, so the label over it may join the first label.
    show("Labels");
    Expect({{{-300, 0}, kRed}, {{300, 0}, kGreen}, {{330, 40}, kGreen}, {{300, -40}, kBlue}});
    EXPECT_EQ(_renderer.Prepare().batches.size(), 2u);
    // But the square over the second icon may not go back past the icons to the plain one.
    show("Trap");
    Expect({{{-300, 0}, kRed}, {{300, 0}, kGreen}});
    EXPECT_EQ(_renderer.Prepare().batches.size(), 4u);
}

TEST_F(RendererTest, SmallSpritesAreAveragedAndSharpenAgainWhenEnlarged) {
    const Ref<Node> node = Build("node A size=100\n  Image", _canvas);
    node->Get<Image>()->SetSprite(MakeSprite(100, [](int x, int) {
        return x % 4 == 0 ? Color::White() : Color{1, 0, 0, 0};
    }));
    Expect({{{0, 0}, 0x404040}, {{4, 0}, 0x404040}});  // with no fringe from the red of the clear pixels
    node->SetSize({400, 400});
    Expect({{{10, 0}, kWhite}, {{14, 0}, kBlack}});
}

TEST_F(RendererTest, APictureKeepsItsPixelsWhenItsPageGrowsForAPictureDrawnAfterItInTheSameFrame) {
    const auto checks = [](int x, int y) { return Color::Rgb((x / 4 + y / 4) % 2 ? kRed : kGreen); };
    Build("node A size=200 pos=0,700\n  Image", _canvas)->Get<Image>()->SetSprite(MakeSprite(100, checks));
    const Bitmap alone = _renderer.Screenshot();
    // Tall enough to need rows that the page does not have yet, and drawn after the first in the frame.
    Build("node B size=1000 pos=0,-400\n  Image", _canvas)->Get<Image>()->SetSprite(MakeSprite(250, checks));
    const std::uint64_t growths = TexturePages::Growths();
    const Bitmap both = _renderer.Screenshot();
    EXPECT_GT(TexturePages::Growths(), growths);
    // The first picture lies in the top quarter of the screen, the second below it.
    const std::size_t topRows = std::size_t(alone.width) * Bitmap::kChannels * (alone.height / 4);
    EXPECT_TRUE(std::equal(alone.bytes.begin(), alone.bytes.begin() + std::ptrdiff_t(topRows), both.bytes.begin()));
    EXPECT_NE(std::count(alone.bytes.begin(), alone.bytes.begin() + std::ptrdiff_t(topRows), 0),
              std::ptrdiff_t(topRows));
    Expect({{{0, -400}, kGreen}});
}

TEST_F(RendererTest, APictureDrawnALittleLargerThanAtFirstLooksAsIfDecodedAfresh) {
    const auto checks = [](int x, int y) { return Color::Rgb((x / 8 + y / 8) % 2 ? kRed : kGreen); };
    const Ref<Image> image = Build("node A size=100\n  Image", _canvas)->Get<Image>();
    image->SetSprite(MakeSprite(100, checks));
    _renderer.Screenshot();
    // A quarter of the texels at first, then a third: the halving between, kept from the first decoding, must look as
    // one decoded afresh.
    image->GetNode().SetScale(Vec2(1.2f));
    const Bitmap grown = _renderer.Screenshot();
    image->SetSprite(MakeSprite(100, checks));
    EXPECT_EQ(_renderer.Screenshot().bytes, grown.bytes);
}

TEST_F(RendererTest, PicturesDecodedAheadDrawLikeTheRestAndADamagedOneIsStillReported) {
    const Ref<Node> node = Build("node A size=100\n  Image", _canvas);
    const auto stripes = MakeSprite(100, [](int x, int) { return x % 4 == 0 ? Color::White() : Color{1, 0, 0, 0}; });
    const auto damaged = std::make_shared<Sprite>();
    damaged->texture = std::make_shared<Texture>("cut.png", [] { return "\x89PNG"; });
    Texture::Prefetch(std::array{stripes->texture, damaged->texture}, 2);
    node->Get<Image>()->SetSprite(stripes);
    Build("node B size=100 pos=0,300\n  Image", _canvas)->Get<Image>()->SetSprite(damaged);
    Expect({{{0, 0}, 0x404040}, {{4, 0}, 0x404040}, {{0, 300}, kBlack}});
    // Larger, it needs a finer halving than the one drawn first.
    node->SetSize({400, 400});
    Expect({{{10, 0}, kWhite}, {{14, 0}, kBlack}});
    RunFrames();
    EXPECT_TRUE(Logged("cut.png is damaged"));
}

TEST_F(RendererTest, APictureDecodedBeforeItsTextureExistsServesOnlyATextureOfItsNameThatReadsTheSameBytes) {
    const auto flag = [](int x, int y) { return Color::Rgb(y >= 50 ? kBlue : x < 50 ? kRed : kGreen); };
    const std::string picture = Encode(100, flag), updated = Encode(100, [](int, int) { return Color::White(); });
    const auto given = [picture] { return std::string(picture); };
    for (const char* name : {"drawn.png", "prefetched.png", "updated.png"}) Texture::DecodeAhead(name, given);
    // A picture that could not be read ahead is read by its texture.
    Texture::DecodeAhead("unread.png", []() -> std::string { throw std::runtime_error("unreadable"); });
    const auto named = [](const std::string& name, const std::string& bytes) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<Texture>(name, [bytes] { return bytes; });
        return sprite;
    };
    const auto prefetched = named("prefetched.png", picture);
    Texture::Prefetch(std::array{prefetched->texture});
    Build("node A size=100 pos=-100,0\n  Image", _canvas)->Get<Image>()->SetSprite(named("drawn.png", picture));
    Build("node B size=100 pos=100,0\n  Image", _canvas)->Get<Image>()->SetSprite(prefetched);
    Build("node C size=100 pos=0,300\n  Image", _canvas)->Get<Image>()->SetSprite(named("updated.png", updated));
    Build("node D size=100 pos=0,-300\n  Image", _canvas)->Get<Image>()->SetSprite(named("unread.png", picture));
    Expect({{{-25, -275}, kRed},
            {{-125, 25}, kRed},
            {{-75, 25}, kGreen},
            {{-100, -25}, kBlue},
            {{75, 25}, kRed},
            {{125, -25}, kBlue},
            {{0, 300}, kWhite}});
}

TEST_F(RendererTest, PicturesDecodedAheadAndLetGoAreReadAgainWhenDrawnButThoseKeptAreNot) {
    std::map<std::string, int> reads;
    const auto counted = [&](const std::string& name, const std::string& bytes) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<Texture>(name, [&reads, name, bytes] { return ++reads[name], bytes; });
        return sprite;
    };
    const auto flag = [](int x, int y) { return Color::Rgb(y >= 50 ? kBlue : x < 50 ? kRed : kGreen); };
    const auto kept = counted("kept", Encode(100, flag)), dropped = counted("dropped", Encode(100, flag));
    const auto other = counted("other", Encode(100, [](int, int) { return Color::White(); }));
    Texture::Prefetch(std::array{kept->texture, dropped->texture, other->texture}, 2);
    Texture::DropPrefetched(std::array{kept->texture});
    Build("node A size=100 pos=-100,0\n  Image", _canvas)->Get<Image>()->SetSprite(kept);
    Build("node B size=100 pos=100,0\n  Image", _canvas)->Get<Image>()->SetSprite(dropped);
    Build("node C size=100 pos=0,300\n  Image", _canvas)->Get<Image>()->SetSprite(other);
    Expect({{{-125, 25}, kRed}, {{-75, 25}, kGreen}, {{75, 25}, kRed}, {{125, -25}, kBlue}, {{0, 300}, kWhite}});
    EXPECT_EQ(reads, (std::map<std::string, int>{{"kept", 1}, {"dropped", 2}, {"other", 2}}));
}

// A screen built again while its pictures are still being decoded ahead names the ones already drawn a second time.
TEST_F(RendererTest, PicturesDecodedAheadAndDrawnMayBeNamedAgainWhileTheBatchGoesOn) {
    const auto sprite = [](const std::string& name, const std::string& bytes) {
        auto made = std::make_shared<Sprite>();
        made->texture = std::make_shared<Texture>(name, [bytes] { return bytes; });
        return made;
    };
    const auto drawn = sprite("drawn", Encode(100, [](int, int) { return Color::Rgb(kRed); }));
    std::vector<std::shared_ptr<Texture>> textures{drawn->texture};
    const std::string large = Encode(1024, [](int x, int y) { return Color::Rgb(unsigned(x * 1021 + y * 7)); });
    for (int i = 0; i < 12; ++i) textures.push_back(sprite("large" + std::to_string(i), large)->texture);
    Texture::Prefetch(textures, 1);
    Build("node A size=100\n  Image", _canvas)->Get<Image>()->SetSprite(drawn);
    Expect({{{0, 0}, kRed}});
    EXPECT_NO_THROW(Texture::Prefetch(textures, 1));
    Expect({{{0, 0}, kRed}});
}

// Each of these holds more than the pictures decoded ahead may hold together, so the batch goes no further than the
// first until that is drawn. The others, drawn before their turn, are decoded by their draw from what was read ahead.
TEST_F(RendererTest, PicturesDecodedAheadBeyondWhatMayBeHeldAtOnceAreDecodedByTheirDraw) {
    constexpr std::array kRight{kGreen, kBlue, kWhite, 0x00FFFFu};
    std::map<int, int> reads;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 4; ++i) {
        const std::string png = Encode(1024, [&](int x, int) { return Color::Rgb(x < 512 ? kRed : kRight[i]); });
        auto sprite = std::make_shared<Sprite>(Sprite{.size = {100, 100}});
        sprite->texture = std::make_shared<Texture>("P" + std::to_string(i),
                                                    [&reads, png, i] { return ++reads[i], std::string(png); });
        textures.push_back(sprite->texture);
        const std::string node = "node P" + std::to_string(i) + " size=100 pos=" + std::to_string(200 * i - 300) + ",0";
        images.push_back(Build(node + "\n  Image", _canvas)->Get<Image>());
        images.back()->SetSprite(sprite);
        images.back()->SetEnabled(false);
    }
    Texture::Prefetch(textures, 2);
    for (int i = 3; i >= 0; --i) {
        images[i]->SetEnabled(true);
        Expect({{{200 * i - 325, 0}, kRed}, {{200 * i - 275, 0}, kRight[i]}});
    }
    EXPECT_EQ(reads, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

// The large pictures hold more than the pictures decoded ahead may hold together, and are not drawn: the batch waits
// at the first for room. Those that will surely be drawn, named so or wanted soon, are decoded all the same, and drawn
// from the one reading.
TEST_F(RendererTest, PicturesThatWillSurelyBeDrawnAreDecodedPastThoseThatWaitForRoom) {
    std::map<std::string, int> reads;
    const auto counted = [&](const std::string& name, const std::string& png) {
        auto sprite = std::make_shared<Sprite>(Sprite{.size = {100, 100}});
        sprite->texture = std::make_shared<Texture>(name, [&reads, name, png] { return ++reads[name], png; });
        return sprite;
    };
    const std::string large = Encode(1024, [](int x, int y) { return Color::Rgb(unsigned(x * 1021 + y * 7)); });
    const auto flag = [](int x, int y) { return Color::Rgb(y >= 50 ? kBlue : x < 50 ? kRed : kGreen); };
    const auto surely = counted("surely", Encode(100, flag)), soon = counted("soon", Encode(100, flag));
    const auto queued = counted("queued", Encode(100, [](int, int) { return Color::White(); }));
    const std::vector<std::shared_ptr<Texture>> batch{counted("L0", large)->texture, counted("L1", large)->texture,
                                                      queued->texture, surely->texture};
    const int decodedByDraws = Texture::DecodedByDraws();
    Texture::Prefetch(batch, 1, std::array{surely->texture});
    Texture::PrefetchSoon(std::array{soon->texture, queued->texture});
    Build("node A size=100 pos=-200,0\n  Image", _canvas)->Get<Image>()->SetSprite(surely);
    Build("node B size=100 pos=0,0\n  Image", _canvas)->Get<Image>()->SetSprite(soon);
    Build("node C size=100 pos=200,0\n  Image", _canvas)->Get<Image>()->SetSprite(queued);
    Expect({{{-225, 25}, kRed},
            {{-175, 25}, kGreen},
            {{-200, -25}, kBlue},
            {{-25, 25}, kRed},
            {{25, -25}, kBlue},
            {{200, 0}, kWhite}});
    // The worker decoded them, though the large ones held all the room there is.
    EXPECT_EQ(Texture::DecodedByDraws(), decodedByDraws);
    // Those up already are not read again.
    Texture::PrefetchSoon(std::array{soon->texture, queued->texture});
    EXPECT_EQ(reads, (std::map<std::string, int>{{"L0", 1}, {"L1", 1}, {"queued", 1}, {"soon", 1}, {"surely", 1}}));
    Texture::DropPrefetched();
}

TEST_F(RendererTest, AViewDecodesAheadOnlyThePicturesItShows) {
    const Ref<Node> view = Build(
        "node View\n  node Shown size=100\n    Image\n  node World\n    SpriteRenderer\n  node Hidden active=false\n"
        "    Image\n  node Disabled\n    Image",
        _canvas);
    view->Find("Disabled")->Get<Image>()->SetEnabled(false);
    std::map<std::string, int> reads;
    const auto counted = [&](const std::string& name) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<Texture>(name, [&reads, name] { return ++reads[name], std::string(); });
        return sprite;
    };
    for (const char* name : {"Shown", "Hidden", "Disabled"}) view->Find(name)->Get<Image>()->SetSprite(counted(name));
    view->Find("World")->Get<SpriteRenderer>()->SetSprite(counted("World"));
    PrefetchPictures(*view);
    EXPECT_EQ(reads, (std::map<std::string, int>{{"Shown", 1}, {"World", 1}}));
}

// Pictures of 600 texels a side, shown large, hold 1.4 MB each on a page of its own: eight are more than those pages
// may hold together once they are no longer drawn.
TEST_F(RendererTest, LargePicturesNoLongerDrawnMakeRoomAndComeBackAsTheyWere) {
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 8; ++i) {
        images.push_back(Build("node P" + std::to_string(i) + " size=1600\n  Image", _canvas)->Get<Image>());
    }
    std::map<int, int> reads;
    const auto show = [&](std::initializer_list<int> shown) {
        for (int i = 0; i < 8; ++i) images[i]->SetEnabled(std::ranges::find(shown, i) != shown.end());
        return _renderer.Screenshot();
    };
    // Half clear, so that none hides another.
    const std::string png = Encode(600, [](int x, int y) {
        return Color{x < 300 ? 1.0f : 0.0f, 0, y < 300 ? 1.0f : 0.0f, 0.5f};
    });
    for (int i = 0; i < 8; ++i) {
        auto sprite = std::make_shared<Sprite>(Sprite{.size = {600, 600}});
        sprite->texture = std::make_shared<Texture>("P" + std::to_string(i), [&reads, &png, i] {
            ++reads[i];
            return std::string(png);
        });
        images[i]->SetSprite(sprite);
    }
    // All drawn at once, they all stay, as they may already be in the batches of the paint.
    const Bitmap all = show({0, 1, 2, 3, 4, 5});
    show({0, 1, 2, 3, 4, 5});
    // What the paint before drew may still be on the screen.
    show({6});
    EXPECT_EQ(show({0, 1, 2, 3, 4, 5}).bytes, all.bytes);
    EXPECT_EQ(reads, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
    // Unless the screen has changed: then the oldest go first, and are decoded again, ahead as ones never drawn are.
    Texture::ScreenChanged();
    show({7});
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 6; ++i) textures.push_back(images[i]->GetSprite()->texture);
    Texture::Prefetch(textures);
    int again = 0;
    for (const auto& [picture, count] : reads) again += count - 1;
    EXPECT_GT(again, 0);
    EXPECT_EQ(show({0, 1, 2, 3, 4, 5}).bytes, all.bytes);
    EXPECT_EQ(reads[7], 1);
}

// Twelve pictures of 120 texels a side with their halvings fill about a quarter of a shared page. Shown a dozen at a
// time on screens that follow each other, they would fill three pages; those of earlier screens give their places to
// the later ones instead, once the pages hold as many texels as six screens of this size have pixels.
TEST_F(RendererTest, SmallPicturesOfEarlierScreensGiveTheirPlacesToLaterOnesAndComeBackAsTheyWere) {
    constexpr int kShown = 12, kScreens = 12;
    std::vector<Ref<Image>> images;
    for (int i = 0; i < kShown; ++i) {
        const std::string at = std::to_string(i % 3 * 300 - 300) + "," + std::to_string(i / 3 * 400 - 600);
        images.push_back(
            Build("node P" + std::to_string(i) + " size=480 pos=" + at + "\n  Image", _canvas)->Get<Image>());
    }
    std::vector<std::string> pngs;
    for (int i = 0; i < kShown; ++i) {
        pngs.push_back(Encode(120, [i](int x, int y) {
            return Color{x < 60 ? 1.0f : 0.0f, i / 12.0f, y < 60 ? 1.0f : 0.5f, 1};
        }));
    }
    std::map<int, int> reads;
    // Held to the end, as the bundles hold what they have read.
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::vector<std::shared_ptr<const TexturePage>> pages;
    const auto show = [&](int screen) {
        Texture::ScreenChanged();
        for (int i = 0; i < kShown; ++i) {
            auto sprite = std::make_shared<Sprite>(Sprite{.size = {120, 120}});
            sprite->texture = std::make_shared<Texture>("S" + std::to_string(screen) + "P" + std::to_string(i),
                                                        [&reads, &pngs, screen, i] {
                                                            ++reads[screen];
                                                            return pngs[i];
                                                        });
            images[i]->SetSprite(sprite);
            sprites.push_back(sprite);
        }
        Bitmap shot = _renderer.Screenshot();
        for (const Ref<Image>& image : images) {
            const std::shared_ptr<const TexturePage> page =
                image->GetSprite()->texture->RegionFor({120, 120}, {})->page;
            if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
        }
        return shot;
    };
    const Bitmap firstShot = show(0);
    for (int screen = 1; screen < kScreens; ++screen) show(screen);
    // Kept apart, they would have needed three; a page goes with its last picture.
    EXPECT_LE(std::ranges::count_if(pages, [](const auto& page) { return page.use_count() > 1; }), 2);
    // The first screen's pictures are decoded again when it comes back, and look the same.
    Texture::ScreenChanged();
    for (int i = 0; i < kShown; ++i) images[i]->SetSprite(sprites[i]);
    EXPECT_EQ(_renderer.Screenshot().bytes, firstShot.bytes);
    EXPECT_EQ(reads[0], 2 * kShown);
    EXPECT_EQ(reads[kScreens - 1], kShown);
}

// A picture of 512 texels a side has its finest two halvings on pages of their own. Shown at its size from the first,
// it leaves the coarser one out until drawn that small; growing into its size, as in a pop, it takes both at once.
TEST_F(RendererTest, ALargePictureTakesItsCoarserHalvingOnlyOnTheWayToItsSize) {
    const std::string png = Encode(512, [](int x, int y) { return Color::Rgb((x / 6 + y / 6) % 2 ? kRed : kGreen); });
    int reads = 0;
    const auto picture = [&](Vec2 size) {
        auto sprite = std::make_shared<Sprite>(Sprite{.size = size});
        sprite->texture = std::make_shared<Texture>("checks", [&] { return ++reads, std::string(png); });
        return sprite;
    };
    // 300 pixels take the finest halving, 200 the next.
    const Ref<Node> node = Build("node A size=1200\n  Image", _canvas);
    const auto drawnAt = [&](float size) {
        node->SetSize({size, size});
        return _renderer.Screenshot();
    };
    node->Get<Image>()->SetSprite(picture({512, 512}));
    const Bitmap large = drawnAt(1200);
    const Bitmap small = drawnAt(800);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(drawnAt(1200).bytes, large.bytes);
    // Its usual size is 300 pixels.
    node->Get<Image>()->SetSprite(picture({1200, 1200}));
    EXPECT_EQ(drawnAt(800).bytes, small.bytes);
    EXPECT_EQ(drawnAt(1200).bytes, large.bytes);
    drawnAt(800);
    EXPECT_EQ(reads, 3);
}

/// Stands in for a window of the screen's size, which the offscreen one is not.
class WindowPixels final {
public:
    explicit WindowPixels(Vec2 size) : _size(size) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        glBindRenderbuffer(GL_RENDERBUFFER, _color.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, GLsizei(size.x), GLsizei(size.y));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color.Name());
    }

    /// Draws into these pixels; false if the renderer drew nothing.
    bool Draw(Renderer& renderer) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        return renderer.Draw();
    }
    bool Draw(GlDevice& device, const DrawList& list) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        return device.Draw(list, Camera::Background());
    }
    /// The list's pixels drawn whole, with nothing the device keeps from the frames before.
    std::vector<std::uint8_t> DrawAnew(GlDevice& device, const DrawList& list) {
        device.Forget();
        EXPECT_TRUE(Draw(device, list));
        return Read().bytes;
    }

    /// From the top, as screenshots are.
    Bitmap Read() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        Bitmap rows(int(_size.x), int(_size.y)), picture(int(_size.x), int(_size.y));
        glReadPixels(0, 0, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.bytes.data());
        for (int y = 0; y < rows.height; ++y)
            std::copy_n(rows.At(0, y), rows.width * 4, picture.At(0, rows.height - 1 - y));
        return picture;
    }

private:
    Vec2 _size;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    GlObject _color{GlObject::Kind::Renderbuffer};
};

/// A picture is kept only once it has been drawn a second time alike: the first frame keeps none, and the two after it
/// give the same pixels with `kept` of them kept. The first frame's pixels.
std::vector<std::uint8_t> ExpectKeptFromTheSecondFrame(const std::function<std::vector<std::uint8_t>()>& frame,
                                                       const GlDevice& device, std::size_t kept) {
    std::vector<std::uint8_t> first = frame();
    EXPECT_EQ(device.KeptPictures(), 0u);
    for (int again = 0; again < 2; ++again) {
        EXPECT_TRUE(frame() == first) << again;
        EXPECT_EQ(device.KeptPictures(), kept);
    }
    return first;
}

/// A window that keeps what was drawn into it shows only the parts presented of each frame.
class ShownPixels final {
public:
    /// Takes those parts of the frame drawn into `window`; all of it when there are none.
    void Present(WindowPixels& window, std::span<const Rect> parts) {
        const Bitmap drawn = window.Read();
        if (parts.empty() || _shown.bytes.size() != drawn.bytes.size()) {
            _shown = drawn;
            return;
        }
        for (const Rect& part : parts) {
            for (int y = int(part.min.y); y < int(part.max.y); ++y) {
                const int row = drawn.height - 1 - y;
                std::copy(drawn.At(int(part.min.x), row), drawn.At(int(part.max.x), row),
                          _shown.At(int(part.min.x), row));
            }
        }
    }

    const Bitmap& Shown() const { return _shown; }

private:
    Bitmap _shown{0, 0};
};

/// In pixels of the screen, from the bottom left.
bool Inside(std::span<const Rect> parts, Vec2 pixel) {
    return std::ranges::any_of(parts, [&](const Rect& part) { return part.Contains(pixel); });
}

class PartialRedrawTest : public RendererTest, public testing::WithParamInterface<bool> {};

TEST_P(PartialRedrawTest, AFrameIsDrawnOnlyWhereItChangesAndNotAtAllWhenNothingDoes) {
    const bool kept = GetParam();
    _renderer.SetWindowKept(kept);
    const Ref<Node> view = Build(R"(
node View anchor=stretch
  node Backdrop anchor=stretch
    Image color=#203040
  node Moving size=100 pos=-300,100
    Image
  node Tinted size=200 pos=0,-500
    Image
  node Row pos=0,600
    node A size=100 pos=-300,0
      Image color=#FFFF00
    node B size=100 pos=-100,0
      Image color=#FFFF00
    node C size=100 pos=100,0
      Image color=#FFFF00
    node D size=100 pos=300,0
      Image color=#FFFF00
)",
                                 _canvas);
    const auto tint = std::make_shared<Material>("tint.mat", "uniform vec4 _Tint;\nvec4 Shade() { return _Tint; }");
    view->Find("Tinted")->Get<Image>()->SetMaterial(tint);
    view->Find("Moving")->Get<Image>()->SetSprite(Flag());
    WindowPixels window(Screen::Size());
    ShownPixels shown;
    const auto drawsTheSame = [&](std::string_view when) {
        EXPECT_TRUE(window.Draw(_renderer)) << when;
        const Bitmap expected = _renderer.Screenshot();
        EXPECT_TRUE(window.Read().bytes == expected.bytes) << when;
        if (!kept) return;
        // Whatever changed lies inside the parts that the window is told of.
        shown.Present(window, _renderer.Drawn());
        EXPECT_TRUE(shown.Shown().bytes == expected.bytes) << when;
    };
    drawsTheSame("first");
    EXPECT_FALSE(window.Draw(_renderer));
    // Far enough each time that what is left where it was would show.
    const auto move = [&](std::string_view when) {
        for (int step = 1; step <= 3; ++step) {
            view->Find("Moving")->SetLocalPosition({-300 + 170.3f * float(step), 100.6f * float(step)});
            drawsTheSame(when);
            if (kept) {
                EXPECT_FALSE(Inside(_renderer.Drawn(), {135, 115})) << when << ": the tinted square is drawn again";
            }
        }
    };
    move("moved");
    EXPECT_FALSE(window.Draw(_renderer));
    tint->SetColor("_Tint", Color::Rgb(kGreen));
    drawsTheSame("tinted");
    // Shapes that come and go in a batch, as particles do: only where they were or are is drawn again.
    for (const char* name : {"B", "A", "D"}) {
        view->Find(name)->SetActive(false);
        drawsTheSame(std::string("without ") + name);
        if (kept) {
            EXPECT_FALSE(Inside(_renderer.Drawn(), {135 + 100 / 4, 240 + 600 / 4}))
                << "C is drawn again without " << name;
        }
    }
    view->Find("B")->SetActive(true);
    drawsTheSame("with B again");
    // One that goes while one after it moves: those between them are left as they are.
    for (const char* name : {"A", "D"}) view->Find(name)->SetActive(true);
    drawsTheSame("with all four");
    view->Find("A")->SetActive(false);
    view->Find("D")->SetLocalPosition({300, 100});
    drawsTheSame("without A and with D moved");
    if (kept) {
        EXPECT_FALSE(Inside(_renderer.Drawn(), {135 + 100 / 4, 240 + 600 / 4})) << "C is drawn again";
    }
    // A part across a line of text draws again the letters that reach into it, each whole.
    Build(
        "node Words pos=0,-800\n  Text text=\"WWWWWWWWWW\" fontSize=120\n  node Spot size=60,90 pos=-90,0\n    Image "
        "color=#FF00FF",
        view);
    drawsTheSame("with words");
    for (const float x : {-37.f, 41.f, 113.f}) {
        view->Find("Spot")->SetLocalPosition({x, 10});
        drawsTheSame("with the spot moved over the words");
    }

    // A frame with a mask is drawn beside the window.
    Build("node Masked size=300 pos=200,200\n  Image\n  Mask\n  node Content size=600\n    Image color=#FF0000", view);
    drawsTheSame("masked");
    move("moved with a mask");

    _renderer.Redraw();
    EXPECT_TRUE(window.Draw(_renderer));
    // The time may change what a material draws, and it runs on even while nothing else changes.
    tint->SetColor("_Tint", Color::Rgb(kBlue));
    view->Find("Tinted")->Get<Image>()->SetMaterial(
        std::make_shared<Material>("clock.mat", "vec4 Shade() { return vec4(fract(uTime)); }"));
    drawsTheSame("timed");
    EXPECT_TRUE(window.Draw(_renderer));
}

TEST_F(RendererTest, AMaterialsPictureIsKeptWhileItsBatchStaysTheSameAndGivesTheSamePixels) {
    const Ref<Node> view = Build(R"(
node View
  node Backdrop
    SpriteRenderer
  node Alone pos=-0.903,2.107 rot=23
    SpriteRenderer
  node A pos=0.402,-1.501 rot=-11
    SpriteRenderer
  node B pos=0.706,-1.204 rot=31
    SpriteRenderer
  node Timed pos=0,-5
    SpriteRenderer
)");
    const Ref<SpriteRenderer> backdrop = view->Find("Backdrop")->Get<SpriteRenderer>();
    backdrop->SetSprite(MakeSprite(64, [](int x, int y) { return Color{float(x) / 63, float(y) / 63, 0.5f, 1}; }));
    backdrop->SetSize({12, 20});
    const std::string code =
        "uniform vec4 _Tint = vec4(0.3, 0.9, 0.6, 0.7);\n"
        "vec4 Shade() { return Premultiply(_Tint * SpriteAt(SpriteUv() * 1.1)) * vColor.a; }";
    const auto alone = std::make_shared<Material>("alone.mat", code);
    const auto shared = std::make_shared<Material>("shared.mat", code);
    const std::shared_ptr<Sprite> flag = Flag();
    for (const char* name : {"Alone", "A", "B", "Timed"}) view->Find(name)->Get<SpriteRenderer>()->SetSprite(flag);
    view->Find("Alone")->Get<SpriteRenderer>()->SetMaterial(alone);
    // Drawn in one batch, the second over the first: laid over what is under both, the two would come out otherwise.
    view->Find("A")->Get<SpriteRenderer>()->SetMaterial(shared);
    view->Find("B")->Get<SpriteRenderer>()->SetMaterial(shared);
    view->Find("Timed")->Get<SpriteRenderer>()->SetMaterial(
        std::make_shared<Material>("timed.mat", "vec4 Shade() { return vec4(step(1e9, uTime)); }"));

    WindowPixels window(Screen::Size());
    GlDevice device;
    const auto frame = [&] { return window.DrawAnew(device, _renderer.Prepare()); };
    const auto first = ExpectKeptFromTheSecondFrame(frame, device, 1);
    // Whatever it depends on changes it.
    const auto changes = [&](std::string_view what, const std::function<void()>& change) {
        change();
        const auto changed = frame();
        EXPECT_EQ(device.KeptPictures(), 0u) << what;
        EXPECT_FALSE(changed == first) << what;
        EXPECT_TRUE(frame() == changed) << what;
        EXPECT_EQ(device.KeptPictures(), 1u) << what;
    };
    changes("moved", [&] { view->Find("Alone")->SetLocalPosition({-0.89f, 2.107f}); });
    changes("tinted", [&] { alone->SetColor("_Tint", Color{0.9f, 0.2f, 0.6f, 0.5f}); });
    changes("faded", [&] { view->Find("Alone")->Get<SpriteRenderer>()->SetColor(Color{1, 1, 1, 0.6f}); });
}

TEST_F(RendererTest, AKeptPictureIsLaidOnlyWhereItHoldsSomethingAndGivesTheSamePixels) {
    const Ref<Node> view = Build(R"(
node View
  node Backdrop
    SpriteRenderer
  node Frame pos=0.3,0.2 rot=7
    SpriteRenderer
  node Corner pos=-3,5
    SpriteRenderer
  node Nothing pos=0,-5
    SpriteRenderer
)");
    const auto gradient = [](int x, int y) { return Color{float(x) / 63, float(y) / 63, 0.5f, 1}; };
    const Ref<SpriteRenderer> backdrop = view->Find("Backdrop")->Get<SpriteRenderer>();
    backdrop->SetSprite(MakeSprite(64, gradient));
    backdrop->SetSize({12, 20});
    // A frame whose middle holds nothing, tilted so that the corners of its rectangle are empty as well; a spot in one
    // corner of a large rectangle; and a picture that is empty throughout.
    const std::pair<const char*, const char*> shapes[] = {
        {"Frame",
         "vec4 Shade() { vec2 uv = SpriteUv(); float edge = min(min(uv.x, uv.y), min(1.0 - uv.x, 1.0 - uv.y));\n"
         "return Premultiply(vec4(uv, 0.4, 0.8)) * float(edge < 0.15) * SpriteAt(uv).a; }"},
        {"Corner", "vec4 Shade() { return vec4(0.2, 0.5, 0.1, 0.6) * float(length(SpriteUv() - 0.9) < 0.05); }"},
        {"Nothing", "vec4 Shade() { return vec4(0.0); }"},
    };
    const std::shared_ptr<Sprite> flag = Flag();
    for (const auto& [name, code] : shapes) {
        const Ref<SpriteRenderer> shape = view->Find(name)->Get<SpriteRenderer>();
        shape->SetSprite(flag);
        shape->SetSize({8, 6});
        shape->SetMaterial(std::make_shared<Material>(std::string(name) + ".mat", code));
    }

    WindowPixels window(Screen::Size());
    GlDevice device;
    const auto frame = [&] { return window.DrawAnew(device, _renderer.Prepare()); };
    const auto first = ExpectKeptFromTheSecondFrame(frame, device, 3);
    // The frame and the spot show.
    view->Find("Backdrop")->SetActive(false);
    for (const auto& [name, code] : shapes) view->Find(name)->SetActive(false);
    const auto bare = frame();
    for (const auto& [name, code] : shapes) {
        view->Find(name)->SetActive(true);
        EXPECT_EQ(frame() == bare, name == std::string_view("Nothing")) << name;
        view->Find(name)->SetActive(false);
    }
}

TEST_F(RendererTest, KeptPicturesOneAfterAnotherAreLaidTogetherWhileTheyShareAPageAndCoverEachOtherInOrder) {
    // Eight translucent pictures over each other, each over the whole screen: a page holds six of them.
    const Ref<Node> view = Build("node View\n  node Backdrop\n    SpriteRenderer");
    const Ref<SpriteRenderer> backdrop = view->Find("Backdrop")->Get<SpriteRenderer>();
    backdrop->SetSprite(MakeSprite(64, [](int x, int y) { return Color{float(x) / 63, float(y) / 63, 0.5f, 1}; }));
    backdrop->SetSize({12, 20});
    AddShadedLayers(view, 8, [](int layer) {
        const float shade = float(layer) / 8;
        return Color{0.4f * shade, 0.4f * (1 - shade), 0.2f, 0.4f};
    });

    WindowPixels window(Screen::Size());
    GlDevice device;
    const auto frame = [&] { return window.DrawAnew(device, _renderer.Prepare()); };
    ExpectKeptFromTheSecondFrame(frame, device, 8);
    EXPECT_EQ(device.KeptDraws(), 2u);
    // Those on the first page alone, against a device that draws them afresh.
    for (const char* name : {"Layer6", "Layer7"}) view->Find(name)->SetActive(false);
    const auto six = frame();
    EXPECT_EQ(device.KeptPictures(), 6u);
    EXPECT_EQ(device.KeptDraws(), 1u);
    GlDevice fresh;
    EXPECT_TRUE(window.DrawAnew(fresh, _renderer.Prepare()) == six);
    EXPECT_EQ(fresh.KeptPictures(), 0u);
}

TEST_F(RendererTest, KeptPicturesThatComeAndGoHoldFewPagesAndLayTheSamePixels) {
    // Twelve translucent pictures over the whole screen, six to a page. They go and come back in an order that would
    // leave one that stays on each of eight pages, were the places of those let go never given up.
    const Ref<Node> view = Build("node View");
    AddShadedLayers(view, 12, [](int layer) { return Color{float(layer) / 12, 0.3f, 0.2f, 0.2f}; });
    WindowPixels window(Screen::Size());
    GlDevice device;
    const auto frame = [&] { return window.DrawAnew(device, _renderer.Prepare()); };
    const auto all = ExpectKeptFromTheSecondFrame(frame, device, 12);
    std::size_t mostPages = device.KeptPages();
    for (const int comes : {11, 7, 0,  8, 8,  7, 0, 4, 1, 3, 7, 5, 6, 7, 11, 10, 4, 11, 3, 11,
                            7,  4, 11, 7, 10, 2, 2, 4, 5, 7, 5, 1, 4, 5, 5,  2,  2, 6,  1, 0}) {
        const Ref<Node> layer = view->Find("Layer" + std::to_string(comes));
        layer->SetActive(false);
        frame();
        layer->SetActive(true);
        for (int again = 0; again < 3; ++again) {
            EXPECT_TRUE(frame() == all) << comes << " " << again;
            mostPages = std::max(mostPages, device.KeptPages());
        }
    }
    EXPECT_LE(mostPages, 4u);
    EXPECT_EQ(device.KeptPictures(), 12u);
}

TEST_F(RendererTest, AnOpaquePictureOnWholePixelsIsCopiedWhileItStaysTheSameWithTheSamePixels) {
    // On a page of its own, one texel a pixel, scaled down, or scaled up over the whole screen, with two shapes over it
    // far apart.
    const Ref<Node> view = Build(R"(
node View
  node Picture size=1024
    Image
  node Over size=200 pos=300,300
    Image color=#FF000080
  node Far size=120 pos=-360,-400
    Image color=#00FF0080
)",
                                 _canvas);
    view->Find("Picture")->Get<Image>()->SetSprite(MakeSprite(256, [](int x, int y) {
        return Color{float(x) / 255, float(y) / 255, 0.3f, 1};
    }));
    WindowPixels window(Screen::Size());
    GlDevice device;
    device.SetWindowKept(true);
    const auto frame = [&](bool whole) {
        if (whole) device.Forget();
        EXPECT_TRUE(window.Draw(device, _renderer.Prepare()));
        return window.Read().bytes;
    };
    for (const float size : {1024.f, 1000.f, 2000.f}) {
        SCOPED_TRACE(size);
        view->Find("Picture")->SetSize(Vec2(size));
        view->Find("Picture")->SetLocalPosition({0, 0});
        const auto first = frame(true);
        EXPECT_EQ(device.CopiedPictures(), 0u);
        for (int again = 0; again < 2; ++again) {
            EXPECT_TRUE(frame(true) == first) << again;
            EXPECT_EQ(device.CopiedPictures(), 1u);
        }
        // Drawn again only around the shapes over it, in two parts each opened by the copy, which gives those parts
        // alone.
        view->Find("Over")->Get<Image>()->SetColor(Color{0, 0, 1, 0.5f});
        view->Find("Far")->Get<Image>()->SetColor(Color{1, 0, 1, 0.5f});
        const auto part = frame(false);
        EXPECT_EQ(device.Drawn().size(), 2u);
        EXPECT_FALSE(part == first);
        EXPECT_TRUE(frame(true) == part);
        // Moved by a pixel, it is drawn anew, and copied again once it rests.
        view->Find("Picture")->SetLocalPosition({4, 0});
        const auto moved = frame(true);
        EXPECT_EQ(device.CopiedPictures(), 0u);
        EXPECT_FALSE(moved == part);
        EXPECT_TRUE(frame(true) == moved);
        EXPECT_EQ(device.CopiedPictures(), 1u);
        view->Find("Over")->Get<Image>()->SetColor(Color{1, 0, 0, 0.5f});
        view->Find("Far")->Get<Image>()->SetColor(Color{0, 1, 0, 0.5f});
    }
}

TEST_F(RendererTest, AnOpaqueRectangleInsideABatchIsCopiedOnlyWhereNothingBeforeItTouchesItWithTheSamePixels) {
    // A bar across the top of the screen over a backdrop, whose picture's middle is stretched, and a button of the same
    // picture on it, drawn with it; something drawn before the bar may reach under it.
    const Ref<Node> view = Build(R"(
node View anchor=stretch
  node Backdrop anchor=stretch
    Image
  node Under size=200 pos=300,500
    Image color=#00FF0080
  node Bar size=1200,400 pos=0,760
    Image
  node Button size=300 pos=-200,760
    Image color=#FFFFFFC0
)",
                                 _canvas);
    view->Find("Backdrop")->Get<Image>()->SetSprite(MakeSprite(64, [](int x, int y) {
        return Color{float(x) / 63, float(y) / 63, 0.3f, 1};
    }));
    const auto bar = [](float middle) {
        std::shared_ptr<Sprite> sprite = MakeSprite(64, [=](int x, int y) {
            const bool corner = std::min(x, 63 - x) < 8 && std::min(y, 63 - y) < 8;
            const bool inside = std::min({x, 63 - x, y, 63 - y}) >= 16;
            return corner ? Color{0, 0, 0, 0} : Color{0.2f, float(y) / 63, 0.8f, inside ? middle : 1};
        });
        sprite->border = Vec4(16);
        return sprite;
    };
    WindowPixels window(Screen::Size());
    GlDevice device;
    const auto frame = [&] { return window.DrawAnew(device, _renderer.Prepare()); };
    struct Case {
        const char* what;
        float middle;
        bool under;
        /// Of the bar's middle; at 757 its lower side lies between the centres of two rows of pixels.
        float y;
        std::size_t lifted;
    };
    for (const Case& c :
         {Case{"opaque", 1, false, 760, 1}, Case{"opaque between rows", 1, false, 757, 1},
          Case{"letting through", 0.9f, false, 760, 0}, Case{"over what is drawn before it", 1, true, 760, 0}}) {
        SCOPED_TRACE(c.what);
        view->Find("Bar")->SetLocalPosition({0, c.y});
        const std::shared_ptr<Sprite> sprite = bar(c.middle);
        view->Find("Bar")->Get<Image>()->SetSprite(sprite);
        view->Find("Button")->Get<Image>()->SetSprite(sprite);
        view->Find("Under")->SetActive(c.under);
        // The rectangle is looked at from the first frame in which the backdrop under it is copied, the second, and
        // copied from the third.
        const auto first = frame();
        for (int again = 1; again <= 3; ++again) {
            EXPECT_TRUE(frame() == first) << again;
            EXPECT_EQ(device.CopiedPictures(), 1u);
            EXPECT_EQ(device.LiftedPictures(), again < 2 ? 0 : c.lifted) << again;
        }
    }
}

TEST_F(RendererTest, ChangesSideBySideAreDrawnInPartsThatShareNoPixelAndLeaveOutWhatLiesBesideBoth) {
    // Two squares that overlap at a corner, over a backdrop, and a spot that overlaps one of them a little.
    const Ref<Node> view = Build(R"(
node View anchor=stretch
  node Backdrop anchor=stretch
    Image color=#203040
  node A size=400 pos=-200,0
    Image
  node B size=400 pos=160,360
    Image
  node Spot size=40 pos=-200,-210
    Image
)",
                                 _canvas);
    WindowPixels window(Screen::Size());
    GlDevice device;
    device.SetWindowKept(true);
    EXPECT_TRUE(window.Draw(device, _renderer.Prepare()));
    for (const char* name : {"A", "B", "Spot"}) view->Find(name)->Get<Image>()->SetColor(Color::Rgb(kGreen));
    EXPECT_TRUE(window.Draw(device, _renderer.Prepare()));
    EXPECT_TRUE(window.Read().bytes == _renderer.Screenshot().bytes);
    const std::span<const Rect> parts = device.Drawn();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].Overlaps(parts[j])) << i << " " << j;
    }
    // In pixels from the bottom left: A spans 35 to 135 across and 190 to 290 up, B 125 to 225 and 280 to 380.
    for (const Vec2 inside : {Vec2(36, 191), Vec2(130, 285), Vec2(224, 379), Vec2(85, 186)}) {
        EXPECT_TRUE(Inside(parts, inside + 0.5f)) << inside.x << "," << inside.y;
    }
    for (const Vec2 beside : {Vec2(215, 200), Vec2(45, 370)}) {
        EXPECT_FALSE(Inside(parts, beside + 0.5f)) << beside.x << "," << beside.y;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowKept, PartialRedrawTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& kept) { return kept.param ? "Kept" : "Swapped"; });

TEST_F(RendererTest, BordersKeepTheirWidthAndTilesRepeat) {
    const Ref<Image> image = Build("node A size=800,400\n  Image", _canvas)->Get<Image>();
    const auto frame = MakeSprite(100, [](int x, int y) { return Color::Rgb(x < 24 || y < 24 ? kRed : kGreen); });
    frame->border = {32, 0, 0, 32};
    image->SetSprite(frame);
    Expect({{{-390, 0}, kRed}, {{-360, 0}, kGreen}, {{0, 190}, kRed}, {{0, 160}, kGreen}});
    image->SetType(SpriteFit::Tiled);
    Expect({{{10, 50}, kRed}, {{50, 50}, kGreen}, {{110, 50}, kRed}});
}

TEST_F(RendererTest, ALargePictureOnWholePixelsAtItsOwnSizeTakesTheNearestTexel) {
    // Columns one texel wide, on a page of its own; a quarter of the canvas's units is one pixel.
    const Ref<Node> node = Build("node A size=1024\n  Image", _canvas);
    node->Get<Image>()->SetSprite(MakeSprite(256, [](int x, int) { return Color::Rgb(x % 2 == 0 ? kWhite : kBlack); }));
    const auto nearest = [&] { return _renderer.Prepare().batches.back().state.nearest; };
    EXPECT_TRUE(nearest());
    Expect({{{2, 0}, kWhite}, {{6, 0}, kBlack}, {{-506, 0}, kBlack}, {{506, 0}, kWhite}});
    // Half a pixel off, or a little larger, it blends neighbours as before.
    node->SetLocalPosition({2, 0});
    EXPECT_FALSE(nearest());
    Expect({{{2, 0}, 0x808080}, {{6, 0}, 0x808080}});
    node->SetLocalPosition({0, 0});
    node->SetSize({1032, 1024});
    EXPECT_FALSE(nearest());
}

TEST_F(RendererTest, FillsUncoverTheRightPart) {
    const Ref<Image> image = Build("node A size=400\n  Image fillAmount=0.3", _canvas)->Get<Image>();
    Expect({{{-90, 0}, kWhite}, {{-70, 0}, kBlack}});
    image->SetFill(ImageFill::FromTop);
    Expect({{{0, 90}, kWhite}, {{0, 70}, kBlack}});
    image->SetFill(ImageFill::CounterClockwise);
    Expect({{{-100, 100}, kWhite}, {{-100, -100}, kBlack}, {{100, 100}, kBlack}});
    image->SetFill(ImageFill::Clockwise);
    image->SetFillAmount(0.625f);
    Expect({{{100, 100}, kWhite}, {{-50, -150}, kWhite}, {{-150, -50}, kBlack}, {{-100, 100}, kBlack}});
}

TEST_F(RendererTest, MasksNestAndEndWithTheirNodes) {
    const Ref<Node> view = Build(R"(
node View
  node Outer size=400
    Image
    Mask showGraphic=false
    node Inner size=200,2000
      Image color=#0000FF
      Mask
      node Band size=2000,100
        RectMask
        node Content size=2000
          Image color=#FF0000
  node After size=100 pos=150,-150
    Image color=#00FF00
  node Other size=100 pos=400,400
    Mask
    node Content size=2000
      Image
)",
                                 _canvas);
    view->Find("Outer")->Get<Image>()->SetSprite(MakeSprite(100, [](int, int y) { return Color().WithAlpha(y < 75); }));
    Expect({{{0, 0}, kRed},
            {{0, 100}, kBlue},
            {{150, 0}, kBlack},
            {{0, 250}, kBlack},
            {{0, -150}, kBlack},
            {{150, -150}, kGreen},
            {{400, 400}, kWhite}});
}

TEST_F(RendererTest, BlendsFadesAndLeavesOutWhatCannotBeSeen) {
    Build(R"(
node View anchor=stretch
  node Buried size=100
    Image color=#FFFFFF80
  node Backdrop anchor=stretch
    Image color=#0000FF
  node Away size=100 pos=2000,0
    Image
  node Faded size=100
    CanvasGroup alpha=0.5
    Image color=#FF0000
  node Light size=100 pos=200,0
    Image color=#FF0000 additive=true
)",
          _canvas);
    Expect({{{0, 0}, 0x80007F}, {{200, 0}, 0xFF00FF}});
    EXPECT_EQ(_renderer.Prepare().vertices.size(), 3u * 4);
}

TEST_F(RendererTest, OpaqueBarsAcrossTheScreenLeaveOutWhatIsDrawnUnderThem) {
    Build("node Backdrop anchor=stretch\n  Image", _canvas)->Get<Image>()->SetSprite(MakeSprite(4, [](int, int) {
        return Color::Rgb(kBlue);
    }));
    // Half of it lies under the bottom bar, which is drawn after it.
    Build("node Tray anchor=bottom pivot=bottom size=300,200\n  Image color=#00FF0080", _canvas);
    // Only the opaque bar across the bottom hides the backdrop: the one above lets it through, the other is too narrow.
    Build(R"(
node Bars anchor=stretch
  node Bottom anchor=stretch-bottom pivot=bottom size=0,100
    Image color=#FF0000
  node Top anchor=stretch-top pivot=top size=0,200
    Image color=#00FF0080
  node Narrow anchor=top pivot=top size=400,100
    Image color=#FF0000
)",
          _canvas);
    const std::vector<DrawList::Batch>& batches = _renderer.Prepare().batches;
    ASSERT_GE(batches.size(), 2u);
    EXPECT_EQ(batches[0].state.clip, Rect({0, 25}, {270, 480}));
    EXPECT_EQ(batches[1].state.clip, Rect({0, 25}, {270, 480}));
    Expect({{{0, -940}, kRed},
            {{0, -800}, 0x00807F},
            {{300, -850}, kBlue},
            {{0, 0}, kBlue},
            {{300, 900}, 0x00807F},
            {{0, 940}, kRed}});
}

TEST_F(RendererTest, MaterialsHaveValuesPerInstanceAndDrawBeyondTheSprite) {
    const auto material = std::make_shared<Material>("test.mat", R"(
#pragma padding 50
uniform vec4 _Shadow = vec4(1, 1, 1, 1);
uniform float _Drop[2];
vec4 Shade() { return Over(SpriteAt(SpriteUv()), _Shadow * SpriteAt(SpriteUv() + uWorldToSprite * vec2(0, _Drop[1])).a); })");
    material->SetFloats("_Drop", std::array{0.f, 0.4f, 9.f});
    const Ref<Node> pair =
        Build("node Pair\n  node A pos=-2,0\n    SpriteRenderer\n  node B pos=2,0 rot=90\n    SpriteRenderer");
    for (const Ref<SpriteRenderer>& sprite : pair->GetAllInChildren<SpriteRenderer>()) {
        sprite->SetSprite(Flag());
        sprite->SetMaterial(material);
    }
    pair->Find("B")->Get<SpriteRenderer>()->OwnMaterial().SetColor("_Shadow", Color::Rgb(kGreen));
    Expect({{{-225, 25}, kRed}, {{-200, -70}, kWhite}, {{-200, 70}, kBlack}, {{200, -70}, kGreen}, {{270, 0}, kBlack}});
}

TEST_F(RendererTest, AMaterialWhoseZeroableUniformsAreZeroDrawsTheSame) {
    const auto material = std::make_shared<Material>("test.mat", R"(
#pragma zeroable _Red _Green
uniform float _Red;
uniform vec2 _Green;
uniform float _Blue = 1;
vec4 Shade() { return vec4(_Red, _Green.y, _Blue, 1); })");
    Build("node A size=100\n  Image", _canvas)->Get<Image>()->SetMaterial(material);
    Expect({{{0, 0}, kBlue}});
    material->SetVector("_Green", {0, 1, 0, 0});
    Expect({{{0, 0}, 0x00FFFF}});
    material->SetVector("_Green", {0, 0, 0, 0});
    material->SetFloat("_Red", 1);
    Expect({{{0, 0}, 0xFF00FF}});
    material->SetFloat("_Red", 0);
    Expect({{{0, 0}, kBlue}});
}

TEST_F(RendererTest, FaultyMaterialsAndPicturesAreReportedAndSkipped) {
    for (const char* line : {"uniform int n;", "uniform vec4 c = vec4(1, 2);", "uniform float a[0];", "#pragma pad",
                             "#pragma zeroable _Undeclared", "#pragma zeroable a\nuniform float a[2];"}) {
        EXPECT_THROW(Material("bad.mat", std::string(line) + "\nvec4 Shade() { return Base(); }"), ContentError)
            << line;
    }
    EXPECT_FALSE(Sprite::FromFileContent("bad", "not a picture"));

    Build("node A size=100\n  Image", _canvas)
        ->Get<Image>()
        ->SetMaterial(std::make_shared<Material>("typo.mat", "vec4 Shade() { return Bass(); }"));
    const auto damaged = std::make_shared<Sprite>();
    damaged->texture = std::make_shared<Texture>("cut.png", [] { return "\x89PNG"; });
    Build("node B size=100\n  Image", _canvas)->Get<Image>()->SetSprite(damaged);
    Expect({{{0, 0}, kBlack}});
    RunFrames();
    EXPECT_TRUE(Logged("typo.mat does not compile"));
    EXPECT_TRUE(Logged("cut.png is damaged"));

    // Twelve colours fit in the inputs that every device takes, unless the place in the sprite and the time come too.
    std::string colors, sum = "vec4(0.0)";
    for (int i = 0; i < 12; ++i) {
        colors += "uniform vec4 _C" + std::to_string(i) + ";\n";
        sum += " + _C" + std::to_string(i);
    }
    const Material narrow("narrow.mat", colors + "vec4 Shade() { return " + sum + "; }");
    EXPECT_TRUE(GlProgram(Surface::Picture, &narrow.GetShader(), false).IsValid());
    const Material wide("wide.mat", colors + "vec4 Shade() { return SpriteAt(SpriteUv()) * uTime * " + sum + "; }");
    EXPECT_FALSE(GlProgram(Surface::Picture, &wide.GetShader(), false).IsValid());
    EXPECT_TRUE(Logged("wide.mat needs 63 components"));
}

TEST_F(RendererTest, EveryShippedMaterialCompiles) {
    MountContent();
    for (const auto& bundle : Bundle::AllOpen()) {
        for (const std::string& entry : bundle->Entries()) {
            if (!entry.ends_with(Material::kExtension)) continue;
            EXPECT_TRUE(GlProgram(Surface::Picture, &bundle->Load<Material>(entry)->GetShader(), false).IsValid())
                << entry;
        }
    }
}

TEST_F(RendererTest, LinesTurnCornersAndRepeatTheirSprite) {
    const Ref<LineRenderer> line = Build("node Rope pos=3,3\n  LineRenderer width=1")->Get<LineRenderer>();
    line->SetPoints({{-3, 0}, {0, 0}, {0, 0}, {0, -3}});
    Expect({{{-200, 40}, kWhite}, {{-200, 60}, kBlack}, {{40, 40}, kWhite}, {{0, -280}, kWhite}});
    line->SetPoints({{-3, 0}, {0, 0}});
    line->SetSprite(Flag());
    Expect({{{-275, 25}, kRed}, {{-225, 25}, kGreen}, {{-175, 25}, kRed}, {{-175, -25}, kBlue}});
}

// A line keeps the band it built for the frames in which nothing it is built from changes.
TEST_F(RendererTest, LinesFollowEachChangeToWhatTheyAreBuiltFrom) {
    const Ref<LineRenderer> line = Build("node Rope\n  LineRenderer width=1")->Get<LineRenderer>();
    line->SetPoints({{-3, 0}, {0, 0}});
    Expect({{{-200, 40}, kWhite}, {{-200, 60}, kBlack}, {{100, 0}, kBlack}});
    line->SetColor(Color::Rgb(kRed));
    Expect({{{-200, 40}, kRed}, {{-200, 60}, kBlack}});
    line->SetWidth(2);
    Expect({{{-200, 90}, kRed}, {{-200, 110}, kBlack}});
    line->SetPoints({{-3, 0}, {2, 0}});
    Expect({{{100, 0}, kRed}, {{190, 0}, kRed}, {{210, 0}, kBlack}});
    line->SetSprite(Flag());  // tinted red, its blue half comes out black
    Expect({{{-275, 50}, kRed}, {{-275, -50}, kBlack}});
}

TEST_F(RendererTest, TextHasAFaceAnOutlineAndALip) {
    const Ref<Text> label =
        Build("node A\n  Text text=\"<color=#00FF00>I\" fontSize=1000 outlineColor=#FF0000", _canvas)->Get<Text>();
    label->SetStyle(std::make_shared<TextStyle>(TextStyle{.outline = 0.1f, .lip = 0.1f}));
    Expect({{{0, 0}, kGreen},
            {{120, 0}, kRed},
            {{220, 0}, kBlack},
            {{0, 420}, kRed},
            {{0, 510}, kBlack},
            {{0, -510}, kRed}});
}

}  // namespace

TEST(MeshTest, ASetQuadIsTheQuadThatClearingAndAddingMakesWhateverTheMeshHeld) {
    const Rect area{{-1, 2}, {3, 5}}, uv{{0.25f, 0}, {0.75f, 1}};
    const Color color{0.1f, 0.2f, 0.3f, 0.4f};
    Mesh expected;
    expected.AddQuad(area, uv, color);
    Mesh fan;
    fan.AddQuad({{0, 0}, {1, 1}}, Mesh::kWholeSprite, Color{1, 1, 1, 1});
    fan.indices = {0, 1, 2, 2, 3, 0};
    Mesh two;
    two.AddQuad({{0, 0}, {1, 1}}, Mesh::kWholeSprite, Color{1, 1, 1, 1});
    two.AddQuad({{2, 2}, {3, 3}}, Mesh::kWholeSprite, Color{1, 1, 1, 1});
    Mesh other;
    other.AddQuad({{7, 7}, {9, 8}}, Mesh::kWholeSprite, Color{1, 0, 0, 1});
    for (Mesh mesh : {Mesh{}, other, fan, two}) {
        mesh.SetQuad(area, uv, color);
        ASSERT_EQ(mesh.vertices.size(), expected.vertices.size());
        EXPECT_EQ(mesh.indices, expected.indices);
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            EXPECT_EQ(mesh.vertices[i].position, expected.vertices[i].position) << i;
            EXPECT_EQ(mesh.vertices[i].uv, expected.vertices[i].uv) << i;
            EXPECT_EQ(mesh.vertices[i].color, expected.vertices[i].color) << i;
        }
    }
}

// Sprites drawn whole take a path of their own to the list; it must list what their quads drawn as meshes do.
TEST(PainterTest, ASpriteDrawnWholeListsWhatItsQuadDrawnAsAMeshDoes) {
    const Color faded{0.2f, 0.4f, 0.6f, 0.5f}, white;
    const std::pair<Rect, Color> shapes[] = {
        {{{-30, -10}, {50, 20}}, faded}, {{{10, 5}, {40, 60}}, faded}, {{{-5, -5}, {5, 5}}, white}};
    const auto paint = [&](bool asMeshes) {
        DrawList list{.screenSize = {270, 480}, .view = {{-135, -240}, {135, 240}}};
        Painter painter(list);
        painter.Begin(Affine::Of({12.5f, -7.25f}, 0.3f, {1.5f, 0.75f}), 0.8f, nullptr);
        for (const auto& [area, color] : shapes) {
            if (!asMeshes) {
                painter.DrawSprite(nullptr, area, color);
                continue;
            }
            Mesh mesh{.spriteSize = area.Size(), .oneLayer = true};
            mesh.AddQuad(area, Mesh::kWholeSprite, color);
            painter.DrawMesh(nullptr, mesh);
        }
        painter.Finish();
        return list;
    };
    const DrawList whole = paint(false), meshes = paint(true);
    ASSERT_EQ(whole.vertices.size(), 4 * std::size(shapes));
    EXPECT_EQ(whole.vertices, meshes.vertices);
    EXPECT_EQ(whole.indices, meshes.indices);
    EXPECT_EQ(whole.batches, meshes.batches);
}

}  // namespace nuvora
