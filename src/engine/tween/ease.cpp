#include "engine/tween/ease.h"

#include <array>
#include <numbers>

namespace nuvora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Overshoots by a tenth.
constexpr float kBack = 1.70158f;

/// Four parabolic hops, each a quarter as high as the one before.
float BounceIn(float t) {
    constexpr std::array<Vec2, 4> kHops{
        {{1, 4 / 11.f}, {5 / 11.f, 2 / 11.f}, {2 / 11.f, 1 / 11.f}, {1 / 22.f, 1 / 22.f}}};
    float height = 0;
    for (const Vec2 hop : kHops) height = std::max(height, 7.5625f * (hop.y * hop.y - (t - hop.x) * (t - hop.x)));
    return height;
}

/// The slow-start form of each family, in the order of `Ease`; the other two are reflections of it.
constexpr std::array<float (*)(float), 10> kEaseIn{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * ((kBack + 1) * t - kBack); },
    BounceIn,
};

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

/// The harmonic mean of the slopes on both sides, and flat at a turning point, which rules out overshoot.
float Tangent(const std::vector<Vec2>& points, size_t i) {
    if (i == 0) return Slope(points[0], points[1]);
    const float before = Slope(points[i - 1], points[i]);
    if (i + 1 == points.size()) return before;
    const float after = Slope(points[i], points[i + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    const auto index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::InSine);
    if (index / 3 >= kEaseIn.size()) return t;
    const auto in = kEaseIn[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Curve::Evaluate(float t) const {
    if (points.empty()) return t;
    const auto next = std::ranges::find_if(points, [t](Vec2 point) { return point.x > t; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    const auto i = static_cast<size_t>(next - points.begin());
    const Vec2 a = points[i - 1], b = points[i];
    const float span = b.x - a.x, u = (t - a.x) / span;
    const float bend = (1 - u) * Tangent(points, i - 1) - u * Tangent(points, i);
    return Lerp(a.y, b.y, u * u * (3 - 2 * u)) + span * u * (1 - u) * bend;
}

}  // namespace nuvora
