/*
 * Decodes the city information message and spreads it over the shared CityData and CountryData
 * state. The player record has to exist already; the city record is created here on first use.
 * Values missing from the message come from the login list's city summary or from language texts,
 * and the hooks run once everything is stored.
 */
#include "game/core/playerstate/CityFullInfo.h"

#include <string>

#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// The table's fixed part, then the optional tail.
CityFullInfoReceiveVo decode(WireReader& in) {
    auto info = FieldsRead::record<CityFullInfoReceiveVo>(in);
    // The tail has no presence flags, so only the bytes left decide: a body of 116 bytes has
    // neither field, 180 adds the signature, 182 also the server group. The group can therefore
    // never come without a signature before it.
    if (in.hasMore()) info.signature = in.fixedStr(CityFullInfoReceiveVo::SIGNATURE_SIZE);
    if (in.hasMore()) info.oldServerGroup = in.u16();
    return info;
}

// Until their own messages arrive, the city's summary of the login list is
// the only source of these values.
void copySummary(PlayerVo& player, const CityDataCopyVo& city) {
    player.cash = city.cash;
    player.coins = city.coins;
    player.food = city.food;
    player.stone = city.stone;
    player.wood = city.wood;
    player.mineral = city.mineral;
    player.vipExp = city.vipExp;
    player.vipEndTime = city.vipEndTime;
    player.score = city.score;
    player.allianceLoyalty = city.loyalty;
}

}  // namespace

void CityFullInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const CityFullInfoReceiveVo info = decode(in);
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) {
        rt::traceError("city information 5002 before the player record: dropped");
        return;
    }
    if (!CityData::cityDataFull) CityData::cityDataFull = std::make_shared<CityDataFull>();
    CityDataFull& city = *CityData::cityDataFull;
    city.cityId = info.cityId;
    // A city id that is not in the login list leaves the player's amounts as they were.
    if (const CityDataCopyVo* summary = CityData::getCityDataCopyForId(info.cityId))
        copySummary(*player, *summary);

    player->id = info.playerId;
    player->type = info.type;
    player->lastLoginTime = info.lastLoginTime;
    player->createTime = info.createTime;
    player->lastLogouttime = info.lastLogouttime;
    player->serverGroup = info.serverGroup;
    player->serverLine = info.serverLine;
    player->sPosX = info.posX;
    player->sPosY = info.posY;
    // An unnamed city gets the language text, a dot and the player id, so player 42 ends in ".42".
    city.cityName = info.cityName.empty() ? languageText("cityName") + "." + std::to_string(info.playerId)
                                          : info.cityName;
    player->stopTalkTime = info.stopTalkTime;
    player->allianceId = info.allianceId;
    player->allianceInitials = info.allianceInitials;
    player->allianceName = info.allianceName;
    player->userTitle = info.userTitle;
    // The default text stands in only for an absent signature; one that was sent is stored as it
    // came.
    player->szSignature = info.signature ? *info.signature : languageText("tempWord248");
    if (info.oldServerGroup) player->oldServerGroup = *info.oldServerGroup;

    CountryData::getInstance().curServerGroup = player->serverGroup;
    // Kept last so that a hook already finds the player, the city and the current server group
    // updated.
    for (const auto& hook : cityStoredHooks) hook();
}

}  // namespace game
