/*
 * Reads all recipe files into one book, then adds an Ogg file for each sound, rendering only those
 * that the cache lacks.
 */
#include "packer/sound/pack_sounds.h"

#include "packer/pack.h"
#include "packer/sound/sound_book.h"
#include "packer/sound/vorbis_encoder.h"

namespace nuvora {
namespace {

/// Raise this when the synthesiser or the encoder changes what it makes of a recipe.
constexpr std::string_view kRenderVersion = "sound 1";

// The lines of all files are joined in path order before they are read as a book, and each is
// parsed with its file's name.
std::vector<Outline> ReadRecipeLines(const std::filesystem::path& folder) {
    std::vector<Outline> lines;
    for (const std::filesystem::path& file : SourceFiles(folder, ".sounds"))
        for (Outline& line : Outline::Parse(ReadSource(file), file.string())) lines.push_back(std::move(line));
    return lines;
}

std::string CacheKey(const SoundRecipe& sound, const Instruments& instruments) {
    std::string key = std::string(kRenderVersion) + ToJsonText(sound);
    // Holds only the instruments that this sound plays, so a change to one renders just the sounds
    // that use it again.
    for (const Phrase& phrase : sound.phrases) key += ToJsonText(instruments.at(phrase.instrument));
    return key;
}

}  // namespace

void PackSounds(const std::filesystem::path& contentDir, Pack& pack) try {
    const SoundBook book = SoundBook::Read(ReadRecipeLines(contentDir / "sounds"));
    for (const auto& [key, sound] : book.sounds) {
        const auto render = [&] { return EncodeVorbis(Synthesise(sound, book.instruments)); };
        pack.Add("game/Audio/" + key + ".ogg", pack.Cached(CacheKey(sound, book.instruments), render));
    }
} catch (const ContentError& error) {
    // One faulty recipe ends the whole step; sounds added before it stay in the pack.
    pack.Fail(error.what());
}

}  // namespace nuvora
