#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/geom/Point.h"

namespace game {

class MapMarchDataReceiveVo;

// How a march is drawn on the country map: whether it gets a route line, the
// line's colour and scroll speed, the colour class of its army, the flag
// over its target, its army's frame rate, step and position; and following a
// march. Holds nothing: it reads `CountryData` and the march stores.
class CountryMarchLogic {
public:
    static constexpr uint32_t OWN_LINE_COLOR = 0x0000FF;
    static constexpr uint32_t ALLIANCE_LINE_COLOR = 0x00FF00;
    static constexpr uint32_t OTHER_LINE_COLOR = 0xFF0000;
    // The frame rate the army step assumes until the frame meter has measured one.
    static constexpr double DEFAULT_FPS = 60;

    static CountryMarchLogic& getInstance();

    bool isShowMarchLine(const MapMarchDataReceiveVo& vo) const;
    uint32_t getMarchLineColor(const MapMarchDataReceiveVo& vo) const;
    uint32_t getMarchArmyColor(const MapMarchDataReceiveVo& vo) const;
    uint32_t getMarchFlagEffect(const MapMarchDataReceiveVo& vo) const;
    // 1 to 8.
    static uint32_t getMarchLineSpeed(uint32_t speed);
    // 6 to 11.
    static uint32_t getArmyFPS(uint32_t speed);
    // The step per frame, in map pixels, that carries an army from `start` to
    // `end` in `time` milliseconds at the measured frame rate; (0, 0) for no time.
    static rt::Point getArmyVT(const rt::Point& start, const rt::Point& end, double time);
    // Where an army leaving `start` at `startTime` and reaching `end` at
    // `endTime` (milliseconds) stands on the game clock: the point dividing
    // the line as the time gone divides the whole; `start` outside that span.
    static rt::Point getArmyPos(const rt::Point& start, const rt::Point& end, double startTime,
                                double endTime);
    // Follows the march of that id: the follow pop-up opens on it.
    void followMarchByID64(const std::string& id);
    // The cell where the player's own march stands now, or none when there is no such march.
    std::optional<rt::Point> queryOwnerMarchPos(const std::string& id) const;
    // Whether a march on the map heads for the player's city.
    bool isHasMarchWithme() const;

private:
    CountryMarchLogic() = default;
};

}  // namespace game
