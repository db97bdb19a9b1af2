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

// The hero, skill, equipment, general, tavern, prison and graveyard readers,
// each with a body that holds one record of each of its lists.
std::vector<ReaderRow> heroAndGeneralReaderRows() {
    using P = game::Protocol;
    // A captor: id, kingdom, position, bounty, the two countdowns, tag and name.
    const Bytes captor =
        WireBytes().u32(8).u32(2).u16(10).u16(20).u32(500).u32(1).u32(2).u32(3).u32(4).text("TAG", 8).text(
            "Orin", 32);
    // A hero up to its name; the owner 0 is the own city while none is known.
    auto hero = [](uint32_t owner) {
        return WireBytes()
            .u64(owner, 0)
            .u16(5)
            .u16(3)
            .u32(2)
            .u32(10)
            .u32(100)
            .u16(1)
            .u16(2)
            .u32(50)
            .u32(100)
            .u32(5)
            .text("Aldric", 32)
            .bytes();
    };
    return {
        // The own hero reads on: the time of death, one captor entry.
        {P::HERO_INFO, "HeroInfoReceive", join(join(hero(0), WireBytes().u32(1767225600).u32(1)), captor)},
        // Another player's hero ends with its name.
        {P::HERO_INFO, "HeroInfoReceive", hero(9)},
        {P::HERO_ACT_INFO, "HeroActReceive", join(header(4), WireBytes().u32(3).text("", 32))},
        // The acknowledgement of a question about a player names the player.
        {P::USER_PROFILE, "UserProfileReceive", join(header(3), WireBytes().u64(9, 1))},
        // The flag and the count stand where action and result would.
        {P::SKILL_INFO, "SkillInfoReceive", WireBytes().u16(0).u16(1).u64(0, 0).u32(400101).u32(2)},
        {P::SKILL_OPERATE, "SkillOperateReceive", join(header(1), WireBytes().u32(400101).u32(3))},
        // A changed piece: the head, the count and one 44-byte piece.
        {P::EQUIP_INFO, "EquipInfoReceive",
         join(header(3), WireBytes()
                             .u32(0)
                             .u32(0)
                             .u32(0)
                             .u16(0)
                             .u16(1)
                             .u64(9, 1)
                             .u32(110001)
                             .u32(1)
                             .u32(0)
                             .u32(2)
                             .u32(1)
                             .u32(0)
                             .u32(0)
                             .u32(0)
                             .u32(0))},
        // The answer to a wear: the head alone.
        {P::EQUIP_INFO, "EquipInfoReceive", join(header(5), WireBytes().zeros(12).u16(0).u16(1))},
        // The last frame of the own prison with one 72-byte prisoner.
        {P::PRISON_INFO, "PrisonInfoReceive",
         join(header(1, 3), WireBytes()
                                .u64(0, 0)
                                .u32(1)
                                .u64(31, 0)
                                .u32(10001)
                                .u32(8)
                                .u16(0)
                                .u16(4)
                                .u16(3)
                                .u16(1)
                                .u32(1)
                                .u32(2)
                                .u32(0)
                                .u32(0)
                                .text("Orin", 32))},
        // The graveyard with one 64-byte grave.
        {P::GRAVEYARD_INFO, "GraveyardReceive",
         join(header(1), WireBytes()
                             .u64(0, 0)
                             .u32(0)
                             .u16(0)
                             .u16(1)
                             .u64(41, 0)
                             .u32(10001)
                             .u32(8)
                             .u16(3)
                             .u16(1)
                             .u16(2)
                             .u16(4)
                             .u32(100)
                             .u32(200)
                             .text("Orin", 32))},
        // The recruit screen with one drawn item.
        {P::TAVERN, "TavernReceive",
         join(header(8), WireBytes()
                             .u32(700052)
                             .u32(0)
                             .u32(0)
                             .u32(1)
                             .u32(0)
                             .u32(100)
                             .u32(900)
                             .u32(30005)
                             .u32(10)
                             .u16(102)
                             .u16(1)
                             .u32(10001)
                             .u32(0)
                             .u32(0)
                             .u32(1))},
        // A captured general's detail with its captor.
        {P::GENERALS_INFO, "GeneralsInfoReceive",
         join(join(header(1), WireBytes()
                                  .u32(10001)
                                  .u64(5, 2)
                                  .u64(0, 0)
                                  .u16(3)
                                  .u16(4)
                                  .u32(5)
                                  .u32(9)
                                  .u16(2)
                                  .u16(1)
                                  .u32(0)
                                  .u64(0, 0)),
              captor)},
        // The last frame of the roster with one 20-byte general.
        {P::GENERALS_LIST, "GeneralsListReceive",
         join(header(1, 3),
              WireBytes().u32(0).u16(0).u16(1).u16(1).u16(3).u16(1).u16(0).u32(10001).u64(5, 2))},
    };
}

