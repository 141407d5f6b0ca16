/// The tutorial over the very first level. It has the player fill one box, explains box and holder, and leaves the goal
/// on screen for the rest of the level.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nuvora {

class Button;
class Image;
class ScrewItem;
class StageItem;
class Text;
enum class GameStatus;

class FirstLevelGuideView final : public Component {
public:
    static void Show();

private:
    enum class Step { None, CollectScrews, ExplainBox, ExplainHolder, ShowGoal, Done };

    void OnFirstFrame() override;
    void OnLateUpdate() override;

    void StepNext();
    void CollectScrews();
    void ExplainBox();
    void ExplainHolder();
    void ShowGoal();

    void PointAtNextScrew();
    void PlaceTipBelowHolder();
    void Dim(bool dim);
    void Close();

    void OnFirstStageFulled();
    void OnStageMoveOut();
    void OnGameStateChanged(GameStatus status);

    /// The pointing hand, and the speech bubble.
    Ref<Node> _target;
    Ref<Node> _tsfDes;
    Ref<Text> _tmpTip;
    Ref<Image> _imgBg;
    /// Covers the screen; a tap on it goes on.
    Ref<Button> _btnMask;

    Step _step = Step::None;
    /// Those still to be pointed at.
    std::vector<Ref<ScrewItem>> _screws;
    Ref<ScrewItem> _pointedScrew;
    Ref<StageItem> _highlightStageItem;

    NV_COMPONENT(FirstLevelGuideView, Component, _target, _tsfDes, _tmpTip, _imgBg, _btnMask)
};

}  // namespace nuvora
