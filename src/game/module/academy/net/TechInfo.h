#pragma once

#include <cstdint>
#include <vector>

#include "game/data/vo/TechItemVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ReplyHooks.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5093, the research states.
class TechInfoActionType {
public:
    // The query of every research state (the only action the client sends), and its answer.
    static constexpr uint32_t INFO_SYN = 1;
    // Research states the server pushes as they change.
    static constexpr uint32_t INFO_UPDATE = 2;
};

// Request record of 5093 (`TECH_INFO`): the action alone.
class TechInfoSendVo : public SendVo {
public:
    TechInfoSendVo();

    uint32_t action = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5093: the u16 action, nothing else.
using TechInfoSend = FieldsSendOf<TechInfoSendVo>;

// Reply record of 5093: the research states of one reply.
class TechInfoReceiveVo {
public:
    std::vector<TechItemVo> techList;

    // The body behind the action and the refresh flag.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.list32("techList", vo.techList);
    }
};

// Reply reader of 5093 (`TECH_INFO`), never an error: behind the action a
// refresh flag stands where other replies carry a result. Each entry changes
// the held research of its id in place or is appended to the research list
// (made when absent). A push (2) that completes a held research (status 0)
// toasts its name; the features' parts of a push run per entry. With the
// refresh flag 1 the academy views are told once, after all entries.
class TechInfoReceive : public HeaderReceive {
public:
    // The features' parts per entry of a reply, by its action (the tutorial's research step).
    ReplyHooks<const TechItemVo&> entryHooks;

protected:
    void body(uint16_t action, uint16_t refreshFlag, WireReader& in) override;
};

}  // namespace game
