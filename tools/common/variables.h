#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nuvora::art {

/// The variables of a parametric source (a sprite sheet, the plank catalogue), with its two notations: `{...}` in a
/// text, and loops that bind variables. Both throw std::runtime_error on what they cannot read.
class Variables {
public:
    void Set(const std::string& name, std::string value) { _values[name] = std::move(value); }

    /// Replaces `{name}` by its text and `{w/2-4}` by the result of the sum; `{n:03}` pads with zeros.
    std::string Substitute(std::string_view text) const;

    /// One copy of these variables for each turn of a loop such as "n: 0..8" or "x y: 0 10, 5 20". Loops joined by ";"
    /// nest, the first outermost. An empty loop has one turn.
    std::vector<Variables> Loop(std::string_view loop) const;

private:
    std::string Evaluate(const std::string& expression) const;
    void AppendTurns(std::string_view clause, std::vector<Variables>& turns) const;

    std::map<std::string, std::string> _values;
};

/// The non-empty pieces of `text` between any of the separators.
std::vector<std::string> Words(std::string_view text, std::string_view separators = " \t\r\n");

/// The numbers of a text such as "12 4.5,-3". Throws on anything else.
std::vector<double> Numbers(std::string_view text);

}  // namespace nuvora::art
