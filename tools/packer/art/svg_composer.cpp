/*
 * Composes a sprite's XML tree into SVG text, depth first. An element is read with its variables
 * filled in, gives up its placement and effect attributes, is drawn as a shape or as a nested part
 * or sprite, and is then wrapped in its effects and its placement. Attributes are consumed step by
 * step, and what is left over lands in the output. Gradients, filters and clips met on the way
 * gather in one shared SvgDefs, so the body must be composed before the definitions are written
 * out.
 */
#include "packer/art/svg_composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "base/strings.h"
#include "packer/art/bitmap.h"
#include "packer/art/solid_style.h"
#include "packer/art/svg_defs.h"
#include "packer/art/svg_element.h"

namespace nuvora::art {
namespace {

constexpr int kDeepestNesting = 48;
constexpr const char* kFontFamily = "Dosis, Comfortaa, WenQuanYi Micro Hei";
const std::set<std::string> kPaintAttributes = {"fill", "stroke", "stop-color", "flood-color"};
const std::set<std::string> kNeverDrawnInPlace = {"words",    "part", "defs",   "linearGradient", "radialGradient",
                                                  "clipPath", "mask", "filter", "pattern"};

// Centres the box on the origin, so that `rotate` and `scale` work about its middle. The radius is
// held to half the shorter side: size "80 40" with r 30 gives 20.
void MakeBox(SvgElement& box) {
    const auto [width, height] = box.TakePair("size", 0);
    const double radius = std::min({box.TakeNumber("r", 0), width / 2, height / 2});
    box.tag = "rect";
    for (const auto& [name, value] :
         {std::pair{"x", -width / 2}, {"y", -height / 2}, {"width", width}, {"height", height}, {"rx", radius}}) {
        box.attributes[name] = fmt::to_string(value);
    }
}

// Corners alternate between the outer and the inner radius, so 5 tips make 10 points. Angle 0
// points up, since y grows downward in SVG: with r 50 the first corner is 0,-50 and the inner
// radius defaults to 26.
void MakeStar(SvgElement& star) {
    const int corners = 2 * static_cast<int>(star.TakeNumber("tips", 5));
    const double outer = star.TakeNumber("r", 0);
    const double inner = star.TakeNumber("inner", outer * 0.52);
    star.tag = "polygon";
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners, radius = i % 2 == 0 ? outer : inner;
        star.attributes["points"] += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
    }
}

/// The fall-back fonts are lighter than the display face, and are fattened by a share of their size to match it.
struct Script {
    char32_t first;
    const char* weight;
    double fattening;
};

// The highest code point decides for the whole text, so one Chinese character among Latin letters
// selects the first row. Rows must stay in descending order of `first`; the last starts at 0, so
// the search succeeds even for empty text.
Script ScriptOf(const std::string& text) {
    constexpr Script kScripts[] = {{U'\u2E80', "400", 0.016}, {U'\u0400', "800", 0.03}, {0, "800", 0.01}};
    char32_t highest = 0;
    for (const char32_t letter : DecodeUtf8(text)) highest = std::max(highest, letter);
    return *std::ranges::find_if(kScripts, [&](const Script& script) { return highest >= script.first; });
}

// Fills in only what the sheet leaves open: `insert` and `emplace` keep a font, weight, `round` or
// `y` that is already there.
void SetType(SvgElement& text) {
    const Script script = ScriptOf(text.content);
    text.attributes.insert({{"font-family", kFontFamily}, {"font-weight", script.weight}, {"text-anchor", "middle"}});
    double size = text.TakeNumber("size", text.TakeNumber("font-size", 60));
    // `fit` only ever shrinks. The text is measured at its full size first: 300 wide at size 60
    // with room for 200 gives size 40.
    if (const double room = text.TakeNumber("fit", 0); room > 0) {
        SvgElement bare = text;
        bare.attributes["font-size"] = fmt::to_string(size);
        size *= std::min(1.0, room / InkWidth(bare.Markup()));
    }
    text.attributes["font-size"] = fmt::format("{:.1f}", size);
    if (text.Has("solid")) text.attributes.emplace("round", fmt::format("{:.1f}", size * script.fattening));
    text.attributes.emplace("y", fmt::format("{:.1f}", size * 0.36));  // centres the capitals on the origin
}

std::string Transformed(const std::string& transform, const std::string& content) {
    return Group(fmt::format(R"(transform="{}")", transform), content);
}

/// Where an element is drawn, and how often.
class Placement {
public:
    // Must run before the element is drawn, or these attributes would end up in its markup. SVG
    // applies the rightmost function first, so the shape is scaled, then rotated, then moved, and
    // the sheet's own `transform` comes last.
    explicit Placement(SvgElement& element) : _transform(element.Take("transform")), _mirror(element.Take("mirror")) {
        _ring = static_cast<int>(element.TakeNumber("ring", 1));
        for (const auto& [attribute, function] :
             {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
            const auto numbers = Numbers(element.Take(attribute));
            if (!numbers.empty()) _transform += fmt::format(" {}({})", function, fmt::join(numbers, " "));
        }
    }

    // Mirroring happens outside the transform, so a shape moved to x 30 gets its twin at x -30,
    // and "xy" gives four copies. The ring then turns that whole set about the origin: `ring` 6
    // adds copies at 60, 120 and so on up to 300 degrees.
    std::string Apply(std::string markup) const {
        if (!_transform.empty()) markup = Transformed(_transform, markup);
        if (_mirror.find('x') != std::string::npos) markup += Transformed("scale(-1 1)", markup);
        if (_mirror.find('y') != std::string::npos) markup += Transformed("scale(1 -1)", markup);
        std::string copies = markup;
        for (int i = 1; i < _ring; ++i) copies += Transformed(fmt::format("rotate({})", 360.0 * i / _ring), markup);
        return copies;
    }

private:
    std::string _transform, _mirror;
    int _ring = 1;
};

class Composer {
public:
    explicit Composer(const ArtLibrary& library) : _library(library), _defs(library.Colours()) {}

