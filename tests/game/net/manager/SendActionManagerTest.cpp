#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Pools.h"
#include "game/module/academy/net/TechInfo.h"
#include "game/module/academy/net/TechOperate.h"
#include "game/module/activitys/net/ActivityRank.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/net/AllianceHelp.h"
#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/alliance/net/AllianceList.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/net/AllianceMemberList.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/net/AllianceQueryComment.h"
#include "game/module/alliance/net/AllianceRequestList.h"
#include "game/module/alliance/net/AllianceSearch.h"
#include "game/module/alliance/net/AllianceSendComment.h"
#include "game/module/alliance/net/StatisticsInfo.h"
#include "game/module/barback/net/ArmyInfo.h"
#include "game/module/buy/net/ShopInfo.h"
#include "game/module/centralCity/net/CentralCity.h"
#include "game/module/chat/net/Chat.h"
#include "game/module/chat/net/ChatFriend.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/net/ChatRoomList.h"
#include "game/module/chat/net/ChatRoomOperate.h"
#include "game/module/chat/net/SearchUser.h"
#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/module/city/net/ChestCDInfo.h"
#include "game/module/city/net/CityBuildInfo.h"
#include "game/module/city/net/GameTips.h"
#include "game/module/city/net/Liveness.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/module/city/net/TimeQueue.h"
#include "game/module/dayLogin/net/DayLogin.h"
#include "game/module/forge/net/EquipInfo.h"
#include "game/module/freeMoney/net/FreeGold.h"
#include "game/module/general/net/GeneralsInfo.h"
#include "game/module/general/net/GeneralsList.h"
#include "game/module/general/net/Tavern.h"
#include "game/module/hero/net/HeroAct.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/module/hero/net/SkillOperate.h"
#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/module/information/net/UserCommentRead.h"
#include "game/module/information/net/UserProfile.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapQuery.h"
#include "game/module/map/country/net/PosCollectInfo.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/module/map/country/net/WarMass.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/marketplace/net/MarketPlace.h"
#include "game/module/more/net/MiniItems.h"
#include "game/module/more/net/NewPlayerCard.h"
#include "game/module/more/net/RankTopList.h"
#include "game/module/more/net/TopEffect.h"
#include "game/module/pay/net/PayDirect.h"
#include "game/module/pay/net/PayGift.h"
#include "game/module/prison/net/Graveyard.h"
#include "game/module/prison/net/PrisonInfo.h"
#include "game/module/task/net/Task.h"
#include "game/module/titleOperation/net/TitleOperation.h"
#include "game/module/treasury/net/Treasury.h"
#include "game/module/vip/net/VipInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/playerstate/CityResourceInfo.h"
#include "game/net/playerstate/OpenServiceScript.h"
#include "game/net/playerstate/SmallAction.h"
#include "game/net/playerstate/UserTmpData.h"
#include "game/net/session/LoginEntranceServer.h"
#include "game/net/session/LoginGameServer.h"
#include "game/net/session/LoginSelectCity.h"
#include "game/net/session/SystemInitComplete.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/TypeName.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;

using nettest::demangled;

struct WriterRow {
    uint32_t protocol;
    std::string writer;
    std::type_index type;
    std::function<std::unique_ptr<game::SendVo>()> record;
    Bytes body;
};

// A record whose body is the action and result header: each row gets an action
// of its own, so that a writer bound to the wrong id shows.
template <class Vo, class Writer>
WriterRow actionRow(uint32_t protocol, const char* writer) {
    uint32_t action = protocol % 97 + 1;
    return {protocol, writer, typeid(Writer),
            [action] {
                auto vo = std::make_unique<Vo>();
                vo->sAction = action;
                return vo;
            },
            WireBytes().u16(action).u16(0)};
}

template <class Vo>
std::function<std::unique_ptr<game::SendVo>()> make(std::function<void(Vo&)> fill = nullptr) {
    return [fill] {
        auto vo = std::make_unique<Vo>();
        if (fill) fill(*vo);
        return vo;
    };
}

// 5116 has no request record in the game; this one declares the writer's fields.
class OpenServiceScriptRecord : public game::SendVo {
public:
    OpenServiceScriptRecord() : SendVo(game::Protocol::OPEN_SERVICE_SCRIPT) {}

protected:
    void fields(game::SendFields& out) const override {
        out.s("sResult", 0).s("sData", 2).n("idAction", 9);
        out.n("nParam1", 1).n("nParam2", 2).n("nParam3", 3).n("nParam4", 4).n("nParam5", 0xFFFFFFFF);
    }
};

