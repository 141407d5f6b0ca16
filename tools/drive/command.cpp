/*
 * Keeps the tables in which the script's words find their code, and turns a line's words into
 * numbers.
 */
#include "drive/command.h"

#include "base/strings.h"

namespace nuvora {

// Built on first use, so objects in other source files can register during static initialization,
// whichever file comes first.
std::map<std::string, Command::Handler>& Command::All() {
    static std::map<std::string, Handler> all;
    return all;
}

std::map<std::string, Probe::Reader>& Probe::All() {
    static std::map<std::string, Reader> all;
    return all;
}

std::map<std::string, Preparation::Handler>& Preparation::All() {
    static std::map<std::string, Handler> all;
    return all;
}

// A word that is there but is no number fails the script even if there is a fallback.
double NumberAt(const Outline& line, size_t index, std::optional<double> fallback) {
    const std::optional<double> number = index < line.words.size() ? ParseDouble(line.Word(index)) : fallback;
    if (!number) line.Fail(fmt::format("expected a number, found \"{}\"", line.Word(index)));
    return *number;
}

}  // namespace nuvora
