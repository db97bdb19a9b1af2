#include "game/core/playerstate/Hint.h"

#include "game/data/text/ConfigTxtUtil.h"
#include "game/interfaces/ToastHooks.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

HintReceiveVo::HintReceiveVo() : ReceiveVo(Protocol::GAME_HINT) {}

std::string HintReceiveVo::text() const {
    return ConfigTxtUtil::operateStringToConfigTxt(szText);
}

HintReceiveVo HintReceive::decodeHint(WireReader& in) {
    HintReceiveVo vo;
    vo.sTextType = in.i16();
    vo.sParam = in.i16();
    vo.nParam = in.i32();
    vo.i64Param = in.u64Pair();
    vo.szText = in.textToEnd();
    return vo;
}

void HintReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const HintReceiveVo vo = decodeHint(in);
    const std::string text = vo.text();
    if (vo.sTextType == HintReceiveVo::ANNOUNCEMENT) {
        ReplyView::show("announcement", [&] { ToastHooks::showAnnouncement(text); });
        return;
    }
    // Kind 0 is the queued toast; every other kind cuts in near the top.
    ReplyView::show("hint", [&] { ToastHooks::hint(text, static_cast<uint32_t>(vo.sTextType - 1)); });
}

}  // namespace game