    // The view box puts the origin in the middle of the picture. Pixel sizes are rounded up, and
    // `preserveAspectRatio` "none" stretches the drawing to fill them: a width of 33 at resolution
    // 1.5 gives 50 pixels for 49.5.
    std::string Document(const SpriteSource& sprite) {
        const std::string body = Children(sprite.element, sprite.variables);
        const double width = sprite.size[0], height = sprite.size[1];
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                           R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">{}{}</svg>)",
                           std::ceil(width * sprite.resolution), std::ceil(height * sprite.resolution), -width / 2,
                           -height / 2, width, height, _defs.Markup(), body);
    }

private:
    std::string Children(SheetNode parent, const Variables& variables) {
        // Nested elements, parts and sprites count alike, and the 49th level throws. A part that
        // draws itself would otherwise recurse until the stack runs out.
        if (++_depth > kDeepestNesting) throw std::runtime_error("a drawing contains itself");
        std::string markup;
        for (const pugi::xml_node node : parent.node) {
            markup += parent.sheet->Blaming(node, [&] { return Node({parent.sheet, node}, variables); });
        }
        --_depth;
        return markup;
    }

    // Returns markup for one node: text, nothing for a definition, or one drawing for each turn of
    // its `for` loop.
    std::string Node(SheetNode source, const Variables& variables) {
        // Variables go in before the escaping, so a value that contains "&" or "<" can't break the
        // markup.
        if (source.node.type() == pugi::node_pcdata) return EscapeXml(variables.Substitute(source.node.value()));
        if (kNeverDrawnInPlace.contains(source.node.name())) return "";
        std::string markup;
        for (const Variables& turn : variables.Loop(source.node.attribute("for").value())) {
            SvgElement element = Read(source, turn);
            const Placement placement(element);
            const std::vector<std::string> effects = TakeEffects(element);
            std::string drawn = element.tag == "draw" ? Draw(element, *source.sheet, turn) : Shape(std::move(element));
            // Effects lie inside the placement, so a shadow turns and flips with its shape, and
            // each copy in a ring carries its own.
            for (const std::string& effect : effects) drawn = Group(effect, drawn);
            markup += placement.Apply(std::move(drawn));
        }
        return markup;
    }

    // Children are composed first and become finished content. Then each attribute gets its
    // variables, and references and paints are resolved into text that the document can hold.
    SvgElement Read(SheetNode source, const Variables& variables) {
        SvgElement element{source.node.name(), {}, Children(source, variables)};
        for (const pugi::xml_attribute attribute : source.node.attributes()) {
            const std::string name = attribute.name();
            // `for` has been used up by Node. An `id` would be repeated by loops and parts, and
            // references go to the ids that SvgDefs hands out.
            if (name == "for" || name == "id") continue;
            std::string value = variables.Substitute(attribute.value());
            // Cuts the name out of the reference: "url(#glow)" has 10 characters, and the 4 from
            // position 5 are "glow".
            if (value.starts_with("url(#")) {
                value = Define(_library.Definition(*source.sheet, value.substr(5, value.size() - 6)), variables);
            } else if (kPaintAttributes.contains(name)) {
                value = _defs.Paint(value);
            }
            element.attributes[name] = value;
        }
        return element;
    }

