// Damaged outside data never crashes, hangs or shuts out the player. See docs/fuzzing.md.

#include <gmock/gmock.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "base/strings.h"
#include "drive/script.h"
#include "fuzz/mutation.h"
#include "fuzz/targets.h"
#include "fuzz/trial.h"
#include "packer/pack.h"
#include "platform/files.h"
#include "platform/random.h"

namespace nuvora {

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

constexpr int kCasesInCi = 2;

struct Case {
    std::string target;
    std::string document;
    Edits edits;
    NV_RECORD(Case, target, document, edits)
};

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return ParseInt(text ? text : "").value_or(fallback);
}

class Fuzz : public testing::TestWithParam<Target> {
public:
    ~Fuzz() override { fs::remove_all(_root); }

protected:
    bool Run(const Tamperer& tamper) {
        const fs::path sandbox = _root / "sandbox";
        fs::remove_all(sandbox);
        if (GetParam().isSecondDay) fs::copy(FirstDay(), sandbox, fs::copy_options::recursive);
        return Survives(sandbox, [&](Session& session) { GetParam().run(session, tamper); });
    }

    bool Run(const Case& given) {
        return Run([&given](const std::string& name, const std::string& document) {
            return name == given.document ? Apply(given.edits, document) : document;
        });
    }

    /// A run without damage, which leaves a file for each document that went by: of those of one name the longest,
    /// which has the most fields, since a later one is often emptier (the second fetch of the mail finds none).
    std::vector<fs::path> CollectSamples() {
        std::mutex writing;
        EXPECT_TRUE(Run([this, &writing](const std::string& name, const std::string& document) {
            const std::lock_guard lock(writing);
            const fs::path sample = _root / "samples" / name;
            if (!fs::exists(sample) || fs::file_size(sample) < document.size()) Files::Write(sample, document);
            return document;
        }));
        return SourceFiles(_root / "samples");
    }

    /// Without the edits that it fails just as well without: first in halves, then in ever smaller pieces, since a case
    /// that sends the ends of the types everywhere has hundreds of edits and seldom needs more than one.
    Case CutDown(Case failing) {
        for (size_t piece = std::max<size_t>(failing.edits.size() / 2, 1);; piece /= 2) {
            for (size_t end = failing.edits.size(); end > 0 && failing.edits.size() > 1;) {
                const size_t start = end > piece ? end - piece : 0;
                Case shorter = failing;
                shorter.edits.erase(shorter.edits.begin() + static_cast<ptrdiff_t>(start),
                                    shorter.edits.begin() + static_cast<ptrdiff_t>(end));
                if (!shorter.edits.empty() && !Run(shorter)) failing = shorter;
                end = start;
            }
            if (piece == 1) return failing;
        }
    }

private:
    fs::path FirstDay() {
        fs::path sandbox = _root / "first-day";
        if (!fs::exists(sandbox)) {
            EXPECT_TRUE(Survives(sandbox, PlayFirstDay));
        }
        return sandbox;
    }

    const fs::path _root = MakeTemporaryFolder();
};

/// A longer document has more to go wrong, though not in proportion.
const fs::path& PickSample(const std::vector<fs::path>& samples, RandomGenerator& dice) {
    const auto weight = [](const fs::path& sample) { return std::sqrt(std::min<double>(fs::file_size(sample), 4000)); };
    double left = 0;
    for (const fs::path& sample : samples) left += weight(sample);
    left *= dice.NextDouble();
    for (const fs::path& sample : samples) {
        if ((left -= weight(sample)) < 0) return sample;
    }
    return samples.back();
}

/// A turn of the sweep of the ends of the numeric types, for every document of the target that goes by. Of each run of
/// turns as long as there are ends, every other one puts an end into every number, the next each turn, so that one such
/// run gives each number of each document every end; the runs between sweep one field of a document at a time, that its
/// ends get past a check that another field's would have failed.
Edits SweepTurn(const std::string& document, size_t turn) {
    const size_t run = turn / EdgeTurns();
    if (run % 2 == 0) return SweepEdges(document, turn);
    // The turns of the runs of single fields, counted as if those runs came one after another.
    return SweepEdgesOfOneField(document, run / 2 * EdgeTurns() + turn % EdgeTurns());
}

/// An odd seed damages a document drawn at random.
Case Damage(const char* target, const std::vector<fs::path>& samples, int seed) {
    RandomGenerator dice(seed);
    const fs::path& sample = PickSample(samples, dice);
    return {target, sample.filename(), Mutate(ReadSource(sample), dice)};
}