// The city and economy readers, each given a body with one record of its
// list (where it has one) that it reads whole.
std::vector<ReaderRow> cityAndEconomyRows() {
    using P = game::Protocol;
    return {
        {P::MARK_INFO, "MarkInfoReceive", WireBytes().u32(7).u32(1).u32(2).u32(41).u32(900).u64(3, 0)},
        {P::MINI_ITEMS, "MiniItemsReceive",
         join(header(1), WireBytes().u32(0).u64(0, 0).u32(0).u16(0).u16(7).raw("1_0_0_2"))},
        {P::NEW_PLAYER_CARD, "NewPlayerCardReceive",
         join(header(1), WireBytes().u32(7).u32(5).text("CODE", 64))},
        {P::MSG_USER_TASK_ACTION, "TaskReceive",
         join(header(4), WireBytes().zeros(16).u64(0, 0).u32(0).u32(1).u64(9, 0).u16(1).u16(1).u32(0))},
        {P::SYN_COM_TASK, "TaskComReceive", WireBytes().u16(1).u16(1).u16(4)},
        {P::ACTIVITY_TIME, "ActivityTimeReceive", join(header(3), WireBytes().u32(1).u32(1003).zeros(12))},
        {P::ACTIVITY_INFO, "ActivityInfoReceive", WireBytes().u64(500, 0).u32(1003).zeros(96 - 12)},
        {P::ACTIVITY_RANK, "ActivityRankReceive",
         join(header(2), WireBytes()
                             .u32(1003)
                             .zeros(12)
                             .u64(0, 0)
                             .u16(1)
                             .u16(1)
                             .u64(7, 0)
                             .u32(1)
                             .u32(1)
                             .u64(0, 0)
                             .u64(90, 0)
                             .text("TAG", 8)
                             .text("Ann", 32))},
        {P::DAY_LOGIN, "DayLoginReceive",
         join(header(1), WireBytes().u32(3).u32(0).u16(0).u16(1).u16(1).u16(2).u32(3).u32(0))},
        {P::VIP_INFO, "VipInfoReceive", join(header(1), WireBytes().zeros(24))},
        {P::LIVENESS, "LivenessReceive",
         join(header(1), WireBytes().u32(40).u32(1).u32(0).u32(0).u16(0).u16(1).u32(2).u32(3).u32(0))},
        {P::SHOP_INFO, "ShopInfoReceive",
         join(header(3),
              WireBytes().u32(1001).zeros(24).u32(1).u32(700027).zeros(8).u16(1).u16(1001).zeros(44))},
        {P::STATISTICS_DATA, "StatisticsInfoReceive",
         join(header(2), WireBytes().u64(7, 0).u32(1).u32(6).u64(12345, 0))},
        {P::PLAYER_SEARCH, "SearchUserRecive",
         WireBytes()
             .u16(0)
             .u16(1)
             .text("Ann", 32)
             .u32(7)
             .u32(1)
             .u64(100, 0)
             .u64(5, 0)
             .u32(0)
             .text("", 8)
             .text("Ann", 32)
             .text("", 64)},
        {P::ARMY_INFO, "ArmyInfoReceive", join(header(1), WireBytes().u32(1).u32(1001).u32(20))},
        {P::CURE_REPAIR_INFO, "CureRepairInfoReceive",
         join(header(1), WireBytes().u32(1).u32(1001).u32(10).u32(5))},
        {P::TECH_INFO, "TechInfoReceive", join(header(2, 1), WireBytes().u32(1).u32(10).u16(1).u16(0))},
        {P::CentralCityChangeName, "CentralCityReceice",
         join(header(1), WireBytes().text("Brightwater", 32))},
        {P::PAY_DIRECT, "PayDirectReceive",
         join(header(2), WireBytes().u32(0).u16(0).u16(1).u32(11).zeros(40))},
        {P::PAY_GIFT, "PayGiftReceive",
         join(header(2), WireBytes().u32(21).zeros(28).u16(0).u16(1).u32(700027).zeros(12))},
        // The end of a query carries nothing more.
        {P::PAY_GIFT, "PayGiftReceive", header(11)},
        {P::FREE_GOLD, "FreeGoldReceive",
         join(header(1), WireBytes().u32(0).u16(0).u16(1).u16(4).u16(1).zeros(24))},
        {P::BANK_INFO, "TreasuryReceive",
         join(header(1), WireBytes().u32(0).u32(0).u32(1).u32(3).u32(9000).u32(5000))},
        {P::RANK_TOPLIST_INFO, "RankTopListReceive",
         join(header(1),
              WireBytes().u32(4).u16(0).u16(1).u64(0, 0).u32(7).u32(1).u64(900, 0).text("", 8).text("Ann",
                                                                                                    32))},
        {P::TITLE_OPERATION, "TitleOperationReceive",
         join(header(1), WireBytes().u32(0).u32(0).u32(1).u32(5).u32(77).u32(2).text("", 8).text("Ann", 32))},
        {P::CD_CHEST, "ChestCDInfoReceive",
         join(header(3),
              WireBytes().u32(100).u32(200).u32(0).u16(0).u16(1).u32(700027).u32(0).u32(0).u32(2))},
        {P::TOP_EFFECT, "TopEffectReceive",
         join(header(1),
              WireBytes().u32(0).u32(1).u32(0).u32(0).u32(1).u32(4).u32(1).u32(810001).text("Ann", 32).text(
                  "", 8))},
    };
}

