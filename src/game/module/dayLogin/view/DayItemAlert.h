#pragma once

#include <any>
#include <memory>

#include "game/configs/database/vo/SignPrizeDayCfgVo.h"
#include "game/customUI/alert/AlertRender.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JButton;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class CloseButton;

// What the reward dialog shows: a "signPrizeDay" row and the entry it may claim (none: nothing to claim).
struct DayItemAlertData {
    std::shared_ptr<const SignPrizeDayCfgVo> cfgVo;
    std::shared_ptr<DataLoginVo> dataVo;
};

// The reward dialog of a sign-in day or milestone: its title, one reward
// row per prize of the row, and a claim button whose look follows the entry
// against the row's day. Claiming asks for the entry and closes the dialog.
// Other reward dialogs derive from it and give their claim another meaning.
class DayItemAlert : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "DayItemAlert";
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 500;
    static constexpr double ROW_WIDTH = 560;
    static constexpr double ROW_HEIGHT = 100;
    static constexpr double BUTTON_WIDTH = 285;
    static constexpr double BUTTON_HEIGHT = 80;

    DayItemAlert();

    // Takes a `DayItemAlertData`; anything else shows an empty dialog.
    void showRender(const std::any& data) override;

    const std::shared_ptr<engine::JTextField>& title() const { return titleTime; }
    const std::shared_ptr<engine::JButton>& claimButton() const { return receiveBtn; }
    const std::shared_ptr<engine::JList>& rows() const { return listItem; }

    void dispose() override;

protected:
    virtual void onReceiveBtn();

    std::shared_ptr<engine::JTextField> titleTime;
    std::shared_ptr<CloseButton> closeBtn;
    std::shared_ptr<const SignPrizeDayCfgVo> cfgVo;
    std::shared_ptr<engine::JButton> receiveBtn;
    std::shared_ptr<engine::JList> listItem;
    std::shared_ptr<DataLoginVo> dataVo;

private:
    rt::ScopedListener _receiveListener;
    rt::ScopedListener _closeListener;
};

}  // namespace game
