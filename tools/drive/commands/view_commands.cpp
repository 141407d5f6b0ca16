// Opening a view directly, for the gallery.

#include "drive/command.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

const Command kOpen("open", [](Session& session, const Outline& line) {
    UIManager::Instance().OpenUI(line.Word(1));
    session.Step();
});

}  // namespace
}  // namespace nuvora
