#pragma once

#include <cstddef>

#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/receive/HintReceiveVo.h"

namespace game {

class WireReader;

// Reply 5215 (`GAME_HINT`), no action and result header: i16 `sTextType`,
// i16 `sParam`, i32 `nParam`, U64Pair `i64Param`, then the rest of the frame
// as the UTF-8 text `szText`. The expanded text is shown as an announcement
// (kind 3) or as a toast of kind `sTextType` - 1.
class HintReceive : public ReceiveAction {
public:
    static constexpr size_t FIXED_SIZE = 16;

    void processor(rt::ByteArray& bytes) override;

    static HintReceiveVo decodeHint(WireReader& in);
};

}  // namespace game
