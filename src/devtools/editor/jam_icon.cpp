/*
 * Turns a click on a shape's picture into a hub message with the shape's number, and tints the
 * picture blue while the icon is selected.
 */
#include "devtools/editor/jam_icon.h"

#include "devtools/editor/editor_util.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(JamIcon)

void JamIcon::Init(int id) {
    _btnMain->Clicked.Add(this, [id] { Hub().JamIconClicked(id); });
    _imgIcon->SetSprite(JamSprite(id));
    if (!_imgIcon->GetSprite()) Destroy(GetNode());
}

void JamIcon::SetSelect(bool isSelect) { _imgIcon->SetColor(isSelect ? Color{0, 0, 1, 1} : Color::White()); }

}  // namespace nuvora::NuvoraEditor
