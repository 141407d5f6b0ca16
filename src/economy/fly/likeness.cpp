/*
 * Rebuilds the look of a node tree from fresh nodes: placement first, then picture and label if
 * there are any, then the children by recursion. The result shares no node with the source, so it
 * can be moved, faded or destroyed freely.
 */
#include "economy/fly/likeness.h"

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace nuvora {
namespace {

void CopyPlacement(const Node& source, Node& copy) {
    copy.SetPivot(source.Pivot());
    copy.SetSize(source.Size());
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetRotation(source.Rotation());
    copy.SetScale(source.Scale());
}

void CopyPicture(const Image& source, Image& copy) {
    copy.SetSprite(source.GetSprite());
    copy.SetColor(source.GetColor());
    // A sprite with a border is left to stretch over the whole copied size; only one without keeps
    // its proportions. The sprite may be missing, so it is tested before its border is read.
    copy.SetPreserveAspect(source.GetSprite() && source.GetSprite()->border == Vec4(0));
    copy.SetRaycastTarget(false);
}

void CopyLabel(const Text& source, Text& copy) {
    copy.SetText(source.GetText());
    copy.SetColor(source.GetColor());
    copy.SetStyle(source.Style());
    copy.SetFontSize(source.FontSize());
    copy.SetAlign(source.Align());
    copy.SetWrap(false);
}

}  // namespace

Ref<Node> CreateLikeness(const Node& source, const Ref<Node>& parent) {
    const Ref<Node> copy = Node::Create(source.Name(), parent);
    CopyPlacement(source, *copy);
    if (const Ref<Image> picture = source.Get<Image>()) CopyPicture(*picture, *copy->Add<Image>());
    if (const Ref<Text> label = source.Get<Text>()) CopyLabel(*label, *copy->Add<Text>());
    for (const Ref<Node>& child : source.Children()) {
        // A hidden child is skipped with everything below it. The topmost source is not tested, so
        // a hidden node can itself be copied.
        if (child->Active()) CreateLikeness(*child, copy);
    }
    return copy;
}

}  // namespace nuvora
