#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/net/MemoryByteSource.h"
#include "engine/net/SocketCode.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/ZlibProtocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/TypeName.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/codec/Zlib.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;

using nettest::demangled;

struct ReaderRow {
    uint32_t protocol;
    std::string reader;
    // A body the reader reads whole; every shorter prefix must be refused,
    // except those of the lengths in `accepted` (optional trailing fields).
    Bytes body;
    std::set<size_t> accepted = {};
};

// A reader of the action and result header, given action 1 and result 0.
ReaderRow headerRow(uint32_t protocol, const char* reader) {
    return {protocol, reader, WireBytes().u16(1).u16(0)};
}

Bytes header(uint32_t action, uint32_t result = 0) {
    return WireBytes().u16(action).u16(result);
}

Bytes join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<ReaderRow> readerRows() {
    using P = game::Protocol;
    const Bytes kick = WireBytes().u32(14).u32(0).u32(9001).text("10.0.0.1", 64);
    const Bytes queueRecord = WireBytes()
                                  .zeros(12)
                                  .u32(1)
                                  .u64(77, 0)
                                  .u64(5, 0)
                                  .u32(1)
                                  .u32(12)
                                  .u32(1)
                                  .u32(1000)
                                  .u32(1600)
                                  .u32(0)
                                  .u32(0)
                                  .u32(4)
                                  .u32(0)
                                  .u32(0)
                                  .u32(2);
    const Bytes citySummary =
        WireBytes().u32(7).text("city", 32).u32(1).text("hero", 32).zeros(4 * 13).u64(1, 0);
    return {
        {P::LOGIN_ENTRANCE_SERVER, "LoginEntranceServerReceive",
         WireBytes().u32(3).text("127.0.0.1", 16).u32(9001)},
        {P::CITY_TMEP_INFO, "CityTempInfoReceive", join(WireBytes().u32(42).u32(1), citySummary)},
        {P::LOGIN_KICK_REASON, "KickReasonReceive", kick},
        {P::KICK_REASON, "KickReasonReceive", kick},
        {P::SYS_INIT_COMPLETE, "SystemInitCompleteReceive", join(header(1), WireBytes().u64(1000, 0))},
        {P::CITY_FULL_INFO, "CityFullInfoReceive", WireBytes().zeros(116).text("sig", 64).u16(3), {116, 180}},
        {P::USER_ATTR_INFO, "UserAttrInfoReceive", WireBytes().u16(0).u16(1).u32(6).u32(100)},
        {P::CITY_RESOURECE_INFO, "CityResourceInfoReceive",
         WireBytes().u32(1).u32(0).u32(1).u32(1).u32(5).u32(0)},
        {P::USER_TMP_DATA, "UserTmpDataReceive", WireBytes().u16(2).u16(0).u32(7).u32(1).u32(1).u32(5)},
        {P::SMALL_ACTION, "SmallActionReceive", join(header(9), WireBytes().u32(1).u32(4))},
        {P::ITEM_ADD_EFFECT, "ItemAddEffectReceive", join(header(4), WireBytes().u32(1).u32(1).zeros(20))},
        {P::USER_ATTR_EXT_INFO, "UserAttrExtInfoReceive", join(header(5), WireBytes().u32(1).u64(3, 0))},
        {P::OPEN_SERVICE_SCRIPT, "OpenServiceScriptReceive", WireBytes().u16(0).u16(1).zeros(24)},
        {P::GAME_HINT, "HintReceive", WireBytes().u16(1).u16(0).u32(0).u64(0, 0).raw("hi"), {16, 17}},
        {P::GAME_TIPS, "GameTipsReceive", join(header(1), WireBytes().u32(1).u16(12).u16(1))},
        {P::RESOURCE_COLLECT,
         "ResourceCollectReceive",
         join(header(1), WireBytes().u32(20).u64(5, 0).u32(0).u16(1).u16(1).u64(5, 0).u32(1).u32(2).u32(3)),
         {4 + 16}},
        headerRow(P::MARK_INFO, "MarkInfoReceive"),
        headerRow(P::MINI_ITEMS, "MiniItemsReceive"),
        headerRow(P::NEW_PLAYER_CARD, "NewPlayerCardReceive"),
        headerRow(P::MSG_USER_TASK_ACTION, "TaskReceive"),
        headerRow(P::ACTIVITY_TIME, "ActivityTimeReceive"),
        headerRow(P::DAY_LOGIN, "DayLoginReceive"),
        headerRow(P::VIP_INFO, "VipInfoReceive"),
        headerRow(P::LIVENESS, "LivenessReceive"),
        headerRow(P::SHOP_INFO, "ShopInfoReceive"),
        // One bag record behind the 40-byte head.
        {P::ITEM_INFO, "ItemInfoReceive",
         join(header(2), WireBytes()
                             .u32(0)
                             .u64(0, 0)
                             .zeros(5 * 4)
                             .u16(0)
                             .u16(1)
                             .u64(31, 0)
                             .u32(210001)
                             .u32(4)
                             .u32(0)
                             .u32(60)
                             .u32(0))},
        headerRow(P::EQUIP_INFO, "EquipInfoReceive"),
        // Changed buildings: the lead-in, the count and one 20-byte building record.
        {P::CITY_BUILD_INFO, "CityBuildInfoReceive",
         join(header(8), WireBytes().zeros(24).u32(1).u64(5, 0).u32(4).u16(2).u16(3).u32(2))},
        // A page of the city stream, likewise.
        {P::CITY_BUILD_INFO, "CityBuildInfoReceive",
         join(header(1, 14), WireBytes().zeros(24).u32(1).u64(6, 0).u32(17).u16(1).u16(30).u32(0))},
        // The demolished building's id.
        {P::CITY_BUILD_INFO, "CityBuildInfoReceive", join(header(4), WireBytes().u64(5, 0))},
        // Jobs added, changed, removed and helped: the lead-in, the count and one 60-byte job record.
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(2), queueRecord)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(4), queueRecord)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(5), queueRecord)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(9), queueRecord)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(1), queueRecord)},
        headerRow(P::STATISTICS_DATA, "StatisticsInfoReceive"),
        headerRow(P::PLAYER_SEARCH, "SearchUserRecive"),
        headerRow(P::ALLIANCE_SEARCH_INFO, "AllianceSearchReceive"),
        headerRow(P::ARMY_INFO, "ArmyInfoReceive"),
        headerRow(P::CURE_REPAIR_INFO, "CureRepairInfoReceive"),
        headerRow(P::TECH_INFO, "TechInfoReceive"),
        headerRow(P::TECH_OPERATE, "TechOperateReceive"),
        headerRow(P::HERO_INFO, "HeroInfoReceive"),
        headerRow(P::SKILL_INFO, "SkillInfoReceive"),
        headerRow(P::SKILL_OPERATE, "SkillOperateReceive"),
        headerRow(P::CentralCityChangeName, "CentralCityReceice"),
        headerRow(P::ALLIANCE_CREATE, "AllianceCreateInfoReceive"),
        headerRow(P::ALLIANCE_MEMBER_INFO, "AllianceMemberInfoReceive"),
        headerRow(P::ALLIANCE_HELP, "AllianceHelpReceive"),
        headerRow(P::ALLIANCE_GIFT, "AllianceGiftReceive"),
        headerRow(P::ALLIANCE_QUERY_COMMENT, "AllianceQueryCommentReceive"),
        headerRow(P::ALLIANCE_SEND_COMMENT, "AllianceSendCommentReceive"),
        headerRow(P::ALLIANCE_MARKETPLACE, "MarketPlaceReceive"),
        headerRow(P::ALLIANCE_LIST, "AllianceListReceive"),
        headerRow(P::ALLIANCE_LIST_RESPOND, "AllianceListRespondReceive"),
        headerRow(P::ALLIANCE_MAIN, "AllianceMainReceive"),
        headerRow(P::ALLIANCE_MEMBER_LIST, "AllianceMemberListReceive"),
        headerRow(P::ALLIANCE_REQUEST_LIST, "AllianceRequestListReceive"),
        headerRow(P::ALLIANCE_ITEM_SIGN, "AllianceItemSignReceive"),
        headerRow(P::ALLIANCE_PROFILE, "AllianceProfileReceive"),
        headerRow(P::USER_PROFILE, "UserProfileReceive"),
        headerRow(P::USER_MAIL_PROFILE, "UserProfileInfoReceive"),
        headerRow(P::PAY_DIRECT, "PayDirectReceive"),
        headerRow(P::PAY_GIFT, "PayGiftReceive"),
        headerRow(P::FREE_GOLD, "FreeGoldReceive"),
        headerRow(P::PRISON_INFO, "PrisonInfoReceive"),
        headerRow(P::GRAVEYARD_INFO, "GraveyardReceive"),
        headerRow(P::HERO_ACT_INFO, "HeroActReceive"),
        headerRow(P::BANK_INFO, "TreasuryReceive"),
        headerRow(P::RANK_TOPLIST_INFO, "RankTopListReceive"),
        headerRow(P::MAIL_LIST, "MailListReceive"),
        headerRow(P::MAIL_ACTION, "MailActionReceive"),
        headerRow(P::MAIL_RW, "MailReadWriteReceive"),
        headerRow(P::TITLE_OPERATION, "TitleOperationReceive"),
        headerRow(P::CHAT, "ChatReceive"),
        headerRow(P::CHAT_ROOM, "ChatRoomReceive"),
        headerRow(P::CHAT_ROOM_LIST, "ChatRoomListReceive"),
        headerRow(P::CHAT_ROOM_OPERAT, "ChatRoomOperateReceive"),
        headerRow(P::CHAT_FRIEND, "ChatFriendReceive"),
        headerRow(P::CD_CHEST, "ChestCDInfoReceive"),
        headerRow(P::USER_COMMENT, "UserCommentReadReceive"),
        headerRow(P::TAVERN, "TavernReceive"),
        headerRow(P::GENERALS_INFO, "GeneralsInfoReceive"),
        headerRow(P::GENERALS_LIST, "GeneralsListReceive"),
        headerRow(P::MAP_DISAPPARE, "MapDisappareReceive"),
        headerRow(P::MAP_BUILD_DATA, "MapBuildDataReceive"),
        headerRow(P::MAP_BUILD, "MapBuildReceive"),
        headerRow(P::MAP_RESOURCE_DATA, "MapResourceDataReceive"),
        headerRow(P::MAP_QUERY, "MapQueryReceive"),
        headerRow(P::MAP_MARCH_OPERATE, "MapMarchOperateReceive"),
        headerRow(P::MAP_MARCH_DATA, "MapMarchDataReceive"),
        headerRow(P::MAP_MARCH_DISAPPARE, "MapMarchDisappareReceive"),
        headerRow(P::MAP_MONSTER_DATA, "MapMonsterDataReceive"),
        headerRow(P::MAP_HOLY_DATA, "MapHolyDataReceive"),
        headerRow(P::WAR_MASS, "WarMassReceive"),
        headerRow(P::ACTIVITY_INFO, "ActivityInfoReceive"),
        headerRow(P::ACTIVITY_RANK, "ActivityRankReceive"),
        headerRow(P::MAIL_COLLECT, "MailCollectReceive"),
        headerRow(P::MAIL_MONSTER, "MailMonsterReceive"),
        headerRow(P::MAIL_FIGHT, "MailFightReceive"),
        headerRow(P::MAIL_NULL, "MailNullReceive"),
        headerRow(P::MAIL_DETECT, "MailDetectReceive"),
        headerRow(P::MAIL_HELP, "MailHelpReceive"),
        headerRow(P::POS_COLLECT, "PosCollectInfoReceive"),
        headerRow(P::WATCH_MARCH_DETAIL, "WatchMarchDetailReceive"),
        headerRow(P::SYN_COM_TASK, "TaskComReceive"),
        headerRow(P::MUT_SERVER_LIST, "ServerListReceive"),
        headerRow(P::CHECKPOINT_INFO, "CheckPointReceive"),
        headerRow(P::CHECKPOINT_WAR_INFO, "CheckPointWarReceive"),
        headerRow(P::TOP_EFFECT, "TopEffectReceive"),
        headerRow(P::SERVER_GROUP_SCORE, "ServerGroupScoreReceive"),
        headerRow(P::REBEL_ARMY, "RebelArmyReceive"),
    };
}

