/*
 * Makes one entry from each template on waking, then switches entries on and off as their `Check`
 * answers change. `_entryList` keeps the order of the templates, and each entry itself stores
 * whether it is on. The enable and destroy notices go just to entries that are on.
 */
#include "foundation/ui/entry_handler.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/ui/entry_base.h"
#include "liveops/framework/activity_controller.h"

namespace nuvora {
namespace {

// `Init` comes last so that it finds the node switched on and `IsOn` true.
void Switch(EntryBase& entry, bool on) {
    entry.GetNode().SetActive(on);
    entry.SetIsOn(on);
    if (on) entry.Init();
}

}  // namespace

NV_REGISTER(EntryHandler)

void EntryHandler::OnWake() {
    if (!_tsfContent) _tsfContent = &GetNode();
    for (const Asset<Template>& entryTemplate : _entryTemplates) AddEntry(entryTemplate);
    CheckAllEntry();
    ActivityController::Instance().CheckActivity();
}

void EntryHandler::AddEntry(const Asset<Template>& entryTemplate) {
    const Ref<Node> node = Instantiate(entryTemplate, _tsfContent);
    const Ref<EntryBase> entry = node ? node->Get<EntryBase>() : nullptr;
    // A template that yields no node or no `EntryBase` adds nothing to the list.
    if (!entry) return DestroyNow(node);
    _entryList.push_back(entry);
    entry->OnAwake();
    node->SetActive(false);
}

void EntryHandler::CheckAllEntry() {
    for (const Ref<EntryBase>& entry : _entryList) {
        if (!entry->IsOn() && entry->Check()) Switch(*entry, true);
        // An entry just switched on is asked again at once, so one whose `Init` ends its own
        // condition is hidden in the same pass.
        if (entry->IsOn() && !entry->Check()) Switch(*entry, false);
    }
}

bool EntryHandler::CheckCanGetReward() const {
    return std::ranges::any_of(EntriesThatAreOn(), &EntryBase::CanGetReward);
}

bool EntryHandler::AnyEntryIsOn() const {
    return std::ranges::any_of(_entryList, [](const Ref<EntryBase>& entry) { return entry && entry->IsOn(); });
}

void EntryHandler::OnEnable() {
    for (const Ref<EntryBase>& entry : EntriesThatAreOn()) entry->OnEnabled();
}

void EntryHandler::OnFirstFrame() {
    for (const Ref<EntryBase>& entry : _entryList) entry->OnStart();
}

void EntryHandler::OnDestroy() {
    for (const Ref<EntryBase>& entry : EntriesThatAreOn()) entry->OnDestroyed();
}

std::vector<Ref<EntryBase>> EntryHandler::EntriesThatAreOn() const {
    std::vector<Ref<EntryBase>> entries = _entryList;
    std::erase_if(entries, [](const Ref<EntryBase>& entry) { return !entry || !entry->IsOn(); });
    return entries;
}

}  // namespace nuvora
