/*
 * Turns a text outline of hand-made boards into drafts. Read hands each level block down through
 * ReadPicture, ReadLayer and ReadMotif, which follow the nesting of the outline. Names that can't
 * be resolved go to Fail on their own line, while planks that are too small or touch are gathered
 * in one list, shared by the whole read and thrown together at the end.
 */
#include "levels/picture_book.h"

#include "base/outline.h"
#include "base/strings.h"
#include "levels/plank_library.h"
#include "packer/pack.h"

namespace nuvora::levels {
namespace {

struct PlankLine {
    Vec2 at{0};
    float rot = 0;
    float scale = 1;
    bool flip = false;
    // Zero leaves the count to the seating, which then goes by spacing.
    int screws = 0;
    int ring = 1;
    Vec2 round{0};
    // More places with the same turn, scale and flip, added after the ring and not repeated by it.
    std::vector<Vec2> also;
    NV_RECORD(PlankLine, at, rot, scale, flip, screws, ring, round, also)
};

const Plank& PlankAt(const Outline& line, size_t word, const PlankLibrary& library) {
    const Plank* plank = library.Find(line.Word(word));
    if (!plank) line.Fail("no plank is called " + line.Word(word));
    return *plank;
}

Tint TintAt(const Outline& line, size_t word) {
    const std::optional<Tint> tint = ParseEnum<Tint>(line.Word(word));
    if (!tint) line.Fail("no colour is called " + line.Word(word));
    return *tint;
}

Motif ReadMotif(const Outline& line, const PlankLibrary& library) {
    const auto fields = line.As<PlankLine>();
    std::vector<Pose> poses = RingOf({fields.at, fields.rot, fields.scale, fields.flip}, fields.ring, fields.round);
    for (const Vec2 at : fields.also) poses.push_back({at, fields.rot, fields.scale, fields.flip});
    if (line.Word(1) == "pair") {
        // Walks a copy, since push_back may move the vector that is being read. A ring of 3 with
        // one more place gives 4 poses, and the pair makes 8.
        for (const Pose& pose : std::vector(poses)) poses.push_back(pose.Mirrored());
    }
    Motif motif(PlankAt(line, 0, library), poses);
    motif.screws = fields.screws;
    return motif;
}

DraftLayer ReadLayer(const Outline& block, const PlankLibrary& library, std::vector<std::string>& mistakes) {
    DraftLayer layer{.tint = TintAt(block, 0)};
    for (const Outline& line : block.children) {
        const Motif motif = ReadMotif(line, library);
        const auto blame = [&](std::string_view what) {
            mistakes.push_back(ContentError(line.file, line.line, what).what());
        };
        if (!motif.HasSeats()) blame(line.Word(0) + " is too small for a screw");
        // Compared only with the motifs before it, so a clash is blamed on the later line. The
        // motif is added even so, to let the lines after it be checked against it.
        if (!layer.HasRoomFor(motif)) blame(line.Word(0) + " touches another plank of its layer");
        layer.motifs.push_back(motif);
    }
    return layer;
}

Draft ReadPicture(const Outline& block, const PlankLibrary& library, std::vector<std::string>& mistakes) {
    Draft draft;
    for (const Outline& layer : block.children) draft.layers.push_back(ReadLayer(layer, library, mistakes));
    draft.shownLayers = static_cast<int>(draft.layers.size());
    return draft;
}

}  // namespace

PictureBook PictureBook::Read(const std::filesystem::path& file, const PlankLibrary& library) {
    PictureBook book;
    std::vector<std::string> mistakes;
    for (const Outline& line : Outline::Parse(ReadSource(file), file.string())) {
        if (line.Word(0) == "emblem") {
            book.emblems.push_back(
                {&PlankAt(line, 1, library), TintAt(line, 2), &PlankAt(line, 3, library), TintAt(line, 4)});
        } else if (const std::optional<int> number = ParseInt(line.Word(1)); number && line.Word(0) == "level") {
            // A number that comes twice keeps the later picture.
            book.pictures[*number] = ReadPicture(line, library, mistakes);
        } else {
            line.Fail("expected 'level NUMBER NAME' or 'emblem'");
        }
    }
    if (!mistakes.empty()) throw std::runtime_error(Join(mistakes, "\n"));
    return book;
}

}  // namespace nuvora::levels
