#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5081 (`CITY_BUILD_INFO`); its body's own fields come with its feature.
class CityBuildInfoSendVo : public ActionSendVo {
public:
    CityBuildInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using CityBuildInfoSend = FieldsSendOf<CityBuildInfoSendVo>;

// Reply reader of 5081 (`CITY_BUILD_INFO`). Results 0, 14 (a page of the city
// stream) and 15 (its end) are successes; any other is shown as an error and
// ends the reading. Action 1 is the city stream, handed with its result to
// the city logic; the bodies of the other actions are read by the city
// feature.
class CityBuildInfoReceive : public HeaderReceive {
public:
    static constexpr uint16_t ACTION_BUILD_INFO = 1;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