TEST_P(Fuzz, RandomDamageIsSurvived) {
    const std::vector<fs::path> samples = CollectSamples();
    ASSERT_FALSE(HasFailure() || samples.empty());
    const int first = FromEnvironment("NUVORA_FUZZ_SEED", 1);
    const bool cut = FromEnvironment("NUVORA_FUZZ_CUT", 1) != 0;
    for (int seed = first; seed < first + FromEnvironment("NUVORA_FUZZ_CASES", kCasesInCi); ++seed) {
        if (seed % 2 == 0) {
            const auto turn = static_cast<size_t>(seed) / 2;
            if (Run([turn](const std::string&, const std::string& document) {
                    return Apply(SweepTurn(document, turn), document);
                })) {
                continue;
            }
            // The documents of each name swept alone, to find those that fail; then the sample of that name cut down.
            bool named = false;
            for (const fs::path& sample : samples) {
                if (Run([turn, name = sample.filename().string()](const std::string& of, const std::string& document) {
                        return of == name ? Apply(SweepTurn(document, turn), document) : document;
                    })) {
                    continue;
                }
                const Case swept{GetParam().name, sample.filename(), SweepTurn(ReadSource(sample), turn)};
                if (Run(swept)) {
                    ADD_FAILURE() << "seed " << seed << ": the documents named " << sample.filename()
                                  << " fail swept at this turn, though their sample alone passes";
                } else {
                    ADD_FAILURE() << "seed " << seed << ": " << ToJsonText(cut ? CutDown(swept) : swept);
                }
                named = true;
            }
            if (!named) ADD_FAILURE() << "seed " << seed << ": fails only with every document swept at once";
            continue;
        }
        const Case damage = Damage(GetParam().name, samples, seed);
        if (Run(damage)) continue;
        ADD_FAILURE() << "seed " << seed << ": " << ToJsonText(cut ? CutDown(damage) : damage);
    }
}

TEST_P(Fuzz, WhatOnceFoundAFaultIsSurvived) {
    for (const std::string& line : Split(ReadSource(fs::path(NUVORA_SOURCE_DIR) / "tests/fuzz/found.jsonl"), '\n')) {
        const Case found = IsBlank(line) ? Case() : ParseJson<Case>(line);
        if (found.target != GetParam().name) continue;
        EXPECT_TRUE(Run(found)) << line;
    }
}

TEST(Apply, EditsInARowSkipOnlyThoseWhosePlaceIsGone) {
    const std::string document = R"({"a":[1,2,3],"b":{"c":4}})";
    const Edits edits{{.at = "/a/1", .put = "-9223372036854775808"},
                      {.at = "/a/9", .put = "7"},
                      {.at = "/b/c", .put = "not json"},
                      {.at = "/b/c"},
                      {.offset = 0, .length = 1, .put = "["},
                      {.at = "/a/0", .put = "5"},
                      {.offset = 0, .length = 1, .put = "{"},
                      {.at = "/a/0", .put = "6"}};
    EXPECT_EQ(Json::parse(Apply(edits, document)), Json::parse(R"({"a":[6,-9223372036854775808,3],"b":{}})"));
    EXPECT_EQ(Apply({{.at = "/a/0", .put = "1"}}, "{\"a\":[0"), "{\"a\":[0");
}

TEST(Mutate, TheEdgeSweepReachesTheNumbersOfADocumentThatATextHolds) {
    const std::string document = R"({"robots":[{"config":"{\"probability\":28}"}]})";
    int reached = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        RandomGenerator dice(seed);
        for (const Edit& edit : Mutate(document, dice)) {
            const Json put = Json::parse(edit.put, nullptr, false);
            if (edit.at != "/robots/0/config" || !put.is_string()) continue;
            const Json held = Json::parse(put.get<std::string>(), nullptr, false);
            reached += held.is_object() && held.contains("probability") && held["probability"] != Json(28);
        }
    }
    EXPECT_GT(reached, 10);
}

