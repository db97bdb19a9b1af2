/*
 * Sends and handles message 5008, an action code with a list of 32-bit values whose meaning
 * depends on the action. A reply passes from body, which ends on an error result and checks the
 * number of values, to apply, which runs the feature hooks first and then updates the shared
 * player record in CityData. The helpers for hero and alliance store the values and notify the
 * interface observers. This order matters: hooks compare against the old player values, while most
 * observers take no arguments and depend on the record being filled already.
 */
#include "game/core/playerstate/SmallAction.h"

#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/CityData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/interfaces/IAllianceHonor.h"
#include "game/interfaces/IAllianceSmallAction.h"
#include "game/interfaces/IHeroLev.h"
#include "game/interfaces/IHeroLevExp.h"
#include "game/interfaces/IHeroPower.h"
#include "game/interfaces/ToastHooks.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "game/platform/PlatformManager.h"
#include "game/pusher/PusherFecade.h"
#include "runtime/app/Log.h"
#include "runtime/codec/DecodeError.h"

namespace game {

SmallActionSendVo::SmallActionSendVo() : ActionSendVo(Protocol::SMALL_ACTION) {}

void SmallActionSendVo::fields(SendFields& out) const {
    // The base record's fields go first. The count is taken from the list itself, so the two
    // cannot disagree: three values give nParamNumber 3, an empty list gives 0.
    ActionSendVo::fields(out);
    out.n("nParamNumber", static_cast<int64_t>(nParam.size())).list32("nParam", nParam);
}

namespace {

using T = SmallActionType;

InterFaceManager& observers() {
    return InterFaceManager::getInstance();
}

}  // namespace

SmallActionReceiveVo SmallActionReceive::decodeAction(uint16_t action, uint16_t result, WireReader& in) {
    // Action and result come from the header that the caller has already read, so they are copied
    // in here. The count is set from the decoded list, not kept as a separate wire value.
    auto vo = FieldsRead::record<SmallActionReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.nParamNumber = static_cast<uint32_t>(vo.nParam.size());
    return vo;
}

// The minimum is the highest index used plus one: a hero info update reads p[0] to p[4], hence 5.
// Raise it together with any new index read in apply or in a hook, since those index the list
// without a check of their own.
size_t SmallActionReceive::paramsNeeded(uint32_t action) {
    switch (action) {
        case T::MSG_SMALL_ACTION_UPDATE_HERO_INFO:
            return 5;
        case T::MSG_SMALL_ACTION_UPDATE_HERO_POWER:
        case T::MSG_SMALL_ACTION_CHANGE_POS:
        case T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_QUERY:
        case T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_UPDATE:
            return 3;
        case T::MSG_SMALL_ACTION_ALLIANCE_ID:
        case T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON:
            return 2;
        case T::MSG_SMALL_ACTION_SYN_ALLIANCE_HONOR:
            return 1;
        case T::MSG_SMALL_ACTION_ALLIANCE_FIRST_JOIN_AWARD_QUERY:
            return 4;
        default:
            return 0;
    }
}

void SmallActionReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The station's hold-on and its cancel wait for their answer, whatever its result.
    if (action == T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON || action == T::MSG_SMALL_ACTION_WARRIOR_HOLD_ON_CANCEL)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::STATION);
    if (result != 0) {
        showResultError(Protocol::SMALL_ACTION, result, true);
        return;
    }
    const SmallActionReceiveVo vo = decodeAction(action, result, in);
    // The check stands before apply, so a short list changes nothing and runs no hook: a position
    // change with two values throws here instead of storing x and y without the server group.
    // Extra values are accepted.
    if (vo.nParam.size() < paramsNeeded(action))
        throw rt::DecodeError("action " + std::to_string(action) + " carries " +
                              std::to_string(vo.nParam.size()) + " of its " +
                              std::to_string(paramsNeeded(action)) + " values");
    apply(vo);
}

