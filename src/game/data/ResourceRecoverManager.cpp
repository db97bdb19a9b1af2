/*
 * Predicts, between server messages, how the player's resources, hero power and energy change, and
 * writes the results straight into the record in `CityData::player`. `setRVO` creates or replaces
 * the entry of one value and `setUp` derives its rate, cap and carried growth; the one-second
 * event then runs `onSecond`, which advances the entries, hero power, VIP state and energy in
 * turn. Fractions wait in integer carries, so slow rates lose nothing to rounding. A new player
 * record makes `tickValues` call `setUp` again, and `dataDispose` drops what belongs to the
 * account.
 */
#include "game/data/ResourceRecoverManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/utils/TimerUtils.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/VIPLogic.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/Itask.h"

namespace game {
namespace {

// Both the seconds in an hour and the parts in a unit, so adding the hourly rate once a second is
// exact: at 100 per hour the carry reaches 3600 after 36 seconds and one unit moves.
constexpr int64_t kPerHour = 3600;
// Far beyond any amount a 32-bit value can take, yet clear of overflow.
constexpr int64_t kCarryLimit = int64_t{1} << 50;

std::unique_ptr<ResourceRecoverManager>& slot() {
    static std::unique_ptr<ResourceRecoverManager> instance;
    return instance;
}

// Takes 128 bits because the callers multiply or add before the cut, and that result need not fit
// in 64.
int64_t clampCarry(__int128 carry) {
    return static_cast<int64_t>(std::clamp<__int128>(carry, -kCarryLimit, kCarryLimit));
}

// Moves the whole units of a carry out of it; C++ division cuts toward zero,
// so a deficit is taken toward zero as well.
int64_t takeWhole(int64_t& carry) {
    // The quotient must be read before the remainder overwrites the carry: 7300 gives 2 and leaves
    // 100, -7300 gives -2 and leaves -100.
    const int64_t whole = carry / kPerHour;
    carry %= kPerHour;
    return whole;
}

// The clock counts milliseconds, while the time stamps given to `setRVO` are in seconds.
int64_t nowSeconds() {
    return HeartBeat::getInstance().systemDate() / 1000;
}

}  // namespace

ResourceRecoverManager& ResourceRecoverManager::getInstance() {
    auto& instance = slot();
    if (!instance) {
        // The constructor is private, so `std::make_unique` could not call it.
        instance.reset(new ResourceRecoverManager());
        InterFaceManager::getInstance().add(instance.get());
    }
    return *instance;
}

void ResourceRecoverManager::resetForTests() {
    slot().reset();
}

ResourceRecoverManager::ResourceRecoverManager() {
    // Without a dispatcher at this moment no listener is attached, and only direct calls of
    // `onSecond` advance the values.
    if (auto bus = engine::Pools::eventDispatcher)
        _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onSecond(); });
}

ResourceRecoverManager::~ResourceRecoverManager() = default;

// The pointer leads into the map; adding other values does not move it, but `dataDispose` ends its
// life.
const RecoverObj* ResourceRecoverManager::recoverObj(const std::string& valueType) const {
    auto it = _records.find(valueType);
    return it == _records.end() ? nullptr : &it->second;
}

void ResourceRecoverManager::setRVO(uint32_t time, const std::string& valueType, uint32_t income,
                                    uint32_t capacity) {
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) return;
    // `setUp` and `tickValues` dereference the amount of a stored name without a check, so an
    // unknown name must be refused before the map entry is made.
    if (!player->amountByName(valueType))
        throw std::invalid_argument("ResourceRecoverManager::setRVO: no value named " + valueType);

    // Without a server clock yet, or for a time stamp ahead of it, nothing has
    // grown since the value was sent.
    const int64_t now = nowSeconds();
    const bool synchronised = HeartBeat::getInstance().synchronised();
    const int64_t elapsed = time == 0 || !synchronised ? 0 : std::max<int64_t>(0, now - time);

    // A repeated call finds the same entry and overwrites it, so a value never has two predictions
    // running.
    RecoverObj& obj = _records[valueType];
    obj.valueType = valueType;
    obj.incomeAttr = income;
    obj.capacityAttr = capacity;
    setUp(obj, player, elapsed);
}

void ResourceRecoverManager::setUp(RecoverObj& obj, const std::shared_ptr<PlayerVo>& player,
                                   int64_t elapsed) {
    const uint32_t* value = player->amountByName(obj.valueType);
    // Also what stops `tickValues` from setting the entry up again on the next tick.
    obj.owner = player;
    int64_t perHour = player->userAtts.get(obj.incomeAttr);
    if (obj.valueType == "food") {
        // Halving the limit leaves room for the subtraction, so even a huge upkeep cannot
        // overflow. An income of 500 with an upkeep of 800 gives -300 and sets `foodCost`.
        const uint64_t upkeep =
            std::min<uint64_t>(player->armyUse.value(), std::numeric_limits<int64_t>::max() / 2);
        perHour -= static_cast<int64_t>(upkeep);
        player->foodCost = perHour < 0;
    }
    obj.sIncome = perHour;
    // The past growth only waits in the carry; the value itself changes at the next tick. 7200
    // seconds at 100 per hour carry 720000, which is 200 units.
    obj.chunzhi = clampCarry(static_cast<__int128>(elapsed) * perHour);
    obj.sMax = obj.capacityAttr == 0 ? NO_CAP : player->userAtts.get(obj.capacityAttr);
    // A growing value rests at or above its cap, a shrinking one at zero; a rate of zero rests in
    // either case.
    obj.stop = perHour > 0 ? *value >= obj.sMax : *value == 0;
    if (perHour == 0) obj.stop = true;
}