TEST(SweepEdges, TurnsInARowGiveEachNumberEveryEnd) {
    const std::string document =
        R"({"a":[1,2],"b":{"c":"3","d":"{\"e\":4,\"h\":\"{\\\"i\\\":5}\"}","f":"text","g":"30,1;8"}})";
    const std::string table = "id,count\n1,250\n";
    std::map<std::string, std::set<std::string>> met;
    for (size_t turn = 0; turn < EdgeTurns(); ++turn) {
        for (const Edit& edit : SweepEdges(document, turn)) {
            const Json put = Json::parse(edit.put);
            if (edit.at == "/b/d") {
                const Json held = Json::parse(put.get<std::string>());
                met["/b/d/e"].insert(json::Dump(held["e"]));
                met["/b/d/h/i"].insert(json::Dump(Json::parse(held["h"].get<std::string>())["i"]));
            } else if (edit.at == "/b/g") {
                const std::vector<std::string> pieces = Split(put.get<std::string>(), ',');
                met["/b/g/0"].insert(pieces.at(0));
                met["/b/g/1"].insert(pieces.at(1).substr(0, pieces.at(1).find(';')));
            } else {
                met[edit.at].insert(json::Dump(put));
            }
        }
        for (const Edit& edit : SweepEdges(table, turn)) met[std::to_string(edit.offset)].insert(edit.put);
    }
    const std::set<std::string> ends = met["/a/0"];
    EXPECT_EQ(ends.size(), EdgeTurns());
    EXPECT_THAT(ends, testing::IsSupersetOf({"2147483648", "-9223372036854775808", "-0.0", "\"nan\""}));
    for (const char* place : {"/a/1", "/b/c", "/b/d/e", "/b/d/h/i"}) EXPECT_EQ(met[place], ends) << place;
    EXPECT_EQ(met.count("/b/f"), 0u);
    // The table's numbers start at 9 and 11, and each meets every whole end, as do those between separators.
    for (const char* place : {"9", "11", "/b/g/0", "/b/g/1"}) {
        EXPECT_THAT(met[place], testing::IsSupersetOf({"2147483648", "-2147483649", "18446744073709551615"})) << place;
        EXPECT_TRUE(std::ranges::includes(ends, met[place])) << place;
    }
    EXPECT_EQ(met.size(), 9u);
}

TEST(SweepEdgesOfOneField, EachTurnSweepsOneFieldAndTheFieldsInTurnMeetEveryEnd) {
    const std::string document = R"({"layers":[{"id":0,"weight":"0.5"},{"id":1,"weight":"2"}],"name":"a","count":7})";
    const std::set<std::string> fields = {"/layers//id", "/layers//weight", "/count"};
    const auto fieldOf = [](const std::string& at) {
        return at.starts_with("/layers/") ? "/layers//" + at.substr(at.rfind('/') + 1) : at;
    };
    std::map<std::string, std::set<std::string>> met;
    for (size_t turn = 0; turn < fields.size() * EdgeTurns(); ++turn) {
        const Edits edits = SweepEdgesOfOneField(document, turn);
        ASSERT_FALSE(edits.empty()) << turn;
        for (const Edit& edit : edits) {
            EXPECT_EQ(fieldOf(edit.at), fieldOf(edits.front().at)) << turn;
            met[edit.at].insert(edit.put);
        }
    }
    for (const char* place : {"/layers/0/id", "/layers/1/id", "/layers/0/weight", "/layers/1/weight", "/count"})
        EXPECT_EQ(met[place].size(), EdgeTurns()) << place;
    EXPECT_EQ(met.size(), 5u);
    // A table's numbers have no fields, and are all swept at once.
    EXPECT_EQ(ToJsonText(SweepEdgesOfOneField("id,count\n1,250\n", 3)), ToJsonText(SweepEdges("id,count\n1,250\n", 3)));
}

TEST(SweepTurn, TheRunsOfSingleFieldsGiveEachFieldEveryEndInTurn) {
    const std::string document = R"({"a":1,"b":2})";
    std::map<std::string, std::set<std::string>> alone;
    // Two fields of one number each need two runs of single fields, which come between runs of whole sweeps.
    for (size_t turn = 0; turn < 4 * EdgeTurns(); ++turn) {
        const Edits edits = SweepTurn(document, turn);
        ASSERT_EQ(edits.size(), turn / EdgeTurns() % 2 == 0 ? 2u : 1u) << turn;
        if (edits.size() == 1) alone[edits[0].at].insert(edits[0].put);
    }
    EXPECT_EQ(alone["/a"].size(), EdgeTurns());
    EXPECT_EQ(alone["/b"].size(), EdgeTurns());
}

INSTANTIATE_TEST_SUITE_P(Outside, Fuzz, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nuvora
