/// The row of holes in which screws wait for a box. It only shows what the driver and the level's rules decide; hole i
/// is their slot i.
#pragma once

#include <vector>

#include "board/model/screw_model.h"
#include "engine/scene/node.h"

namespace nuvora {

class ScrewAnimItem;
class SpriteRenderer;

class HolderArea final : public Component {
public:
    static constexpr int InitHoleNum = 5;

    /// Back to five empty holes.
    void Init();
    void AddNewHoleToHolder(bool toHead, bool needAni);
    int HoleCount() const { return static_cast<int>(_holes.size()); }
    Ref<Node> GetHoleTransform(int index) const { return _holes.at(index).node; }

    /// The rules take the screw at once; it then flies from the world position `startPos`.
    void AddScrewToHolder(int index, const ScrewPtr& screw, Vec2 startPos);
    void ClearOneScrew(int index);
    void ClearAllScrews();

    /// True from the moment a screw is sent there.
    bool GetCollectState(int index) const { return static_cast<bool>(GetScrewAnimItem(index)); }
    Ref<ScrewAnimItem> GetScrewAnimItem(int index) const;
    /// For each hole, the screw that has landed in it, or null.
    std::vector<ScrewPtr> GetCollectedScrews() const;

    void PlayMagnetAnim();
    void PlayHolesWarning(float duration);

private:
    struct Hole {
        Ref<Node> node;
        Ref<SpriteRenderer> warning;
        Ref<ScrewAnimItem> screw;
        ScrewPtr landed;
    };

    void AddHoleToList(const Ref<Node>& node, bool toHead);
    void OnLanded(const Ref<ScrewAnimItem>& item, const ScrewPtr& screw);
    /// Stretches the tray under the holes.
    void FitTray(float seconds);

    Ref<SpriteRenderer> _tray;
    /// From left to right.
    std::vector<Hole> _holes;
    std::vector<Ref<Node>> _extraHoles;

    NV_COMPONENT(HolderArea, Component, _tray)
};

}  // namespace nuvora
