/// Vectors, rectangles, colours and the few numeric helpers that every layer shares. y points up; angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace nuvora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Straight (not premultiplied) RGBA from 0 to 1; white unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Rgb(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the common colour names.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at the given fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// The upright rectangle around the image of `rect`. Inline: the painter asks it of every shape, every frame.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that flattens the plane has no inverse; the result then takes every point to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Not clamped: eases overshoot.
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) { return from + (to - from) * t; }
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Where `value` lies between the two ends, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// These saturate at the ends of int and give 0 for NaN, so numbers from outside are safe in them.
int TruncateToInt(double value);
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// Half to even.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
/// Held at the ends of int, so that a count from a save or a server can always be added to.
int SumToInt(int64_t a, int64_t b);
inline void Increment(int& count) { count = SumToInt(count, 1); }
/// Held at the ends of int64, so that moments and spans from a save or a server can be added and compared.
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingSub(int64_t a, int64_t b);

/// The unit vector at an angle, counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
inline float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

}  // namespace nuvora
