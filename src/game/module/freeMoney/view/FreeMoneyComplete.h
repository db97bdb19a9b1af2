#pragma once

#include <string>

#include "game/customUI/alert/NewAlertDefaultRender.h"

namespace game {

// The dialog shown once the join-alliance award has been given: a title,
// the message centred on a translucent panel and one red button under it
// that closes the dialog; it has no close button.
class FreeMoneyComplete : public NewAlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "FreeMoneyComplete";
    static constexpr double PANEL_HEIGHT = 140;

    std::string renderId() const override { return RENDER_ID; }
    void advanceJudgeSizeLayout() override;
    const rt::DisplayObjectPtr& panel() const { return _panel; }

protected:
    void initDisplayContent() override;

private:
    rt::DisplayObjectPtr _panel;
};

}  // namespace game
