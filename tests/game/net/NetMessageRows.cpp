// The network core's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/core/playerstate/CityFullInfo.h"
#include "game/core/playerstate/CityResourceInfo.h"
#include "game/core/playerstate/Hint.h"
#include "game/core/playerstate/ItemAddEffect.h"
#include "game/core/playerstate/OpenServiceScript.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/core/playerstate/UserAttrInfo.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/core/session/CityTempInfo.h"
#include "game/core/session/KickReason.h"
#include "game/core/session/LoginEntranceServer.h"
#include "game/core/session/SystemInitCompleteReceive.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/session/LoginGameServer.h"
#include "game/net/session/LoginSelectCity.h"
#include "game/net/session/SystemInitComplete.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "game/net/vo/SendVo.h"

namespace nettest {
namespace {

using P = game::Protocol;

// 5116 has no request record in the game; this one declares the writer's fields.
class OpenServiceScriptRecord : public game::SendVo {
public:
    // The record passes its protocol number to the base, so the row below can build it without a
    // setter.
    OpenServiceScriptRecord() : SendVo(game::Protocol::OPEN_SERVICE_SCRIPT) {}

protected:
    void fields(game::SendFields& out) const override {
        // The order of the calls is the order on the wire: s writes 16 bits and n writes 32, each
        // with the value given beside its name. The row in writers() therefore expects 0, 2, 9, 1,
        // 2, 3, 4 and 0xFFFFFFFF in 28 bytes.
        out.s("sResult", 0).s("sData", 2).n("idAction", 9);
        out.n("nParam1", 1).n("nParam2", 2).n("nParam3", 3).n("nParam4", 4).n("nParam5", 0xFFFFFFFF);
    }
};

// A row holds the protocol, the reader's name, a body written by hand, a list of shorter body
// lengths where the layout has optional or open-ended parts, and a function that builds the
// expected record and writes it back to bytes. Rows without that function give only the body.
std::vector<ReaderRow> readers() {
    // Two protocols carry this same body of 76 bytes, three numbers and a text padded to 64, so
    // the bytes and the function are built once and used in both rows.
    const Bytes kick = WireBytes().u32(14).u32(3).u32(9001).text("10.0.0.1", 64);
    const auto kickWritten = [] {
        game::KickReasonReceiveVo vo;
        vo.code = 14;
        vo.time = 3;
        vo.port = 9001;
        vo.host = "10.0.0.1";
        return game::FieldsWrite::bytesOf(vo);
    };
    // Every field of the summary told apart, so that the pinned table fails on any two swapped.
    WireBytes summary;
    // Numbers and texts alternate here, so the first two ids are written by hand and the loop
    // takes over where only 32-bit numbers follow.
    summary.u32(7).text("city", 32).u32(1).text("hero", 32);
    // Writes thirteen numbers, from lastLoginTime at 2 to loyalty at 14. The values assigned to
    // the city further down follow the same sequence, so a field added to the record has to be
    // added in both places.
    for (uint32_t value = 2; value <= 14; ++value) summary.u32(value);
    // The 64-bit score closes the summary, which comes to 132 bytes: 4 + 32 + 4 + 32 + 13 * 4 + 8.
    const Bytes citySummary = summary.u64(1, 0);
    return {
        {P::LOGIN_ENTRANCE_SERVER,
         "LoginEntranceServerReceive",
         WireBytes().u32(3).text("127.0.0.1", 16).u32(9001),
         {},
         [] {
             // The body is 24 bytes, because the host fills its 16 bytes whatever its own length.
             game::LoginEntranceServerReceiveVo vo;
             vo.line = 3;
             vo.host = "127.0.0.1";
             vo.port = 9001;
             return game::FieldsWrite::bytesOf(vo);
         }},
        {P::CITY_TMEP_INFO,
         "CityTempInfoReceive",
         join(WireBytes().u32(42).u32(1), citySummary),
         {},
         [] {
             // The body's 42 is the player and the 1 after it is the number of cities. The record
             // has no count to set, as the writer takes it from the size of the list.
             game::CityTempInfoReceiveVo vo;
             vo.playerId = 42;
             // The reference points into the vector, so a second city must not be added while this
             // one is still being filled.
             game::CityDataCopyVo& city = vo.cities.emplace_back();
             city.cityId = 7;
             city.cityName = "city";
             city.heroId = 1;
             city.heroName = "hero";
             city.lastLoginTime = 2;
             city.mainBuildLevel = 3;
             city.heroLevel = 4;
             city.heroExp = 5;
             city.cash = 6;
             city.coins = 7;
             city.stone = 8;
             city.wood = 9;
             city.mineral = 10;
             city.food = 11;
             city.vipExp = 12;
             city.vipEndTime = 13;
             city.loyalty = 14;
             city.score = game::UInt64(1, 0);
             return game::FieldsWrite::bytesOf(vo);
         }},
        {P::LOGIN_KICK_REASON, "KickReasonReceive", kick, {}, kickWritten},
        {P::KICK_REASON, "KickReasonReceive", kick, {}, kickWritten},
        {P::SYS_INIT_COMPLETE, "SystemInitCompleteReceive", join(header(1), WireBytes().u64(1000, 0))},
        // The fixed part, every field told apart, then the optional signature and home server group.
        {P::CITY_FULL_INFO,
         "CityFullInfoReceive",
         WireBytes()
             .u32(1)
             .u32(2)
             .u32(3)
             .u32(4)
             .u32(5)
             .u32(6)
             .u16(7)
             .u16(8)
             .u16(9)
             .u16(10)
             .text("town", 32)
             .u32(11)
             .u32(12)
             .text("TAG", 8)
             .text("guild", 32)
             .u32(13)
             .text("sig", 64)
             .u16(3),
         {116, 180},
         [] {
             // The six 32-bit numbers, four 16-bit ones, the name, two numbers around the two
             // alliance texts and the title make 116 bytes, the first length listed above. The 64
             // bytes of the signature bring it to 180, the second, and the group's two bytes end
             // the body at 182.
             game::CityFullInfoReceiveVo vo;
             vo.cityId = 1;
             vo.playerId = 2;
             vo.type = 3;
             vo.lastLoginTime = 4;
             vo.createTime = 5;
             vo.lastLogouttime = 6;
             vo.serverGroup = 7;
             vo.serverLine = 8;
             vo.posX = 9;
             vo.posY = 10;
             vo.cityName = "town";
             vo.stopTalkTime = 11;
             vo.allianceId = 12;
             vo.allianceInitials = "TAG";
             vo.allianceName = "guild";
             vo.userTitle = 13;
             // The record's own table stops at userTitle, so the signature and the group are
             // appended by hand to match the body.
             return join(game::FieldsWrite::bytesOf(vo), WireBytes().text("sig", 64).u16(3));
         }},
        {P::USER_ATTR_INFO,
         "UserAttrInfoReceive",
         WireBytes().u16(0).u16(1).u32(6).u32(100),
         {},
         [] {
             // The leading zero in the body is a field left at its default, and the 1 after it
             // counts the single entry pushed here.
             game::UserAttrInfoReceiveVo vo;
             vo.entries.push_back({6, 100});
             return game::FieldsWrite::bytesOf(vo);
         }},
        {P::CITY_RESOURECE_INFO,
         "CityResourceInfoReceive",
         WireBytes().u32(1).u32(0).u32(1).u32(1).u32(5).u32(9),
         {},
         [] {
             // The body reads action 1, a field left at zero, a count of 1 and then the entry's 1,
             // 5 and 9.
             game::CityResourceInfoReceiveVo vo;
             vo.action = 1;
             vo.entries.push_back({1, 5, 9});
             return game::FieldsWrite::bytesOf(vo);
         }},
        {P::USER_TMP_DATA,
         "UserTmpDataReceive",
         WireBytes().u16(2).u16(0).u32(7).u32(1).u32(1).u32(5),
         {},
         [] {
             // The two equal ones in the body are different things: the first is nEndFlag, the
             // second the count of arrData, which the writer takes from the vector.
             game::UserTmpDataReceiveVo record;
             record.sAction = 2;
             record.nTmpDataID = 7;
             record.nEndFlag = 1;
             record.arrData = {5};
             return game::FieldsWrite::bytesOf(record);
         }},
        {P::SMALL_ACTION,
         "SmallActionReceive",
         join(header(9), WireBytes().u32(1).u32(4)),
         {},
         [] {
             // The header is not part of the record's field table, so the same header(9) is put in
             // front on both sides. After it come the count 1 and the value 4.
             game::SmallActionReceiveVo values;
             values.nParam = {4};
             return join(header(9), game::FieldsWrite::bytesOf(values));
         }},
        {P::ITEM_ADD_EFFECT,
         "ItemAddEffectReceive",
         join(header(4), WireBytes().u32(1).u32(1).zeros(20)),
         {},
         [] {
             // One default entry must come out as 20 zero bytes. A field added to the entry
             // changes that length and has to be matched in the body above.
             game::ItemAddEffectReceiveVo effects;
             effects.idUser = 1;
             effects.stItem.resize(1);
             return join(header(4), game::FieldsWrite::bytesOf(effects));
         }},
        {P::USER_ATTR_EXT_INFO, "UserAttrExtInfoReceive", join(header(5), WireBytes().u32(1).u64(3, 0))},
        {P::OPEN_SERVICE_SCRIPT,
         "OpenServiceScriptReceive",
         WireBytes().u16(0).u16(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(7),
         {},
         [] {
             // The body's first 16 bits are not in this record's table, which starts at sData, so
             // they are joined on by hand below.
             game::OpenServiceScriptReceiveVo vo;
             vo.sData = 1;
             vo.idAction = 2;
             vo.nParam1 = 3;
             vo.nParam2 = 4;
             vo.nParam3 = 5;
             vo.nParam4 = 6;
             vo.nParam5 = 7;
             return join(WireBytes().u16(0), game::FieldsWrite::bytesOf(vo));
         }},
        // The fixed part, then the text to the end of the frame.
        {P::GAME_HINT,
         "HintReceive",
         WireBytes().u16(1).u16(2).u32(3).u64(4, 5).raw("hi"),
         {16, 17},
         [] {
             // The fixed part is 2 + 2 + 4 + 8 = 16 bytes. The lengths 16 and 17 listed above
             // leave the text empty or one letter long, and both are complete bodies, since the
             // text has no length of its own.
             game::HintReceiveVo vo;
             vo.sTextType = 1;
             vo.sParam = 2;
             vo.nParam = 3;
             vo.i64Param = game::UInt64(4, 5);
             return join(game::FieldsWrite::bytesOf(vo), WireBytes().raw("hi"));
         }},
        // The server time, its halves told apart.
        {P::SYS_INIT_COMPLETE,
         "SystemInitCompleteReceive",
         join(header(1), WireBytes().u64(0x6D2B7A7B, 0x19B)),
         {},
         [] {
             // The table holds only the time, so replyOf supplies the header that the body gets
             // from header(1).
             game::SystemInitCompleteReceiveVo vo;
             vo.i64ServerTime = game::UInt64(0x6D2B7A7B, 0x19B);
             return replyOf(1, 0, vo);
         }},
    };
}

// A row holds the protocol, the sender's name and type, a function that makes the filled record,
// and the body expected from it. An empty body, as in the first row, means that the record adds no
// fields of its own.
std::vector<WriterRow> writers() {
    return {
        {P::LOGIN_ENTRANCE_SERVER,
         "LoginEntranceServerSend",
         typeid(game::LoginEntranceServerSend),
         make<game::LoginEntranceServerSendVo>(),
         {}},
        {P::LOGIN_GAME_SERVER, "LoginGameServerSend", typeid(game::LoginGameServerSend),
         make<game::LoginGameServerSendVo>([](auto& vo) {
             // Both texts are padded to fixed widths, 64 and 128, so the body is 192 bytes however
             // short they are.
             vo.userName = "player";
             vo.userPass = "s3cret";
         }),
         WireBytes().text("player", 64).text("s3cret", 128)},
        {P::LOGIN_SELECT_CITY, "LoginSelectCitySend", typeid(game::LoginSelectCitySend),
         make<game::LoginSelectCitySendVo>([](auto& vo) {
             // The fields left unset still take their place as zeros: 2 + 2 + 4 + 4 = 12 bytes.
             // Leaving one out would shift what follows it.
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
             // This count is set by hand and has to agree with the size of arrData, here 2. The
             // zero written ahead of it is a field left unset.
             vo.nDataNum = 2;
             vo.arrData = {5, 1};
         }),
         WireBytes().u16(3).u16(0).u32(10001).u32(0).u32(2).u32(5).u32(1)},
        {P::SMALL_ACTION, "SmallActionSend", typeid(game::SmallActionSend),
         make<game::SmallActionSendVo>([](auto& vo) {
             vo.sAction = 7;
             // No count is set here, unlike in the row above: the 3 in the body comes from the
             // size of the vector.
             vo.nParam = {10, 20, 3};
         }),
         WireBytes().u16(7).u16(0).u32(3).u32(10).u32(20).u32(3)},
        {P::OPEN_SERVICE_SCRIPT, "OpenServiceScriptSend", typeid(game::OpenServiceScriptSend),
         make<OpenServiceScriptRecord>(),
         WireBytes().u16(0).u16(2).u32(9).u32(1).u32(2).u32(3).u32(4).u32(0xFFFFFFFF)},
    };
}

// Nothing in this file refers to the object. Its construction at program start hands over the two
// functions, so the file must really be linked into the test program for its rows to be run.
const MessageRows rows("network core", readers, writers);

}  // namespace
}  // namespace nettest