std::vector<WriterRow> writerRows() {
    using P = game::Protocol;
    return {
        {P::LOGIN_ENTRANCE_SERVER,
         "LoginEntranceServerSend",
         typeid(game::LoginEntranceServerSend),
         make<game::LoginEntranceServerSendVo>(),
         {}},
        {P::LOGIN_GAME_SERVER, "LoginGameServerSend", typeid(game::LoginGameServerSend),
         make<game::LoginGameServerSendVo>([](auto& vo) {
             vo.userName = "player";
             vo.userPass = "s3cret";
         }),
         WireBytes().text("player", 64).text("s3cret", 128)},
        {P::LOGIN_SELECT_CITY, "LoginSelectCitySend", typeid(game::LoginSelectCitySend),
         make<game::LoginSelectCitySendVo>([](auto& vo) {
             vo.action = 1;
             vo.cityId = 77;
         }),
         WireBytes().u16(1).u16(0).u32(77).u32(0)},
        {P::SYS_INIT_COMPLETE, "CityInitCompleteSend", typeid(game::CityInitCompleteSend),
         make<game::SystemInitCompleteSendVo>([](auto& vo) { vo.action = 1000; }),
         WireBytes().u16(1000).u16(0).u32(0).u32(0)},
        {P::CITY_RESOURECE_INFO, "CityResourceInfoSend", typeid(game::CityResourceInfoSend),
         make<game::CityResourceInfoSendVo>([](auto& vo) { vo.action = 2; }), WireBytes().u16(2).u16(0)},
        {P::USER_TMP_DATA, "UserTmpDataSend", typeid(game::UserTmpDataSend),
         make<game::UserTmpDataSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.nTmpDataID = 10001;
             vo.nDataNum = 2;
             vo.arrData = {5, 1};
         }),
         WireBytes().u16(3).u16(0).u32(10001).u32(0).u32(2).u32(5).u32(1)},
        {P::SMALL_ACTION, "SmallActionSend", typeid(game::SmallActionSend),
         make<game::SmallActionSendVo>([](auto& vo) {
             vo.sAction = 7;
             vo.nParam = {10, 20, 3};
         }),
         WireBytes().u16(7).u16(0).u32(3).u32(10).u32(20).u32(3)},
        {P::OPEN_SERVICE_SCRIPT, "OpenServiceScriptSend", typeid(game::OpenServiceScriptSend),
         make<OpenServiceScriptRecord>(),
         WireBytes().u16(0).u16(2).u32(9).u32(1).u32(2).u32(3).u32(4).u32(0xFFFFFFFF)},
        actionRow<game::MiniItemsSendVo, game::MiniItemsSend>(game::Protocol::MINI_ITEMS, "MiniItemsSend"),
        actionRow<game::NewPlayerCardSendVo, game::NewPlayerCardSend>(game::Protocol::NEW_PLAYER_CARD,
                                                                      "NewPlayerCardSend"),
        actionRow<game::TaskSendVo, game::TaskSend>(game::Protocol::MSG_USER_TASK_ACTION, "TaskSend"),
        actionRow<game::ActivityTimeSendVo, game::ActivityTimeSend>(game::Protocol::ACTIVITY_TIME,
                                                                    "ActivityTimeSend"),
        actionRow<game::DayLoginSendVo, game::DayLoginSend>(game::Protocol::DAY_LOGIN, "DayLoginSend"),
        actionRow<game::VIPSendVo, game::VipInfoSend>(game::Protocol::VIP_INFO, "VipInfoSend"),
        actionRow<game::LivenessSendVo, game::LivenessSend>(game::Protocol::LIVENESS, "LivenessSend"),
        actionRow<game::ShopInfoSendVo, game::ShopInfoSend>(game::Protocol::SHOP_INFO, "ShopInfoSend"),
        // A use of 3 of a bag item: the 40-byte head and one 28-byte record of the amount used.
        {P::ITEM_INFO, "ItemInfoSend", typeid(game::ItemInfoSend), make<game::ItemInfoSendVo>([](auto& vo) {
             vo.sAction = 7;
             vo.i64ItemID = game::UInt64(9, 1);
             vo.nItemType = 210001;
             vo.nCount = 3;
             vo.nConfigCount = 1;
             game::ItemVo item;
             item.id = game::UInt64(9, 1);
             item.itemType = 210001;
             item.amount = 3;
             item.nData1 = 60;
             item.nData2 = 2;
             vo.vos.push_back(item);
         }),
         WireBytes()
             .u16(7)
             .u16(0)
             .u32(0)
             .u64(9, 1)
             .u32(210001)
             .u32(3)
             .u32(0)
             .u32(0)
             .u32(1)
             .u16(0)
             .u16(1)
             .u64(9, 1)
             .u32(210001)
             .u32(3)
             .u32(0)
             .u32(60)
             .u32(2)},
        // A gift to another player: the head alone.
        {P::ITEM_INFO, "ItemInfoSend", typeid(game::ItemInfoSend), make<game::ItemInfoSendVo>([](auto& vo) {
             vo.sAction = 17;
             vo.nUserID = 4242;
             vo.nItemType = 300002;
             vo.nCount = 1;
             vo.nParam1 = 5;
             vo.nParam2 = 6;
             vo.nConfigCount = 10;
         }),
         WireBytes().u16(17).u16(0).u32(4242).u64(0, 0).u32(300002).u32(1).u32(5).u32(6).u32(10).u16(0).u16(
             0)},
        actionRow<game::EquipSendVo, game::EquipInfoSend>(game::Protocol::EQUIP_INFO, "EquipInfoSend"),
        // The upgrade of building 0x102 to level 5: a 44-byte frame.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             vo.action = 3;
             vo.id = game::UInt64(0x102, 0);
             vo.level = 5;
         }),
         WireBytes().u16(3).u16(0).u64(0x102, 0).u64(0, 0).u32(5).u32(0).u32(0)},
        // A farm on slot 30: the type and the slot in the low words, then 1.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             vo.action = 2;
             vo.buildType = 17;
             vo.index = 30;
             vo.level = 9;  // not the build's to send
         }),
         WireBytes().u16(2).u16(0).u64(17, 0).u64(30, 0).u32(1).u32(0).u32(0)},
        // A demolition at once, with the item words.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             vo.action = 9;
             vo.id = game::UInt64(7, 1);
             vo.itemType = 8;
             vo.itemNum = 2;
         }),
         WireBytes().u16(9).u16(0).u64(7, 1).u64(8, 0).u32(2).u32(0).u32(0)},
        // An action without parameters: the header and two zero words.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             vo.action = 5;
             vo.id = game::UInt64(7, 1);
         }),
         WireBytes().u16(5).u16(0).u32(0).u32(0)},
        // A speed-up with an item: one job record holding the id and, as data 1 to 3, the kind and the item.
        {P::TIME_QUEUE, "TimeQueueSend", typeid(game::TimeQueueSend),
         make<game::TimeQueueSendVo>([](auto& vo) {
             vo.action = 3;
             vo.queueId = game::UInt64(0x55, 2);
             vo.speedupType = 2;
             vo.itemType = 400001;
             vo.itemValue = 5;
         }),
         WireBytes()
             .u16(3)
             .u16(0)
             .zeros(12)
             .u32(1)
             .u64(0x55, 2)
             .u64(0, 0)
             .zeros(7 * 4)
             .u32(2)
             .u32(400001)
             .u32(5)
             .u32(0)},
        // Without a job id: a zero id.
        {P::TIME_QUEUE, "TimeQueueSend", typeid(game::TimeQueueSend),
         make<game::TimeQueueSendVo>([](auto& vo) { vo.action = 6; }),
         WireBytes().u16(6).u16(0).zeros(12).u32(1).zeros(60)},
        actionRow<game::StatisticsInfoSendVo, game::StatisticsInfoSend>(game::Protocol::STATISTICS_DATA,
                                                                        "StatisticsInfoSend"),
        actionRow<game::SearchUserSendVo, game::SearchUserSend>(game::Protocol::PLAYER_SEARCH,
                                                                "SearchUserSend"),
        actionRow<game::AllianceSearchSendVo, game::AllianceSearchSend>(game::Protocol::ALLIANCE_SEARCH_INFO,
                                                                        "AllianceSearchSend"),
        actionRow<game::ArmyInfoSendVo, game::ArmyInfoSend>(game::Protocol::ARMY_INFO, "ArmyInfoSend"),
        actionRow<game::CureRepairInfoSendVo, game::CureRepairInfoSend>(game::Protocol::CURE_REPAIR_INFO,
                                                                        "CureRepairInfoSend"),
        actionRow<game::TechInfoSendVo, game::TechInfoSend>(game::Protocol::TECH_INFO, "TechInfoSend"),
        actionRow<game::TechOperateSendVo, game::TechOperateSend>(game::Protocol::TECH_OPERATE,
                                                                  "TechOperateSend"),
        actionRow<game::HeroInfoSendVo, game::HeroInfoSend>(game::Protocol::HERO_INFO, "HeroInfoSend"),
        actionRow<game::SkillInfoSendVo, game::SkillInfoSend>(game::Protocol::SKILL_INFO, "SkillInfoSend"),
        actionRow<game::SkillOperateSendVo, game::SkillOperateSend>(game::Protocol::SKILL_OPERATE,
                                                                    "SkillOperateSend"),
        actionRow<game::CentralCitySendVo, game::CentralCitySend>(game::Protocol::CentralCityChangeName,
                                                                  "CentralCitySend"),
        actionRow<game::AllianceCreateSendVo, game::AllianceCreateInfoSend>(game::Protocol::ALLIANCE_CREATE,
                                                                            "AllianceCreateInfoSend"),
        actionRow<game::AllianceMemberSendVo, game::AllianceMemberInfoSend>(
            game::Protocol::ALLIANCE_MEMBER_INFO, "AllianceMemberInfoSend"),
        actionRow<game::AllianceHelpSendVo, game::AllianceHelpSend>(game::Protocol::ALLIANCE_HELP,
                                                                    "AllianceHelpSend"),
        actionRow<game::AllianceGiftSendVo, game::AllianceGiftSend>(game::Protocol::ALLIANCE_GIFT,
                                                                    "AllianceGiftSend"),
        actionRow<game::AllianceQueryCommentSendVo, game::AllianceQueryCommentSend>(
            game::Protocol::ALLIANCE_QUERY_COMMENT, "AllianceQueryCommentSend"),
        actionRow<game::AllianceSendCommentSendVo, game::AllianceSendCommentSend>(
            game::Protocol::ALLIANCE_SEND_COMMENT, "AllianceSendCommentSend"),
        actionRow<game::MarketPlaceSendVo, game::MarketPlaceSend>(game::Protocol::ALLIANCE_MARKETPLACE,
                                                                  "MarketPlaceSend"),
        actionRow<game::AllianceListSendVo, game::AllianceListSend>(game::Protocol::ALLIANCE_LIST,
                                                                    "AllianceListSend"),
        actionRow<game::AllianceMainSendVo, game::AllianceMainSend>(game::Protocol::ALLIANCE_MAIN,
                                                                    "AllianceMainSend"),
        actionRow<game::AllianceMemberListSendVo, game::AllianceMemberListSend>(
            game::Protocol::ALLIANCE_MEMBER_LIST, "AllianceMemberListSend"),
        actionRow<game::AllianceRequestListSendVo, game::AllianceRequestListSend>(
            game::Protocol::ALLIANCE_REQUEST_LIST, "AllianceRequestListSend"),
        actionRow<game::AllianceItemSignSendVo, game::AllianceItemSignSend>(
            game::Protocol::ALLIANCE_ITEM_SIGN, "AllianceItemSignSend"),
        actionRow<game::AllianceProfileSendVo, game::AllianceProfileSend>(game::Protocol::ALLIANCE_PROFILE,
                                                                          "AllianceProfileSend"),
        actionRow<game::UserProfileSendVo, game::UserProfileSend>(game::Protocol::USER_PROFILE,
                                                                  "UserProfileSend"),
        actionRow<game::PayDirectSendVo, game::PayDirectSend>(game::Protocol::PAY_DIRECT, "PayDirectSend"),
        actionRow<game::PayGiftSendVo, game::PayGiftSend>(game::Protocol::PAY_GIFT, "PayGiftSend"),
        actionRow<game::FreeGoldSendVo, game::FreeGoldSend>(game::Protocol::FREE_GOLD, "FreeGoldSend"),
        actionRow<game::PrisonInfoSendVo, game::PrisonInfoSend>(game::Protocol::PRISON_INFO,
                                                                "PrisonInfoSend"),
        actionRow<game::GraveyardSendVo, game::GraveyardSend>(game::Protocol::GRAVEYARD_INFO,
                                                              "GraveyardSend"),
        actionRow<game::HeroActSendVo, game::HeroActSend>(game::Protocol::HERO_ACT_INFO, "HeroActSend"),
        actionRow<game::TreasurySendVo, game::TreasurySend>(game::Protocol::BANK_INFO, "TreasurySend"),
        actionRow<game::RankTopListSendVo, game::RankTopListSend>(game::Protocol::RANK_TOPLIST_INFO,
                                                                  "RankTopListSend"),
        actionRow<game::GameTipsSendVo, game::GameTipsSend>(game::Protocol::GAME_TIPS, "GameTipsSend"),
        actionRow<game::MailListSendVo, game::MailListSend>(game::Protocol::MAIL_LIST, "MailListSend"),
        actionRow<game::MailActionSendVo, game::MailActionSend>(game::Protocol::MAIL_ACTION,
                                                                "MailActionSend"),
        actionRow<game::MailReadWriteSendVo, game::MailReadWriteSend>(game::Protocol::MAIL_RW,
                                                                      "MailReadWriteSend"),
        actionRow<game::TitleOperationSendVo, game::TitleOperationSend>(game::Protocol::TITLE_OPERATION,
                                                                        "TitleOperationSend"),
        actionRow<game::ChatSendVo, game::ChatSend>(game::Protocol::CHAT, "ChatSend"),
        actionRow<game::ChatRoomSendVo, game::ChatRoomSend>(game::Protocol::CHAT_ROOM, "ChatRoomSend"),
        actionRow<game::ChatRoomListSendVo, game::ChatRoomListSend>(game::Protocol::CHAT_ROOM_LIST,
                                                                    "ChatRoomListSend"),
        actionRow<game::ChatRoomOperateSendVo, game::ChatRoomOperateSend>(game::Protocol::CHAT_ROOM_OPERAT,
                                                                          "ChatRoomOperateSend"),
        actionRow<game::ChatFriendSendVo, game::ChatFriendSend>(game::Protocol::CHAT_FRIEND,
                                                                "ChatFriendSend"),
        actionRow<game::ChestCDInfoSendVo, game::ChestCDInfoSend>(game::Protocol::CD_CHEST,
                                                                  "ChestCDInfoSend"),
        actionRow<game::UserCommentReadSendVo, game::UserCommentReadSend>(game::Protocol::USER_COMMENT,
                                                                          "UserCommentReadSend"),
        actionRow<game::TavernSendVo, game::TavernSend>(game::Protocol::TAVERN, "TavernSend"),
        actionRow<game::GeneralsInfoSendVo, game::GeneralsInfoSend>(game::Protocol::GENERALS_INFO,
                                                                    "GeneralsInfoSend"),
        actionRow<game::GeneralsListSendVo, game::GeneralsListSend>(game::Protocol::GENERALS_LIST,
                                                                    "GeneralsListSend"),
        actionRow<game::MapQuerySendVo, game::MapQuerySend>(game::Protocol::MAP_QUERY, "MapQuerySend"),
        actionRow<game::MapMarchOperateSendVo, game::MapMarchOperateSend>(game::Protocol::MAP_MARCH_OPERATE,
                                                                          "MapMarchOperateSend"),
        actionRow<game::WarMassSendVo, game::WarMassSend>(game::Protocol::WAR_MASS, "WarMassSend"),
        actionRow<game::ActivityRankSendVo, game::ActivityRankSend>(game::Protocol::ACTIVITY_RANK,
                                                                    "ActivityRankSend"),
        actionRow<game::PosCollectSendVo, game::PosCollectInfoSend>(game::Protocol::POS_COLLECT,
                                                                    "PosCollectInfoSend"),
        actionRow<game::ServerListSendVo, game::ServerListSend>(game::Protocol::MUT_SERVER_LIST,
                                                                "ServerListSend"),
        actionRow<game::CheckPointSendVo, game::CheckPointSend>(game::Protocol::CHECKPOINT_INFO,
                                                                "CheckPointSend"),
        actionRow<game::TopEffectSendVo, game::TopEffectSend>(game::Protocol::TOP_EFFECT, "TopEffectSend"),
        actionRow<game::ResourceCollectSendVo, game::ResourceCollectSend>(game::Protocol::RESOURCE_COLLECT,
                                                                          "ResourceCollectSend"),
        actionRow<game::ServerGroupScoreSendVo, game::ServerGroupScoreSend>(
            game::Protocol::SERVER_GROUP_SCORE, "ServerGroupScoreSend"),
        actionRow<game::RebelArmySendVo, game::RebelArmySend>(game::Protocol::REBEL_ARMY, "RebelArmySend"),
    };
}

