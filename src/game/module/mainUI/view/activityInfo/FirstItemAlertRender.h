#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/module/mainUI/view/activityInfo/AwardListAlertRender.h"

namespace game {

// The contents of a first-charge gift, given {"text": the gift's label,
// "cfgVo": its contents entries (vector<string>, "type&count[&suffix]")}:
// the label as the title, one line per entry of at least two parts, and the
// "Confirm" button.
class FirstItemAlertRender : public AwardListAlertRender {
public:
    static constexpr const char* RENDER_ID = "FirstItemAlertRender";

    FirstItemAlertRender();

    static void open(const std::string& label, const std::vector<std::string>& contents);

    void showRender(const std::any& data) override;
};

}  // namespace game
