#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class TimeQueueVo;

// One row of the queue overview: a queue kind's slot with its state.
class TypeObj {
public:
    static constexpr int32_t GREEN = 0;
    static constexpr int32_t GRAY = 1;
    static constexpr int32_t RED = 2;

    std::string title;
    int32_t type = 0;
    uint32_t subType = 0;
    bool isTimeQueue = true;
    std::string des;
    std::string txt;
    uint32_t used = 0;
    uint32_t total = 0;
    int32_t showType = GREEN;
    bool noBtn = false;
    bool vip = false;
    uint32_t vipOpenLev = 0;
    bool noTask = false;
    uint32_t noTaskTime = 0;

    static constexpr int32_t HERO_POWER = 1;
    static constexpr int32_t ENERGY = 2;

    // A negative kind is the kind's VIP slot; `taskKind` -1 is any.
    void setTimeVo(int32_t kind, int64_t taskKind = -1);
    // A power row: `HERO_POWER` or `ENERGY`.
    void setPower(int32_t index);
    // A power row's current and maximum amounts and its time until full,
    // read from the player record now.
    uint32_t powerNow() const;
    uint32_t powerMax() const;
    std::string powerTime() const;
    // A power row's colour: gray when empty, red while below its maximum, else green.
    int32_t powerShowType() const;
    // Whether the VIP lock covers the row.
    bool locked() const;
    // The running job the row shows, none while idle.
    std::shared_ptr<TimeQueueVo> shownJob() const;
    // Whether an idle row offers the go button.
    bool hasGoTo() const;
    // The go button's action: the panel of the slot's place, once every open
    // panel is closed.
    void callBack() const;
    // The icon of the kind.
    std::string iconUrl() const;

    // Seconds from now to a refresh time, 0 once it has passed (never the
    // unsigned difference, which wraps to some 136 years).
    static uint32_t secondsUntil(uint32_t refreshTime, int64_t nowSeconds);
};

}  // namespace game
