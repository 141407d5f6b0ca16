/*
 * Expands the two notations of parametric sources. Substitute hands what stands between braces to
 * Evaluate, which splits off a width, then looks for a variable of that name, and otherwise has
 * Calculator work it out as a sum. Loop starts from one set of variables and, clause by clause,
 * replaces each set by a copy per row of values. Values are kept as text and become numbers only
 * inside sums.
 */
#include "common/variables.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace nuvora::art {
namespace {

// The whole word must be a number: "12px" is refused because reading stops before its end, and an
// empty word is refused too.
double ToNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc() || end != word.end()) throw std::runtime_error(fmt::format("'{}' is not a number", word));
    return value;
}

/// Recursive descent over + - * / and brackets.
class Calculator {
public:
    // Keeps a view of the text and a reference to the variables, so both must outlive the
    // calculator.
    Calculator(std::string_view text, const std::map<std::string, std::string>& values)
        : _rest(text), _values(values) {}

    double Result() {
        const double value = Sum();
        // Sum stops at what it can't use, so "1+2)" leaves the bracket here.
        if (!_rest.empty()) throw std::runtime_error(fmt::format("unexpected '{}' in a sum", _rest));
        return value;
    }

private:
    bool Take(char symbol) {
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // The sign is only looked at here and left for Factor to take as that of the next product. So
    // 7-2+1 adds 7, -2 and 1, which gives 6.
    double Sum() {
        double value = Product();
        while (_rest.starts_with('+') || _rest.starts_with('-')) value += Product();
        return value;
    }

    // Works from left to right: 8/4*2 is 4, not 1.
    double Product() {
        double value = Factor();
        for (;;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    // Signs may stand before any factor, so 2*-3 and -(1+2) are read as well.
    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('+')) return Factor();
        if (!Take('(')) return Operand();
        const double value = Sum();
        if (!Take(')')) throw std::runtime_error("')' is missing in a sum");
        return value;
    }

    double Operand() {
        // The word runs to the next operator or bracket, or to the end. After a trailing operator
        // it is empty; its first character then reads as a null, and ToNumber throws.
        const std::string word(_rest.substr(0, _rest.find_first_of("+-*/()")));
        _rest.remove_prefix(word.size());
        if (!std::isalpha(static_cast<unsigned char>(word[0]))) return ToNumber(word);
        const auto found = _values.find(word);
        if (found == _values.end()) throw std::runtime_error(fmt::format("unknown variable '{}'", word));
        // The variable must hold a plain number; a sum in its text is not worked out.
        return ToNumber(found->second);
    }

    std::string_view _rest;
    const std::map<std::string, std::string>& _values;
};

// Commas and line breaks separate like spaces. A range has both ends, so "0..8" gives nine values,
// and "3..1" gives none.
std::vector<std::string> LoopValues(std::string_view text) {
    std::vector<std::string> values;
    for (const std::string& word : Words(text, ", \t\r\n")) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        const double last = ToNumber(word.substr(dots + 2));
        for (double n = ToNumber(word.substr(0, dots)); n <= last; ++n) values.push_back(fmt::format("{:g}", n));
    }
    return values;
}

}  // namespace

// Inserted text is not searched again, and the first closing brace ends the expression, so braces
// do not nest.
std::string Variables::Substitute(std::string_view text) const {
    std::string result;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error("'}' is missing");
        result.append(text.substr(0, open)).append(Evaluate(std::string(text.substr(open + 1, close - open - 1))));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::string Variables::Evaluate(const std::string& expression) const {
    if (const size_t colon = expression.find(':'); colon != std::string::npos) {
        const int width = static_cast<int>(ToNumber(expression.substr(colon + 1)));
        // With n at 7, "n:03" gives a width of 3 and so "007". The part before the colon may
        // itself be a sum.
        return fmt::format("{:0>{}}", Evaluate(expression.substr(0, colon)), width);
    }
    // Comes before any arithmetic, so a variable can hold text that is no number, and a name with
    // a minus in it is found whole.
    if (const auto found = _values.find(expression); found != _values.end()) return found->second;
    std::string sum = expression;
    std::erase(sum, ' ');
    // Writes whole results without a decimal point, and others with up to six significant digits.
    return fmt::format("{:g}", Calculator(sum, _values).Result());
}

std::vector<Variables> Variables::Loop(std::string_view loop) const {
    std::vector<Variables> turns{*this};
    for (const std::string& clause : Words(loop, ";")) {
        std::vector<Variables> inner;
        // Each clause is substituted with the variables of the turn around it, so an inner loop
        // may depend on an outer one. "x: 1 2; y: 0..{x}" has two turns for x = 1 and three for x
        // = 2, five in all.
        for (const Variables& outer : turns) outer.AppendTurns(outer.Substitute(clause), inner);
        turns = std::move(inner);
    }
    return turns;
}

// Deals the values out row by row: "x y: 0 10, 5 20" adds one turn with 0 and 10 and one with 5
// and 20. A clause without values adds none.
void Variables::AppendTurns(std::string_view clause, std::vector<Variables>& turns) const {
    const size_t colon = clause.find(':');
    const auto names = Words(clause.substr(0, colon));
    // Must come before the values are read: without a colon, the position plus one would wrap to
    // zero and take the whole clause for values. It also keeps zero names out of the division
    // below.
    if (colon == std::string_view::npos || names.empty()) throw std::runtime_error("a loop reads 'names: values'");
    const auto values = LoopValues(clause.substr(colon + 1));
    if (values.size() % names.size() != 0) throw std::runtime_error("the last row of the loop is incomplete");
    for (size_t i = 0; i < values.size(); ++i) {
        if (i % names.size() == 0) turns.push_back(*this);
        turns.back().Set(names[i % names.size()], values[i]);
    }
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start; (start = text.find_first_not_of(separators)) != std::string_view::npos;) {
        text.remove_prefix(start);
        // emplace_back returns the word just stored, and its size is how much of the text to drop.
        text.remove_prefix(words.emplace_back(text.substr(0, text.find_first_of(separators))).size());
    }
    return words;
}

std::vector<double> Numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : Words(text, ", \t\r\n")) numbers.push_back(ToNumber(word));
    return numbers;
}

}  // namespace nuvora::art
