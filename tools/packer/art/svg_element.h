#pragma once

#include <map>
#include <string>
#include <vector>

namespace nuvora::art {

/// An element on its way from a sheet to plain SVG. Each step takes the attributes it understands off it.
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    /// Finished markup.
    std::string content;

    bool Has(const std::string& name) const { return attributes.contains(name); }
    std::string Take(const std::string& name, const std::string& fallback = "");
    double TakeNumber(const std::string& name, double fallback);
    /// Two numbers; a single one stands for both.
    std::pair<double, double> TakePair(const std::string& name, double fallback);

    std::string AttributeText() const;
    std::string Markup() const;
};

/// `<g attributes>content</g>`.
std::string Group(const std::string& attributes, const std::string& content);
std::string EscapeXml(const std::string& text);

}  // namespace nuvora::art
