#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5002 (`CITY_FULL_INFO`): the player and the chosen city.
class CityFullInfoReceiveVo : public ReceiveVo {
public:
    static constexpr size_t NAME_WIDTH = 32;
    static constexpr size_t INITIALS_WIDTH = 8;
    static constexpr size_t SIGNATURE_SIZE = 64;

    CityFullInfoReceiveVo() : ReceiveVo(Protocol::CITY_FULL_INFO) {}

    uint32_t cityId = 0, playerId = 0, type = 0;
    uint32_t lastLoginTime = 0, createTime = 0, lastLogouttime = 0;
    uint16_t serverGroup = 0, serverLine = 0;
    int16_t posX = 0, posY = 0;
    std::string cityName;
    uint32_t stopTalkTime = 0, allianceId = 0;
    std::string allianceInitials, allianceName;
    uint32_t userTitle = 0;
    // The optional tail, behind the table's fields: a signature, then behind it a home server group.
    std::optional<std::string> signature;
    std::optional<uint16_t> oldServerGroup;

    // The fixed part.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("cityId", vo.cityId).n("playerId", vo.playerId).n("type", vo.type);
        f.n("lastLoginTime", vo.lastLoginTime)
            .n("createTime", vo.createTime)
            .n("lastLogouttime", vo.lastLogouttime);
        f.s("serverGroup", vo.serverGroup)
            .s("serverLine", vo.serverLine)
            .s("posX", vo.posX)
            .s("posY", vo.posY);
        f.sz("cityName", vo.cityName, NAME_WIDTH)
            .n("stopTalkTime", vo.stopTalkTime)
            .n("allianceId", vo.allianceId);
        f.sz("allianceInitials", vo.allianceInitials, INITIALS_WIDTH)
            .sz("allianceName", vo.allianceName, NAME_WIDTH);
        f.n("userTitle", vo.userTitle);
    }
};

// Reply 5002 (`CITY_FULL_INFO`), no action and result header: the body of
// CityFullInfoReceiveVo, 116 bytes, then optionally the signature and, behind
// it, an optional u16 home server group; a frame that ends inside an optional
// field is refused. The summary of the city in the
// login list supplies the resources, VIP values and score until their own
// messages arrive; the kingdom list is asked for at the end.
class CityFullInfoReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    // What features start once the city and the player record are stored
    // (the kingdom list is asked for then).
    std::vector<std::function<void()>> cityStoredHooks;
};

}  // namespace game