void ResourceRecoverManager::onSecond() {
    tickValues();
    tickHeroPower(HeartBeat::getInstance().systemDate());
    tickVip();
    tickEnergy();
}

void ResourceRecoverManager::tickValues() {
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) return;
    for (auto& [name, obj] : _records) {
        // A new login's record: its own amounts and rates from now on.
        if (obj.owner.lock() != player) setUp(obj, player, 0);
        if (obj.stop) continue;
        uint32_t* value = player->amountByName(name);
        // With a value of 10, a carry of 3500 and an income of 200, the carry becomes 3700: the
        // value goes to 11 and 100 stays behind.
        obj.chunzhi = clampCarry(static_cast<__int128>(obj.chunzhi) + obj.sIncome);
        const int64_t grown = std::max<int64_t>(0, int64_t{*value} + takeWhole(obj.chunzhi));
        // The cap binds growth only: a shrinking value that lies above its cap runs down gradually
        // instead of being cut to it.
        const int64_t top = obj.sIncome > 0 ? int64_t{obj.sMax} : int64_t{NO_CAP};
        *value = static_cast<uint32_t>(std::min(grown, top));
        obj.stop = obj.sIncome > 0 ? *value >= obj.sMax : *value == 0;
    }
}

void ResourceRecoverManager::tickHeroPower(int64_t nowMs) {
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) return;
    HeroVo& hero = player->hero;
    if (hero.curPower >= hero.totalPower) {
        hero.curPower = hero.totalPower;
        hero.heroPowerTime.clear();
        return;
    }
    // Without a rate the power never fills: no countdown.
    if (hero.recoverSpeed == 0) {
        hero.heroPowerTime.clear();
        // Leaving here also keeps a zero rate away from the division below.
        return;
    }
    _powerCarry += hero.recoverSpeed;
    const int64_t power = int64_t{hero.curPower} + takeWhole(_powerCarry);
    // A large gain may pass the total here; `missing` is then 0 and the next tick cuts the power
    // back to the total.
    hero.curPower = static_cast<uint32_t>(std::min<int64_t>(power, std::numeric_limits<uint32_t>::max()));
    const int64_t missing = std::max<int64_t>(0, int64_t{hero.totalPower} - hero.curPower);
    // 50 missing points at 100 per hour give 1800000 ms, half an hour. The carried fraction is not
    // counted, unlike in `tickEnergy`.
    const int64_t leftMs = missing * kPerHour * 1000 / hero.recoverSpeed;
    hero.heroPowerTime =
        engine::TimerUtils::getDayAndTime(static_cast<double>(nowMs), static_cast<double>(nowMs + leftMs));
}

void ResourceRecoverManager::tickVip() {
    const bool active = VIPLogic::getInstance().isVipActivity();
    if (active == _vipActive) return;
    // Stored before the views are told, so the update goes out once per change and not once a
    // second.
    _vipActive = active;
    InterFaceManager::getInstance().update(&Itask::update);
}

void ResourceRecoverManager::tickEnergy() {
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) return;
    HeroVo& hero = player->hero;
    UserAtts& atts = player->userAtts;
    const int64_t max = atts.get(ENERGY_MAX);
    const int64_t perHour = atts.get(ENERGY_PER_HOUR);
    // The zero test also protects the division by the rate below. Energy above the maximum is left
    // as it is, whereas hero power is cut to its total.
    if (atts.get(ENERGY) >= max || perHour == 0) {
        hero.heroEnergyTime.clear();
        return;
    }
    _energyCarry += perHour;
    const int64_t energy = int64_t{atts.get(ENERGY)} + takeWhole(_energyCarry);
    atts.set(ENERGY, static_cast<uint32_t>(std::min<int64_t>(energy, std::numeric_limits<uint32_t>::max())));
    // Seconds to full: (maximum - current - carried fraction) / rate.
    const int64_t missing = std::max<int64_t>(0, (max - atts.get(ENERGY)) * kPerHour - _energyCarry);
    // One missing point with 1800 carried at 60 per hour leaves 1800 parts, so 30000 ms.
    // Multiplying before dividing keeps the parts of a second.
    hero.heroEnergyTime = engine::TimerUtils::showTime(static_cast<double>(missing * 1000 / perHour));
}

// The carries go too, or the next account would start with this one's fractions. The listener
// stays, so ticks go on and find no entries until `setRVO` runs again.
void ResourceRecoverManager::dataDispose() {
    _records.clear();
    _powerCarry = 0;
    _energyCarry = 0;
    _vipActive = false;
}

}  // namespace game
