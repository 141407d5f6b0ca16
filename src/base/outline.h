/// The syntax of our hand-written content: lines of words and `key=value` fields, nested by indentation.
///
///     # A comment starts with "# ".
///     node Title pos=0,-80 scale=1.2
///       Text text="Well done!" color=#FFE066 tags=[big, gold] shadow={offset=0,-4 soft=true}
///
/// A value is a number, true, false, none, a bare word, a "quoted text" (with \" and \\; other backslashes stay),
/// values joined by commas without blanks, a [list] or a {record}. Lists and records may run over several lines,
/// and so may a line that ends in a backslash.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace nuvora {

/// A mistake in a content file; the message starts with "file:line: ".
struct ContentError final : std::runtime_error {
    ContentError(std::string_view file, int line, std::string_view message);
};

struct Outline {
    /// The bare or quoted words, in order; fields may stand between them.
    std::vector<std::string> words;
    /// Always an object.
    json::Tree fields;
    std::vector<Outline> children;
    std::string file;
    int line = 0;

    /// The outermost lines of a text. Throws `ContentError`.
    static std::vector<Outline> Parse(std::string_view text, std::string_view file);

    /// Empty beyond the last word.
    const std::string& Word(size_t index) const;
    /// Null when the line has no such field.
    const Json* Field(std::string_view key) const { return json::Member(*fields, key); }
    [[noreturn]] void Fail(std::string_view message) const;

    /// One field, or `fallback` without it.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        if (const Json* value = Field(key)) Read(*value, fallback);
        return fallback;
    }

    /// All fields as a record; one that the record lacks is a mistake.
    template <class T>
    T As(T record = {}) const {
        Read(*fields, record);
        return record;
    }

    /// Reads a value of this line, blaming the line when it does not fit.
    template <class T>
    void Read(const Json& value, T& target) const {
        try {
            const json::Strict strict;
            FromJson(value, target);
        } catch (const JsonError& error) {
            Fail(error.what());
        }
    }
};

}  // namespace nuvora
