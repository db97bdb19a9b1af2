#pragma once

#include <cstdint>
#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5083.
class StatisticsActionType {
public:
    static constexpr uint32_t MSG_STATISTICS_DATA_ACTION_QUERY_USER = 1;
    static constexpr uint32_t MSG_STATISTICS_DATA_ACTION_QUERY_ALLIANCE = 2;
};

// Request record of 5083 (`STATISTICS_DATA`): the statistics of a player
// (1) or an alliance (2), by its id as a 64-bit value.
class StatisticsInfoSendVo : public ActionSendVo {
public:
    StatisticsInfoSendVo();

    UInt64 iData;
    uint32_t nCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5083: u16 action, u16 0, U64Pair id, u32 0.
using StatisticsInfoSend = FieldsSendOf<StatisticsInfoSendVo>;

// Reply record of 5083: the lines of one frame.
class StatisticsInfoReceiveVo : public ReceiveVo {
public:
    // One line as the reply carries it: its value a number, which the held
    // record (StatisticsVo) keeps as display text.
    struct Line {
        uint32_t nType = 0;
        UInt64 i64Data;

        template <class Fields, class Vo>
        static void fields(Fields& f, Vo& vo) {
            f.n("nType", vo.nType).i64("i64Data", vo.i64Data);
        }
    };

    StatisticsInfoReceiveVo() : ReceiveVo(Protocol::STATISTICS_DATA) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nCount = 0;
    UInt64 iData;
    std::vector<Line> stInfo;

    // The body behind the action and result header; `nCount` is the number of lines.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("iData", vo.iData).list32("stInfo", vo.stInfo);
    }
};

// Reply reader of 5083 (`STATISTICS_DATA`). Results 0, 2 (more frames
// follow) and 3 (the last) are accepted; any other is shown in the error
// dialog. Each line is filed on its side (a player's, an
// alliance's), whose first frame of a reply empties it so that a reply in
// several frames keeps every frame; its value is the decimal text, with
// 999999 and 888888 shown by their language texts. The last frame tells
// the statistics views.
class StatisticsInfoReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
