/*
 * Gives the editor its shared input and display helpers: fields that pass on a number only when
 * the text parses, number formatting, and sprites looked up by id.
 */
#include "devtools/editor/editor_util.h"

#include <fmt/core.h>

#include "base/strings.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "foundation/core/number_utils.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora::NuvoraEditor {

void OnDecimal(TextInput& field, Object& owner, std::function<void(float)> take) {
    field.EditEnded.Add(&owner, [take](const std::string& text) {
        if (const std::optional<float> number = ParseFloat(text)) take(*number);
    });
}

void OnWholeNumber(TextInput& field, Object& owner, int least, std::function<void(int)> take) {
    field.EditEnded.Add(&owner, [least, take](const std::string& text) {
        // An empty optional compares less than any number, so text that does not parse fails this
        // test too. With a least of 1, both "abc" and "0" are ignored.
        if (const std::optional<int> number = ParseInt(text); number >= least) take(*number);
    });
}

std::optional<Vec2> ParsePoint(const std::string& x, const std::string& y) {
    const std::optional<float> first = ParseFloat(x), second = ParseFloat(y);
    return first && second ? std::optional(Vec2(*first, *second)) : std::nullopt;
}

void ShowNumber(TextInput& field, float value) { field.SetValue(fmt::format("{}", value)); }

// Keeps four decimals: 0.5 shows as 0.5000, where ShowNumber gives 0.5.
void ShowFixed(TextInput& field, float value) { field.SetValue(fmt::format("{:.4f}", value)); }

Asset<Sprite> ScrewSprite(int screwId) {
    return ResourceLoadHelper::LoadSprite("Game/Screw/Screw_" + NumberUtils::GetIndexStr(screwId));
}

Asset<Sprite> JamSprite(int jamId) { return Assets::Find<Sprite>("Game/Jam/jam_" + NumberUtils::GetIndexStr(jamId)); }

void AddScrewOptions(Dropdown& dropdown) {
    // Ids are added in order from 0, so in a dropdown that starts empty an option's position is
    // its screw id, which BoxSettings relies on.
    for (int screwId = 0; screwId < kScrewTypeCount; ++screwId) dropdown.AddOption({.picture = ScrewSprite(screwId)});
}

}  // namespace nuvora::NuvoraEditor
