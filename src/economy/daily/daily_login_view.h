/// The popup of the login calendar: six small cells, a large seventh, and the two ways to claim today's.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class DailyLoginDayItem;
class Text;

class DailyLoginView final : public PopUpBaseView {
public:
    static constexpr const char* ViewName = "sign_in";

    static void Show(const std::string& from);

private:
    void AddEvent() override;
    void RemoveEvent() override;
    void AddButtonListener() override;
    void InitView() override;
    void PlayAppearAnim() override;
    void OnUpdate() override;

    void ShowWeek();
    Ref<DailyLoginDayItem> SmallCell(int index) const;
    void UpdateButtons();
    void OnClaimClicked();
    void OnDoubleClaimClicked();
    void OnCloseClicked();
    void ReportClick(const std::string& action) const;

    Ref<Button> _closeBtn;
    Ref<Button> _claimBtn;
    Ref<Button> _doubleClaimBtn;
    Ref<Text> _txtClaimX2;
    /// Takes the place of the two buttons.
    Ref<Node> _tomorrowNote;
    /// Its children are the slots of the small cells.
    Ref<Node> _daysContent;
    Ref<DailyLoginDayItem> _day7;

    Ref<DailyLoginDayItem> _todayItem;
    int _shownStayDay = 0;
    std::string _from;

    NV_COMPONENT(DailyLoginView, PopUpBaseView, _closeBtn, _claimBtn, _doubleClaimBtn, _txtClaimX2, _tomorrowNote,
                 _daysContent, _day7)
};

}  // namespace nuvora
