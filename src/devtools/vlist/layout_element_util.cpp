/*
 * Answers three size queries through one lookup that tolerates a null node.
 */
#include "devtools/vlist/layout_element_util.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_element.h"

namespace nuvora::VirtualList {
namespace {

LayoutSizes SizesOf(const Ref<Node>& node, int axis) {
    const LayoutElement* element = node ? node->FindRaw<LayoutElement>() : nullptr;
    // The default sizes stand for "no opinion", so a caller such as UIList::InitSize can test for
    // a value of at least 0 before using one.
    return element ? element->Sizes(axis) : LayoutSizes{};
}

}  // namespace

float LayoutElementUtil::GetMinSize(const Ref<Node>& node, int axis) { return SizesOf(node, axis).min; }

float LayoutElementUtil::GetPreferredSize(const Ref<Node>& node, int axis) { return SizesOf(node, axis).preferred; }

float LayoutElementUtil::GetFlexibleSize(const Ref<Node>& node, int axis) { return SizesOf(node, axis).flexible; }

}  // namespace nuvora::VirtualList
