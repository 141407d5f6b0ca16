/// The option `--levels` of the tools: "7" or "10-20".
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/strings.h"

namespace nuvora {

/// The level numbers that the text names, out of 1 to `count`; all of them for an empty text.
inline std::vector<int> ParseLevelRange(const std::string& text, int count) {
    const std::vector<std::string> ends = Split(text, '-');
    const int first = text.empty() ? 1 : ParseInt(ends.front()).value_or(0);
    const int last = text.empty() ? count : ParseInt(ends.back()).value_or(0);
    if (ends.size() > 2 || first < 1 || last < first || last > count) {
        throw std::runtime_error("--levels takes A or A-B, from 1 to " + std::to_string(count));
    }
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

}  // namespace nuvora