void receive(const Bytes& frame) {
    rt::ByteArray bytes(frame, rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
}

class ReceiveActionMangerTest : public nettest::NetTest {};

TEST_F(ReceiveActionMangerTest, BindsExactlyTheReadersOfTheTable) {
    auto& registry = game::ReceiveActionManger::getInstance();
    std::set<uint32_t> expected;
    for (const auto& row : readerRows()) {
        expected.insert(row.protocol);
        const game::ReceiveAction* reader = registry.action(row.protocol);
        ASSERT_NE(reader, nullptr) << row.protocol;
        EXPECT_EQ(demangled(typeid(*reader)), "game::" + row.reader) << row.protocol;
    }
    std::set<uint32_t> bound;
    for (const auto& [protocol, reader] : registry.actions()) bound.insert(protocol);
    EXPECT_EQ(expected.size(), 106u);
    EXPECT_EQ(bound, expected);
    // The two kick ids share the reader class, not the instance.
    EXPECT_NE(registry.action(game::Protocol::LOGIN_KICK_REASON),
              registry.action(game::Protocol::KICK_REASON));
}

TEST_F(ReceiveActionMangerTest, EveryReaderRefusesATruncatedBodyAndTheNextFrameStillArrives) {
    for (const auto& row : readerRows()) {
        for (size_t cut = 0; cut < row.body.size(); ++cut) {
            if (row.accepted.count(cut)) continue;
            rt::LogCapture log;
            receive(nettest::serverFrame(row.protocol, Bytes(row.body.begin(), row.body.begin() + cut)));
            EXPECT_TRUE(log.contains("[ERROR] frame " + std::to_string(row.protocol) + " dropped"))
                << row.reader << " accepted " << cut << " of " << row.body.size() << " bytes";
        }
    }
    // The registry is still whole: a well-formed frame goes through without an error.
    rt::LogCapture log;
    receive(nettest::serverFrame(game::Protocol::GAME_TIPS, join(header(1), WireBytes().u32(0))));
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(ReceiveActionMangerTest, AFrameWithoutAReaderIsLoggedAndTheNextOneIsDispatched) {
    engine::Pools::language = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<root><tempWord286> has no reader</tempWord286></root>"));
    auto splitter = std::make_shared<engine::SocketCode>();
    splitter->setDecodePackageFun(
        [](rt::ByteArray& frame) { game::ReceiveActionManger::getInstance().receiveMsg(frame); });
    // One arrival: a frame of an id without a reader, then one whose reader reports a refused result.
    Bytes stream;
    for (const Bytes& frame : {nettest::serverFrame(5206, WireBytes().u32(1)),
                               nettest::serverFrame(game::Protocol::GAME_TIPS, header(1, 7))}) {
        stream = join(join(stream, WireBytes().u16(static_cast<uint32_t>(frame.size() + 2))), frame);
    }
    engine::MemoryByteSource source(stream);
    rt::LogCapture log;
    splitter->decodeFrom(source);
    engine::Pools::language.reset();
    EXPECT_TRUE(log.contains("5206 has no reader"));
    bool refused = false;
    for (const auto& line : log.lines())
        refused |= line.find("[ERROR]") == 0 && line.find("5125") != std::string::npos;
    EXPECT_TRUE(refused);
}

TEST_F(ReceiveActionMangerTest, FramesTooShortForAnIdAreDropped) {
    rt::LogCapture log;
    receive({});
    receive({0x35});
    EXPECT_EQ(log.count("[ERROR] frame of"), 2u);
}

TEST_F(ReceiveActionMangerTest, ACompressedIdIsInflatedBeforeItsReaderSeesIt) {
    game::ZlibProtocol::filter.insert(game::Protocol::GAME_TIPS);
    Bytes body = header(1, 7);
    Bytes deflated = rt::Zlib::compress(body);
    rt::LogCapture log;
    receive(join(WireBytes().u16(game::Protocol::GAME_TIPS), deflated));
    bool refused = false;
    for (const auto& line : log.lines())
        refused |= line.find("[ERROR]") == 0 && line.find("5125") != std::string::npos;
    EXPECT_TRUE(refused);  // the reader saw the inflated result 7
    log.clear();
    receive(join(WireBytes().u16(game::Protocol::GAME_TIPS), WireBytes().raw("not zlib")));
    EXPECT_TRUE(log.contains("[ERROR] frame 5125 dropped"));
}

}  // namespace