class SendActionManagerTest : public nettest::NetTest {};

TEST_F(SendActionManagerTest, BindsExactlyTheWritersOfTheTable) {
    auto rows = writerRows();
    auto& registry = game::SendActionManager::getInstance();
    std::set<uint32_t> expected;
    for (const auto& row : rows) {
        expected.insert(row.protocol);
        const game::SendAction* writer = registry.action(row.protocol);
        ASSERT_NE(writer, nullptr) << row.protocol;
        EXPECT_EQ(std::type_index(typeid(*writer)), row.type) << row.protocol << " " << row.writer;
        auto vo = row.record();
        EXPECT_EQ(vo->protocol, row.protocol) << row.writer;
    }
    std::set<uint32_t> bound;
    for (const auto& [protocol, writer] : registry.actions()) bound.insert(protocol);
    EXPECT_EQ(expected.size(), 79u);
    EXPECT_EQ(bound, expected);
}

TEST_F(SendActionManagerTest, EveryWriterWritesItsLayoutByteForByte) {
    nettest::LoopbackGameConnection connection;
    auto rows = writerRows();
    for (const auto& row : rows) {
        auto vo = row.record();
        game::SendActionManager::getInstance().sendMsgVo(*vo);
    }
    auto frames = connection.frames(rows.size());
    ASSERT_EQ(frames.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto expected = nettest::clientFrame(rows[i].protocol, rows[i].body, static_cast<uint32_t>(i));
        EXPECT_EQ(nettest::hex(frames[i]), nettest::hex(expected)) << rows[i].writer;
    }
}

