#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JButton.h"
#include "game/configs/database/vo/LivenessCfgVo.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Tween;
}

namespace game {

// An award chest of the daily points: the award's icon, its threshold under
// a points mark, and an overlay by state (1 locked, 2 ready and pulsing, 3
// claimed). A tap dispatches "triggered".
class LiveJT : public engine::JButton {
public:
    static constexpr double SIZE = 82;
    static constexpr uint32_t LOCKED = 1;
    static constexpr uint32_t READY = 2;
    static constexpr uint32_t CLAIMED = 3;

    LiveJT();

    void setUrl(const std::string& url);
    void setNameValue(const std::string& text);
    void setState(uint32_t value);
    uint32_t state() const { return _state; }

    std::shared_ptr<const LivenessCfgVo> data;
    uint32_t awardIndex = 0;  // counted from 1

    const rt::DisplayObjectPtr& overlay() const { return _overlay; }
    void dispose() override;

private:
    void stopPulse();

    uint32_t _state = 0;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _name;
    rt::DisplayObjectPtr _overlay;
    std::shared_ptr<rt::Tween> _pulse;
};

}  // namespace game
