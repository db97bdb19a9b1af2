/*
 * Decodes a server hint, expands its text template and hands the result to ToastHooks, wrapped in
 * a ReplyView call.
 */
#include "game/core/playerstate/Hint.h"

#include "game/data/text/ConfigTxtUtil.h"
#include "game/interfaces/ToastHooks.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

std::string HintReceiveVo::text() const {
    return ConfigTxtUtil::operateStringToConfigTxt(szText);
}

HintReceiveVo HintReceive::decodeHint(WireReader& in) {
    auto vo = FieldsRead::record<HintReceiveVo>(in);
    // Must follow the fixed part, since it takes all the bytes that remain.
    vo.szText = in.textToEnd();
    return vo;
}

void HintReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const HintReceiveVo vo = decodeHint(in);
    const std::string text = vo.text();
    // Kind 3 leaves here, before the subtraction below, which turns wire kind 1 into toast kind 0
    // and 2 into 1.
    if (vo.sTextType == HintReceiveVo::ANNOUNCEMENT) {
        ReplyView::show("announcement", [&] { ToastHooks::showAnnouncement(text); });
        return;
    }
    // Kind 0 is the queued toast; every other kind cuts in near the top.
    ReplyView::show("hint", [&] { ToastHooks::hint(text, static_cast<uint32_t>(vo.sTextType - 1)); });
}

}  // namespace game