// A record for ids that the client cannot send.
class StrayRecord : public game::SendVo {
public:
    explicit StrayRecord(uint32_t protocol) : SendVo(protocol) {}
};

TEST_F(SendActionManagerTest, AnIdWithoutAWriterSendsNothingAndIsLogged) {
    nettest::LoopbackGameConnection connection;
    rt::LogCapture log;
    for (uint32_t protocol : {game::Protocol::CITY_TMEP_INFO, game::Protocol::KICK_REASON, 5206u, 0u}) {
        StrayRecord stray(protocol);
        game::SendActionManager::getInstance().sendMsgVo(stray);
        EXPECT_TRUE(log.contains(std::to_string(protocol))) << protocol;
    }
    game::SendActionManager::getInstance().sendMsgVo(nullptr);
    game::SmallActionSendVo marker;
    game::SendActionManager::getInstance().sendMsgVo(marker);
    auto frames = connection.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(nettest::clientFrame(5008, WireBytes().zeros(8), 0)));
}

// A record with one credential among ordinary fields.
class CodeRecord : public game::SendVo {
public:
    CodeRecord() : SendVo(game::Protocol::SMALL_ACTION) {}

protected:
    void fields(game::SendFields& out) const override {
        out.s("sAction", 4).sz("szName", "visible-name", 16).sz("szCode", "GIFT-CODE-1234", 32).secret();
    }
};

TEST_F(SendActionManagerTest, LogLineShowsTheRecordWithCredentialsMasked) {
    engine::Pools::language =
        std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<root><tempWord287>request:</tempWord287></root>"));
    nettest::LoopbackGameConnection connection;
    rt::LogCapture log;
    game::LoginGameServerSendVo login;
    login.userName = "account-name";
    login.userPass = "Pa55-w0rd!";
    game::SendActionManager::getInstance().sendMsgVo(login);
    CodeRecord code;
    game::SendActionManager::getInstance().sendMsgVo(code);
    engine::Pools::language.reset();

    auto frames = connection.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    std::string sent(frames[0].begin(), frames[0].end());
    EXPECT_NE(sent.find("Pa55-w0rd!"), std::string::npos);  // the frame carries it, the log does not
    for (const auto& line : log.lines()) {
        for (const char* secret : {"Pa55-w0rd!", "account-name", "GIFT-CODE-1234"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_TRUE(log.contains("request:1001"));
    EXPECT_TRUE(log.contains("request:5008"));
    EXPECT_TRUE(log.contains("visible-name"));
    EXPECT_TRUE(log.contains("sAction: 4"));
}

}  // namespace