    /// Gradients and clips are copied for each use, so they see the variables of the shape that uses them.
    std::string Define(SheetNode definition, const Variables& variables) {
        const SvgElement element = Read(definition, variables);
        // Uses whose variables lead to the same text share one definition, as Add compares the
        // finished text.
        return _defs.Add(element.tag, element.AttributeText(), element.content);
    }

    /// The attributes of the groups to wrap the finished element in, innermost first.
    std::vector<std::string> TakeEffects(SvgElement& element) {
        std::vector<std::string> effects;
        const auto filter = [&](const std::string& url) { effects.push_back(fmt::format(R"(filter="{}")", url)); };
        // "white 6" is a colour and a width. The halo comes first, so that a shadow is cast by the
        // bordered silhouette; `opacity`, the outermost, fades both.
        if (const auto halo = Words(element.Take("halo")); !halo.empty()) {
            filter(_defs.Halo(halo.front(), Numbers(halo.back())[0]));
        }
        if (element.Has("shadow")) filter(_defs.DropShadow(element.TakeNumber("shadow", 0)));
        if (element.Has("blur")) filter(_defs.Blur(element.TakeNumber("blur", 0)));
        for (const char* name : {"clip-path", "mask", "filter", "opacity"}) {
            if (element.Has(name)) effects.push_back(fmt::format(R"({}="{}")", name, element.Take(name)));
        }
        return effects;
    }

    // `variables` is a copy, so what is set for the part doesn't leak back to the caller.
    std::string Draw(SvgElement& call, const Sheet& sheet, Variables variables) {
        if (call.Has("sprite")) {
            const SpriteSource& sprite = _library.Sprite(call.Take("sprite"));
            // A sprite is drawn with its own variables and sees none of the caller's.
            return Children(sprite.element, sprite.variables);
        }
        const SheetNode part = _library.Definition(sheet, call.Take("part"));
        // The part's attributes are its defaults and the call's are set after them to win: a
        // preset width of 40 and a call with 60 give 60. Placement and effect attributes are
        // already off the call.
        for (const pugi::xml_attribute preset : part.node.attributes()) variables.Set(preset.name(), preset.value());
        for (const auto& [name, value] : call.attributes) variables.Set(name, value);
        return Children(part, variables);
    }

    // The house shapes must become plain SVG before a style is applied. `solid` and `hollow` hand
    // the element over whole, so `line` and `round` are handled here only for shapes without them.
    std::string Shape(SvgElement element) {
        if (element.tag == "use") throw std::runtime_error("write <draw part=...> in place of <use>");
        if (element.tag == "box") MakeBox(element);
        if (element.tag == "star") MakeStar(element);
        if (element.tag == "text") SetType(element);
        if (element.Has("solid")) return DrawSolid(std::move(element), _library.Colours(), _defs);
        if (element.Has("hollow")) return DrawHollow(std::move(element), _library.Colours(), _defs);
        if (element.Has("line")) Stroke(element);
        if (element.Has("round")) RoundCorners(element);
        return element.Markup();
    }

    void Stroke(SvgElement& element) {
        const auto words = Words(element.Take("line"));
        if (words.size() != 2) throw std::runtime_error("'line' takes a colour and a width");
        // A `fill` from the sheet survives `insert`; without one, "none" prevents SVG's default
        // black.
        element.attributes.insert({{"stroke", _defs.Paint(words[0])}, {"stroke-width", words[1]}, {"fill", "none"}});
    }

    // A stroke in the fill's colour, with the document's round joins, rounds the corners. Half of
    // it lies outside the edge, hence the doubling: `round` 5 gives a stroke of 10 and grows the
    // shape by 5 on each side.
    static void RoundCorners(SvgElement& element) {
        element.attributes["stroke"] = element.attributes["fill"];
        element.attributes["stroke-width"] = fmt::to_string(2 * element.TakeNumber("round", 0));
    }

    const ArtLibrary& _library;
    SvgDefs _defs;
    int _depth = 0;
};

}  // namespace

std::string ComposeSvg(const ArtLibrary& library, const SpriteSource& sprite) {
    return Composer(library).Document(sprite);
}

}  // namespace nuvora::art
