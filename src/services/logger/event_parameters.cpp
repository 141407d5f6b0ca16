/*
 * Turns event parameters into compact JSON in plain ASCII. Writer has one overload for each kind
 * of value, and lists and objects call back into ToWireText for their items, so nesting is handled
 * by recursion. Members keep the order in which the parameters are iterated.
 */
#include "services/logger/event_parameters.h"

#include <fmt/core.h>

#include <cmath>
#include <concepts>

#include "base/strings.h"

namespace nuvora::QZLogger {
namespace {

std::string Escape(char32_t character) {
    constexpr std::u32string_view kSpecial = U"\"\\\b\f\n\r\t";
    // Matches kSpecial position by position, so a change to one needs the same change to the
    // other.
    constexpr std::string_view kLetters = "\"\\bfnrt";
    if (const size_t index = kSpecial.find(character); index != kSpecial.npos) return {'\\', kLetters[index]};
    if (character >= ' ' && character <= '~') return {static_cast<char>(character)};
    if (character <= 0xffff) return fmt::format("\\u{:04x}", static_cast<uint32_t>(character));
    const char32_t offset = character - 0x10000;
    return Escape(0xd800 + (offset >> 10)) + Escape(0xdc00 + (offset & 0x3ff));
}

struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int64_t value) const { return std::to_string(value); }
    // A template, so that a float is not widened first: 0.1f is written as 0.1, not as
    // 0.10000000149011612. JSON has no NaN or infinity, hence null.
    std::string operator()(std::floating_point auto value) const {
        return std::isfinite(value) ? fmt::format("{}", value) : "null";
    }
    std::string operator()(const std::string& text) const {
        std::string quoted = "\"";
        for (const char32_t character : DecodeUtf8(text)) quoted += Escape(character);
        return quoted + '"';
    }
    std::string operator()(const std::vector<EventValue>& list) const {
        std::vector<std::string> items;
        for (const EventValue& item : list) items.push_back(ToWireText(item));
        return fmt::format("[{}]", Join(items, ","));
    }
    std::string operator()(const EventParameters& object) const {
        std::vector<std::string> members;
        // Keys go through the text overload as well, which quotes and escapes them.
        for (const auto& [key, value] : object) members.push_back((*this)(key) + ":" + ToWireText(value));
        return fmt::format("{{{}}}", Join(members, ","));
    }
};

}  // namespace

std::string ToWireText(const EventParameters& parameters) { return Writer()(parameters); }

std::string ToWireText(const EventValue& value) { return std::visit(Writer(), value); }

}  // namespace nuvora::QZLogger
