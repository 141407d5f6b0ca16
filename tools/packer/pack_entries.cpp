/*
 * Copies a desktop entry or AppStream file and adds a translated copy behind each text that
 * players' desktops show. The translations come from the packed localization asset, so `PackTexts`
 * must have run before. One pass over the source builds the output, by lines for a desktop entry
 * and by matched elements for AppStream data. Both look their texts up in the same way, and a
 * missing one is recorded as a failure while the file is still written.
 */
#include "packer/pack_entries.h"

#include <fmt/core.h>

#include <map>
#include <regex>

#include "base/json.h"
#include "base/strings.h"
#include "foundation/localisation/localization_config.h"
#include "packer/pack.h"
#include "platform/files.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

/// How desktops name the languages of the tables. English, the source, has none.
const std::map<std::string, std::string> kLocales = {{"French", "fr"},  {"German", "de"},
                                                     {"Spanish", "es"}, {"Portuguese", "pt"},
                                                     {"Russian", "ru"}, {"ChineseSimplified", "zh_CN"}};

// One target language, with its translations by their English text.
struct Language {
    std::string locale;
    std::map<std::string, std::string> texts;
};

// Serves one source file; its language list is filled once and then only read.
class Entry final {
public:
    Entry(fs::path file, Pack& pack) : _file(std::move(file)), _pack(pack) {
        const auto config = ParseJson<LocalizationConfig>(pack.Entries().at("configs/LocalizationConfig.asset"));
        for (const LocalizationModel& model : config.localizationModels) {
            if (model.language == "English") continue;
            const auto locale = kLocales.find(model.language);
            if (locale == kLocales.end()) {
                _pack.Fail(_file, 0, fmt::format("the tables have {}, for which no locale is known", model.language));
                continue;
            }
            Language& language = _languages.emplace_back(Language{locale->second, {}});
            for (const TranslationPair& pair : model.translationPairs) language.texts.emplace(pair.origin, pair.value);
        }
    }

    std::string Desktop(const std::string& source) {
        std::string written;
        int number = 0;
        for (const std::string& line : Split(source, '\n')) {
            ++number;
            written += line + "\n";
            const size_t equals = line.find('=');
            if (equals == line.npos) continue;
            const std::string key = line.substr(0, equals);
            // The whole key is compared, so a line such as "Name[fr]=..." is copied but not
            // translated again.
            if (key != "Name" && key != "GenericName" && key != "Comment" && key != "Keywords") continue;
            // A list ends with its separator, which the tables leave out.
            const bool list = key == "Keywords";
            std::string text = line.substr(equals + 1);
            // "Keywords=chess;board;" is looked up as "chess;board", and the separator is put back
            // behind each translation.
            if (list && text.ends_with(';')) text.pop_back();
            for (const Language& language : _languages) {
                const std::string translated = Translate(language, text, number);
                written += fmt::format("{}[{}]={}{}\n", key, language.locale, translated, list ? ";" : "");
            }
        }
        // Each piece gets a line break, so a source that ends with one would otherwise end with
        // two.
        if (written.ends_with("\n\n")) written.pop_back();
        return written;
    }

    std::string AppStream(const std::string& source) {
        // An element of text alone, on one line or several; its copies go on a line each, indented as it is.
        static const std::regex element(R"(<(name|summary|p)>([^<]*)</(name|summary|p)>)");
        std::string written;
        size_t copied = 0;
        for (auto match = std::sregex_iterator(source.begin(), source.end(), element); match != std::sregex_iterator();
             ++match) {
            const auto& found = *match;
            // A pair such as "<p>...</name>" gets no copies. Its text isn't lost, as `copied`
            // stays put and the next piece written includes it.
            if (found.str(1) != found.str(3)) continue;
            const size_t end = static_cast<size_t>(found.position() + found.length());
            written += source.substr(copied, end - copied);
            copied = end;
            // On the first line `rfind` gives `npos`, and adding 1 wraps that to 0, the start of
            // the source.
            const size_t lineStart = source.rfind('\n', static_cast<size_t>(found.position())) + 1;
            std::string indent = source.substr(lineStart, static_cast<size_t>(found.position()) - lineStart);
            // With anything but white space before the element on its line, the copies start at
            // the margin.
            if (!IsBlank(indent)) indent.clear();
            // The tables hold plain text on one line, so entities and line breaks have to go
            // before the lookup.
            const std::string text = Collapse(Unescape(found.str(2)));
            const int number =
                1 + static_cast<int>(std::count(source.begin(), source.begin() + found.position(), '\n'));
            for (const Language& language : _languages) {
                written += fmt::format("\n{}<{} xml:lang=\"{}\">{}</{}>", indent, found.str(1), language.locale,
                                       Escape(Translate(language, text, number)), found.str(1));
            }
        }
        // The rest behind the last element, or the whole source when none matched.
        return written + source.substr(copied);
    }

private:
    std::string Translate(const Language& language, const std::string& text, int line) {
        const auto found = language.texts.find(text);
        if (found != language.texts.end()) return found->second;
        // The packing of the tables has made sure that a text has every language or none.
        if (&language == &_languages.front())
            _pack.Fail(_file, line, fmt::format("\"{}\" has no line in content/texts", text));
        // English stands in for the missing translation, so the output stays well formed.
        return text;
    }

    /// Its runs of white space, line breaks among them, as single spaces.
    static std::string Collapse(const std::string& text) {
        static const std::regex space(R"(\s+)");
        return std::string(Trim(std::regex_replace(text, space, " ")));
    }

    static std::string Unescape(std::string text) {
        // "&amp;" comes last: "&amp;lt;" must become "&lt;", and would become "<" if it came
        // first.
        for (const auto& [escaped, plain] :
             {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
            text = ReplaceAll(text, escaped, plain);
        }
        return text;
    }

    static std::string Escape(std::string text) {
        // "&" comes first, or the "&" of a fresh "&lt;" would be escaped again. Quotes can stay,
        // since the text goes between tags and not into an attribute.
        for (const auto& [plain, escaped] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}})
            text = ReplaceAll(text, plain, escaped);
        return text;
    }

    fs::path _file;
    Pack& _pack;
    // In the order of the tables. `Translate` gets references into this list and tells the first
    // language by its address, so it must be handed the elements themselves and not copies.
    std::vector<Language> _languages;
};

}  // namespace

void PackEntry(const fs::path& entry, const fs::path& outputDir, Pack& pack) {
    Entry localized(entry, pack);
    const std::string source = ReadSource(entry);
    const std::string name = entry.filename().string();
    fs::create_directories(outputDir);
    // Whatever doesn't end in ".desktop" is treated as AppStream data.
    Files::Write(outputDir / name,
                 name.ends_with(".desktop") ? localized.Desktop(source) : localized.AppStream(source));
}

}  // namespace nuvora
