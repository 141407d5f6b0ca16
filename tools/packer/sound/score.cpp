/*
 * Turns a line of notes into one ScoreStep per word, bar lines aside. ParseScore walks the words
 * and hands those that are neither holds nor rests to ParseChord, which has ParsePitch read each
 * name.
 */
#include "packer/sound/score.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace nuvora {
namespace {

int ParsePitch(const std::string& name) {
    constexpr std::string_view kOctave = "C D EF G A B";
    const bool plain = name.size() == 2;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (!(plain || altered) || kOctave.find(name[0]) == kOctave.npos || !std::isdigit(name.back()))
        throw std::invalid_argument("\"" + name + "\" is not a note");
    const int accidental = plain ? 0 : name[1] == '#' ? 1 : -1;
    // The blanks in kOctave stand for the altered notes, so an index is a semitone: A4 gives 12 *
    // 5 + 9 = 69.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(kOctave.find(name[0])) + accidental;
}

std::vector<int> ParseChord(const std::string& word) {
    std::vector<int> pitches;
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) pitches.push_back(ParsePitch(name));
    return pitches;
}

}  // namespace

std::vector<ScoreStep> ParseScore(const std::string& notes) {
    std::vector<ScoreStep> steps;
    std::size_t held = 0;
    std::istringstream words(notes);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        steps.emplace_back();
        if (word == "-") {
            // A hold still adds an empty step of its own, which keeps later words in time: "C5 -
            // -" yields lengths 3, 1 and 1.
            ++steps[held].length;
            continue;
        }
        held = steps.size() - 1;
        if (word != ".") steps.back().pitches = ParseChord(word);
    }
    return steps;
}

}  // namespace nuvora
