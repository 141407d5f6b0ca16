/// Hosts one group of the home screen's entry buttons: makes them once, and decides every frame which are shown.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace nuvora {

class EntryBase;
class Template;

class EntryHandler final : public Component {
public:
    void CheckAllEntry();
    /// Whether an entry that is on shows its badge.
    bool CheckCanGetReward() const;
    bool AnyEntryIsOn() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override { CheckAllEntry(); }
    void OnDestroy() override;

    void AddEntry(const Asset<Template>& entryTemplate);
    std::vector<Ref<EntryBase>> EntriesThatAreOn() const;

    /// The entries' parent; its own node if left out.
    OptionalRef<Node> _tsfContent;
    std::vector<Asset<Template>> _entryTemplates;
    std::vector<Ref<EntryBase>> _entryList;

    NV_COMPONENT(EntryHandler, Component, _tsfContent, _entryTemplates)
};

}  // namespace nuvora
