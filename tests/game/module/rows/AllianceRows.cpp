// The alliance's rows, and the market place's.

#include "RowCase.h"
#include "RowRecords.h"
#include "game/configs/database/vo/AllianceAuthCfgVo.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetaiSubPageItem.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceCommentContentListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceLeaderAuthPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePageItem.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerAuthPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubTransferLeaderPage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecordListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowListItem.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteListItem.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"
#include "game/module/marketplace/view/MarketPlaceListItem.h"

namespace rowcontract {

namespace {

using namespace game;

// Handed to most of the rows below; those built from a settings object alone do not take it.
constexpr double WIDTH = 600;

// Stores the member in the shared list as well as returning it; the cases below use only the
// stored record. The rank is a parameter because they need different ones.
std::shared_ptr<AllianceMemberListVo> member(uint32_t id, const std::string& name, uint32_t rank) {
    auto vo = std::make_shared<AllianceMemberListVo>();
    vo->idUser = id;
    vo->nRank = rank;
    vo->i64FC = UInt64::fromValue(4200);
    vo->szName = name;
    AllianceMemberListData::getInstance().update(vo);
    return vo;
}

// Files the request in the shared list under the given type, which has to suit the mode of the row
// that will show it. The name given fills szName only; the alliance name is fixed.
std::shared_ptr<AllianceRequestListVo> request(uint32_t id, uint32_t type, const std::string& name) {
    auto vo = std::make_shared<AllianceRequestListVo>();
    vo->idUser = id;
    vo->sLookFace = 2;
    vo->sRequestType = type;
    vo->nMemberCount = 12;
    vo->i64FightingCapacity = UInt64::fromValue(5100);
    vo->i64KillNumbers = UInt64::fromValue(77);
    vo->szName = name;
    vo->szSignature = "Let me in";
    vo->szAllianceName = "Northmarch";
    AllianceRequestListData::getInstance().update(vo);
    return vo;
}

}  // namespace

// Each case pairs a way to build a row with the records it reads, one value it can show and values
// it cannot. The values carry explicit types that differ from row to row (int32_t, uint32_t,
// size_t, int), so keep the type when changing a number. Initializers must follow the field order
// of RowCase, and records is left out where the row needs none.
std::vector<RowCase> allianceRows() {
    std::vector<RowCase> rows;
    rows.push_back({
        .className = "AllianceAuthListItem",
        .make = [](Bench&) { return row<AllianceAuthListItem>(WIDTH, int32_t(5)); },  // the leader's page
        .records =
            [](Bench& bench) {
                // The right's type repeats the key it is stored under. Only 7 is added, so 8 names
                // a right with no row.
                AllianceAuthCfgVo right;
                right.righttype = 7;
                right.rank = 3;
                right.comment = "Kicks members";
                bench.config().allianceAuth.add(7, right);
            },
        .shown = int32_t(7),
        .unshowable = {int32_t(8)},
    });
    // This row is asked for by position, not by id: one comment is stored, so 0 finds it and 4
    // lies past the end.
    rows.push_back({
        .className = "AllianceCommentContentListItem",
        .make = [](Bench&) { return row<AllianceCommentContentListItem>(WIDTH); },
        .records =
            [](Bench&) {
                // The fields must be filled before the comment is handed to the shared data, as
                // the case keeps no pointer to it afterwards.
                auto vo = std::make_shared<AllianceQueryCommentReceiveVo>();
                vo->nLookface = 3;
                vo->nTime = 1767225000;
                vo->szName = "Orla";
                vo->szComment = "Well met";
                AllianceQueryCommentInfoData::getInstance().upDate(vo);
            },
        .shown = size_t(0),
        .unshowable = {size_t(4)},
    });
    // No records are needed, because the labels come in with the settings. Of the three, position
    // 1 exists and -1 lies before the first.
    rows.push_back({
        .className = "AllianceDetaiSubPageItem",
        .make =
            [](Bench&) {
                // Filled while still mutable, then passed as a pointer to const, so the row can
                // share the settings but not change them.
                auto settings = std::make_shared<AllianceDetaiSubPageItem::Settings>();
                settings->_arr = {"Hall", "Members", "Shop"};
                return row<AllianceDetaiSubPageItem>(
                    std::shared_ptr<const AllianceDetaiSubPageItem::Settings>(settings));
            },
        .shown = int32_t(1),
        .unshowable = {int32_t(-1)},
    });
    // Covers two kinds of failure: gift 32 has a record but its configuration row is absent, and
    // gift 33 has no record at all.
    rows.push_back({
        .className = "AllianceGiftListItem",
        .make = [](Bench&) { return row<AllianceGiftListItem>(WIDTH); },
        .records =
            [](Bench& bench) {
                giftRow(bench.config(), 501);
                // Both gifts are stored, but only row 501 is configured above. Gift 31 therefore
                // resolves fully, while gift 32 leads to row 599, which this case never adds.
                for (auto [id, row] : {std::pair{31, 501u}, std::pair{32, 599u}}) {
                    auto vo = std::make_shared<AllianceGiftInfoVo>();
                    vo->idGift = id;
                    vo->nGiftData1 = row;
                    vo->sState = AllianceGiftInfoVo::STATE_OPENED;
                    AllianceGiftInfoData::getInstance().updateInfo(vo);
                }
            },
        .shown = int32_t(31),
        .unshowable = {int32_t(32), int32_t(33)},
    });
    // Again by position: with a single help entry 0 is valid and 3 is not. The help id 66 plays no
    // part in the choice.
    rows.push_back({
        .className = "AllianceHelpListItem",
        .make = [](Bench&) { return row<AllianceHelpListItem>(WIDTH); },
        .records =
            [](Bench&) {
                // The entry is partly done, 2 helps of 5, so the two counts differ and neither is
                // zero.
                AllianceHelpInfo info;
                info.i64HelpID = UInt64(66, 0);
                info.idUser = 8101;
                info.nType = 1;
                info.nTotalNeedCount = 5;
                info.nTotalDidCount = 2;
                info.szUserName = "Orla";
                AllianceHelpData::getInstance().pushOne(info);
            },
        .shown = size_t(0),
        .unshowable = {size_t(3)},
    });
    // The mode given to the row and the type of the stored request belong together: APPLICATIONS
    // here, APPLICATION in the record. Only request 8201 is stored, so 8202 finds nothing.
    rows.push_back({
        .className = "AllianceInviteListItem",
        .make =
            [](Bench&) {
                return row<AllianceInviteListItem>(WIDTH, uint32_t(AllianceInviteListItem::APPLICATIONS));
            },
        .records = [](Bench&) { request(8201, AllianceRequestListVo::APPLICATION, "Northmarch"); },
        .shown = uint32_t(8201),
        .unshowable = {uint32_t(8202)},
    });
    // The value is the alliance's id, 61, and not its place in the list, which is the first.
    rows.push_back({
        .className = "AllianceJoinListItem",
        .make = [](Bench&) { return row<AllianceJoinListItem>(WIDTH); },
        .records =
            [](Bench&) {
                auto vo = std::make_shared<AllianceListRespondInfoVo>();
                vo->idAlliance = 61;
                vo->sIcon = 2;
                vo->sMemberCount = 9;
                vo->szInitials = "NM";
                vo->szAllianceName = "Northmarch";
                vo->szLeaderName = "Orla";
                vo->szHeadLine = "Come along";
                auto& listed = AllianceListRespondInfoData::getInstance();
                // The list object is shared between cases, so its id list and query index are set
                // explicitly before the push instead of relying on what an earlier case left
                // there.
                listed.creatAllianceIdList(1);
                listed.queryIndex = 0;
                listed.pushVo(vo);
            },
        .shown = int32_t(61),
        .unshowable = {int32_t(62)},
    });
    // The entries do not come from records: only the rank in the settings is supplied. Position 1
    // can be shown at rank 5, while -1 and 40 fall outside at either end.
    rows.push_back({
        .className = "AllianceManagePageItem",
        .make =
            [](Bench&) {
                auto settings = std::make_shared<AllianceManagePageItem::Settings>();
                settings->rankLevel = 5;
                return row<AllianceManagePageItem>(
                    std::shared_ptr<const AllianceManagePageItem::Settings>(settings));
            },
        .shown = int32_t(1),
        .unshowable = {int32_t(-1), int32_t(40)},
    });
    // Found by user id, so the 8101 stored by the helper and the one in shown must stay equal;
    // 8102 was never stored.
    rows.push_back({
        .className = "AllianceMemberListItem",
        .make = [](Bench&) { return row<AllianceMemberListItem>(WIDTH, 400.0, 100.0); },
        .records = [](Bench&) { member(8101, "Orla", 3); },
        .shown = uint32_t(8101),
        .unshowable = {uint32_t(8102)},
    });
    // In the FOUND mode the row reads the player search results, so the case fills
    // SearchPlayInfoData and does not use the request helper above.
    rows.push_back({
        .className = "AllianceRequestListItem",
        .make =
            [](Bench&) {
                auto settings = std::make_shared<AllianceRequestListItem::Settings>();
                settings->_type = AllianceRequestListItem::FOUND;
                return row<AllianceRequestListItem>(
                    std::shared_ptr<const AllianceRequestListItem::Settings>(settings));
            },
        .records =
            [](Bench&) {
                // The user id is the key the row is given: 70001 is stored here and 70002 is not.
                auto vo = std::make_shared<UserNameInfo>();
                vo->idUser = 70001;
                vo->nLookFace = 2;
                vo->i64FightingCapacity = UInt64::fromValue(9000);
                vo->szName = "Ann";
                vo->szSignature = "Hello";
                SearchPlayInfoData::getInstance().updateInfo(vo);
            },
        .shown = uint32_t(70001),
        .unshowable = {uint32_t(70002)},
    });
    // Takes a position among the section's goods. Position 0 is item 700100, position 1 is a good
    // whose item is not configured, and 7 lies past both.
    rows.push_back({
        .className = "AllianceShopListItem",
        .make = [](Bench&) { return row<AllianceShopListItem>(WIDTH, AllianceShopLogic::Section::GENERAL); },
        .records =
            [](Bench& bench) {
                // The GENERAL section is filled from the loyalty shop, so the goods go in under
                // LOYALTY_SHOP. The item row is added for the first good alone.
                item(bench.config(), 700100);
                goods(AllianceShopLogic::LOYALTY_SHOP, 700100, 30);
                goods(AllianceShopLogic::LOYALTY_SHOP, 700199, 40);  // no item row
            },
        .shown = int(0),
        .unshowable = {int(1), int(7)},
    });
    // The value shown is the record's idItemType, 12, and not a position; no line is stored under
    // 13.
    rows.push_back({
        .className = "AllianceShopRecordListItem",
        .make =
            [](Bench&) {
                return row<AllianceShopRecordListItem>(AllianceShopRecordListItem::CONTRIBUTION, WIDTH);
            },
        .records =
            [](Bench&) {
                auto line = std::make_shared<AllianceItemSignVo>();
                line->idItemType = 12;
                line->nItemData1 = 340;
                line->nItemData2 = 56;
                line->szSignerName = "Orla";
                AllianceItemInfoData::getInstance().updateRecord(line);
            },
        .shown = uint32_t(12),
        .unshowable = {uint32_t(13)},
    });
    // This row is given a function that turns a position into a good, so the case supplies both
    // the lookup and the goods behind it.
    rows.push_back({
        .className = "AllianceShopShowListItem",
        .make =
            [](Bench&) {
                return row<AllianceShopShowListItem>(
                    WIDTH, 120.0, [](int position) -> std::shared_ptr<GoodsVo> {
                        // Positions outside 0 and 1 give null, which is what the unshowable 2
                        // exercises. Position 1 does return a good, but one without an item row.
                        if (position < 0 || position > 1) return nullptr;
                        // The index is built from the shop, the item and the three trailing
                        // numbers, and must match the one the good was stored under in records, or
                        // even position 0 would find nothing.
                        return ShopInfoData::getInstance().getGoodsVoByIndex(GoodsVo::makeIndex(
                            AllianceShopLogic::HONOR_SHOP, position == 0 ? 700100 : 700199, 0, 0, 1));
                    });
            },
        .records =
            [](Bench& bench) {
                // The same two items as in the loyalty case, filed under HONOR_SHOP to agree with
                // the lookup function above.
                item(bench.config(), 700100);
                goods(AllianceShopLogic::HONOR_SHOP, 700100, 30);
                goods(AllianceShopLogic::HONOR_SHOP, 700199, 40);  // no item row
            },
        .shown = int(0),
        .unshowable = {int(1), int(2)},
    });
    // Built from the width alone, with no records: 1 is a valid position, and -1 and 9 lie outside
    // the list.
    rows.push_back({
        .className = "AllianceSubManagerAuthListItem",
        .make = [](Bench&) { return row<AllianceSubManagerAuthListItem>(WIDTH); },
        .shown = int32_t(1),
        .unshowable = {int32_t(-1), int32_t(9)},
    });
    // Uses the same id, 8101, as the member list case but with rank 4, so each case has to store
    // its own member and cannot lean on another's.
    rows.push_back({
        .className = "AllianceSubTransferLeaderListItem",
        .make = [](Bench&) { return row<AllianceSubTransferLeaderListItem>(WIDTH); },
        .records = [](Bench&) { member(8101, "Orla", 4); },
        .shown = uint32_t(8101),
        .unshowable = {uint32_t(8102)},
    });
    // The one row here whose make uses the bench, because its constructor needs a callback as well
    // as the width.
    rows.push_back({
        .className = "MarketPlaceListItem",
        .make = [](Bench& bench) { return row<MarketPlaceListItem>(WIDTH, bench.callback<>()); },
        .records =
            [](Bench&) {
                // The member's id, 9001, is what the row is asked for; 9002 has no entry.
                auto vo = std::make_shared<MarketPlaceVo>();
                vo->idMember = 9001;
                vo->sIcon = 2;
                vo->szName = "Orla";
                MarketPlaceData::getInstance().pushOne(vo);
            },
        .shown = uint32_t(9001),
        .unshowable = {uint32_t(9002)},
    });
    return rows;
}

}  // namespace rowcontract
