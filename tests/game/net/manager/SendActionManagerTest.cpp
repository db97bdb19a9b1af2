#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/TypeName.h"
#include "game/net/support/WireBytes.h"
#include "game/net/vo/send/ArmyInfoSendVo.h"
#include "game/net/vo/send/CentralCitySendVo.h"
#include "game/net/vo/send/CheckPointSendVo.h"
#include "game/net/vo/send/ChestCDInfoSendVo.h"
#include "game/net/vo/send/CityBuildInfoSendVo.h"
#include "game/net/vo/send/CityResourceInfoSendVo.h"
#include "game/net/vo/send/CureRepairInfoSendVo.h"
#include "game/net/vo/send/DayLoginSendVo.h"
#include "game/net/vo/send/EquipSendVo.h"
#include "game/net/vo/send/GameTipsSendVo.h"
#include "game/net/vo/send/GeneralsInfoSendVo.h"
#include "game/net/vo/send/GeneralsListSendVo.h"
#include "game/net/vo/send/GraveyardSendVo.h"
#include "game/net/vo/send/HeroActSendVo.h"
#include "game/net/vo/send/HeroInfoSendVo.h"
#include "game/net/vo/send/ItemInfoSendVo.h"
#include "game/net/vo/send/LivenessSendVo.h"
#include "game/net/vo/send/LoginEntranceServerSendVo.h"
#include "game/net/vo/send/LoginGameServerSendVo.h"
#include "game/net/vo/send/LoginSelectCitySendVo.h"
#include "game/net/vo/send/MapMarchOperateSendVo.h"
#include "game/net/vo/send/MapQuerySendVo.h"
#include "game/net/vo/send/MarketPlaceSendVo.h"
#include "game/net/vo/send/MiniItemsSendVo.h"
#include "game/net/vo/send/NewPlayerCardSendVo.h"
#include "game/net/vo/send/PosCollectSendVo.h"
#include "game/net/vo/send/PrisonInfoSendVo.h"
#include "game/net/vo/send/RankTopListSendVo.h"
#include "game/net/vo/send/RebelArmySendVo.h"
#include "game/net/vo/send/ResourceCollectSendVo.h"
#include "game/net/vo/send/SearchUserSendVo.h"
#include "game/net/vo/send/ServerGroupScoreSendVo.h"
#include "game/net/vo/send/ServerListSendVo.h"
#include "game/net/vo/send/ShopInfoSendVo.h"
#include "game/net/vo/send/SkillInfoSendVo.h"
#include "game/net/vo/send/SkillOperateSendVo.h"
#include "game/net/vo/send/SmallActionSendVo.h"
#include "game/net/vo/send/StatisticsInfoSendVo.h"
#include "game/net/vo/send/SystemInitCompleteSendVo.h"
#include "game/net/vo/send/TaskSendVo.h"
#include "game/net/vo/send/TavernSendVo.h"
#include "game/net/vo/send/TechInfoSendVo.h"
#include "game/net/vo/send/TechOperateSendVo.h"
#include "game/net/vo/send/TimeQueueSendVo.h"
#include "game/net/vo/send/TitleOperationSendVo.h"
#include "game/net/vo/send/TopEffectSendVo.h"
#include "game/net/vo/send/TreasurySendVo.h"
#include "game/net/vo/send/UserCommentReadSendVo.h"
#include "game/net/vo/send/UserProfileSendVo.h"
#include "game/net/vo/send/UserTmpDataSendVo.h"
#include "game/net/vo/send/VIPSendVo.h"
#include "game/net/vo/send/WarMassSendVo.h"
#include "game/net/vo/send/activity/ActivityRankSendVo.h"
#include "game/net/vo/send/activity/ActivityTimeSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceCreateSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceGiftSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceHelpSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceItemSignSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceListSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceMainSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceMemberListSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceMemberSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceProfileSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceQueryCommentSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceRequestListSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceSearchSendVo.h"
#include "game/net/vo/send/allianceSendVo/AllianceSendCommentSendVo.h"
#include "game/net/vo/send/chat/ChatFriendSendVo.h"
#include "game/net/vo/send/chat/ChatRoomListSendVo.h"
#include "game/net/vo/send/chat/ChatRoomOperateSendVo.h"
#include "game/net/vo/send/chat/ChatRoomSendVo.h"
#include "game/net/vo/send/chat/ChatSendVo.h"
#include "game/net/vo/send/mail/MailActionSendVo.h"
#include "game/net/vo/send/mail/MailListSendVo.h"
#include "game/net/vo/send/mail/MailReadWriteSendVo.h"
#include "game/net/vo/send/pay/FreeGoldSendVo.h"
#include "game/net/vo/send/pay/PayDirectSendVo.h"
#include "game/net/vo/send/pay/PayGiftSendVo.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;

