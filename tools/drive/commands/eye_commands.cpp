// Waiting, checking and looking.

#include <algorithm>
#include <cstring>

#include "base/strings.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "engine/scene/scene.h"
#include "platform/bitmap.h"

namespace nuvora {
namespace {

bool Shown(const std::string& word) { return !Sight::Find(word).empty(); }

// Looks the name up when the line runs, after all files have registered theirs. An unknown name
// throws and doesn't count as "not yet", so `wait-for` doesn't sit out its patience on a typing
// error.
std::string ReadProbe(const Outline& line) {
    const auto probe = Probe::All().find(line.Word(1));
    if (probe == Probe::All().end()) line.Fail("unknown value " + line.Word(1));
    return probe->second();
}

bool Holds(const std::string& actual, const std::string& relation, const std::string& wanted) {
    // Compares as text, so "1.0" is not "1". For `not` the right side is false, which turns the
    // result around.
    if (relation == "is" || relation == "not") return (actual == wanted) == (relation == "is");
    // If either side is no number, both `above` and `below` are false. `fall-burst` reads "none"
    // before a burst, for example, so `wait-for fall-burst above 3` goes on waiting.
    const auto a = ParseDouble(actual), b = ParseDouble(wanted);
    if (relation == "above") return a && b && *a > *b;
    if (relation == "below") return a && b && *a < *b;
    if (relation == "has") return Contains(actual, wanted);
    throw std::runtime_error("expected is, not, above, below or has");
}

/// What is wrong with "THING", "no THING", "log TEXT" or "VALUE [RELATION] WANTED"; empty when it holds.
std::string Objection(const Session& session, const Outline& line) {
    // The command itself is the first word, so two words mean a bare THING.
    if (line.words.size() == 2) return Shown(line.Word(1)) ? "" : line.Word(1) + " is not shown";
    // `no` and `log` are tried before the probes, so a probe with one of these names could not be
    // reached.
    if (line.Word(1) == "no") return Shown(line.Word(2)) ? line.Word(2) + " is shown" : "";
    if (line.Word(1) == "log") {
        const auto says = [&](const std::string& text) { return Contains(text, line.Word(2)); };
        return std::ranges::any_of(session.LogLines(), says) ? "" : "the log does not say " + line.Word(2);
    }
    const std::string actual = ReadProbe(line);
    // `expect spins 2` has three words and means `is`. `expect spins above 2` has four, and the
    // third is the relation. The wanted value is the last word either way.
    const std::string relation = line.words.size() > 3 ? line.Word(2) : "is";
    return Holds(actual, relation, line.words.back()) ? "" : fmt::format("{} is {}", line.Word(1), actual);
}

// `within` on the line overrides the patience, so `expect` can be made to wait too. On failure the
// objection is worked out again, so the message tells how things stand at the end of the wait.
void Await(Session& session, const Outline& line, double patience) {
    const auto holds = [&] { return Objection(session, line).empty(); };
    if (!session.WaitUntil(holds, line.Get("within", patience))) line.Fail(Objection(session, line));
}

/// Empty when this picture is to be skipped.
std::filesystem::path PictureFile(const Session& session, const Outline& line) {
    const std::filesystem::path& folder = session.Options().shotsDir;
    // A name with its own ".png" is written even when no folder is set, and is then relative to
    // the working directory. Other names are skipped without a folder.
    if (line.Word(1).ends_with(".png")) return folder / line.Word(1);
    return folder.empty() ? folder : folder / (line.Word(1) + ".png");
}

void Save(const Bitmap& picture, const std::filesystem::path& file) {
    // Made absolute first because a bare "a.png" has an empty parent path, which can't be created
    // as a folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!picture.SavePng(file)) throw std::runtime_error(file.string() + " can't be written");
}

// Needs at least one frame, or `at(0)` throws, and all must be the size of the first. With frames
// 100 wide, the third starts at x = 200.
Bitmap SideBySide(const std::vector<Bitmap>& frames) {
    const int width = frames.at(0).width;
    Bitmap row(width * static_cast<int>(frames.size()), frames[0].height);
    for (int i = 0; i < std::ssize(frames); ++i) {
        // Goes line by line because a line of the joined picture is longer than a line of one
        // frame.
        for (int y = 0; y < row.height; ++y)
            std::memcpy(row.At(i * width, y), frames[i].At(0, y), width * Bitmap::kChannels);
    }
    return row;
}

const Probe kScene("scene", [] { return Scene::Name(); });

const Command kWait("wait", [](Session& session, const Outline& line) { session.Wait(NumberAt(line, 1)); });
// Zero patience unless the line says `within`.
const Command kExpect("expect", [](Session& session, const Outline& line) { Await(session, line, 0); });
const Command kWaitFor("wait-for",
                       [](Session& session, const Outline& line) { Await(session, line, Session::kPatience); });
const Command kPrint("print",
                     [](Session&, const Outline& line) { fmt::print("{} {}\n", line.Word(1), ReadProbe(line)); });
const Command kDump("dump", [](Session&, const Outline&) { fmt::print("{}", Sight::Describe()); });

const Command kShot("shot", [](Session& session, const Outline& line) {
    const std::filesystem::path file = PictureFile(session, line);
    if (!file.empty()) Save(session.Screenshot(), file);
});

const Command kFilm("film", [](Session& session, const Outline& line) {
    const std::filesystem::path file = PictureFile(session, line);
    std::vector<Bitmap> frames;
    for (int i = line.Get("frames", 6); i > 0; --i) {
        if (!file.empty()) frames.push_back(session.Screenshot());
        // Waits even when the picture is skipped, so the script takes the game through the same
        // time with or without a folder for pictures.
        session.Wait(line.Get("every", 0.1));
    }
    if (!file.empty()) Save(SideBySide(frames), file);
});

}  // namespace
}  // namespace nuvora
