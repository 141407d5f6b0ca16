/// One cell of the calendar. A tap on a missed one catches it up for a video.
#pragma once

#include <string>
#include <vector>

#include "economy/daily/daily_login_data.h"
#include "engine/scene/component.h"

namespace nuvora {

class Button;
class DailyLoginRewardItem;
class Image;
class Text;

class DailyLoginDayItem final : public Component {
public:
    /// May be called again, for a new day.
    void Init(const DailyLoginDayModel& model, const std::string& from);
    void UpdateView();
    bool IsToday() const { return _isToday; }

private:
    void OnFirstFrame() override;
    void CreateRewards();
    void SetColor();
    void OnVideoClicked();
    void OnVideoResult(bool success);

    Ref<Image> _bg;
    Ref<Text> _titleToday;
    Ref<Text> _titleOtherDay;
    Ref<Node> _rewardContent;
    Ref<Button> _videoBtn;
    Ref<Node> _loginObj;
    Ref<Node> _goAdsIcon;

    std::vector<Ref<DailyLoginRewardItem>> _rewardScripts;
    DailyLoginDayModel _model;
    Ref<Text> _curTitle;
    bool _isToday = false;
    std::string _from;

    NV_COMPONENT(DailyLoginDayItem, Component, _bg, _titleToday, _titleOtherDay, _rewardContent, _videoBtn, _loginObj,
                 _goAdsIcon)
};

}  // namespace nuvora
