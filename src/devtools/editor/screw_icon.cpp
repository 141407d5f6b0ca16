/*
 * Gives a screw icon its picture and its click, in one of two roles that Init fixes. A palette
 * entry sends its colour to the hub and recounts itself when the hub reports a change; a box's
 * screw sends its place and marks itself. The counts are read from the model, so the hub must
 * raise its event after the model has changed.
 */
#include "devtools/editor/screw_icon.h"

#include "devtools/editor/editor_util.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace nuvora::NuvoraEditor {
namespace {

/// Zeros recede, so that the colours in use stand out.
void ShowCount(Text& label, int count) {
    constexpr float kZeroAlpha = 0.35f;
    label.SetText(std::to_string(count));
    label.SetAlpha(count > 0 ? 1 : kZeroAlpha);
    label.GetNode().Parent()->SetActive(true);
}

}  // namespace

NV_REGISTER(ScrewIcon)

void ScrewIcon::Init(int screwId, bool isStageScrew) {
    _isStageScrew = isStageScrew;
    ChangeIcon(screwId);
    _btnMain->Clicked.Add(this, &ScrewIcon::OnClick);
    if (isStageScrew) return;
    Hub().OnScrewCountChanged.Add(this, &ScrewIcon::ShowCounts);
    ShowCounts();
}

void ScrewIcon::SetSelect(bool isSelect) {
    if (_isStageScrew) _goSelected->SetActive(isSelect);
}

void ScrewIcon::ChangeIcon(int id) {
    _screwId = id;
    _imgIcon->SetSprite(ScrewSprite(id));
}

void ScrewIcon::OnClick() {
    if (!_isStageScrew) return Hub().SelectScrewClick(_screwId);
    // Sibling order serves as the index of both box and screw, so an extra node placed before them
    // would shift the numbers.
    const Ref<Node> row = GetNode().Parent()->Parent();
    Hub().StageScrewClick(row->SiblingIndex(), GetNode().SiblingIndex(), this);
    SetSelect(true);
}

void ScrewIcon::ShowCounts() {
    ShowCount(*_txtAllLayerCount, Model().GetLayerScrewCount(_screwId));
    ShowCount(*_txtStageCount, Model().GetStageScrewCount(_screwId));
}

}  // namespace nuvora::NuvoraEditor
