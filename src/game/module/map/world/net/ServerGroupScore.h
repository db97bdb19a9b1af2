#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/StoreLimit.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// One kingdom's score line in the cross-kingdom ranking.
struct ServerGroupScoreVo {
    int32_t nServerGroup = 0;
    int32_t nScore = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nServerGroup", vo.nServerGroup).n("nScore", vo.nScore);
    }
};

// Request record of 5239 (`SERVER_GROUP_SCORE`): 20 bytes; the list is never sent.
class ServerGroupScoreSendVo : public SendVo {
public:
    ServerGroupScoreSendVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nMyScore = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t sCount = 0;
    uint32_t nEndFlag = 0;
    std::vector<ServerGroupScoreVo> stMsg;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using ServerGroupScoreSend = FieldsSendOf<ServerGroupScoreSendVo>;

// The ranking as it accumulates over the frames of an answer.
class ServerGroupScoreReceiveVo : public ReceiveVo {
public:
    ServerGroupScoreReceiveVo() : ReceiveVo(Protocol::SERVER_GROUP_SCORE) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    // The player's standing; 888888 and 999999 have texts of their own.
    uint32_t nMyScore = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    // The entries accumulated so far.
    uint32_t sCount = 0;
    uint32_t nEndFlag = 0;
    // Best first.
    std::vector<ServerGroupScoreVo> stMsg;

    // One frame's body, whose count is its own entries'.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sAction", vo.sAction).s("sResult", vo.sResult).n("nMyScore", vo.nMyScore);
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).s("sCount", vo.sCount).s("nEndFlag", vo.nEndFlag);
        f.counted("stMsg", vo.stMsg, vo.sCount);
    }
};

// Reply reader of 5239 (`SERVER_GROUP_SCORE`): each frame's record, its
// kingdoms appended to one accumulated record that `clear` begins anew;
// the result is not examined. The answer's last frame tells `ISGScore`. A
// ranking holds a page of kingdoms at most: the entries of an answer that
// never ends are refused beyond it.
class ServerGroupScoreReceive : public ReceiveAction {
public:
    static constexpr size_t MAX_ENTRIES = StoreLimit::PAGE;

    // Begins a new accumulated record; the score query sends it first, every time.
    static void clear();
    // The accumulated record, or null before the first.
    static std::shared_ptr<ServerGroupScoreReceiveVo> record() { return accumulated(); }

    void processor(rt::ByteArray& bytes) override;

private:
    static std::shared_ptr<ServerGroupScoreReceiveVo>& accumulated();
};

}  // namespace game
