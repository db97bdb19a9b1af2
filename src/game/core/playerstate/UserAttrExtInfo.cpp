/*
 * Decodes message 5099, whose action decides how many 64-bit values are read and where they go.
 * The battle outcome and the holy-land state are handled first and need no player record; score
 * and army upkeep are written to the player in CityData and dropped while there is none. A new
 * army upkeep also restarts the food prediction.
 */
#include "game/core/playerstate/UserAttrExtInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/ResourceRecoverManager.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IResource.h"
#include "game/interfaces/ToastHooks.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/app/Log.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// The server clock is in milliseconds and the prediction works in whole seconds: 90500 gives 90.
uint32_t nowSeconds() {
    return static_cast<uint32_t>(HeartBeat::getInstance().systemDate() / 1000);
}

}  // namespace

std::vector<UInt64> UserAttrExtInfoReceive::readValues(uint16_t action, WireReader& in) {
    const uint32_t count = in.u32();
    // Stays 0 for an unknown action, so nothing is read, the list comes back empty and body stops
    // without an effect.
    size_t wanted = 0;
    switch (action) {
        case SCORE_AND_UPKEEP:
            wanted = std::min<uint32_t>(count, 2);  // values past the second are not read
            break;
        case SCORE:
        case ARMY_UPKEEP:
        case ACTION_POINTS:
        case HOLY_LAND_STATE:
            wanted = 1;
            break;
        case BATTLE_OUTCOME:
            wanted = 3;
            break;
        default:
            break;
    }
    // Checked for all wanted values before the first is read: a battle outcome needs 3 times 8, so
    // 24 bytes.
    in.requireRecords(wanted, VALUE_SIZE);
    std::vector<UInt64> values;
    for (size_t i = 0; i < wanted; ++i) values.push_back(in.u64Pair());
    return values;
}

void UserAttrExtInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::USER_ATTR_EXT_INFO, result, true);
        return;
    }
    const std::vector<UInt64> values = readValues(action, in);
    if (action == BATTLE_OUTCOME) {
        // Indexing is in range because readValues returns exactly three values for this action.
        // Only the low half decides: 1 shows victory, anything else defeat.
        const UInt64 outcome = values[2];
        ReplyView::show("battle toast", [&] { ToastHooks::hint(outcome.low == 1 ? "胜利" : "失败"); });
        actionHooks.run(action, values);
        return;
    }
    if (action == HOLY_LAND_STATE) {
        // Stored before the event goes out, so that a listener reading CityData finds the new
        // state. Without a dispatcher the state is still kept and the toast still shown.
        CityData::holyLandState = values[0];
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(EventType::HOLY_LAND_STATE, false, values[0]);
        // The state number is part of the text key: state 2 looks up worldWarState.state2.
        const std::string text = languageText("worldWarState.state" + std::to_string(values[0].low));
        ReplyView::show("holy-land toast", [&] { ToastHooks::hint(text); });
        return;
    }
    if (values.empty() || action == ACTION_POINTS) return;
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) {
        rt::traceError("player values 5099 before the player record: dropped");
        return;
    }
    switch (action) {
        case SCORE_AND_UPKEEP:
            player->score = values[0];
            // The count may announce the score alone, and then the upkeep keeps its old value.
            if (values.size() > 1) setArmyUse(values[1]);
            break;
        case SCORE:
            player->score = values[0];
            InterFaceManager::getInstance().update(&IResource::updateResource);
            break;
        case ARMY_UPKEEP:
            setArmyUse(values[0]);
            break;
        default:
            break;
    }
}

// Needs a player record, which body has checked before calling. The upkeep is stored before the
// prediction restarts.
void UserAttrExtInfoReceive::setArmyUse(UInt64 value) {
    CityData::player->armyUse = value;
    // The food balance changed: predict on from the amount held now.
    ResourceRecoverManager::getInstance().setRVO(nowSeconds(), "food", UserAttrInfoType::FOOD_INCOME,
                                                 UserAttrInfoType::FOOD_CAPACITY);
}

}  // namespace game
