/*
 * Reads a recipe and builds the depth function of the figure it describes. Parser takes the words
 * from left to right, looks them up in kShapes or kModifiers and joins the terms with Combined.
 * Each step wraps the depth functions made before it in a new one, so nothing is drawn here: the
 * work is done when somebody asks for the depth at a point. The reach grows along with the figure
 * and must never be too small, because DepthGrid sizes its grid by it.
 */
#include "planks/figure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <stdexcept>

#include "common/variables.h"
#include "planks/polygon.h"

namespace nuvora::art {
namespace {

using glm::vec2;
using Arguments = std::vector<float>;

constexpr int kSplineSteps = 8;
constexpr float kArcStep = 5;  // degrees

// Turns counter-clockwise about the origin, with y pointing up.
vec2 Turned(vec2 point, float degrees) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

// Reads pairs from index first on. The numbers before it belong to the shape, such as a width or
// padding.
Polygon Points(const Arguments& numbers, size_t first) {
    if ((numbers.size() - first) % 2 != 0) throw std::runtime_error("a point lacks its y");
    Polygon points;
    for (size_t i = first; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

float Reach(const Polygon& points) {
    float reach = 0;
    for (const vec2 point : points) reach = std::max(reach, glm::length(point));
    return reach;
}

/// A Catmull-Rom spline through the points.
Polygon Smoothed(const Polygon& points, bool isClosed) {
    const int count = static_cast<int>(points.size());
    // A closed curve takes its neighbours from round the end, where adding count keeps the index
    // of -1 valid. An open one repeats its end points.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Polygon curve;
    // An open curve needs one more sample to arrive at its last point: 3 points give 2 * 8 + 1 =
    // 17.
    for (int step = 0; step < (isClosed ? count * kSplineSteps : (count - 1) * kSplineSteps + 1); ++step) {
        const int i = step / kSplineSteps;
        const float t = static_cast<float>(step % kSplineSteps) / kSplineSteps;
        const vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // At t = 0 this is b itself, so the curve passes through every given point.
        curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
    return curve;
}

Polygon Arc(vec2 radii, float from, float to) {
    // Rounding down makes the steps a little longer rather than adding one: 12 degrees become two
    // steps of 6. At least one step remains, so an arc always has both its ends.
    const int steps = std::max(1, static_cast<int>(std::abs(to - from) / kArcStep));
    Polygon points;
    for (int i = 0; i <= steps; ++i) points.push_back(Turned({1, 0}, from + (to - from) * i / steps) * radii);
    return points;
}

/// Corners at equal angles, the first one on top, at each of the radii in turn.
Polygon Rosette(int corners, float evenRadius, float oddRadius) {
    Polygon points;
    for (int i = 0; i < corners; ++i)
        points.push_back(Turned({0, i % 2 ? oddRadius : evenRadius}, 360.f * i / corners));
    return points;
}

// The padding shifts the line of depth 0 outwards by that distance, which also rounds the outer
// corners.
Figure Filled(const Polygon& points, float padding) {
    return {[outlines = std::vector<Polygon>{points}, padding](vec2 p) { return DepthIn(outlines, p) + padding; },
            Reach(points) + padding};
}

// Everything within half the width of the line belongs to the figure, so ends and joints are
// round. A single point skips the loop and yields a disc, which is how "disc" is made. The list
// must not be empty.
Figure Stroked(const Polygon& points, float width) {
    const auto depth = [points, width](vec2 p) {
        float nearest = glm::distance(p, points[0]);
        for (size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        }
        return width / 2 - nearest;
    };
    return {depth, Reach(points) + width / 2};
}

Figure Box(vec2 size, float radius) {
    // The corners move in by the radius and the padding moves the sides out again, so the size
    // holds: 100 by 60 with radius 10 pads a box of 80 by 40.
    const vec2 half = size / 2.f - radius;
    return Filled({-half, {half.x, -half.y}, half, {-half.x, half.y}}, radius);
}

/// Two discs, at the origin and `length` above it, and the tangents between them.
Figure Taper(float first, float second, float length) {
    // The sine is the slant of the tangents: radii 30 and 10 at length 40 give 0.5. The radii must
    // differ by less than the length, or one disc contains the other and there are no tangents.
    const float sine = (first - second) / length, cosine = std::sqrt(1 - sine * sine);
    const auto depth = [=](vec2 p) {
        // This is the position along the tangent, measured from the first centre. Below 0 the
        // first disc is nearest, past the second centre the other one, and between them the
        // straight side.
        const float along = cosine * p.y - sine * std::abs(p.x);
        if (along < 0) return first - glm::length(p);
        if (along > cosine * length) return second - glm::distance(p, {0, length});
        return first - cosine * std::abs(p.x) - sine * p.y;
    };
    return {depth, std::max(first, length + second)};
}

// The point is moved, not the figure, so toLocal must be the inverse of the wanted change. It must
// also preserve distances, or the depths would no longer be true to scale. Give extraReach if the
// figure moves away from the origin.
Figure Warped(const Figure& figure, std::function<vec2(vec2)> toLocal, float extraReach = 0) {
    return {[depth = figure.depth, toLocal](vec2 p) { return depth(toLocal(p)); }, figure.reach + extraReach};
}

// A union takes the greater depth and an intersection the smaller; subtracting is intersecting
// with the outside, whose depth is the negated one. The last two cannot extend beyond a, so its
// reach is enough.
Figure Combined(char operation, const Figure& a, const Figure& b) {
    if (operation == '+') {
        return {[a, b](vec2 p) { return std::max(a.depth(p), b.depth(p)); }, std::max(a.reach, b.reach)};
    }
    const float sign = operation == '-' ? -1 : 1;
    return {[a, b, sign](vec2 p) { return std::min(a.depth(p), sign * b.depth(p)); }, a.reach};
}

Figure Rotated(const Figure& figure, float degrees) {
    const vec2 x = Turned({1, 0}, degrees);
    // Projecting onto the turned axes turns the point back by the same angle. The distance to the
    // origin stays, so no extra reach is needed.
    return Warped(figure, [x](vec2 p) { return vec2(glm::dot(p, x), p.y * x.x - p.x * x.y); });
}

Figure Ring(const Figure& figure, int count) {
    Figure ring = figure;
    // Each copy is turned from the original figure, not from the growing ring. A count of 1 or
    // less leaves the figure as it is.
    for (int i = 1; i < count; ++i) ring = Combined('+', ring, Rotated(figure, 360.f * i / count));
    return ring;
}

/// A word of a recipe: it makes a figure, or changes the one made so far.
struct Word {
    // Parser::Apply checks this number before the call, so the functions below index their
    // arguments without a check.
    size_t fewestArguments;
    Figure (*apply)(const Figure&, const Arguments&);
};

using F = const Figure&;
using A = const Arguments&;

// Shapes ignore the figure passed in. Where points follow, the minimum covers the leading number
// and the fewest points: 1 + 3 * 2 = 7 for "poly", 1 + 2 * 2 = 5 for "line". A "star" doubles its
// count because outer and inner corners alternate.
const std::map<std::string, Word> kShapes = {
    {"disc",
     {1,
      [](F, A a) {
          return Stroked({{0, 0}}, 2 * a[0]);
      }}},
    {"oval",
     {2,
      [](F, A a) {
          return Filled(Arc({a[0], a[1]}, 0, 360), 0);
      }}},
    {"box",
     {3,
      [](F, A a) {
          return Box({a[0], a[1]}, a[2]);
      }}},
    {"taper", {3, [](F, A a) { return Taper(a[0], a[1], a[2]); }}},
    {"ngon", {3, [](F, A a) { return Filled(Rosette(static_cast<int>(a[1]), a[2], a[2]), a[0]); }}},
    {"star", {4, [](F, A a) { return Filled(Rosette(2 * static_cast<int>(a[1]), a[2], a[3]), a[0]); }}},
    {"poly", {7, [](F, A a) { return Filled(Points(a, 1), a[0]); }}},
    {"blob", {7, [](F, A a) { return Filled(Smoothed(Points(a, 1), true), a[0]); }}},
    {"line", {5, [](F, A a) { return Stroked(Points(a, 1), a[0]); }}},
    {"curve", {7, [](F, A a) { return Stroked(Smoothed(Points(a, 1), false), a[0]); }}},
    {"arc",
     {4,
      [](F, A a) {
          return Stroked(Arc({a[1], a[1]}, a[2], a[3]), a[0]);
      }}},
};

// Modifiers build on the figure of their term. "rim" subtracts the figure shrunk by the width: at
// width 10 a point of depth 4 stays, while one of depth 15 gets min(15, -5) and drops out. The
// shrunk figure needs no reach, as subtraction ignores it.
const std::map<std::string, Word> kModifiers = {
    {"at",
     {2,
      [](F f, A a) {
          // The shift is subtracted to get back to the figure's own coordinates. Its length is the
          // most by which the reach can grow.
          return Warped(
              f, [by = vec2(a[0], a[1])](vec2 p) { return p - by; }, std::hypot(a[0], a[1]));
      }}},
    {"turn", {1, [](F f, A a) { return Rotated(f, a[0]); }}},
    {"mirror", {0, [](F f, A) { return Combined('+', f, Warped(f, [](vec2 p) { return vec2(-p.x, p.y); })); }}},
    {"ring", {1, [](F f, A a) { return Ring(f, static_cast<int>(a[0])); }}},
    {"rim", {1, [](F f, A a) { return Combined('-', f, {[f, width = a[0]](vec2 p) { return f.depth(p) - width; }}); }}},
};

class Parser {
public:
    // Commas separate just like blanks, so "0,0" is two numbers.
    explicit Parser(std::string_view recipe) : _tokens(Words(recipe, " ,\t")) {}

    Figure Recipe() {
        Figure figure = Term();
        // Operators have equal rank and apply from left to right: "a - b + c" adds c after the
        // cut, so c stays whole.
        while (IsAtOperator()) {
            const char operation = _tokens[_next++][0];
            figure = Combined(operation, figure, Term());
        }
        return figure;
    }

private:
    bool IsAtEnd() const { return _next == _tokens.size(); }
    bool IsAtWord() const { return !IsAtEnd() && std::isalpha(static_cast<unsigned char>(_tokens[_next][0])); }
    bool IsAtOperator() const {
        // The whole token must match, so "-" is an operator while "-5" is a number.
        return !IsAtEnd() && (_tokens[_next] == "+" || _tokens[_next] == "-" || _tokens[_next] == "&");
    }

    Figure Term() {
        // The first word must be a shape and the following ones modifiers. They change this term
        // alone: in "disc 80 - disc 20 at 50,0" only the second disc moves.
        Figure figure = Apply(kShapes, {});
        while (IsAtWord()) figure = Apply(kModifiers, figure);
        return figure;
    }

    // Takes one word and all numbers up to the next word, operator or the end, then calls the
    // word's function. A recipe that is empty or ends in an operator has no token left and is
    // rejected here.
    Figure Apply(const std::map<std::string, Word>& vocabulary, const Figure& figure) {
        if (IsAtEnd()) throw std::runtime_error("a shape is missing");
        const std::string& name = _tokens[_next++];
        const auto word = vocabulary.find(name);
        if (word == vocabulary.end()) throw std::runtime_error("unexpected '" + name + "'");
        Arguments arguments;
        while (!IsAtEnd() && !IsAtWord() && !IsAtOperator()) arguments.push_back(Numbers(_tokens[_next++])[0]);
        if (arguments.size() < word->second.fewestArguments) throw std::runtime_error("too few numbers for " + name);
        return word->second.apply(figure, arguments);
    }

    std::vector<std::string> _tokens;
    size_t _next = 0;
};

}  // namespace

Figure Figure::Parse(std::string_view recipe) { return Parser(recipe).Recipe(); }

}  // namespace nuvora::art
