/*
 * Reads a folder of SVG sheets into lookup tables of ramps, sprites and atlas entries. The
 * constructor parses the sheets first and then passes over them three times, because an alias
 * looks its original up among the sprites already read. In each pass ReadAll expands an element's
 * loop and calls a reader once per turn, and the readers store their results through the palette,
 * AddSprite or AddToAtlas. A ContentError is caught around one file or one element, so the others
 * are still read. A SpriteSource points into the sheets that the library owns and must not outlive
 * it.
 */
#include "packer/art/art_library.h"

#include <fmt/format.h>

#include <set>

namespace nuvora::art {
namespace {

constexpr const char* kSharedSheet = "shared.svg";
constexpr const char* kLanguages[] = {"English",    "French",  "German",           "Spanish",
                                      "Portuguese", "Russian", "ChineseSimplified"};

/// An attribute of the element, or else of its sheet.
std::string Setting(SheetNode element, const Variables& variables, const char* name, const char* fallback = "") {
    // The root's attribute is only the default, so one on the element wins even when it is empty.
    // Variables are substituted after that choice, so an inherited text can use the loop variables
    // of the element too.
    const char* inherited = element.sheet->Root().attribute(name).as_string(fallback);
    return variables.Substitute(element.node.attribute(name).as_string(inherited));
}

SpriteSource Describe(SheetNode element, const Variables& variables) {
    const auto numbers = [&](const char* name, size_t count, const char* fallback) {
        auto values = Numbers(Setting(element, variables, name, fallback));
        // One number stands for all of them: a border of "4" becomes {4, 4, 4, 4}. Two numbers for
        // a border fit neither case and throw.
        if (values.size() == 1) values.resize(count, values[0]);
        if (values.size() != count) throw std::runtime_error(fmt::format("'{}' takes {} numbers", name, count));
        return values;
    };
    return {.element = element,
            .variables = variables,
            .bundle = Setting(element, variables, "bundle", "game"),
            .size = numbers("size", 2, ""),
            .border = numbers("border", 4, "0"),
            .pivot = numbers("pivot", 2, "0.5"),
            .resolution = numbers("resolution", 1, "1")[0]};
}

// A key without a slash stays whole: rfind gives npos, and npos + 1 wraps round to 0.
std::string LastSegment(const std::string& key) { return key.substr(key.rfind('/') + 1); }

}  // namespace

// Keeps nothing but ContentError; other exceptions leave the constructor. ReadAll therefore wraps
// its readers in Sheet::Blaming, which turns their std::runtime_error into a ContentError with a
// place.
template <class Action>
void ArtLibrary::Collecting(Action action) {
    try {
        action();
    } catch (const ContentError& error) {
        _errors.push_back(error);
    }
}

ArtLibrary::ArtLibrary(const std::filesystem::path& artDir) {
    // The set sorts the paths, so the sheets are read in the same order whatever order the
    // directory yields. That order decides which of two equal keys is kept and which is reported.
    const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(artDir), {});
    for (const auto& file : files) {
        if (file.extension() != ".svg") continue;
        Collecting([&] {
            // Each sheet has its own allocation because _shared and every SheetNode hold its
            // address, which must survive the growth of the vector. A sheet that fails to parse
            // throws before it is added.
            _sheets.push_back(std::make_unique<Sheet>(file));
            // Only the file directly in artDir counts as shared. Without it, or when it fails to
            // parse, _shared stays null.
            if (file == artDir / kSharedSheet) _shared = _sheets.back().get();
        });
    }
    ReadAll("ramp", &ArtLibrary::ReadRamp);
    ReadAll("sprite", &ArtLibrary::ReadSprite);
    ReadAll("alias", &ArtLibrary::ReadAlias);
}

const SpriteSource& ArtLibrary::Sprite(const std::string& key) const {
    const auto found = _sprites.find(key);
    if (found == _sprites.end()) throw std::runtime_error(fmt::format("unknown sprite '{}'", key));
    return found->second;
}

