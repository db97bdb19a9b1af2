/*
 * Requests the own alliance's main page and copies the reply into the player record. Request and
 * reply share one field table, so a change to that table alters both directions. The record is
 * written before any view is told, because views may read it instead of the reply.
 */
#include "game/module/alliance/net/AllianceMain.h"

#include <algorithm>

#include "game/data/CityData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/module/alliance/interfaces/IAllianceMain.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

// The help views' argument: the player record's alliance fields are set.
constexpr int32_t HELP_ALLIANCE_SET = 1;

}  // namespace

AllianceMainSendVo::AllianceMainSendVo() : SendVo(Protocol::ALLIANCE_MAIN) {}

void AllianceMainSendVo::fields(SendFields& out) const {
    // The result stands outside the shared table and goes first, matching the reader, which takes
    // it off before the table.
    out.s("sResult", sResult);
    AllianceMainReceiveVo::fields(out, *this);
}

void AllianceMainReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t result = in.u16();
    if (result != 0) {
        showResultError(Protocol::ALLIANCE_MAIN, result, true);
        return;
    }
    auto vo = FieldsRead::record<AllianceMainReceiveVo>(in);
    vo.sResult = result;
    // Without a player record the copy is skipped, yet the views below are still told.
    if (auto& player = CityData::player) {
        player->sRank = static_cast<int32_t>(vo.sRank);
        player->allianceTotalHonor = static_cast<int32_t>(vo.nTotalHonor);
        player->allianceName = vo.szAllianceName;
        player->allianceLeaderName = vo.szLeaderName;
        player->alliancePower = vo.i64TotalFC;
        player->allianceMember = vo.sMemberCount;
        player->allianceGiftLevel = vo.sGiftLev;
        // Computed last, once the other alliance fields of the record hold the new values.
        player->allianceMemberLimit = player->computeAllianceMemberLimit();
    }
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IAllianceHelp::update, HELP_ALLIANCE_SET);
    observers.update(&IAllianceMain::update, &vo);
}

}  // namespace game
