// The rows of chat, mail, comments, the "more" pages, bookmarks and titles.

#include <optional>

#include "RowCase.h"
#include "RowRecords.h"
#include "game/common/LocalStore.h"
#include "game/common/SettingType.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"
#include "game/data/vo/chat/ChatVo.h"
#include "game/data/vo/information/UserCommentReadReceiveVo.h"
#include "game/data/vo/titleOperation/TitleOperationInfoVo.h"
#include "game/module/chat/view/ChatItem.h"
#include "game/module/chat/view/friend/FriendSearchItem.h"
#include "game/module/chat/view/manage/ChatManageItem.h"
#include "game/module/chat/view/side/FriendsItem.h"
#include "game/module/chat/view/side/FriendsListItem.h"
#include "game/module/collect/view/PosCollectShowPageItem.h"
#include "game/module/information/view/InformCommentItem.h"
#include "game/module/information/view/InformCommentWriteListItem.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/data/MailListInfoVo.h"
#include "game/module/mail/view/MailListItem.h"
#include "game/module/mail/view/read/model/MItem.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/data/RankToplistInfoVo.h"
#include "game/module/more/view/rank/RankDeatilListItemPage.h"
#include "game/module/more/view/rank/SingleRankListItemPage.h"
#include "game/module/more/view/search/SearchListItem.h"
#include "game/module/more/view/setting/SettingItem.h"
#include "game/module/titleOperation/view/TitleOperationPageItem.h"

