/*
 * Copies source folders into bundle entries by one table of routes, and uses the same table
 * backwards to turn entry names in messages into source paths. A new route therefore serves both
 * directions.
 */
#include "packer/pack_sources.h"

#include "base/json.h"
#include "base/strings.h"
#include "packer/pack.h"

namespace nuvora {
namespace {

struct Route {
    std::string source;
    std::string entry;
};

const Route kRoutes[] = {
    {"templates/", "game/Templates/"},
    {"animations/", "game/Animations/"},
    {"materials/", "game/Material/"},
    {"styles/", "game/Styles/"},
    {"editor/templates/", "gameeditor/Templates/"},
    {"editor/materials/", "gameeditor/Material/"},
    {"editor/styles/", "gameeditor/Styles/"},
    {"configs/", "configs/"},
    {"levels/", "levels/"},
    {"resources/", "resources/"},
};

// Only reports: a file with broken JSON is packed all the same, so one run can show the mistakes
// of many files.
void CheckJson(const std::filesystem::path& file, const std::string& text, Pack& pack) {
    if (file.extension() != ".json" && file.extension() != ".asset") return;
    try {
        json::Parse(text);
    } catch (const JsonError& error) {
        pack.Fail(file.string() + ": " + error.what());
    }
}

}  // namespace

void PackSources(const std::filesystem::path& contentDir, Pack& pack) {
    for (const Route& route : kRoutes) {
        for (const auto& file : SourceFiles(contentDir / route.source)) {
            std::string text = ReadSource(file);
            CheckJson(file, text, pack);
            // Subfolders are kept: "editor/styles/a/b.json" becomes "gameeditor/Styles/a/b.json".
            pack.Add(route.entry + file.lexically_relative(contentDir / route.source).string(), std::move(text));
        }
    }
}

std::string BlameSources(const std::filesystem::path& contentDir, std::string message) {
    // An entry counts only behind a space, so "configs/" inside a longer path is left alone. The
    // space added here lets an entry at the very start match too, and is cut off at the end.
    message = " " + message;
    for (const Route& route : kRoutes) {
        message = ReplaceAll(message, " " + route.entry, " " + (contentDir / route.source).string());
    }
    return message.substr(1);
}

}  // namespace nuvora
