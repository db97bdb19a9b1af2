#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Request record of 5125 (`GAME_TIPS`); its body's own fields come with its feature.
class GameTipsSendVo : public ActionSendVo {
public:
    GameTipsSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using GameTipsSend = FieldsSendOf<GameTipsSendVo>;

// Reply record of 5125 (`GAME_TIPS`): pairs of a tip kind and its count.
class GameTipsReceiveVo : public ReceiveVo {
public:
    struct Tip {
        uint16_t kind = 0;
        uint16_t count = 0;
        bool operator==(const Tip&) const = default;
    };

    GameTipsReceiveVo();

    uint16_t sAction = 0;
    uint16_t sResult = 0;
    std::vector<Tip> tips;
};

// Reply reader of 5125 (`GAME_TIPS`): after the header (an error result is
// shown in a dialog) a u32 count and that many pairs of a u16 tip kind and a
// u16 count, decoded into a `GameTipsReceiveVo` for the tips store.
class GameTipsReceive : public HeaderReceive {
public:
    static constexpr size_t TIP_SIZE = 4;

    // Decodes the body behind the header.
    static GameTipsReceiveVo decodeTips(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