namespace rowcontract {

namespace {

using namespace game;

constexpr double WIDTH = 600;

std::shared_ptr<UserCommentReadReceiveVo> comment(uint32_t id, const std::string& name,
                                                  const std::string& text) {
    auto vo = std::make_shared<UserCommentReadReceiveVo>();
    vo->i64CommentID = UInt64(id, 0);
    vo->i64CommentorID = UInt64(8101, 0);
    vo->i64TargetID = UInt64(7, 0);
    vo->sCommentorLookface = 3;
    vo->szCommentorName = name;
    vo->szComment = text;
    vo->nTime = 1767225000;
    return vo;
}

std::shared_ptr<RankToplistInfoVo> rankLine(uint32_t target, uint32_t rank, const std::string& name) {
    auto vo = std::make_shared<RankToplistInfoVo>();
    vo->idTarget = target;
    vo->nRank = rank;
    vo->i64Data = UInt64::fromValue(98765);
    vo->szAllianceInitials = "NM";
    vo->szName = name;
    return vo;
}

}  // namespace

std::vector<RowCase> socialRows() {
    std::vector<RowCase> rows;
    auto settingKept = std::make_shared<std::optional<rt::Value>>();
    rows.push_back({
        .className = "ChatItem",
        .make = [](Bench&) { return row<ChatItem>(WIDTH); },
        .shown =
            [] {
                auto vo = std::make_shared<ChatVo>();
                vo->szName = "Orla";
                vo->nId = 8101;
                vo->szContents = "Well met";
                vo->type = 1;
                vo->lookFace = 3;
                vo->nSendTime = 1767225000;
                return vo;
            }(),
        .unshowable = {std::shared_ptr<ChatVo>()},
    });
    rows.push_back({
        .className = "ChatManageItem",
        .make = [](Bench&) { return row<ChatManageItem>(WIDTH); },
        .shown = ChatManageRow{.title = "Members of the room",
                               .action = nullptr,
                               .members = {},
                               .onMember = nullptr,
                               .name = "chatManage:members"},
    });
    rows.push_back({
        .className = "ChatManageListItem",
        .make =
            [](Bench& bench) { return row<ChatManageListItem>(WIDTH, bench.callback<uint32_t, uint32_t>()); },
        .shown =
            [] {
                auto vo = std::make_shared<ChatRoomOperateVo>();
                vo->idMember = 8101;
                vo->sLookFace = 3;
                vo->szName = "Orla";
                return vo;
            }(),
        .unshowable = {std::shared_ptr<ChatRoomOperateVo>()},
    });
    rows.push_back({
        .className = "FriendSearchItem",
        .make = [](Bench&) { return row<FriendSearchItem>(WIDTH, FriendSearchItem::RECEIVED); },
        .shown =
            [] {
                auto vo = std::make_shared<ChatFriendVo>();
                vo->idFriend = 8101;
                vo->szName = "Orla";
                return vo;
            }(),
        .unshowable = {std::shared_ptr<ChatFriendVo>()},
    });
    rows.push_back({
        .className = "FriendsItem",
        .make = [](Bench& bench) { return row<FriendsItem>(WIDTH, bench.callback<uint32_t>()); },
        .shown =
            [] {
                auto vo = std::make_shared<ChatRoomListVo>();
                vo->idRoom = 33;
                vo->nUnReadCount = 2;
                vo->szRoomName = "Night watch";
                vo->szTalkerName = "Orla";
                vo->szText = "Well met";
                return vo;
            }(),
        .unshowable = {std::shared_ptr<ChatRoomListVo>()},
    });
    rows.push_back({
        .className = "FriendsListItem",
        .make = [](Bench&) { return row<FriendsListItem>(WIDTH); },
        .shown =
            [] {
                auto vo = std::make_shared<ChatFriendVo>();
                vo->idFriend = 8101;
                vo->sStatus = 1;
                vo->szName = "Orla";
                return vo;
            }(),
        .unshowable = {std::shared_ptr<ChatFriendVo>()},
    });
    rows.push_back({
        .className = "InformCommentItem",
        .make = [](Bench&) { return row<InformCommentItem>(WIDTH); },
        .records = [](Bench&) { InformCommentData::getInstance().update(comment(51, "Orla", "Well met")); },
        .shown = std::string("51"),
        .unshowable = {std::string("52")},
    });
    rows.push_back({
        .className = "InformCommentWriteListItem",
        .make = [](Bench&) { return row<InformCommentWriteListItem>(WIDTH); },
        .records =
            [](Bench&) { InformCommentData::getInstance().updateDialog(comment(51, "Orla", "Well met")); },
        .shown = std::string("51"),
        .unshowable = {std::string("52")},
    });
    rows.push_back({
        .className = "MailListItem",
        .make =
            [](Bench& bench) {
                return row<MailListItem>(WIDTH, MailData::TYPE_1, bench.callback<MailListInfoVo&>());
            },
        .records =
            [](Bench&) {
                auto vo = std::make_shared<MailListInfoVo>();
                vo->idMail = UInt64(71, 0);
                vo->idSender = 8101;
                vo->szSender = "Orla";
                vo->szTitle = "Supplies";
                vo->szContent = "Two carts";
                vo->nSendTime = 1767225000;
                MailData::getInstance().addReceiveInfo(vo);
            },
        .shown = UInt64(71, 0),
        .unshowable = {UInt64(72, 0)},
    });
    rows.push_back({
        .className = "MItem",
        .make =
            [](Bench&) {
                auto lines = std::make_shared<MailRows>(MailRows{MailResourceRow{104, 2500}});
                return row<MItem>(WIDTH, MItem::RESOURCE, lines);
            },
        .shown = size_t(0),
        .unshowable = {size_t(3)},
    });
    rows.push_back({
        .className = "PosCollectShowPageItem",
        .make =
            [](Bench&) {
                return row<PosCollectShowPageItem>(WIDTH,
                                                   std::shared_ptr<const PosCollectShowPageItem::Settings>(
                                                       std::make_shared<PosCollectShowPageItem::Settings>()));
            },
        .records =
            [](Bench&) {
                auto vo = std::make_shared<PosCollectInfoVo>();
                vo->i64Key = UInt64(81, 0);
                vo->sPosX = 120;
                vo->sPosY = 340;
                vo->nServerGroup = 3;
                vo->szText = "Iron hill";
                PosCollectData::getInstance().updateOther(vo);
            },
        .shown = std::string("81"),
        .unshowable = {std::string("82")},
    });
    rows.push_back({
        .className = "RankDeatilListItemPage",
        .make = [](Bench&) { return row<RankDeatilListItemPage>(WIDTH, 0u); },
        .records = [](Bench&) { RankTopListData::getInstance().update(rankLine(8101, 1, "Orla")); },
        .shown = uint32_t(8101),
        .unshowable = {uint32_t(8102)},
    });
    rows.push_back({
        .className = "SearchListItem",
        .make =  // players
        [](Bench&) {
            return row<SearchListItem>(std::shared_ptr<const SearchListItem::Settings>(
                std::make_shared<SearchListItem::Settings>()));
        },
        .records =
            [](Bench&) {
                auto vo = std::make_shared<UserNameInfo>();
                vo->idUser = 70001;
                vo->nLookFace = 2;
                vo->szName = "Ann";
                vo->szSignature = "Hello";
                SearchPlayInfoData::getInstance().updateInfo(vo);
            },
        .shown = uint32_t(70001),
        .unshowable = {uint32_t(70002)},
    });
    rows.push_back({
        .className = "SettingItem",
        .make = [](Bench&) { return row<SettingItem>(WIDTH); },
        // The switch is read from the device's store, which outlives the test: its value is put back.
        .records =
            [kept = settingKept](Bench&) {
                const std::string& key = SettingType::TypeArr[0];
                *kept = LocalStore::has(key) ? std::optional<rt::Value>(LocalStore::get(key)) : std::nullopt;
                LocalStore::put(key, 0);
            },
        .shown = size_t(0),
        .unshowable = {size_t(90)},
        .undo =
            [kept = settingKept] {
                const std::string& key = SettingType::TypeArr[0];
                if (*kept)
                    LocalStore::put(key, **kept);
                else
                    LocalStore::del(key);
            },
    });
    rows.push_back({
        .className = "SingleRankListItemPage",
        .make = [](Bench&) { return row<SingleRankListItemPage>(WIDTH, true); },
        .shown = rankLine(8101, 4, "Orla"),
        .unshowable = {RankTopListData::Line()},
    });
    rows.push_back({
        .className = "TitleOperationPageItem",
        .make = [](Bench&) { return row<TitleOperationPageItem>(WIDTH, 7u); },
        .records =
            [](Bench& bench) {
                for (uint32_t id : {95u, 96u}) {
                    TitleOperationCfgVo title;
                    title.id = id;
                    title.name = NAME;
                    title.catalog = "title";
                    title.icon = id;
                    bench.config().titleoperation.add(id, title);
                }
                auto held = std::make_shared<TitleOperationInfoVo>();
                held->idTitle = 95;
                held->idOwner = 8101;
                held->szOwnerName = "Orla";
                TitleOperationInfoData::getInstance().update(held);
            },
        .shown = uint32_t(95),
        .unshowable = {uint32_t(97)},
    });
    return rows;
}

}  // namespace rowcontract
