/*
 * Composes the layers of a board, from the top down, out of motifs: sets of copies of one plank
 * that respect the chosen symmetry. Crown lays an emblem, its companions and a medallion; AddLayer
 * adds one layer below whatever is there. For that, NextLayer collects motifs from BestMotif,
 * which has Propose make many random candidates, drops those that do not fit and keeps the one
 * with the highest Merit. The generator, the palette's order and the set of used planks carry over
 * from layer to layer, so the order of calls shapes the result.
 */
#include "levels/ornament.h"

#include <span>

#include "board/data/game_data_controller.h"
#include "levels/picture_book.h"
#include "levels/plank_library.h"

namespace nuvora::levels {
namespace {

using enum Tint;

/// Planks that look well together. Their number and that of the palettes are prime, so the pairings take long to
/// repeat.
constexpr std::string_view kKits[] = {
    "bar- arc- bow- ring- disc- drop-",
    "beam- bracket- frame- square- gusset- tee- cross-",
    "leaf- drop- flower heart- oval- sprout wedge- bow-",
    "vee- rhomb- kite- gon3 boomerang- picket- trapezoid- frame3",
    "spanner- bone- dumbbell- nut- gear eyelet- link- paddle- slotted- mallet washer-",
    "moon- star arc- cloud- lightning- wave- rainbow-",
    "angle- channel- step- zigzag- stairs- comb- bar- hockey- ladder-",
    "arch- hook- elbow- ess- wave- fork- eight- half-disc- spiral",
    "gon quarter- pie- slant- plate- ticket- wide-bar- dee- frame6 frame5",
    "arrow- double-arrow- spokes- propeller bow-tie hourglass gem crown shield beam-",
    "wing fin antler shell paw leaf- wedge- beads oval-ring- banana",
};
constexpr std::string_view kCentrepieces =
    "ring frame star disc-1 square-2 gon6-1 gon8-1 flower cross- spokes- propeller";
constexpr std::string_view kMedallions = "disc-270 gon8-230 gon6-230 flower8-230 sun-250";
constexpr std::string_view kLiningKit =
    "bar- beam- wide-bar- dumbbell- bone- angle- vee- arc- tee- cross- rhomb-1 ring-1 oval-2";

/// Each runs from the top layer down, and neighbours contrast.
const std::vector<Tint> kPalettes[] = {
    {gold, rose, violet, sky, mint},    {pink, aqua, purple, yellow, blue},   {orange, mint, blue, gold, rose},
    {yellow, red, aqua, violet, lime},  {sky, gold, magenta, green, violet},  {rose, lime, sky, orange, purple},
    {mint, purple, orange, blue, pink}, {red, gold, green, blue, lilac},      {purple, peach, mint, rose, sky},
    {lime, blue, pink, gold, aqua},     {magenta, yellow, blue, peach, mint}, {blue, orange, rose, aqua, olive},
    {gold, violet, aqua, red, green},
};

// Random candidates tried for each motif.
constexpr int kProposals = 40, kLiningProposals = 160;
constexpr int kMostMotifs = 3;
/// The share of its square that a layer's planks should cover.
constexpr float kWantedFill = 0.27f;
/// The top layers are smaller, so that those below show round them.
constexpr float kReachByDepth[] = {0.76f, 0.9f, 1};
// How far a ring moves between two tries, in board pixels.
constexpr float kSlideStep = 12;
constexpr float kTileGap = 22;
constexpr float kEmblemSize = 700;
constexpr float kMedallionSize = 880;
constexpr float kFullReach = 590;
constexpr float kLiningReach = 480;
constexpr float kEnoughContrast = 0.35f;
constexpr float kCompanionSize = 330;
// The doubled 1 makes the plain size come up more often.
const std::vector<float> kScales = {0.85f, 1, 1, 1.15f};

// The table follows the order of the enumerators, so a new Symmetry needs its entry at the same
// position.
int TurnsOf(Symmetry symmetry) {
    constexpr int kTurns[] = {3, 4, 5, 6, 8, 4, 2, 1, 2, 1};
    return kTurns[static_cast<int>(symmetry)];
}

// This too rests on the order of the enumerators: those before Square are kept within a circle.
bool IsRound(Symmetry symmetry) { return symmetry < Symmetry::Square; }
float Rounded(float scale) { return std::round(scale * 20) / 20; }
float LongSide(const Plank& plank) { return std::max(plank.Size().x, plank.Size().y); }

// Rounds to steps of 0.05, so the span is met only roughly: a long side of 300 and a size of 700
// give 2.35, which spans 705.
float ScaleToSpan(const Plank& plank, float size) { return Rounded(size / LongSide(plank)); }

// Distance between the two colours in RGB. A tint's value is its index in LayerColors, and each
// colour there must parse.
float Contrast(Tint a, Tint b) {
    const auto rgb = [](Tint tint) {
        const Color color = *Color::Parse(GameDataController::LayerColors[static_cast<int>(tint)]);
        return Vec3(color.r, color.g, color.b);
    };
    return glm::distance(rgb(a), rgb(b));
}

/// Four of the figure, upright.
Motif Corners(const Plank& figure) {
    // If the figure has no seat for a screw at this size, it grows in steps of 0.05 until it has
    // one.
    float scale = ScaleToSpan(figure, kCompanionSize);
    while (figure.Seats(scale).empty()) scale = Rounded(scale + 0.05f);
    // Puts the figure's outer edges at the full reach: 300 by 200 at scale 1 is centred at 440,
    // 490.
    const Vec2 corner = kFullReach - figure.Size() * scale / 2.f;
    const Pose upper{corner, 0, scale}, lower{{corner.x, -corner.y}, 0, scale};
    return Motif(figure, {upper, upper.Mirrored(), lower, lower.Mirrored()});
}

/// The turn that stands the plank's axis of symmetry upright; nothing if it has none.
std::optional<float> AxisTurn(const Plank& plank, bool preferLevel) {
    // A plank with both axes can stand either way, and preferLevel decides.
    if (plank.IsLevel() && (preferLevel || !plank.IsUpright())) return 90;
    if (plank.IsUpright()) return 0;
    // This matrix swaps x and y, so a plank that keeps its shape under it is symmetrical about the
    // diagonal.
    if (plank.Keeps({{0, 1}, {1, 0}, {}})) return 45;
    return {};
}

/// The middle of the plank's edge: for a star or a triangle, that is not the middle of its picture.
Vec2 Hub(const Plank& plank) {
    // Averages the middles of the edges, weighted by their length. Starting from the last corner
    // includes the closing edge. In an equilateral triangle 300 high this lies 100 above the base,
    // not 150.
    Vec2 sum{0}, from = plank.Shape().Outlines()[0].back();
    float length = 0;
    for (const Vec2 to : plank.Shape().Outlines()[0]) {
        sum += (from + to) / 2.f * glm::distance(from, to);
        length += glm::distance(from, to);
        from = to;
    }
    return sum / length;
}

/// The share of the motif that lies under the layers.
float ShareUnder(const Motif& motif, std::span<const DraftLayer> layers) {
    // The 81 points are dealt out to the copies in turn, each placed within the bounds of its
    // copy. Points that miss the plank itself are not counted.
    constexpr int kSamples = 9;
    float inside = 0, under = 0;
    for (int i = 0; i < kSamples * kSamples; ++i) {
        const PlacedPlank& plank = motif.copies[i % motif.copies.size()];
        const Vec2 point = plank.Bounds().At((Vec2(i % kSamples, i / kSamples) + 0.5f) / float{kSamples});
        if (plank.Depth(point) < 0) continue;
        ++inside;
        under += std::ranges::any_of(layers, [&](const DraftLayer& layer) { return layer.IsWithin(0, point); });
    }
    // If no point hit the motif, the divisor of 1 makes the share 0.
    return under / std::max(inside, 1.f);
}

}  // namespace

// The style picks kit and palette by remainder: 25 takes kit 3 of 11 and palette 12 of 13, and a
// pairing returns after 143 styles. IsLining() runs inside the initialiser list, so what it reads
// must be declared ahead of _kit.
Ornament::Ornament(const PlankLibrary& library, Symmetry symmetry, int style, RandomGenerator& random)
    : _symmetry(symmetry),
      _random(random),
      _kit(library.Select(IsLining() ? kLiningKit : kKits[style % std::size(kKits)])),
      _centrepieces(library.Select(kCentrepieces)),
      _medallions(library.Select(kMedallions)),
      _palette(kPalettes[style % std::size(kPalettes)]) {}

// Adds three layers: the emblem on top, four companions in the corners below it, and a medallion
// behind both.
void Ornament::Crown(Draft& draft, const Emblem& emblem) {
    const Plank& medallion = *Pick(_medallions);
    draft.layers.push_back(
        {emblem.tint, {Motif(*emblem.figure, {{.scale = ScaleToSpan(*emblem.figure, kEmblemSize)}})}});
    draft.layers.push_back({emblem.companionTint, {Corners(*emblem.companion)}});
    // The weaker contrast decides, but the companion's counts double: 0.3 to the emblem and 0.2 to
    // the companion give 0.3. So the medallion stands out from the emblem first.
    const auto contrast = [&](Tint tint) {
        return std::min(Contrast(tint, emblem.tint), 2 * Contrast(tint, emblem.companionTint));
    };
    draft.layers.push_back({std::ranges::max(_palette, {}, contrast),
                            {Motif(medallion, {{.scale = ScaleToSpan(medallion, kMedallionSize)}})}});
}

void Ornament::AddLayer(Draft& draft) {
    // The first layer reaches 448, the second 531, and the third and later ones the full 590.
    const size_t depth = std::min(draft.layers.size(), std::size(kReachByDepth) - 1);
    DraftLayer layer;
    // NextLayer can come back empty when no candidate fitted, so it is asked again with fresh
    // random draws.
    while (layer.motifs.empty())
        layer = NextLayer(draft, IsLining() ? kLiningReach : kFullReach * kReachByDepth[depth]);
    layer.tint = NextTint(draft);
    draft.layers.push_back(std::move(layer));
}

Tint Ornament::NextTint(const Draft& draft) {
    const auto near = std::span(draft.layers).last(std::min<size_t>(draft.layers.size(), 3));
    const auto contrast = [&](Tint tint) {
        // Contrast beyond kEnoughContrast earns nothing more. Tints that reach it tie, and
        // max_element takes the first of them, so the palette's own order holds where it can.
        float least = kEnoughContrast;
        for (const DraftLayer& layer : near) least = std::min(least, Contrast(tint, layer.tint));
        return least;
    };
    const auto best = std::ranges::max_element(_palette, {}, contrast);
    // Moves the chosen tint to the end, so it is the last to come up in a tie: with the third of A
    // B C D E chosen, the palette becomes D E A B C.
    std::rotate(_palette.begin(), best + 1, _palette.end());
    return _palette.back();
}

DraftLayer Ornament::NextLayer(const Draft& draft, float reach) {
    const float wantedArea = kWantedFill * 4 * reach * reach;
    DraftLayer layer;
    // Stops at three quarters of the wanted area, so that a last motif does not overshoot it by
    // much. A round that finds no motif still uses up one of the tries.
    for (int i = 0; i < (IsLining() ? 2 : kMostMotifs) && layer.Area() < 0.75f * wantedArea; ++i) {
        const std::optional<Motif> motif = BestMotif(draft, layer, reach);
        if (!motif) continue;
        // Remembered for the rest of the board, so that Merit can prefer planks not seen yet.
        _used.insert(&motif->copies[0].Kind());
        layer.motifs.push_back(*motif);
    }
    return layer;
}

std::optional<Motif> Ornament::BestMotif(const Draft& draft, const DraftLayer& layer, float reach) {
    std::optional<Motif> best;
    float bestMerit = 0;
    for (int i = 0; i < (IsLining() ? kLiningProposals : kProposals); ++i) {
        std::optional<Motif> motif = Propose(layer, reach);
        if (!motif || !Fits(*motif, reach) || !layer.HasRoomFor(*motif)) continue;
        const float merit = Merit(*motif, draft, layer);
        // Ordinary merits are zero or less, so bestMerit means nothing until there is a best.
        // HasSeats is asked only of a candidate that would win.
        if ((best && merit <= bestMerit) || !motif->HasSeats()) continue;
        best = std::move(motif);
        bestMerit = merit;
    }
    return best;
}

float Ornament::Merit(const Motif& motif, const Draft& draft, const DraftLayer& layer) const {
    constexpr float kWantedShareUnder = 0.45f;
    const float fill = (layer.Area() + motif.Area()) / (4 * kFullReach * kFullReach);
    if (IsLining()) return fill + 2 * ShareUnder(motif, std::span(draft.layers).first(draft.shownLayers));
    const auto above = std::span(draft.layers).last(std::min<size_t>(draft.layers.size(), 3));
    const float wantedFill = above.empty() ? 0.7f * kWantedFill : kWantedFill;
    const float misfit = above.empty() ? 0 : std::abs(ShareUnder(motif, above) - kWantedShareUnder);
    return -2 * std::abs(fill - wantedFill) - misfit - (_used.contains(&motif.copies[0].Kind()) ? 0.3f : 0);
}

bool Ornament::Fits(const Motif& motif, float reach) const {
    const Rect square = Rect::Around({}, Vec2(2 * reach));
    return std::ranges::all_of(motif.copies, [&](const PlacedPlank& plank) {
        return square.Contains(plank.Bounds().min) && square.Contains(plank.Bounds().max);
    });
}

std::optional<Motif> Ornament::Propose(const DraftLayer& layer, float reach) {
    if (IsLining()) return Lining(reach);
    // One candidate in six is a single plank in the middle, whatever the symmetry.
    if (_random.Next(6) == 0) return Centrepiece(reach);
    if (_symmetry == Symmetry::Tiled) return Tiles(reach);
    return _symmetry <= Symmetry::Square ? Rosette(layer, reach) : Reflections(layer, reach);
}

/// One plank in the middle, which has the board's symmetry by itself.
std::optional<Motif> Ornament::Centrepiece(float reach) {
    const Plank& plank = *Pick(_centrepieces);
    const Vec2 hub = Hub(plank);
    const float turn = 360.f / static_cast<float>(TurnsOf(_symmetry));
    // The plank must look the same after one turn of the board about its hub; the product moves
    // the hub to the origin, turns, and moves it back.
    if (!plank.IsUpright() || !plank.Keeps(Affine::Of(hub, turn, Vec2(1)) * Affine::Of(-hub, 0, Vec2(1)))) return {};
    // Taking off 0.025 turns the rounding into rounding down, so the plank stays within reach:
    // 1.49 becomes 1.45.
    const float scale = std::min(Pick<float>({0.85f, 1, 1.15f, 1.3f}), Rounded(2 * reach / LongSide(plank) - 0.025f));
    // The shift by the hub puts the plank's true middle on the board's, and half a turn step keeps
    // the symmetry.
    return Motif(plank,
                 {Pose{-hub * scale, 0, scale}.Turned(_symmetry <= Symmetry::Square ? Pick<float>({0, turn / 2}) : 0)});
}

/// A ring of planks, slid inwards until they nearly touch or outwards to the rim.
std::optional<Motif> Ornament::Rosette(const DraftLayer& layer, float reach) {
    const Plank& plank = *Pick(_kit);
    // With four turns or fewer, one ring in four gets twice the planks.
    const int count = TurnsOf(_symmetry) * (TurnsOf(_symmetry) <= 4 && _random.Next(4) == 0 ? 2 : 1);
    const std::optional<float> axis = AxisTurn(plank, _random.Next(2));
    // Bent planks that wheel round in fours would make a hooked cross.
    if (!axis && count % 4 == 0) return {};
    const float rot = axis ? *axis + Pick<float>({0, 180}) : Pick<float>({0, 45, 90, 135, 180, 270});
    // Half a step turns the ring so that its planks stand where the gaps would be: 30 degrees for
    // six.
    const float scale = Pick(kScales), phase = Pick<float>({0, 180.f / static_cast<float>(count)});
    const bool inwards = _random.Next(2);
    // The first distance that fits wins. Inwards starts at 120 and moves out, so it finds the
    // tightest ring; the other way starts beyond the rim and moves in.
    for (float step = 0; step < reach; step += kSlideStep) {
        const Pose pose = Pose{{0, inwards ? 120 + step : 120 + reach - step}, rot, scale}.Turned(phase);
        if (IsRound(_symmetry) && PlacedPlank(plank, pose).Reach() > reach) continue;
        const Motif motif(plank, RingOf(pose, count));
        if (Fits(motif, reach) && layer.HasRoomFor(motif)) return motif;
    }
    return {};
}

/// A plank and its mirror images, pushed together at the axis or apart to the sides.
std::optional<Motif> Ornament::Reflections(const DraftLayer& layer, float reach) {
    const Plank& plank = *Pick(_kit);
    Pose pose{.rot = Pick<float>({0, 0, 45, 90, 90, 135, 180, 225, 270, 315}), .scale = Pick(kScales)};
    const Rect bounds = PlacedPlank(plank, pose).Bounds();
    // With bounds from -50 to 50 and a reach of 590, inner is 61, which leaves kTileGap between
    // the pair, and outer is 539, one short of the rim.
    const Vec2 inner = kTileGap / 2 - bounds.min, outer = reach - 1 - bounds.max;
    const bool quartered = _symmetry == Symmetry::Quartered && _random.Next(4) != 0;
    pose.at.x = Pick<float>({inner.x, outer.x});
    pose.at.y = quartered ? Pick<float>({inner.y, outer.y}) : Pick<float>({outer.y, 0, 1 - reach - bounds.min.y});
    // A lone pair on a quartered board must sit at mid-height, as it has no partners above or
    // below.
    if (_symmetry == Symmetry::Quartered && !quartered) pose.at.y = 0;
    std::vector poses = {pose, pose.Mirrored()};
    if (quartered) poses.insert(poses.end(), {pose.Turned(180), pose.Mirrored().Turned(180)});
    const Motif motif(plank, poses);
    return layer.HasRoomFor(motif) ? std::optional(motif) : std::nullopt;
}

/// A plank on the axis, or a pair on either side of it, anywhere.
Motif Ornament::Lining(float reach) {
    const Plank& plank = *Pick(_kit);
    const auto anywhere = [&] { return static_cast<float>(_random.NextDouble()) * reach; };
    // The difference of two draws lies between -reach and reach, and more often near the middle.
    const float y = anywhere() - anywhere(), scale = Pick(kScales);
    const std::optional<float> axis = AxisTurn(plank, _random.Next(2));
    if (axis && _random.Next(2) == 0) return Motif(plank, {{{0, y}, *axis + Pick<float>({0, 180}), scale}});
    const Pose pose{{anywhere(), y}, 45.f * static_cast<float>(_random.Next(8)), scale};
    return Motif(plank, {pose, pose.Mirrored()});
}

/// Rows and columns of one plank, spread evenly; the right half mirrors the left.
std::optional<Motif> Ornament::Tiles(float reach) {
    constexpr int kMostTiles = 9;
    const Plank& plank = *Pick(_kit);
    const Pose pose{.rot = Pick<float>({0, 0, 90, 90, 45, 180}), .scale = Pick(kScales)};
    const Rect bounds = PlacedPlank(plank, pose).Bounds();
    // Counts the tiles that fit with their gaps, at most 4 each way: 200 wide within a reach of
    // 590 gives 1202 / 222, so 5, cut to 4.
    const glm::ivec2 count = glm::min(glm::ivec2((2 * reach + kTileGap) / (bounds.Size() + kTileGap)), 4);
    if (count.x * count.y < 2 || count.x * count.y > kMostTiles) return {};
    // The largest pitch that keeps the outer tiles inside; the divisor is at least 1 for a single
    // row or column.
    const Vec2 widest = (2 * reach - 2 - bounds.Size()) / Vec2(glm::max(count - 1, 1));
    const Vec2 pitch = glm::min(widest, bounds.Size() + Pick<float>({kTileGap, 120, 240}));
    std::vector<Pose> poses;
    for (int i = 0; i < count.x * count.y; ++i) {
        // Cells are counted from the middle: -1, 0, 1 for three columns, and -1.5 to 1.5 for four.
        const Vec2 cell = Vec2(i % count.x, i / count.x) - Vec2(count - 1) / 2.f;
        const Pose tile{cell * pitch - bounds.Center(), pose.rot, pose.scale};
        // A tile in the middle column has no partner, so it must be its own mirror image: its axis
        // has to stand upright at this rotation. A plank without an axis fails here as well.
        if (cell.x == 0 && AxisTurn(plank, pose.rot == 90) != std::fmod(pose.rot, 180.f)) return {};
        if (cell.x <= 0) poses.push_back(tile);
        if (cell.x < 0) poses.push_back(tile.Mirrored());
    }
    return Motif(plank, poses);
}

}  // namespace nuvora::levels
