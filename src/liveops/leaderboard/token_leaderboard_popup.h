/// The base of the league's popups. They share the activity, which may close while they still show it; that is why none
/// of them registers with it as a related view.
#pragma once

#include <memory>
#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class TokenLeaderboardActivity;

class TokenLeaderboardPopup : public PopUpBaseView {
public:
    using Activity = std::shared_ptr<TokenLeaderboardActivity>;

protected:
    /// Opens the template that is named after the class.
    template <class View>
    static Ref<View> Open(Activity activity, bool isPause = true) {
        return OpenNamed(View::StaticType(), std::move(activity), isPause).template As<View>();
    }

    void ReportShown(const std::string& pageType) const;
    void ReportClick(const std::string& action, const std::string& pageType) const;

    Activity _activity;
    /// Where it was opened from, for analytics.
    std::string _from;

private:
    static Ref<TokenLeaderboardPopup> OpenNamed(const ComponentType& type, Activity activity, bool isPause);

    NV_COMPONENT(TokenLeaderboardPopup, PopUpBaseView)
};

}  // namespace nuvora
