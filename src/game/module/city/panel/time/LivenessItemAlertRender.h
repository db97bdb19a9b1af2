#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "game/configs/database/vo/LivenessCfgVo.h"
#include "game/customUI/alert/AlertRender.h"

namespace engine {
class JButton;
class JList;
class JTextField;
}  // namespace engine

namespace game {

// The claim pop-up of a daily-points award, given {"cfgVo": the award row
// (shared_ptr<const LivenessCfgVo>), "index": its place in the award list
// from 0}: the threshold as its title, the award's contents, and a button
// that claims it once it is reached and not yet claimed.
class LivenessItemAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "LivenessItemAlertRender";
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 500;

    LivenessItemAlertRender();

    // Opens it through the dialog manager.
    static void open(std::shared_ptr<const LivenessCfgVo> award, uint32_t listIndex);

    void showRender(const std::any& data) override;

    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JList>& contents() const { return _contents; }
    const std::shared_ptr<engine::JButton>& receiveBtn() const { return _receive; }
    // Counted from 1, as the claimed mask and the claim request count.
    uint32_t awardIndex() const { return _awardIndex; }

    void dispose() override;

private:
    void onReceive();

    std::shared_ptr<const LivenessCfgVo> _award;
    uint32_t _awardIndex = 0;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JList> _contents;
    std::shared_ptr<engine::JButton> _receive;
    std::shared_ptr<engine::JButton> _close;
};

}  // namespace game
