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
#include "game/module/hero/net/UserProfile.h"
#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/module/information/net/UserCommentRead.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapQuery.h"
#include "game/module/map/country/net/PosCollectInfo.h"
#include "game/module/map/country/net/RebelArmy.h"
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
#include "game/module/warRoom/net/WarMass.h"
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

// The hero, skill, equipment, general, tavern, prison and graveyard writers.
std::vector<WriterRow> heroAndGeneralWriterRows() {
    using P = game::Protocol;
    const game::UInt64 piece(9, 1);
    return {
        // The query for the own hero: the zero record of the hero layout.
        {P::HERO_INFO, "HeroInfoSend", typeid(game::HeroInfoSend), make<game::HeroInfoSendVo>(),
         WireBytes().zeros(80)},
        // A new hero: the portrait and the name.
        {P::HERO_ACT_INFO, "HeroActSend", typeid(game::HeroActSend), make<game::HeroActSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.nData = 4;
             vo.szName = "Aldric";
         }),
         WireBytes().u16(3).u16(0).u32(4).text("Aldric", 32)},
        // A question about another player's hero: the whole 64-bit id.
        {P::USER_PROFILE, "UserProfileSend", typeid(game::UserProfileSend),
         make<game::UserProfileSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.idTarget = game::UInt64(9, 1);
         }),
         WireBytes().u16(3).u16(0).u64(9, 1)},
        {P::SKILL_INFO, "SkillInfoSend", typeid(game::SkillInfoSend),
         make<game::SkillInfoSendVo>([](auto& vo) { vo.idUser = game::UInt64(77, 0); }),
         WireBytes().u16(0).u16(0).u64(77, 0)},
        {P::SKILL_OPERATE, "SkillOperateSend", typeid(game::SkillOperateSend),
         make<game::SkillOperateSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.sData1 = 400101;
         }),
         WireBytes().u16(1).u16(0).u32(400101).u32(0)},
        // The list: the head alone.
        {P::EQUIP_INFO, "EquipInfoSend", typeid(game::EquipInfoSend),
         make<game::EquipSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).zeros(12).u16(0).u16(0)},
        // A gem set into slot 2 of one piece: its id, then nine zero words;
        // the result word is 0 whatever the record holds.
        {P::EQUIP_INFO, "EquipInfoSend", typeid(game::EquipInfoSend), make<game::EquipSendVo>([=](auto& vo) {
             vo.sAction = 11;
             vo.sResult = 7;
             vo.nItemType = 240001;
             vo.nParam = 2;
             vo.pieces = {piece};
         }),
         WireBytes().u16(11).u16(0).u32(0).u32(240001).u32(2).u16(0).u16(1).u64(9, 1).zeros(36)},
        // Another player's prisoners: the player in the low word.
        {P::PRISON_INFO, "PrisonInfoSend", typeid(game::PrisonInfoSend),
         make<game::PrisonInfoVo>([](auto& vo) {
             vo.action = 5;
             vo.i64Data = game::UInt64(4242, 0);
         }),
         WireBytes().u16(5).u16(0).u64(4242, 0).u32(0)},
        {P::GRAVEYARD_INFO, "GraveyardSend", typeid(game::GraveyardSend),
         make<game::GraveyardSendVo>([=](auto& vo) {
             vo.sAction = 2;
             vo.idTarget = piece;
         }),
         WireBytes().u16(2).u16(0).u64(9, 1).u32(0).u16(0).u16(0)},
        {P::TAVERN, "TavernSend", typeid(game::TavernSend),
         make<game::TavernSendVo>([](auto& vo) { vo.sAction = 7; }), WireBytes().u16(7).u16(0).zeros(16)},
        // Experience for a general from 3 of a bag item.
        {P::GENERALS_INFO, "GeneralsInfoSend", typeid(game::GeneralsInfoSend),
         make<game::GeneralsInfoSendVo>([](auto& vo) {
             vo.sAction = 7;
             vo.i64WarriorID = game::UInt64(5, 2);
             vo.i64Data1 = game::UInt64(31, 0);
             vo.nData1 = 3;
         }),
         WireBytes().u16(7).u16(0).u32(0).u64(5, 2).u64(0, 0).zeros(16).u32(3).u64(31, 0)},
        // The detail of a general of the own city.
        {P::GENERALS_INFO, "GeneralsInfoSend", typeid(game::GeneralsInfoSend),
         make<game::GeneralsInfoSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.idOnwer = game::UInt64(77, 0);
             vo.i64WarriorID = game::UInt64(5, 2);
         }),
         WireBytes().u16(1).u16(0).u32(0).u64(5, 2).u64(77, 0).zeros(16).u32(0).u64(0, 0)},
        {P::GENERALS_LIST, "GeneralsListSend", typeid(game::GeneralsListSend),
         make<game::GeneralsListSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).u32(0).u16(0).u16(0)},
    };
}

