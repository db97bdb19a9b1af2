/*
 * Requests an alliance's comment board and stores the comments that come back one per frame. Each
 * accepted frame is read, has its portrait corrected and is filed if it holds a comment; the board
 * view is refreshed only when the last one is in.
 */
#include "game/module/alliance/net/AllianceQueryComment.h"

#include <memory>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/interfaces/IAllianceComment.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {
// A request's texts are "0", as the server expects of an unused text.
constexpr const char* UNUSED_TEXT = "0";
}  // namespace

AllianceQueryCommentSendVo::AllianceQueryCommentSendVo() : SendVo(Protocol::ALLIANCE_QUERY_COMMENT) {}

void AllianceQueryCommentSendVo::fields(SendFields& out) const {
    // The order and widths count: 16 bytes up to the icon, 16 for the two ids, 4 for the time and
    // 72 of text make 108.
    out.s("sResult", 0).s("sCount", 0).i64("i64Data", i64Data).s("nLookface", 0).s("sAllianceIcon", 0);
    out.i64("i64CommentorID", UInt64()).i64("i64AllianceID", UInt64()).n("nTime", 0);
    out.sz("szInitails", UNUSED_TEXT, 8).sz("szName", UNUSED_TEXT, 32).sz("szAllianceName", UNUSED_TEXT, 32);
}

void AllianceQueryCommentReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<AllianceQueryCommentReceiveVo>();
    vo->sResult = in.u16();
    if (!AllianceListFrames::accepted(vo->sResult)) {
        showResultError(Protocol::ALLIANCE_QUERY_COMMENT, vo->sResult, true);
        return;
    }
    FieldsRead fields(in);
    AllianceQueryCommentReceiveVo::fields(fields, *vo);
    // Portraits count from 1, so the list's size is itself valid: with 20 icons, 20 stays while 0
    // and 21 become 1.
    if (vo->nLookface == 0 || vo->nLookface > HeroLogic::getHeroIconList().size()) vo->nLookface = 1;
    AllianceQueryCommentInfoData& store = AllianceQueryCommentInfoData::getInstance();
    // Runs before the commentor check, so a frame without a comment still gets this call.
    store.ensureList();
    if (vo->i64CommentorID.value() != 0) store.upDate(vo);
    if (AllianceListFrames::complete(vo->sResult))
        InterFaceManager::getInstance().update(&IAllianceComment::update);
}

}  // namespace game
