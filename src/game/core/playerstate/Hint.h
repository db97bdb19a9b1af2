#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5215 (`GAME_HINT`): a server text shown as a toast or an
// announcement; `szText` is a template reference with arguments.
class HintReceiveVo : public ReceiveVo {
public:
    // The kind that becomes an announcement; 1 is the ordinary queued toast,
    // any other kind the prominent one.
    static constexpr int32_t ANNOUNCEMENT = 3;
    static constexpr int32_t QUEUED_TOAST = 1;

    HintReceiveVo() : ReceiveVo(Protocol::GAME_HINT) {}

    int32_t sTextType = 0;
    int32_t sParam = 0;
    int32_t nParam = 0;
    UInt64 i64Param;
    std::string szText;

    // The fixed part; `szText` is the rest of the frame, which the reader takes.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sTextType", vo.sTextType)
            .s("sParam", vo.sParam)
            .n("nParam", vo.nParam)
            .i64("i64Param", vo.i64Param);
    }

    // `szText` expanded through its configuration template; as it came when
    // the template is missing.
    std::string text() const;
};

class WireReader;

// Reply 5215 (`GAME_HINT`), no action and result header: the fixed part of
// HintReceiveVo, then the rest of the frame as the UTF-8 text `szText`. The expanded text is shown as an
// announcement (kind 3) or as a toast of kind `sTextType` - 1.
class HintReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    static HintReceiveVo decodeHint(WireReader& in);
};

}  // namespace game
