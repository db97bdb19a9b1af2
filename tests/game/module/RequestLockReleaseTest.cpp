// The readers that end a request lock: any answer to the locked request
// releases it, an accepted, a refused or a cut-short one alike, and an
// answer to another request of the same message does not.

#include <gtest/gtest.h>

#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/type/CdFlag.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"

namespace {

using featuretest::Bytes;
using featuretest::WireBytes;
using P = game::Protocol;

class RequestLockReleaseTest : public featuretest::FeatureReplyFixture {};

// Every row takes one lock, delivers one answer and looks at the lock. Several requests share a
// message, so the reader has to go by the action number in the answer and not by the message
// alone.
TEST_F(RequestLockReleaseTest, AnyAnswerToTheLockedRequestReleasesItAndNoOtherDoes) {
    // One answer against one held lock: flag names the lock, protocol the message the answer
    // arrives under, and released says whether the lock must be gone afterwards.
    struct Case {
        const char* what;
        std::string flag;
        uint32_t protocol;
        // The bytes after the message number: a head with the action and, unless cut short before
        // it, the result, then the body where the row has one.
        Bytes answer;
        bool released;
    };
    // The body follows a head of action and result. It is the same for action 12, which releases
    // the lock, and action 11, which does not, so the action alone decides.
    const Bytes rallyTail = WireBytes().u8(0).u32(0).u32(0).u32(0).u32(0).u64(0, 0);
    // Used both for the claim, action 2, and for the points update, action 3, so those two answers
    // differ only in their heads.
    const Bytes livenessTail = WireBytes().u32(45).u32(0b10).u32(0).u32(0).u16(0).u16(0);
    // Written from a default object, so the bytes follow the reader's own field list. Both chest
    // locks use it: action 2 frees CHEST and action 6 frees ACTIVITY_CHEST, and a row below checks
    // that action 2 leaves ACTIVITY_CHEST held.
    const Bytes chestTail = game::FieldsWrite::bytesOf(game::ChestCDInfoReceiveVo{});
    // The settings of the own alliance, with an empty text.
    const Bytes settingsTail = WireBytes().u32(1).u32(0).u16(0).u16(0).zeros(8 + 32 + 64).bytes();
    // An own wish (city 7) for item 700027 in a bundle of 1.
    const Bytes wishTail = WireBytes().u32(700027).u32(0).u32(0).u32(CITY).u32(1);
    // Built in a lambda called on the spot, so that the stage number can be set first and the
    // bytes still be const.
    const Bytes passTail = [] {
        game::CheckPointReceiveVo vo;
        vo.nPassID = 4008;
        return game::FieldsWrite::bytesOf(vo);
    }();
    // Kept apart from the record that follows it, so the cut-short deletion can end exactly here,
    // after a valid start but before any bookmark.
    const Bytes bookmarkHead = WireBytes().u32(0).u32(20).u16(1);
    const Bytes oneBookmark = join(join(bookmarkHead, WireBytes().u16(1)),
                                   WireBytes().u64(601, 0).u16(84).u16(352).u16(1).u16(1).text("Camp", 32));
    // Serves the delete, action 2, which releases the lock, and the save, action 1, which does
    // not.
    const Bytes noMails = WireBytes().u32(1).u32(0);
    // A comment answer's player and action.
    auto commentOf = [](uint32_t action) -> Bytes { return WireBytes().u64(7, 0).u16(action); };
    // Each flag has an accepted, a refused and a cut-short answer that release it, and at least
    // one that does not. The cut-short rows report success and then end early, so a release placed
    // after the body is read would be missed. The rows that keep the lock are complete, accepted
    // answers, so a failed read cannot be why it is still held. Where one flag covers several
    // requests, the rows spread over them: MAIL is freed by actions 2, 5 and 6, WISH by 12 and 13,
    // ALLIANCE_SET by 4 and 5.
    const Case cases[] = {
        {"a rally's cancel accepted", game::CdFlag::RECALL, P::WAR_MASS,
         join(WireBytes().u16(12).u8(0), rallyTail), true},
        {"a rally's cancel refused", game::CdFlag::RECALL, P::WAR_MASS, WireBytes().u16(12).u8(5), true},
        {"a rally's cancel cut short", game::CdFlag::RECALL, P::WAR_MASS, WireBytes().u16(12).u8(0), true},
        {"another rally's answer", game::CdFlag::RECALL, P::WAR_MASS,
         join(WireBytes().u16(11).u8(0), rallyTail), false},
        {"a point chest's claim accepted", game::CdFlag::LIVENESS, P::LIVENESS, join(header(2), livenessTail),
         true},
        {"a point chest's claim refused", game::CdFlag::LIVENESS, P::LIVENESS, header(2, 5), true},
        {"a point chest's claim cut short", game::CdFlag::LIVENESS, P::LIVENESS, header(2), true},
        {"a points update", game::CdFlag::LIVENESS, P::LIVENESS, join(header(3), livenessTail), false},
        {"the timed chest's open accepted", game::CdFlag::CHEST, P::CD_CHEST, join(header(2), chestTail),
         true},
        {"the timed chest's open refused", game::CdFlag::CHEST, P::CD_CHEST, header(2, 5), true},
        {"the timed chest's open cut short", game::CdFlag::CHEST, P::CD_CHEST, header(2), true},
        {"a new timed chest", game::CdFlag::CHEST, P::CD_CHEST, join(header(1), chestTail), false},
        {"the activity chest's claim accepted", game::CdFlag::ACTIVITY_CHEST, P::CD_CHEST,
         join(header(6), chestTail), true},
        {"the activity chest's claim refused", game::CdFlag::ACTIVITY_CHEST, P::CD_CHEST, header(6, 5), true},
        {"the activity chest's claim cut short", game::CdFlag::ACTIVITY_CHEST, P::CD_CHEST, header(6), true},
        {"an activity chest told", game::CdFlag::ACTIVITY_CHEST, P::CD_CHEST, join(header(4), chestTail),
         false},
        {"the timed chest's open, for the activity chest's claim", game::CdFlag::ACTIVITY_CHEST, P::CD_CHEST,
         join(header(2), chestTail), false},
        {"the description accepted", game::CdFlag::ALLIANCE_SET, P::ALLIANCE_CREATE,
         join(header(4), settingsTail), true},
        {"the recruitment refused", game::CdFlag::ALLIANCE_SET, P::ALLIANCE_CREATE, header(5, 5), true},
        {"the recruitment cut short", game::CdFlag::ALLIANCE_SET, P::ALLIANCE_CREATE, header(5), true},
        {"the headline accepted", game::CdFlag::ALLIANCE_SET, P::ALLIANCE_CREATE,
         join(header(3), settingsTail), false},
        {"an honor wish accepted", game::CdFlag::WISH, P::ALLIANCE_MEMBER_INFO, join(header(12), wishTail),
         true},
        {"a wish's withdrawal accepted", game::CdFlag::WISH, P::ALLIANCE_MEMBER_INFO,
         join(header(13), wishTail), true},
        {"an honor wish refused", game::CdFlag::WISH, P::ALLIANCE_MEMBER_INFO,
         join(header(12, 5), WireBytes().u32(700027)), true},
        {"an honor wish cut short", game::CdFlag::WISH, P::ALLIANCE_MEMBER_INFO,
         join(header(13), WireBytes().u32(700027)), true},
        {"an invitation accepted", game::CdFlag::WISH, P::ALLIANCE_MEMBER_INFO, join(header(4), wishTail),
         false},
        {"a bookmark's deletion accepted", game::CdFlag::BOOKMARK, P::POS_COLLECT,
         join(header(2), oneBookmark), true},
        {"a bookmark's deletion refused", game::CdFlag::BOOKMARK, P::POS_COLLECT, header(2, 5), true},
        {"a bookmark's deletion cut short", game::CdFlag::BOOKMARK, P::POS_COLLECT,
         join(header(2), bookmarkHead), true},
        {"a bookmark's edit", game::CdFlag::BOOKMARK, P::POS_COLLECT, join(header(4), oneBookmark), false},
        {"a first-pass award's claim accepted", game::CdFlag::PASS_AWARD, P::CHECKPOINT_INFO,
         join(header(3), passTail), true},
        {"a first-pass award's claim refused", game::CdFlag::PASS_AWARD, P::CHECKPOINT_INFO, header(3, 5),
         true},
        {"a first-pass award's claim cut short", game::CdFlag::PASS_AWARD, P::CHECKPOINT_INFO, header(3),
         true},
        {"the stages pushed", game::CdFlag::PASS_AWARD, P::CHECKPOINT_INFO, join(header(2), passTail), false},
        {"the mail box bar's delete accepted", game::CdFlag::MAIL, P::MAIL_ACTION, join(header(2), noMails),
         true},
        {"the mail box bar's mark-read of a list refused", game::CdFlag::MAIL, P::MAIL_ACTION, header(6, 5),
         true},
        {"the mail box bar's delete of a list cut short", game::CdFlag::MAIL, P::MAIL_ACTION, header(5),
         true},
        {"a mail saved", game::CdFlag::MAIL, P::MAIL_ACTION, join(header(1), noMails), false},
        {"a comment's delete accepted", game::CdFlag::COMMENT, P::ALLIANCE_SEND_COMMENT,
         join(commentOf(3), WireBytes().u16(0).u16(0).u16(0)), true},
        {"a comment's delete refused", game::CdFlag::COMMENT, P::ALLIANCE_SEND_COMMENT,
         join(commentOf(3), WireBytes().u16(5)), true},
        {"a comment's delete cut short", game::CdFlag::COMMENT, P::ALLIANCE_SEND_COMMENT, commentOf(3), true},
        {"a comment written", game::CdFlag::COMMENT, P::ALLIANCE_SEND_COMMENT,
         join(commentOf(2), WireBytes().u16(0).u16(0).u16(0)), false},
    };
    // One manager serves the whole process, so the locks taken here are the ones the readers
    // release.
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the answer arrives, as a sent request would have it. The rows that expect
        // the lock to stay also prove that this call sets it; without them a flag that was never
        // locked would look released.
        locks.coolDown(c.flag);
        receive(c.protocol, c.answer);
        // Compared both ways: a released row fails if the lock stays, and the others fail if it
        // goes. For example, a rally answer with action 11 must leave RECALL locked.
        EXPECT_EQ(locked(c.flag), !c.released);
        // Rows with released false end with their lock still held, so it is dropped here and the
        // next row starts with none.
        locks.releaseAll();
        errorShown();
    }
}

}  // namespace
