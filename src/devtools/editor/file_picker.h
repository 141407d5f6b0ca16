/// A dialog for choosing one file. A click enters a folder or marks a file; a second click, or the confirm button,
/// takes the file. A path can be typed as well.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Text;
class TextInput;
}  // namespace nuvora

namespace nuvora::VirtualList {
class UIList;
}

namespace nuvora::NuvoraEditor {

class FilePicker final : public Component {
public:
    /// Refuses the file by throwing; the dialog then stays open and shows why.
    using Callback = std::function<void(const std::filesystem::path&)>;

    static void ShowLoadDialog(Callback onChosen, const std::filesystem::path& folder, const std::string& title,
                               const std::string& confirmText);

private:
    struct Entry {
        /// First, so that folders sort ahead of files.
        bool isFile;
        std::string name;

        auto operator<=>(const Entry&) const = default;
    };

    static constexpr int kNone = -1;

    void OnWake() override;
    /// A folder is entered; for a file, its folder is, and the file is marked.
    void GoTo(const std::filesystem::path& path);
    void ListFolder();
    void ShowRow(int index, const Ref<Node>& row);
    void OnRowClicked(int index);
    void Mark(int index);
    void Confirm();

    Ref<Text> _txtTitle;
    Ref<Text> _txtProblem;
    Ref<TextInput> _ifFolder;
    Ref<VirtualList::UIList> _list;
    Ref<Button> _btnUp;
    Ref<Button> _btnDataFolder;
    Ref<Button> _btnWorkingFolder;
    Ref<Button> _btnSelect;
    Ref<Button> _btnCancel;

    Callback _onChosen;
    std::filesystem::path _folder;
    std::vector<Entry> _entries;
    int _marked = kNone;

    NV_COMPONENT(FilePicker, Component, _txtTitle, _txtProblem, _ifFolder, _list, _btnUp, _btnDataFolder,
                 _btnWorkingFolder, _btnSelect, _btnCancel)
};

}  // namespace nuvora::NuvoraEditor
