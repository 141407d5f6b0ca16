/*
 * Lets the user walk through folders and hands one chosen file to a callback. Each change of
 * folder goes through GoTo, which resolves the path, lists the entries, sets the mark and then
 * rebuilds the rows. Rows, clicks and the mark all refer to _entries by index, so the mark is set
 * anew whenever the entries are.
 */
#include "devtools/editor/file_picker.h"

#include <algorithm>

#include "devtools/vlist/ui_list.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/data_folder.h"

namespace nuvora::NuvoraEditor {

namespace fs = std::filesystem;

NV_REGISTER(FilePicker)

void FilePicker::ShowLoadDialog(Callback onChosen, const fs::path& folder, const std::string& title,
                                const std::string& confirmText) {
    const Ref<FilePicker> picker = Instantiate<FilePicker>(ResourceLoadHelper::LoadEditorTemplate("FilePicker"));
    picker->_onChosen = std::move(onChosen);
    picker->_txtTitle->SetText(title);
    picker->_btnSelect->GetNode().GetInChildren<Text>()->SetText(confirmText);
    picker->GoTo(folder);
}

void FilePicker::OnWake() {
    _list->OnItemCreated.Add(this, &FilePicker::ShowRow);
    _ifFolder->EditEnded.Add(this, [this](const std::string& path) {
        // Ending an edit with the text unchanged would otherwise list the folder again and lose
        // the mark. A relative text is joined to the current folder, while an absolute one
        // replaces it.
        if (path != _folder) GoTo(_folder / path);
    });
    _btnUp->Clicked.Add(this, [this] { GoTo(_folder.parent_path()); });
    _btnDataFolder->Clicked.Add(this, [this] { GoTo(DataFolder::Path()); });
    _btnWorkingFolder->Clicked.Add(this, [this] { GoTo(fs::current_path()); });
    _btnSelect->Clicked.Add(this, &FilePicker::Confirm);
    _btnCancel->Clicked.Add(this, [this] { Destroy(GetNode()); });
}

void FilePicker::GoTo(const fs::path& path) {
    std::error_code error;
    // This fails for a path that does not exist. The folder, entries and mark then stay as they
    // were, and only the message changes.
    const fs::path target = fs::canonical(path, error);
    _txtProblem->SetText(error ? error.message() : "");
    if (error) return;
    const bool isFile = !fs::is_directory(target, error);
    _folder = isFile ? target.parent_path() : target;
    _ifFolder->SetValue(_folder.native());
    ListFolder();

    const int count = static_cast<int>(_entries.size());
    // A file that ListFolder leaves out, such as one whose name starts with a dot, is not found;
    // the index then equals count and nothing is marked.
    const int index = static_cast<int>(std::ranges::find(_entries, Entry{true, target.filename()}) - _entries.begin());
    Mark(isFile && index < count ? index : kNone);
    // This follows Mark because ShowRow reads _marked.
    _list->InitListView(count, false);
    // With 11 entries and index 5 marked the position is 1 - 5/10 = 0.5. Without a mark, index 0
    // is used, which gives 1.
    _list->ScrollRect()->SetVerticalPosition(1 - InverseLerp(0, count - 1, std::max(0, _marked)));
}

void FilePicker::ListFolder() {
    _entries.clear();
    std::error_code error, ignored;
    // An error ends the loop, but the entries read before it are kept and shown along with the
    // message.
    for (fs::directory_iterator it(_folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename();
        const bool isFile = it->is_regular_file(ignored);
        if (!name.starts_with('.') && (isFile || it->is_directory(ignored))) _entries.push_back({isFile, name});
    }
    if (error) _txtProblem->SetText(error.message());
    std::ranges::sort(_entries);
}

void FilePicker::ShowRow(int index, const Ref<Node>& row) {
    const Entry& entry = _entries[index];
    row->GetInChildren<Text>()->SetText(entry.name);
    row->Find("File")->SetActive(entry.isFile);
    row->Find("Folder")->SetActive(!entry.isFile);
    row->Find("Marked")->SetActive(index == _marked);
    Event<>& clicked = row->Get<Button>()->Clicked;
    // The same row may come back for another index, and its earlier handler would then still
    // report the old one.
    clicked.RemoveAll(this);
    clicked.Add(this, [this, index] { OnRowClicked(index); });
}

void FilePicker::OnRowClicked(int index) {
    if (!_entries[index].isFile) return GoTo(_folder / _entries[index].name);
    index == _marked ? Confirm() : Mark(index);
}

void FilePicker::Mark(int index) {
    // _marked already holds the new index when the body runs, so a change from 2 to 5 clears row 2
    // and marks row 5. An index without a row is passed over.
    for (const int changed : {std::exchange(_marked, index), index}) {
        if (const Ref<Node> row = _list->GetItem(changed)) row->Find("Marked")->SetActive(changed == _marked);
    }
    _btnSelect->SetInteractable(index != kNone);
}

void FilePicker::Confirm() {
    try {
        // The callback comes before Destroy, so a refusal leaves the dialog and its mark in place.
        _onChosen(_folder / _entries.at(_marked).name);
        Destroy(GetNode());
    } catch (const std::runtime_error& error) {
        _txtProblem->SetText(error.what());
    }
}

}  // namespace nuvora::NuvoraEditor