using nettest::demangled;

struct WriterRow {
    uint32_t protocol;
    std::string writer;
    std::function<std::unique_ptr<game::SendVo>()> record;
    Bytes body;
};

// A record whose body is the action and result header: each row gets an action
// of its own, so that a writer bound to the wrong id shows.
template <class Vo>
WriterRow actionRow(uint32_t protocol, const char* writer) {
    uint32_t action = protocol % 97 + 1;
    return {protocol, writer,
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
        {P::LOGIN_ENTRANCE_SERVER, "LoginEntranceServerSend", make<game::LoginEntranceServerSendVo>(), {}},
        {P::LOGIN_GAME_SERVER, "LoginGameServerSend", make<game::LoginGameServerSendVo>([](auto& vo) {
             vo.userName = "player";
             vo.userPass = "s3cret";
         }),
         WireBytes().text("player", 64).text("s3cret", 128)},
        {P::LOGIN_SELECT_CITY, "LoginSelectCitySend", make<game::LoginSelectCitySendVo>([](auto& vo) {
             vo.action = 1;
             vo.cityId = 77;
         }),
         WireBytes().u16(1).u16(0).u32(77).u32(0)},
        {P::SYS_INIT_COMPLETE, "CityInitCompleteSend",
         make<game::SystemInitCompleteSendVo>([](auto& vo) { vo.action = 1000; }),
         WireBytes().u16(1000).u16(0).u32(0).u32(0)},
        {P::CITY_RESOURECE_INFO, "CityResourceInfoSend",
         make<game::CityResourceInfoSendVo>([](auto& vo) { vo.action = 2; }), WireBytes().u16(2).u16(0)},
        {P::USER_TMP_DATA, "UserTmpDataSend", make<game::UserTmpDataSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.nTmpDataID = 10001;
             vo.nDataNum = 2;
             vo.arrData = {5, 1};
         }),
         WireBytes().u16(3).u16(0).u32(10001).u32(0).u32(2).u32(5).u32(1)},
        {P::SMALL_ACTION, "SmallActionSend", make<game::SmallActionSendVo>([](auto& vo) {
             vo.sAction = 7;
             vo.nParam = {10, 20, 3};
         }),
         WireBytes().u16(7).u16(0).u32(3).u32(10).u32(20).u32(3)},
        {P::OPEN_SERVICE_SCRIPT, "OpenServiceScriptSend", make<OpenServiceScriptRecord>(),
         WireBytes().u16(0).u16(2).u32(9).u32(1).u32(2).u32(3).u32(4).u32(0xFFFFFFFF)},
        actionRow<game::MiniItemsSendVo>(game::Protocol::MINI_ITEMS, "MiniItemsSend"),
        actionRow<game::NewPlayerCardSendVo>(game::Protocol::NEW_PLAYER_CARD, "NewPlayerCardSend"),
        actionRow<game::TaskSendVo>(game::Protocol::MSG_USER_TASK_ACTION, "TaskSend"),
        actionRow<game::ActivityTimeSendVo>(game::Protocol::ACTIVITY_TIME, "ActivityTimeSend"),
        actionRow<game::DayLoginSendVo>(game::Protocol::DAY_LOGIN, "DayLoginSend"),
        actionRow<game::VIPSendVo>(game::Protocol::VIP_INFO, "VipInfoSend"),
        actionRow<game::LivenessSendVo>(game::Protocol::LIVENESS, "LivenessSend"),
        actionRow<game::ShopInfoSendVo>(game::Protocol::SHOP_INFO, "ShopInfoSend"),
        actionRow<game::ItemInfoSendVo>(game::Protocol::ITEM_INFO, "ItemInfoSend"),
        actionRow<game::EquipSendVo>(game::Protocol::EQUIP_INFO, "EquipInfoSend"),
        actionRow<game::CityBuildInfoSendVo>(game::Protocol::CITY_BUILD_INFO, "CityBuildInfoSend"),
        actionRow<game::TimeQueueSendVo>(game::Protocol::TIME_QUEUE, "TimeQueueSend"),
        actionRow<game::StatisticsInfoSendVo>(game::Protocol::STATISTICS_DATA, "StatisticsInfoSend"),
        actionRow<game::SearchUserSendVo>(game::Protocol::PLAYER_SEARCH, "SearchUserSend"),
        actionRow<game::AllianceSearchSendVo>(game::Protocol::ALLIANCE_SEARCH_INFO, "AllianceSearchSend"),
        actionRow<game::ArmyInfoSendVo>(game::Protocol::ARMY_INFO, "ArmyInfoSend"),
        actionRow<game::CureRepairInfoSendVo>(game::Protocol::CURE_REPAIR_INFO, "CureRepairInfoSend"),
        actionRow<game::TechInfoSendVo>(game::Protocol::TECH_INFO, "TechInfoSend"),
        actionRow<game::TechOperateSendVo>(game::Protocol::TECH_OPERATE, "TechOperateSend"),
        actionRow<game::HeroInfoSendVo>(game::Protocol::HERO_INFO, "HeroInfoSend"),
        actionRow<game::SkillInfoSendVo>(game::Protocol::SKILL_INFO, "SkillInfoSend"),
        actionRow<game::SkillOperateSendVo>(game::Protocol::SKILL_OPERATE, "SkillOperateSend"),
        actionRow<game::CentralCitySendVo>(game::Protocol::CentralCityChangeName, "CentralCitySend"),
        actionRow<game::AllianceCreateSendVo>(game::Protocol::ALLIANCE_CREATE, "AllianceCreateInfoSend"),
        actionRow<game::AllianceMemberSendVo>(game::Protocol::ALLIANCE_MEMBER_INFO, "AllianceMemberInfoSend"),
        actionRow<game::AllianceHelpSendVo>(game::Protocol::ALLIANCE_HELP, "AllianceHelpSend"),
        actionRow<game::AllianceGiftSendVo>(game::Protocol::ALLIANCE_GIFT, "AllianceGiftSend"),
        actionRow<game::AllianceQueryCommentSendVo>(game::Protocol::ALLIANCE_QUERY_COMMENT,
                                                    "AllianceQueryCommentSend"),
        actionRow<game::AllianceSendCommentSendVo>(game::Protocol::ALLIANCE_SEND_COMMENT,
                                                   "AllianceSendCommentSend"),
        actionRow<game::MarketPlaceSendVo>(game::Protocol::ALLIANCE_MARKETPLACE, "MarketPlaceSend"),
        actionRow<game::AllianceListSendVo>(game::Protocol::ALLIANCE_LIST, "AllianceListSend"),
        actionRow<game::AllianceMainSendVo>(game::Protocol::ALLIANCE_MAIN, "AllianceMainSend"),
        actionRow<game::AllianceMemberListSendVo>(game::Protocol::ALLIANCE_MEMBER_LIST,
                                                  "AllianceMemberListSend"),
        actionRow<game::AllianceRequestListSendVo>(game::Protocol::ALLIANCE_REQUEST_LIST,
                                                   "AllianceRequestListSend"),
        actionRow<game::AllianceItemSignSendVo>(game::Protocol::ALLIANCE_ITEM_SIGN, "AllianceItemSignSend"),
        actionRow<game::AllianceProfileSendVo>(game::Protocol::ALLIANCE_PROFILE, "AllianceProfileSend"),
        actionRow<game::UserProfileSendVo>(game::Protocol::USER_PROFILE, "UserProfileSend"),
        actionRow<game::PayDirectSendVo>(game::Protocol::PAY_DIRECT, "PayDirectSend"),
        actionRow<game::PayGiftSendVo>(game::Protocol::PAY_GIFT, "PayGiftSend"),
        actionRow<game::FreeGoldSendVo>(game::Protocol::FREE_GOLD, "FreeGoldSend"),
        actionRow<game::PrisonInfoSendVo>(game::Protocol::PRISON_INFO, "PrisonInfoSend"),
        actionRow<game::GraveyardSendVo>(game::Protocol::GRAVEYARD_INFO, "GraveyardSend"),
        actionRow<game::HeroActSendVo>(game::Protocol::HERO_ACT_INFO, "HeroActSend"),
        actionRow<game::TreasurySendVo>(game::Protocol::BANK_INFO, "TreasurySend"),
        actionRow<game::RankTopListSendVo>(game::Protocol::RANK_TOPLIST_INFO, "RankTopListSend"),
        actionRow<game::GameTipsSendVo>(game::Protocol::GAME_TIPS, "GameTipsSend"),
        actionRow<game::MailListSendVo>(game::Protocol::MAIL_LIST, "MailListSend"),
        actionRow<game::MailActionSendVo>(game::Protocol::MAIL_ACTION, "MailActionSend"),
        actionRow<game::MailReadWriteSendVo>(game::Protocol::MAIL_RW, "MailReadWriteSend"),
        actionRow<game::TitleOperationSendVo>(game::Protocol::TITLE_OPERATION, "TitleOperationSend"),
        actionRow<game::ChatSendVo>(game::Protocol::CHAT, "ChatSend"),
        actionRow<game::ChatRoomSendVo>(game::Protocol::CHAT_ROOM, "ChatRoomSend"),
        actionRow<game::ChatRoomListSendVo>(game::Protocol::CHAT_ROOM_LIST, "ChatRoomListSend"),
        actionRow<game::ChatRoomOperateSendVo>(game::Protocol::CHAT_ROOM_OPERAT, "ChatRoomOperateSend"),
        actionRow<game::ChatFriendSendVo>(game::Protocol::CHAT_FRIEND, "ChatFriendSend"),
        actionRow<game::ChestCDInfoSendVo>(game::Protocol::CD_CHEST, "ChestCDInfoSend"),
        actionRow<game::UserCommentReadSendVo>(game::Protocol::USER_COMMENT, "UserCommentReadSend"),
        actionRow<game::TavernSendVo>(game::Protocol::TAVERN, "TavernSend"),
        actionRow<game::GeneralsInfoSendVo>(game::Protocol::GENERALS_INFO, "GeneralsInfoSend"),
        actionRow<game::GeneralsListSendVo>(game::Protocol::GENERALS_LIST, "GeneralsListSend"),
        actionRow<game::MapQuerySendVo>(game::Protocol::MAP_QUERY, "MapQuerySend"),
        actionRow<game::MapMarchOperateSendVo>(game::Protocol::MAP_MARCH_OPERATE, "MapMarchOperateSend"),
        actionRow<game::WarMassSendVo>(game::Protocol::WAR_MASS, "WarMassSend"),
        actionRow<game::ActivityRankSendVo>(game::Protocol::ACTIVITY_RANK, "ActivityRankSend"),
        actionRow<game::PosCollectSendVo>(game::Protocol::POS_COLLECT, "PosCollectInfoSend"),
        actionRow<game::ServerListSendVo>(game::Protocol::MUT_SERVER_LIST, "ServerListSend"),
        actionRow<game::CheckPointSendVo>(game::Protocol::CHECKPOINT_INFO, "CheckPointSend"),
        actionRow<game::TopEffectSendVo>(game::Protocol::TOP_EFFECT, "TopEffectSend"),
        actionRow<game::ResourceCollectSendVo>(game::Protocol::RESOURCE_COLLECT, "ResourceCollectSend"),
        actionRow<game::ServerGroupScoreSendVo>(game::Protocol::SERVER_GROUP_SCORE, "ServerGroupScoreSend"),
        actionRow<game::RebelArmySendVo>(game::Protocol::REBEL_ARMY, "RebelArmySend"),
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
        EXPECT_EQ(demangled(typeid(*writer)), "game::" + row.writer) << row.protocol;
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
