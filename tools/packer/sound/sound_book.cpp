/*
 * Builds a SoundBook from outline lines and checks each entry while its line is at hand for the
 * error. Instruments are collected before sounds, because ReadSound has ReadPhrase look up every
 * phrase's instrument among them.
 */
#include "packer/sound/sound_book.h"

#include "packer/sound/score.h"

namespace nuvora {
namespace {

Instrument ReadInstrument(const Outline& line) {
    auto instrument = line.As<Instrument>();
    // AddPartials walks both lists with a single index, so they must be equally long.
    if (instrument.partials.size() != instrument.levels.size()) line.Fail("every partial needs one level");
    // ApplyEnvelope also divides by both times.
    if (instrument.attack <= 0 || instrument.release <= 0) line.Fail("a note without attack or release would click");
    return instrument;
}

Phrase ReadPhrase(const Outline& line, const Instruments& instruments) {
    if (line.Word(0) != "play") line.Fail("a sound consists of 'play' lines");
    if (!instruments.contains(line.Word(1))) line.Fail("there is no instrument '" + line.Word(1) + "'");
    auto phrase = line.As(Phrase{.instrument = line.Word(1)});
    try {
        // The score is parsed here only as a check; Mixer::Play parses the notes again.
        if (ParseScore(phrase.notes).empty()) line.Fail("the notes are missing");
    } catch (const std::invalid_argument& error) {
        line.Fail(error.what());
    }
    return phrase;
}

SoundRecipe ReadSound(const Outline& line, const Instruments& instruments) {
    auto sound = line.As<SoundRecipe>();
    for (const Outline& child : line.children) sound.phrases.push_back(ReadPhrase(child, instruments));
    if (sound.phrases.empty()) line.Fail("this sound plays nothing");
    return sound;
}

template <class T>
void Enter(std::map<std::string, T>& entries, const Outline& line, T entry) {
    // A taken name leaves the map unchanged and makes emplace return false.
    if (!entries.emplace(line.Word(1), std::move(entry)).second) line.Fail("'" + line.Word(1) + "' is already taken");
}

}  // namespace

SoundBook SoundBook::Read(const std::vector<Outline>& lines) {
    SoundBook book;
    for (const Outline& line : lines) {
        if (line.Word(0) == "instrument") {
            Enter(book.instruments, line, ReadInstrument(line));
        } else if (line.Word(0) != "sound") {
            line.Fail("expected 'instrument' or 'sound'");
        }
    }
    // The second pass lets a sound stand above the instruments it plays.
    for (const Outline& line : lines)
        if (line.Word(0) == "sound") Enter(book.sounds, line, ReadSound(line, book.instruments));
    return book;
}

}  // namespace nuvora