std::vector<WriterRow> coreRows() {
    using P = game::Protocol;
    std::vector<WriterRow> rows = {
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
        actionRow<game::AllianceSearchSendVo, game::AllianceSearchSend>(game::Protocol::ALLIANCE_SEARCH_INFO,
                                                                        "AllianceSearchSend"),
        actionRow<game::AllianceCreateSendVo, game::AllianceCreateInfoSend>(game::Protocol::ALLIANCE_CREATE,
                                                                            "AllianceCreateInfoSend"),
        actionRow<game::AllianceGiftSendVo, game::AllianceGiftSend>(game::Protocol::ALLIANCE_GIFT,
                                                                    "AllianceGiftSend"),
        actionRow<game::AllianceQueryCommentSendVo, game::AllianceQueryCommentSend>(
            game::Protocol::ALLIANCE_QUERY_COMMENT, "AllianceQueryCommentSend"),
        actionRow<game::AllianceSendCommentSendVo, game::AllianceSendCommentSend>(
            game::Protocol::ALLIANCE_SEND_COMMENT, "AllianceSendCommentSend"),
        actionRow<game::MarketPlaceSendVo, game::MarketPlaceSend>(game::Protocol::ALLIANCE_MARKETPLACE,
                                                                  "MarketPlaceSend"),
        // Ten more alliances past the two already held.
        {game::Protocol::ALLIANCE_LIST, "AllianceListSend", typeid(game::AllianceListSend),
         make<game::AllianceListSendVo>([](auto& vo) {
             vo.nData = 10;
             vo.idAlliance = {701, 702};
         }),
         WireBytes().u32(10).u16(0).u16(2).u32(701).u32(702)},
        actionRow<game::AllianceMainSendVo, game::AllianceMainSend>(game::Protocol::ALLIANCE_MAIN,
                                                                    "AllianceMainSend"),
        actionRow<game::AllianceMemberListSendVo, game::AllianceMemberListSend>(
            game::Protocol::ALLIANCE_MEMBER_LIST, "AllianceMemberListSend"),
        actionRow<game::AllianceRequestListSendVo, game::AllianceRequestListSend>(
            game::Protocol::ALLIANCE_REQUEST_LIST, "AllianceRequestListSend"),
        actionRow<game::AllianceProfileSendVo, game::AllianceProfileSend>(game::Protocol::ALLIANCE_PROFILE,
                                                                          "AllianceProfileSend"),
        actionRow<game::MailListSendVo, game::MailListSend>(game::Protocol::MAIL_LIST, "MailListSend"),
        actionRow<game::MailActionSendVo, game::MailActionSend>(game::Protocol::MAIL_ACTION,
                                                                "MailActionSend"),
        actionRow<game::MailReadWriteSendVo, game::MailReadWriteSend>(game::Protocol::MAIL_RW,
                                                                      "MailReadWriteSend"),
        actionRow<game::ChatRoomSendVo, game::ChatRoomSend>(game::Protocol::CHAT_ROOM, "ChatRoomSend"),
        actionRow<game::ChatRoomListSendVo, game::ChatRoomListSend>(game::Protocol::CHAT_ROOM_LIST,
                                                                    "ChatRoomListSend"),
        actionRow<game::ChatRoomOperateSendVo, game::ChatRoomOperateSend>(game::Protocol::CHAT_ROOM_OPERAT,
                                                                          "ChatRoomOperateSend"),
        actionRow<game::ChatFriendSendVo, game::ChatFriendSend>(game::Protocol::CHAT_FRIEND,
                                                                "ChatFriendSend"),
        actionRow<game::UserCommentReadSendVo, game::UserCommentReadSend>(game::Protocol::USER_COMMENT,
                                                                          "UserCommentReadSend"),
        // An area query: the centre cell and the kingdom, then a zero object id.
        {P::MAP_QUERY, "MapQuerySend", typeid(game::MapQuerySend), make<game::MapQuerySendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.nParam1 = 90;
             vo.nParam2 = 361;
             vo.nServerGroup = 7;
         }),
         WireBytes().u16(3).u16(0).u32(90).u32(361).u32(7).u64(0, 0)},
        // A march start: the 44-byte head with the count of the entries written, whatever cNum says.
        {P::MAP_MARCH_OPERATE, "MapMarchOperateSend", typeid(game::MapMarchOperateSend),
         make<game::MapMarchOperateSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.cNum = 9;
             vo.sMarchType = 7;
             vo.idUser = 4242;
             vo.nParam = 3;
             vo.nParam2 = 2;
             vo.nPosX = 100;
             vo.nPosY = 201;
             vo.idMarch = game::UInt64(77, 1);
             vo.i64Param = game::UInt64(5, 0);
             vo.vos = {{1001, 500}, {2002, 30}};
         }),
         WireBytes()
             .u16(1)
             .u8(0)
             .u8(2)
             .u16(7)
             .u16(0)
             .u32(4242)
             .u32(3)
             .u32(2)
             .u32(100)
             .u32(201)
             .u64(77, 1)
             .u64(5, 0)
             .u32(1001)
             .u32(500)
             .u32(2002)
             .u32(30)},
        // One rally read again: zeros but the action and the rally id; the rallies held are not sent.
        {P::WAR_MASS, "WarMassSend", typeid(game::WarMassSend), make<game::WarMassSendVo>([](auto& vo) {
             vo.sAction = 10;
             vo.idRally = game::UInt64(77, 0);
             vo.stRallyDetail.push_back(std::make_shared<game::WarMassVo>());
         }),
         WireBytes().u16(10).u8(0).u8(0).zeros(16).u64(77, 0)},
        // A bookmark edit: the 16-byte head and one 48-byte entry.
        {P::POS_COLLECT, "PosCollectInfoSend", typeid(game::PosCollectInfoSend),
         make<game::PosCollectSendVo>([](auto& vo) {
             vo.sAction = 4;
             vo.sCount = 1;
             game::PosCollectInfoVo entry;
             entry.i64Key = game::UInt64(12, 1);
             entry.nType = 2;
             entry.szText = "gate";
             vo.stPos.push_back(entry);
         }),
         WireBytes().u16(4).u16(0).u32(0).u32(0).u16(0).u16(1).u64(12, 1).u16(0).u16(0).u16(0).u16(2).text(
             "gate", 32)},
        actionRow<game::ServerListSendVo, game::ServerListSend>(game::Protocol::MUT_SERVER_LIST,
                                                                "ServerListSend"),
        // An award: a zero user id whatever the record holds, and no stages.
        {P::CHECKPOINT_INFO, "CheckPointSend", typeid(game::CheckPointSend),
         make<game::CheckPointSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.idUser = game::UInt64(9, 9);
             vo.nPassID = 1008;
             vo.nPassData.push_back(std::make_shared<game::CheckPointPassVo>());
         }),
         WireBytes().u16(3).u16(0).u64(0, 0).u32(1008).u32(0).u32(0)},
        {P::SERVER_GROUP_SCORE, "ServerGroupScoreSend", typeid(game::ServerGroupScoreSend),
         make<game::ServerGroupScoreSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.stMsg.push_back({3, 400});
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).u32(0).u16(0).u16(0)},
        // Always the same eight bytes.
        {P::REBEL_ARMY, "RebelArmySend", typeid(game::RebelArmySend), make<game::RebelArmySendVo>(),
         WireBytes().u16(1).u16(0).u16(0).u16(0)},
    };
    for (auto& row : heroAndGeneralWriterRows()) rows.push_back(std::move(row));
    return rows;
}

