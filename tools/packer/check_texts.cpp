/*
 * Looks for texts that the packed localization tables lack and records each as a failure of the
 * pack, with its file and line. The known English texts are read once, from the entry that
 * `PackTexts` adds, so that must have run before, and the bundles must be open. Templates are
 * built and their labels read, while C++ sources are only scanned with a regular expression. Both
 * ways end in the same test for a missing text.
 */
#include "packer/check_texts.h"

#include <fmt/core.h>

#include <regex>
#include <set>

#include "base/json.h"
#include "base/strings.h"
#include "engine/assets/bundle.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/localisation/localization_config.h"
#include "foundation/localisation/localization_custom_text.h"
#include "packer/pack.h"

namespace nuvora {
namespace {

namespace fs = std::filesystem;

int LineAt(const std::string& text, size_t position) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
}

class TextCheck final {
public:
    TextCheck(fs::path contentDir, Pack& pack) : _contentDir(std::move(contentDir)), _pack(pack) {
        const auto config = ParseJson<LocalizationConfig>(pack.Entries().at("configs/LocalizationConfig.asset"));
        // One language is enough, since `AddRow` gives every language the same origins.
        for (const TranslationPair& pair : config.localizationModels.front().translationPairs)
            _known.insert(pair.origin);
    }

    void CheckTemplate(const Template& view) {
        const std::unique_ptr<Node> root = view.Build();
        for (const Ref<LocalizationText>& localized : root->GetAllInChildren<LocalizationText>()) {
            const Ref<Text> label = localized->GetNode().Get<Text>();
            const bool looksUp = label && localized->Enabled() && !localized->GetNode().Get<LocalizationCustomText>();
            if (looksUp && IsMissing(label->GetText())) BlameTemplate(view, label->GetText());
        }
    }

    void CheckCode(const fs::path& file) {
        static const std::regex call(R"re(\(\s*(?:[^"(),;]+,\s*)?"((?:[^"\\]|\\.)*)"\s*[,)])re");
        const std::string code = ReadSource(file);
        for (const std::string name : {"Localize", "GetLocalText", "SetLocalText", "PostSet", "ShowTipDialog"}) {
            for (size_t at = code.find(name); at != code.npos; at = code.find(name, at + 1)) {
                std::smatch match;
                const auto arguments = code.begin() + static_cast<ptrdiff_t>(at + name.size());
                // The match must begin right behind the name, so `LocalizeAll("Play")` is passed
                // over. So is a literal that is joined to something else, as in `"Play" + name`,
                // because a comma or a bracket has to follow it.
                if (!std::regex_search(arguments, code.end(), match, call, std::regex_constants::match_continuous))
                    continue;
                // Only `SetLocalText` has something before its key.
                if (name != "SetLocalText" && Contains(std::string(arguments, match[1].first), ",")) continue;
                // Gives the text the spelling of the tables: a break that the code writes as \n or
                // as \\n ends up as one backslash and n.
                const std::string text = ReplaceAll(ReplaceAll(match.str(1), "\\\"", "\""), "\\\\n", "\\n");
                if (IsMissing(text)) Fail(file, LineAt(code, at), text);
            }
        }
    }

private:
    /// Numbers, signs and single letters ("x5") read the same in every language.
    bool IsMissing(const std::string& text) const {
        static const std::regex markup(R"(<[^>]*>|\\n)");
        static const std::regex word("[A-Za-z]{2}");
        // Tags and breaks become spaces first, or the letters in "<size=20>5</size>" would count
        // as a word.
        return !_known.contains(text) && std::regex_search(std::regex_replace(text, markup, " "), word);
    }

    /// The text may come from a template that this one uses, so the sources are searched for it.
    void BlameTemplate(const Template& view, const std::string& text) {
        for (const fs::path& file : SourceFiles(_contentDir, Template::kExtension)) {
            const std::string source = ReadSource(file);
            // `npos` is the greatest `size_t`, so the minimum is the earlier of the two finds, or
            // the only one.
            const size_t at = std::min(source.find("=\"" + text + "\""), source.find("=" + text));
            if (at != source.npos) return Fail(file, LineAt(source, at), text);
        }
        // A text that no source holds in this form is blamed on the root of the template that
        // showed it.
        Fail(view.Root().file, view.Root().line, text);
    }

    void Fail(const fs::path& file, int line, const std::string& text) {
        _pack.Fail(file, line, fmt::format("\"{}\" has no line in content/texts", text));
    }

    fs::path _contentDir;
    Pack& _pack;
    std::set<std::string> _known;
};

void CheckBundle(Bundle& bundle, TextCheck& check) {
    for (const std::string& entry : bundle.Entries()) {
        const Asset<Template> view = entry.ends_with(Template::kExtension) ? bundle.Load<Template>(entry) : nullptr;
        try {
            if (view) check.CheckTemplate(*view);
        } catch (const ContentError&) {
            // The check of the templates themselves reports this.
        }
    }
}

}  // namespace

void CheckTexts(const fs::path& contentDir, Pack& pack) {
    TextCheck check(contentDir, pack);
    for (const auto& bundle : Bundle::AllOpen()) {
        if (bundle->Root() != "gameeditor") CheckBundle(*bundle, check);  // the editor is for us, and in English
    }
    // Normalised so that failures name "src/" and not "content/../src/".
    for (const fs::path& file : SourceFiles((contentDir / "../src").lexically_normal(), ".cpp")) check.CheckCode(file);
}

}  // namespace nuvora
