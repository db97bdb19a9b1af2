/*
 * Applies the attribute changes of message 5003 to the player record. Each entry is first stored
 * in the general attribute table; then its index decides whether a resource prediction restarts, a
 * copy in the player record changes, or nothing more happens. All entries of one message share one
 * timestamp, and the whole message is dropped while no player record exists.
 */
#include "game/core/playerstate/UserAttrInfo.h"

#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/ResourceRecoverManager.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/VIPData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IVip.h"
#include "game/interfaces/Itask.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

using A = UserAttrInfoType;

// The resource whose prediction an income or capacity attribute drives.
struct Predicted {
    uint32_t income, capacity;
    const char* field;
};

constexpr Predicted PREDICTED[] = {
    {A::MONEY_INCOME, A::MONEY_CAPACITY, "coins"}, {A::FOOD_INCOME, A::FOOD_CAPACITY, "food"},
    {A::WOOD_INCOME, A::WOOD_CAPACITY, "wood"},    {A::STONE_INCOME, A::STONE_CAPACITY, "stone"},
    {A::MINE_INCOME, A::MINE_CAPACITY, "mineral"}, {A::VAS_INCOME, 0, "cash"},  // gold has no cap
};

// Finds the resource by either of its two attributes, so a change of food income and one of food
// capacity both lead to the food row. The test for capacity 0 keeps index 0 from matching the cash
// row, whose 0 means that there is no cap. Null means that the index drives no prediction.
const Predicted* predictedBy(uint32_t index) {
    for (const auto& p : PREDICTED)
        if (index == p.income || (p.capacity != 0 && index == p.capacity)) return &p;
    return nullptr;
}

}  // namespace

void UserAttrInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const auto vo = FieldsRead::record<UserAttrInfoReceiveVo>(in);
    if (vo.entries.empty()) return;
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) {
        rt::traceError("attributes 5003 before the player record: dropped");
        return;
    }
    const auto now = static_cast<uint32_t>(HeartBeat::getInstance().systemDate() / 1000);
    for (const auto& entry : vo.entries) apply(*player, entry.index, entry.value, now);
}

void UserAttrInfoReceive::apply(PlayerVo& player, uint32_t index, uint32_t value, uint32_t now) {
    // Stored first and for every index, even those without a case below. The prediction call is
    // handed the attribute indexes and not the value, so the table must be current by then.
    player.userAtts.set(index, value);
    if (const Predicted* p = predictedBy(index)) {
        // From now: the amount held stays, only the new rates apply.
        ResourceRecoverManager::getInstance().setRVO(now, p->field, p->income, p->capacity);
        return;
    }
    auto& observers = InterFaceManager::getInstance();
    switch (index) {
        case A::VIP_END_TIME:
            // The VIP values follow only once the VIP reply has given its record.
            if (!VIPData::getInstance().vip()) return;
            player.vipEndTime = value;
            observers.update(&Itask::update);
            observers.update(&IVip::update);
            return;
        case A::VIP_EXP:
            // Without the VIP record the value stays in the attribute table only; the copy in the
            // player record is not touched and nobody is notified.
            if (!VIPData::getInstance().vip()) return;
            // Takes the old and the new experience, so it must run before vipExp is overwritten.
            VIPLogic::getInstance().getVipUpLev(player.vipExp, value);
            player.vipExp = value;
            observers.update(&IVip::update);
            observers.update(&Itask::update);
            return;
        case A::TRAIN_SPEED_ADD:
            player.trainArmyAdd = value;
            return;
        case A::BUILD_SPEED_ADD:
            player.buildSpeedAdd = value;
            return;
        default:
            return;  // energy 63 to 65 included: the prediction reads them each second
    }
}

}  // namespace game