// The city and economy writers, in the layouts of their messages.
std::vector<WriterRow> cityAndEconomyRows() {
    using P = game::Protocol;
    const std::string hanzi = "\xE6\xB1\x89";  // three UTF-8 bytes
    std::string longName;
    for (int i = 0; i < 16; ++i) longName += hanzi;
    return {
        // The rest of the start-up batch: the watchtower marches, the
        // equipment and the alliance help.
        {P::MAP_MARCH_OPERATE, "MapMarchOperateSend", typeid(game::MapMarchOperateSend),
         make<game::MapMarchOperateSendVo>([](auto& vo) {
             vo.sAction = 10;
             vo.idMarch = game::UInt64(3, 4);
         }),
         WireBytes().u16(10).u8(0).u8(0).u16(0).u16(0).zeros(20).u64(3, 4).u64(0, 0)},
        {P::EQUIP_INFO, "EquipInfoSend", typeid(game::EquipInfoSend), make<game::EquipSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.nParam = 9;
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).u32(9).u16(0).u16(0)},
        {P::ALLIANCE_HELP, "AllianceHelpSend", typeid(game::AllianceHelpSend),
         make<game::AllianceHelpSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.i64Data1 = game::UInt64(6, 0);
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).u64(6, 0)},
        // An error report of 10 ASCII characters: L = 12, the ten bytes and two zero bytes.
        {P::MINI_ITEMS, "MiniItemsSend", typeid(game::MiniItemsSend),
         make<game::MiniItemsSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.szContent = "bad button";
         }),
         WireBytes().u16(3).u16(0).u32(0).u64(0, 0).u32(0).u16(0).u16(12).raw("bad button").zeros(2)},
        // An empty signature: L = 2 and two zero bytes.
        {P::MINI_ITEMS, "MiniItemsSend", typeid(game::MiniItemsSend),
         make<game::MiniItemsSendVo>([](auto& vo) { vo.sAction = 4; }),
         WireBytes().u16(4).u16(0).u32(0).u64(0, 0).u32(0).u16(0).u16(2).zeros(2)},
        // A gift code: its bytes to the end of the body.
        {P::NEW_PLAYER_CARD, "NewPlayerCardSend", typeid(game::NewPlayerCardSend),
         make<game::NewPlayerCardSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.idUser = 77;
             vo.idAccount = 5;
             vo.szCard = "ABC1234";
         }),
         WireBytes().u16(1).u16(0).u32(77).u32(5).raw("ABC1234")},
        // The claim of a task: its id after the four parameters.
        {P::MSG_USER_TASK_ACTION, "TaskSend", typeid(game::TaskSend), make<game::TaskSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.i64Param1 = game::UInt64(9, 1);
         }),
         WireBytes().u16(2).u16(0).zeros(16).u64(9, 1).u32(0).u32(0)},
        // The scheme of one activity: one entry of its type.
        {P::ACTIVITY_TIME, "ActivityTimeSend", typeid(game::ActivityTimeSend),
         make<game::ActivityTimeSendVo>([](auto& vo) {
             vo.sAction = 4;
             game::ActivityTimeVo entry;
             entry.nType = 1003;
             vo.vos.push_back(entry);
         }),
         WireBytes().u16(4).u16(0).u32(1).u32(1003).zeros(12)},
        {P::ACTIVITY_TIME, "ActivityTimeSend", typeid(game::ActivityTimeSend),
         make<game::ActivityTimeSendVo>([](auto& vo) { vo.sAction = 3; }), WireBytes().u16(3).u16(0).u32(0)},
        // A milestone claim: the day, then the kind.
        {P::DAY_LOGIN, "DayLoginSend", typeid(game::DayLoginSend), make<game::DayLoginSendVo>([](auto& vo) {
             vo.action = 2;
             vo.nData1 = 15;
             vo.sData1 = 2;
         }),
         WireBytes().u16(2).u16(0).u32(0).u32(15).u16(2).u16(0)},
        {P::VIP_INFO, "VipInfoSend", typeid(game::VipInfoSend),
         make<game::VIPSendVo>([](auto& vo) { vo.sAction = 1; }), WireBytes().u16(1).u16(0).zeros(24)},
        // The claim of point reward 3.
        {P::LIVENESS, "LivenessSend", typeid(game::LivenessSend), make<game::LivenessSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.index = 3;
         }),
         WireBytes().u16(2).u16(0).u32(0).u32(0).u32(3).u32(0).u16(0).u16(0)},
        {P::SHOP_INFO, "ShopInfoSend", typeid(game::ShopInfoSend), make<game::ShopInfoSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.nShopType = 1002;
         }),
         WireBytes().u16(1).u16(0).u32(1002).zeros(28)},
        // A purchase of 2 packs of 5: item, data 1 and 2, packs, use flag, pack size.
        {P::SHOP_INFO, "ShopInfoSend", typeid(game::ShopInfoSend), make<game::ShopInfoSendVo>([](auto& vo) {
             vo.sAction = 5;
             vo.nShopType = 1002;
             vo.nParam1 = 700027;
             vo.nParam2 = 6;
             vo.nParam3 = 7;
             vo.nParam4 = 2;
             vo.nParam6 = 5;
         }),
         WireBytes().u16(5).u16(0).u32(1002).u32(700027).u32(6).u32(7).u32(2).u32(0).u32(5).u32(0)},
        // An invitation of player 70001 into the own alliance.
        {P::ALLIANCE_MEMBER_INFO, "AllianceMemberInfoSend", typeid(game::AllianceMemberInfoSend),
         make<game::AllianceMemberSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.id = 70001;
         }),
         WireBytes().u16(3).u16(0).u32(70001).u32(0).u32(0).u32(0).u32(0)},
        // The statistics of alliance 7.
        {P::STATISTICS_DATA, "StatisticsInfoSend", typeid(game::StatisticsInfoSend),
         make<game::StatisticsInfoSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.iData = game::UInt64(7, 0);
         }),
         WireBytes().u16(2).u16(0).u64(7, 0).u32(0)},
        // A search by name: the kind of search, then the name to the end of the frame.
        {P::PLAYER_SEARCH, "SearchUserSend", typeid(game::SearchUserSend),
         make<game::SearchUserSendVo>([](auto& vo) {
             vo.szName = "Odile";
             vo.rang = 1;
         }),
         WireBytes().u16(0).u16(1).raw("Odile")},
        // Disbanding 20 troops of type 1001.
        {P::ARMY_INFO, "ArmyInfoSend", typeid(game::ArmyInfoSend), make<game::ArmyInfoSendVo>([](auto& vo) {
             vo.sAction = 5;
             vo.stArmyInfo.emplace_back(1001, 20);
         }),
         WireBytes().u16(5).u16(0).u32(1).u32(1001).u32(20)},
        // Healing two hospital rows.
        {P::CURE_REPAIR_INFO, "CureRepairInfoSend", typeid(game::CureRepairInfoSend),
         make<game::CureRepairInfoSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.stCureRepairInfo.emplace_back(1001, 3, 0);
             vo.stCureRepairInfo.emplace_back(1002, 4, 1);
         }),
         WireBytes().u16(2).u16(0).u32(2).u32(1001).u32(3).u32(0).u32(1002).u32(4).u32(1)},
        // The wounded troops: the 8 bytes 01 00 00 00 00 00 00 00.
        {P::CURE_REPAIR_INFO, "CureRepairInfoSend", typeid(game::CureRepairInfoSend),
         make<game::CureRepairInfoSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).u32(0)},
        // The research query: the action alone.
        {P::TECH_INFO, "TechInfoSend", typeid(game::TechInfoSend),
         make<game::TechInfoSendVo>([](auto& vo) { vo.action = 1; }), WireBytes().u16(1)},
        // Studying tech 3 at once.
        {P::TECH_OPERATE, "TechOperateSend", typeid(game::TechOperateSend),
         make<game::TechOperateSendVo>([](auto& vo) {
             vo.action = 2;
             vo.techId = 3;
         }),
         WireBytes().u16(2).u16(0).u32(3)},
        {P::CentralCityChangeName, "CentralCitySend", typeid(game::CentralCitySend),
         make<game::CentralCitySendVo>([](auto& vo) {
             vo.action = 1;
             vo.name = "Brightwater";
         }),
         WireBytes().u16(1).u16(0).text("Brightwater", 32)},
        // A name of 48 UTF-8 bytes keeps its first ten whole characters (30 bytes).
        {P::CentralCityChangeName, "CentralCitySend", typeid(game::CentralCitySend),
         make<game::CentralCitySendVo>([longName](auto& vo) {
             vo.action = 2;
             vo.name = longName;
         }),
         WireBytes().u16(2).u16(0).text(longName.substr(0, 30), 32)},
        {P::PAY_DIRECT, "PayDirectSend", typeid(game::PayDirectSend),
         make<game::PayDirectSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).u32(0).u16(0).u16(0)},
        // The claim of goal 33: its id, then zeros.
        {P::PAY_GIFT, "PayGiftSend", typeid(game::PayGiftSend), make<game::PayGiftSendVo>([](auto& vo) {
             vo.sAction = 10;
             vo.idData = 33;
         }),
         WireBytes().u16(10).u16(0).u32(33).zeros(36)},
        // The claim of free-gold goal 4.
        {P::FREE_GOLD, "FreeGoldSend", typeid(game::FreeGoldSend), make<game::FreeGoldSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.sData1 = 4;
         }),
         WireBytes().u16(2).u16(0).u32(0).u16(4).u16(0)},
        {P::PRISON_INFO, "PrisonInfoSend", typeid(game::PrisonInfoSend),
         make<game::PrisonInfoVo>([](auto& vo) {
             vo.action = 5;
             vo.i64Data = game::UInt64(88, 0);
         }),
         WireBytes().u16(5).u16(0).u64(88, 0).u32(0)},
        // A deposit of 5000 into bank plan 3.
        {P::BANK_INFO, "TreasurySend", typeid(game::TreasurySend), make<game::TreasurySendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.idData = 3;
             vo.nData = 5000;
         }),
         WireBytes().u16(2).u16(0).u32(3).u32(5000).u32(0)},
        {P::RANK_TOPLIST_INFO, "RankTopListSend", typeid(game::RankTopListSend),
         make<game::RankTopListSendVo>([](auto& vo) { vo.sAction = 888; }),
         WireBytes().u16(888).u16(0).u16(0).u16(0).u64(0, 0)},
        {P::GAME_TIPS, "GameTipsSend", typeid(game::GameTipsSend),
         make<game::GameTipsSendVo>([](auto& vo) { vo.sAction = 1; }), WireBytes().u16(1).u16(0).u32(0)},
        // Title 5 granted to city 77.
        {P::TITLE_OPERATION, "TitleOperationSend", typeid(game::TitleOperationSend),
         make<game::TitleOperationSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.idData1 = 77;
             vo.idData2 = 5;
         }),
         WireBytes().u16(2).u16(0).u32(77).u32(5).u32(0)},
        // The first page of the alliance chat: the page in the first parameter, an empty text.
        {P::CHAT, "ChatSend", typeid(game::ChatSend), make<game::ChatSendVo>([](auto& vo) {
             vo.sAction = 6;
             vo.nParam1 = 1;
         }),
         WireBytes()
             .u16(6)
             .u16(0)
             .u32(0)
             .u32(0)
             .zeros(8 + 32)
             .u32(0)
             .u32(0)
             .u32(1)
             .u32(0)
             .u32(0)
             .u32(0)
             .u16(0)
             .u16(2)
             .zeros(2)},
        // Collecting activity chest 12.
        {P::CD_CHEST, "ChestCDInfoSend", typeid(game::ChestCDInfoSend),
         make<game::ChestCDInfoSendVo>([](auto& vo) {
             vo.sAction = 6;
             vo.nData = 12;
         }),
         WireBytes().u16(6).u16(0).zeros(8).u32(12).zeros(8)},
        // A period of an activity's ranking, and a winner's prize.
        {P::ACTIVITY_RANK, "ActivityRankSend", typeid(game::ActivityRankSend),
         make<game::ActivityRankSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.nActivityType = 1003;
             vo.nEndTime = 1000;
         }),
         WireBytes().u16(1).u16(0).u32(1003).u32(0).u32(1000).u32(0).u64(0, 0).u16(0).u16(0)},
        {P::ACTIVITY_RANK, "ActivityRankSend", typeid(game::ActivityRankSend),
         make<game::ActivityRankSendVo>([](auto& vo) {
             vo.sAction = 5;
             vo.i64Param = game::UInt64(5, 1);
         }),
         WireBytes().u16(5).u16(0).zeros(16).u64(5, 1).u16(0).u16(0)},
        {P::TOP_EFFECT, "TopEffectSend", typeid(game::TopEffectSend),
         make<game::TopEffectSendVo>([](auto& vo) { vo.sAction = 1; }), WireBytes().u16(1).u16(0).zeros(20)},
        {P::RESOURCE_COLLECT, "ResourceCollectSend", typeid(game::ResourceCollectSend),
         make<game::ResourceCollectSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.i64BuildID = game::UInt64(0x55, 2);
         }),
         WireBytes().u16(2).u16(0).u32(0).u64(0x55, 2).u32(0)},
        // The wish list of one honour-shop goods: one line without a signer name.
        {P::ALLIANCE_ITEM_SIGN, "AllianceItemSignSend", typeid(game::AllianceItemSignSend),
         make<game::AllianceItemSignSendVo>([](auto& vo) {
             vo.sAction = 4;
             game::AllianceItemSignVo line;
             line.idItemType = 700027;
             line.nConfigCount = 5;
             vo.stInfo.push_back(line);
         }),
         WireBytes().u16(4).u16(0).u32(1).u32(700027).u32(0).u32(0).u32(5).u32(0).u32(0)},
    };
}

std::vector<WriterRow> writerRows() {
    std::vector<WriterRow> rows = coreRows();
    for (WriterRow& row : cityAndEconomyRows()) rows.push_back(std::move(row));
    return rows;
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