SheetNode ArtLibrary::Definition(const Sheet& sheet, const std::string& id) const {
    // The sheet's own id hides a shared one of the same name.
    for (const Sheet* owner : {&sheet, _shared}) {
        if (owner && owner->Find(id)) return {owner, owner->Find(id)};
    }
    throw std::runtime_error(fmt::format("unknown id '{}'", id));
}

void ArtLibrary::ReadAll(const char* elementName, void (ArtLibrary::*read)(SheetNode, const Variables&)) {
    for (const auto& sheet : _sheets) {
        for (const pugi::xml_node node : sheet->Root().children(elementName)) {
            // All turns of an element share one Blaming and one Collecting: the first bad turn is
            // reported and ends the element, while whatever the earlier turns added stays.
            const auto readTurns = [&] {
                for (const Variables& turn : Variables().Loop(node.attribute("for").value())) {
                    (this->*read)({sheet.get(), node}, turn);
                }
            };
            Collecting([&] { sheet->Blaming(node, readTurns); });
        }
    }
}

void ArtLibrary::ReadRamp(SheetNode element, const Variables& variables) {
    _palette.Add(Setting(element, variables, "name"), Setting(element, variables, "shades"));
}

void ArtLibrary::ReadSprite(SheetNode element, const Variables& variables) {
    const std::string key = Setting(element, variables, "prefix") + Setting(element, variables, "key");
    SpriteSource source = Describe(element, variables);
    const pugi::xml_node words = element.node.child("words");
    if (!words) {
        AddSprite(key, source);
        for (const auto& atlas : Words(Setting(element, variables, "atlas"))) AddToAtlas(atlas, LastSegment(key), key);
        return;
    }
    // With words, one element becomes a sprite per language: "menu/play" gives "menu/play_English"
    // in the atlas "Localization/English", and so on. AddSprite takes its source by value, so the
    // next turn can change the words without touching the sprite just stored.
    for (const std::string language : kLanguages) {
        if (!words.attribute(language.c_str())) throw std::runtime_error("no words in " + language);
        source.variables.Set("words", words.attribute(language.c_str()).value());
        const std::string localKey = key + "_" + language;
        AddSprite(localKey, source);
        AddToAtlas("Localization/" + language, LastSegment(localKey), localKey);
    }
}

void ArtLibrary::ReadAlias(SheetNode element, const Variables& variables) {
    const std::string original = Setting(element, variables, "of");
    // An unknown original throws here, whichever kind of alias follows. With a name, the alias is
    // one more atlas entry for the original key; without one, it is a new key with a copy of the
    // source and no atlas entry.
    const SpriteSource& source = Sprite(original);
    if (element.node.attribute("name")) {
        AddToAtlas(Setting(element, variables, "atlas"), Setting(element, variables, "name"), original);
    } else {
        AddSprite(Setting(element, variables, "prefix") + Setting(element, variables, "key"), source);
    }
}

void ArtLibrary::AddSprite(const std::string& key, SpriteSource source) {
    if (!_sprites.emplace(key, std::move(source)).second) {
        throw std::runtime_error(fmt::format("the key '{}' is taken", key));
    }
}

void ArtLibrary::AddToAtlas(const std::string& atlas, const std::string& name, const std::string& key) {
    if (atlas.empty()) throw std::runtime_error(fmt::format("'{}' needs an atlas", name));
    // emplace leaves an existing entry alone, so entry->second is the key that came first. Adding
    // the same pair twice is therefore harmless, and only a different key under the same name
    // throws.
    const auto entry = _atlases[atlas].emplace(name, key).first;
    if (entry->second != key) {
        throw std::runtime_error(fmt::format("'{}' of the atlas '{}' is already {}", name, atlas, entry->second));
    }
}

}  // namespace nuvora::art
