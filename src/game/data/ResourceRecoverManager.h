#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/data/RecoverObj.h"
#include "game/interfaces/IDataDispose.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// Lets the player's resources, the hero's power and the energy grow once a
// second between server updates, from the rates the server last sent. It
// reads the current player record `CityData::player` at every use: a record
// that replaced the one a value was set up for (the new login of a
// reconnection) goes on growing from its own amounts and rates at once.
class ResourceRecoverManager : public IDataDispose {
public:
    static constexpr uint32_t NO_CAP = 4294967295u;
    // Energy attributes: current, maximum and gain per hour.
    static constexpr uint32_t ENERGY = 63;
    static constexpr uint32_t ENERGY_MAX = 64;
    static constexpr uint32_t ENERGY_PER_HOUR = 65;

    // Created on first use; listens to the one-second tick of the bus.
    static ResourceRecoverManager& getInstance();
    static void resetForTests();
    ~ResourceRecoverManager() override;

    // (Re)starts the prediction of the value named `valueType` ("cash",
    // "coins", "food", "wood", "stone", "mineral") from the current record:
    // `time` is the server time (seconds) at which the value held, 0 for
    // none; `income` and `capacity` are attribute numbers (capacity 0: no cap).
    void setRVO(uint32_t time, const std::string& valueType, uint32_t income, uint32_t capacity = 0);

    // Advances every prediction by one second.
    void onSecond();

    // The prediction of a value, or null before its first set-up.
    const RecoverObj* recoverObj(const std::string& valueType) const;

    // Logout: the predictions of the account end.
    void dataDispose() override;

private:
    ResourceRecoverManager();
    void tickValues();
    // Sets the prediction up from the record's amount and attributes, with
    // `elapsed` seconds of growth carried in.
    static void setUp(RecoverObj& obj, const std::shared_ptr<PlayerVo>& player, int64_t elapsed);
    void tickHeroPower(int64_t nowMs);
    void tickVip();
    void tickEnergy();

    std::map<std::string, RecoverObj> _records;
    // Carried fractions of hero power and energy, in 3600ths of a unit.
    int64_t _powerCarry = 0;
    int64_t _energyCarry = 0;
    bool _vipActive = false;
    rt::ScopedListener _tick;
};

}  // namespace game
