/*
 * Starts the UIList on its own node, which must have one, with InitCount rows.
 */
#include "devtools/vlist/example_test.h"

#include "devtools/vlist/ui_list.h"
#include "engine/scene/register.h"

namespace nuvora::VirtualList::Example {

NV_REGISTER(ExampleTest)

void ExampleTest::OnFirstFrame() { GetNode().Get<UIList>()->InitListView(InitCount, true); }

}  // namespace nuvora::VirtualList::Example