std::vector<ReaderRow> coreRows() {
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
    std::vector<ReaderRow> rows = {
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
        headerRow(P::ALLIANCE_SEARCH_INFO, "AllianceSearchReceive"),
        headerRow(P::TECH_OPERATE, "TechOperateReceive"),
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
        headerRow(P::USER_MAIL_PROFILE, "UserProfileInfoReceive"),
        headerRow(P::MAIL_LIST, "MailListReceive"),
        headerRow(P::MAIL_ACTION, "MailActionReceive"),
        headerRow(P::MAIL_RW, "MailReadWriteReceive"),
        headerRow(P::CHAT, "ChatReceive"),
        headerRow(P::CHAT_ROOM, "ChatRoomReceive"),
        headerRow(P::CHAT_ROOM_LIST, "ChatRoomListReceive"),
        headerRow(P::CHAT_ROOM_OPERAT, "ChatRoomOperateReceive"),
        headerRow(P::CHAT_FRIEND, "ChatFriendReceive"),
        headerRow(P::USER_COMMENT, "UserCommentReadReceive"),
        {P::MAP_DISAPPARE, "MapDisappareReceive", join(header(1), WireBytes().u16(90).u16(360).u64(5, 1))},
        // No action or result: 84 bytes and the text list.
        {P::MAP_BUILD_DATA, "MapBuildDataReceive", WireBytes().u64(5, 1).zeros(76).u8(1).u16(2).raw("ab")},
        {P::MAP_BUILD, "MapBuildReceive",
         join(header(1),
              WireBytes().u32(3).u16(1).u16(90).u16(361).u16(3).u64(5, 1).zeros(52).u8(1).u16(2).raw("ab"))},
        {P::MAP_RESOURCE_DATA, "MapResourceDataReceive", WireBytes().u64(6, 0).zeros(40).u8(0)},
        {P::MAP_QUERY, "MapQueryReceive", join(header(3), WireBytes().u32(90).u32(360).u32(1).u64(0, 0))},
        // An 8-bit result and count behind the action; one troop entry.
        {P::MAP_MARCH_OPERATE, "MapMarchOperateReceive",
         WireBytes().u16(5).u8(0).u8(1).zeros(24).u64(8, 0).u64(0, 0).u32(1001).u32(40)},
        {P::MAP_MARCH_DATA, "MapMarchDataReceive",
         join(header(1), WireBytes().u16(3).u8(1).u8(0).zeros(72).u64(12, 0).u8(0))},
        {P::MAP_MARCH_DISAPPARE, "MapMarchDisappareReceive", join(header(1), WireBytes().u32(0).u64(12, 0))},
        {P::MAP_MONSTER_DATA, "MapMonsterDataReceive", WireBytes().u64(7, 0).u32(1).u32(2).u32(3).u32(4)},
        {P::MAP_HOLY_DATA, "MapHolyDataReceive", WireBytes().u64(9, 0).zeros(48).u8(0)},
        // A list frame of one attack rally: 28 bytes and a 156-byte rally.
        {P::WAR_MASS, "WarMassReceive",
         WireBytes().u16(8).u8(0).u8(1).u32(0).u32(0).u32(1).u32(0).u64(0, 0).u64(77, 0).zeros(148)},
        headerRow(P::MAIL_COLLECT, "MailCollectReceive"),
        headerRow(P::MAIL_MONSTER, "MailMonsterReceive"),
        headerRow(P::MAIL_FIGHT, "MailFightReceive"),
        headerRow(P::MAIL_NULL, "MailNullReceive"),
        headerRow(P::MAIL_DETECT, "MailDetectReceive"),
        headerRow(P::MAIL_HELP, "MailHelpReceive"),
        {P::POS_COLLECT, "PosCollectInfoReceive",
         join(header(3), WireBytes().u32(0).u32(20).u16(1).u16(1).u64(12, 0).u16(1).u16(2).u16(1).u16(1).text(
                             "home", 32))},
        // No action or result: the march, the general and the text list.
        {P::WATCH_MARCH_DETAIL, "WatchMarchDetailReceive",
         WireBytes().u64(12, 0).u32(3).u32(2).u32(10).u8(1).u16(3).raw("#*#")},
        {P::MUT_SERVER_LIST, "ServerListReceive",
         WireBytes().u16(1).u16(0).u32(3).u32(0).u32(0).u32(0).u32(1).u32(1).u32(7).zeros(100).u64(0, 0)},
        {P::CHECKPOINT_INFO, "CheckPointReceive",
         join(header(4), WireBytes().u64(0, 0).u32(0).u32(0).u32(1).u32(1001).u32(0).u32(1).u16(1).u16(0))},
        // Its result is the outcome: 136 bytes and one 16-byte award.
        {P::CHECKPOINT_WAR_INFO, "CheckPointWarReceive",
         WireBytes().u16(0).u16(1).zeros(16).u32(1001).u32(50).zeros(104).u32(1).u32(400001).zeros(12)},
        {P::SERVER_GROUP_SCORE, "ServerGroupScoreReceive",
         WireBytes().u16(1).u16(0).u32(5).zeros(8).u16(1).u16(0).u32(3).u32(900)},
        // A frame of only the action is whole.
        {P::REBEL_ARMY, "RebelArmyReceive", WireBytes().u16(1).u16(0).u16(0).u16(1).u32(3).u32(5), {2}},
    };
    for (auto& row : heroAndGeneralReaderRows()) rows.push_back(std::move(row));
    return rows;
}

std::vector<ReaderRow> readerRows() {
    std::vector<ReaderRow> rows = coreRows();
    for (ReaderRow& row : cityAndEconomyRows()) rows.push_back(std::move(row));
    return rows;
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
