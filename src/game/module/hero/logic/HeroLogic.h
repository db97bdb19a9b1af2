#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/data/datas/DataStore.h"

namespace game {

// The hero's rules other features read: the hero's state class, the portrait
// list and the hero's bonus of an effect.
class HeroLogic : public IDataDispose, public DataStore<HeroLogic> {
public:
    // The classes of the hero's state.
    static constexpr uint32_t HERO_STATE_OK = 1;
    static constexpr uint32_t HERO_STATE_ARREST = 2;
    static constexpr uint32_t HERO_STATE_DEATH = 3;
    // The hero state whose record carries the time of death.
    static constexpr uint32_t STATE_DEATH_TIME = 3;

    // Every "heroIcon" row; its length is the number of portraits.
    static std::vector<std::shared_ptr<const HeroIconCfgVo>> getHeroIconList();
    // The picture address of a portrait: its row's catalog, "/", icon, the
    // suffix and ".img"; 0 is the player's own hero's look, and an id
    // without a row gives "".
    static std::string getHeroUrl(uint32_t lookface, const std::string& suffix = "");
    // The class of a hero state: 1 and 6 free, 2 and 5 captured, 3 and 4 dead; 0 for another state.
    static uint32_t stateClass(uint32_t state);
    // In percent points: the learned skills of that effect (the value of
    // the skill's level from "skilltreecomm", / 100) plus the star
    // attributes of that effect (/ 100) of every worn piece and of the gems
    // set in it. Nothing is rounded.
    static double getTotalEffevtValue(uint32_t effect);

    // Records the class of the hero state `state`.
    void setHeroStateId(uint32_t state) { _heroStateId = stateClass(state); }
    uint32_t heroStateId() const { return _heroStateId; }

    void dataDispose() override { _heroStateId = 0; }

private:
    friend class DataStore<HeroLogic>;
    HeroLogic() = default;

    uint32_t _heroStateId = 0;
};

}  // namespace game
