// Apart from the rest of the fixture, which can then be linked without the game.
#include "app/application.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace nuvora {

void EngineTest::MountContent(bool openBundles) {
    ASSERT_TRUE(Assets::Mount(Application::ContentFolder())) << "build the target \"content\" first";
    if (!openBundles) return;
    for (const char* name : {"configs", "levels", "gameeditor", "game"}) Bundle::Open(Assets::Folder() / name);
}

}  // namespace nuvora