void SmallActionReceive::apply(const SmallActionReceiveVo& vo) {
    const std::vector<uint32_t>& p = vo.nParam;
    // Hooks run for every action that gets this far, including those the code below ignores, and
    // also while no player record exists yet. A hook must therefore not count on CityData::player
    // being set.
    actionHooks.run(vo.sAction, vo);
    if (vo.sAction == T::MSG_SMALL_ACTION_CONST_TABLE_UPDATE) {
        PusherFecade::getInstance().online();
        return;
    }

    const bool onPlayer =
        vo.sAction == T::MSG_SMALL_ACTION_UPDATE_HERO_INFO ||
        vo.sAction == T::MSG_SMALL_ACTION_UPDATE_HERO_POWER || vo.sAction == T::MSG_SMALL_ACTION_CHANGE_POS ||
        vo.sAction == T::MSG_SMALL_ACTION_ALLIANCE_ID || vo.sAction == T::MSG_SMALL_ACTION_SYN_ALLIANCE_HONOR;
    if (!onPlayer) return;  // the other actions have no effect on the client
    // The local shared pointer keeps this record alive through the update, even if an observer
    // causes CityData::player to be replaced.
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) {
        rt::traceErrorf("small action 5008 action {} before the player record: dropped", vo.sAction);
        return;
    }
    switch (vo.sAction) {
        case T::MSG_SMALL_ACTION_UPDATE_HERO_INFO:
            heroLevel(*player, vo);
            break;
        case T::MSG_SMALL_ACTION_UPDATE_HERO_POWER:
            heroPower(*player, p);
            break;
        case T::MSG_SMALL_ACTION_CHANGE_POS:
            // Positions are signed on the map; the server sends the low bits.
            player->sPosX = static_cast<int16_t>(p[0]);
            // The cast keeps the low 16 bits and reads them as signed, so 65535 becomes -1 and 10
            // stays 10.
            player->sPosY = static_cast<int16_t>(p[1]);
            player->serverGroup = p[2];
            break;
        case T::MSG_SMALL_ACTION_ALLIANCE_ID:
            alliance(*player, p);
            break;
        case T::MSG_SMALL_ACTION_SYN_ALLIANCE_HONOR:
            player->allianceTotalHonor = static_cast<int32_t>(p[0]);
            observers().update(&IAllianceHonor::upAllianceHonor);
            break;
        default:
            break;
    }
}

void SmallActionReceive::heroLevel(PlayerVo& player, const SmallActionReceiveVo& vo) {
    const std::vector<uint32_t>& p = vo.nParam;
    // Compared before the new level is stored, as afterwards both sides would be equal. From level
    // 9 to 10 it is true; a push that only changes experience or skill points leaves it false.
    const bool rose = p[0] > player.hero.lev;
    // The pop-over and the observers read the stored values as the old ones.
    observers().update(&IHeroLevExp::updateLev, vo);
    player.hero.lev = p[0];
    player.hero.curLevExp = p[1];
    player.hero.nextLevExp = p[2];
    player.hero.commonSkillPoint = p[3];
    player.hero.monsterSkillPoint = p[4];
    // After the level is stored, so that the channel's level-up report carries the new level.
    if (rose) PlatformManager::getInstance().setStepRoleData();
    // This second notice comes after all five values are stored and carries the new level; the
    // earlier updateLev of IHeroLevExp got the whole message while the record was still old.
    observers().update(&IHeroLev::updateLev, p[0]);
}

void SmallActionReceive::heroPower(PlayerVo& player, const std::vector<uint32_t>& p) {
    player.hero.curPower = p[0];
    player.hero.totalPower = p[1];
    player.hero.recoverSpeed = p[2];
    // The notice carries no values, so the three fields must be stored before it.
    observers().update(&IHeroPower::updatePower);
}

void SmallActionReceive::alliance(PlayerVo& player, const std::vector<uint32_t>& p) {
    player.allianceId = p[0];
    player.sRank = static_cast<int32_t>(p[1]);
    // Alliance id 0 means no alliance: the help observers are told 0 and no toast appears. Any
    // other id shows the toast, whether or not it differs from the one held before. The
    // small-action observers are told in both cases.
    if (player.allianceId == 0)
        observers().update(&IAllianceHelp::update, 0);
    else
        ReplyView::show("alliance toast", [] { ToastHooks::hint(languageText("tempWord272")); });
    observers().update(&IAllianceSmallAction::updateSmallAction);
}

}  // namespace game
