#pragma once

#include "game/module/general/view/RecruitAlertPage.h"

namespace game {

// The card of a general of the fragments tab: the general info card with the
// tile in its fragment form and a compose button, shown only while the player
// does not own the general and enabled once the bag holds enough fragments.
class GeneralFragmentPropAlertPage : public RecruitAlertPage {
public:
    static constexpr const char* RENDER_ID = "GeneralFragmentPropAlertPage";

    std::string renderId() const override { return RENDER_ID; }

protected:
    void initDisplayContent() override;
    void updateBtn() override;
    void onBtn() override;
};

}  // namespace game
