/*
 * Holds the steps by which an element loses its house attributes and becomes text. Taking removes
 * an attribute, so that only plain SVG is left when Markup writes out the rest.
 */
#include "packer/art/svg_element.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/variables.h"

namespace nuvora::art {

std::string SvgElement::Take(const std::string& name, const std::string& fallback) {
    const auto entry = attributes.extract(name);
    return entry ? entry.mapped() : fallback;
}

double SvgElement::TakeNumber(const std::string& name, double fallback) { return TakePair(name, fallback).first; }

// "80 40" gives 80 and 40, "80" gives 80 twice, and a missing or empty attribute gives the
// fallback twice.
std::pair<double, double> SvgElement::TakePair(const std::string& name, double fallback) {
    const auto numbers = Numbers(Take(name));
    if (numbers.empty()) return {fallback, fallback};
    if (numbers.size() > 2) throw std::runtime_error(fmt::format("too many numbers in '{}'", name));
    return {numbers.front(), numbers.back()};
}

// The map is sorted, so equal attributes give equal text in whatever order the sheet has them.
std::string SvgElement::AttributeText() const {
    std::string text;
    for (const auto& [name, value] : attributes) text += fmt::format(R"( {}="{}")", name, EscapeXml(value));
    return text;
}

// The content goes in unescaped, because it is markup already.
std::string SvgElement::Markup() const { return fmt::format("<{0}{1}>{2}</{0}>", tag, AttributeText(), content); }

std::string Group(const std::string& attributes, const std::string& content) {
    return fmt::format("<g {}>{}</g>", attributes, content);
}

std::string EscapeXml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        // ">" and "'" may stay, since attribute values are written in double quotes.
        const bool isSpecial = c == '&' || c == '<' || c == '"';
        escaped += isSpecial ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
    }
    return escaped;
}

}  // namespace nuvora::art
