#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/configs/database/vo/ConfigPairs.h"
#include "game/module/mainUI/view/activityInfo/AwardListAlertRender.h"

namespace game {

// One sign-in prize in a small pop-up, given {"data": the prizes
// (vector<CfgItemTypeNum>), "title": the title}: the prize's icon, name and
// count, and a green "warResult.confirm" button. It claims nothing.
class SignAwardItemAlertRender : public AwardListAlertRender {
public:
    static constexpr const char* RENDER_ID = "SignAwardItemAlertRender";

    SignAwardItemAlertRender();

    static void open(const CfgItemTypeNum& prize);

    void showRender(const std::any& data) override;
};

}  // namespace game
