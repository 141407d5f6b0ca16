/// A fixture for tests that bring a few bundles of their own in place of the game's.
#pragma once

#include "engine/assets/assets.h"
#include "packer/bundle_writer.h"
#include "packer/pack.h"
#include "platform/data_folder.h"
#include "support/input_test.h"

namespace nuvora {

class PackedContentTest : public InputTest {
protected:
    /// Writes the entries as bundles, with the game's own bundle setting, into a folder of that name.
    static std::filesystem::path PackInto(const std::string& name, BundleEntries entries) {
        const std::string setting = "resources/AssetBundleManagerSetting.json";
        entries.emplace(setting, ReadSource(SourceDir() / "content" / setting));
        WriteBundles(DataFolder::Path() / name, entries);
        return DataFolder::Path() / name;
    }

    static void Ship(BundleEntries entries) { ASSERT_TRUE(Assets::Mount(PackInto("shipped", std::move(entries)))); }
};

}  // namespace nuvora
