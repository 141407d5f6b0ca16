/// The words of the script language. Each file in commands/ adds its own by defining objects of these classes:
///
///     const Probe kCoins("coins", [] { return PlayerDataController::Instance().Coins(); });
#pragma once

#include <fmt/format.h>
#include <functional>
#include <map>
#include <string>

#include "base/outline.h"
#include "drive/session.h"

namespace nuvora {

/// A line's first word. The handler fails the script by throwing, for example through `line.Fail`.
class Command final {
public:
    using Handler = std::function<void(Session&, const Outline& line)>;

    Command(const std::string& name, Handler handler) { All()[name] = std::move(handler); }
    static std::map<std::string, Handler>& All();
};

/// A value of the running game for `expect NAME VALUE` and `print NAME`.
class Probe final {
public:
    using Reader = std::function<std::string()>;

    template <class F>
    Probe(const std::string& name, F read) {
        All()[name] = [read] { return fmt::to_string(read()); };
    }
    static std::map<std::string, Reader>& All();
};

/// A field of `start` that prepares the save. It runs with the preferences open, before the first frame.
class Preparation final {
public:
    using Handler = std::function<void(const Outline& startLine)>;

    Preparation(const std::string& field, Handler handler) { All()[field] = std::move(handler); }
    static std::map<std::string, Handler>& All();
};

/// The line's word at `index` as a number; `fallback`, if there is one, stands in for a missing word.
double NumberAt(const Outline& line, size_t index, std::optional<double> fallback = {});

}  // namespace nuvora
