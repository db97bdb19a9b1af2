#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/configs/database/vo/IconChooseCfgVo.h"
#include "game/data/datas/DataStore.h"

namespace game {

// The hero's rules other features read: the hero's state class, portraits
// and alliance emblems as picture addresses, the order of the equipment
// slots, the level table, and the hero's bonus totals of an effect from the
// learned skills and the worn pieces. Every answer is read from the tables
// and stores at the call; the only state is the class of the hero's state.
class HeroLogic : public IDataDispose, public DataStore<HeroLogic> {
public:
    // The classes of the hero's state.
    static constexpr uint32_t HERO_STATE_OK = 1;
    static constexpr uint32_t HERO_STATE_ARREST = 2;
    static constexpr uint32_t HERO_STATE_DEATH = 3;
    // The hero state whose record carries the time of death.
    static constexpr uint32_t STATE_DEATH_TIME = 3;
    // The "iconChoose" rows of hero portraits and of alliance emblems.
    static constexpr uint32_t HERO_ICON_TYPE = 1;
    static constexpr uint32_t ALLIANCE_ICON_TYPE = 2;
    // The "herolvup" effect of the power gained on reaching a level.
    static constexpr uint32_t LEVEL_POWER_EFFECT = 2218;

    // One line of a group of the hero's property sheet.
    struct IncreLine {
        std::string name;  // the line's text and ":"
        double power = 0;  // the total of its effect, x 100 for a plain-number line
        uint32_t showV = 0;
    };
    // The lines of one group, in table order, and the group's title.
    struct IncreGroup {
        std::vector<IncreLine> lines;
        std::string title;
    };
    // A learned skill raising one of the asked effects, with its bonus truncated.
    struct SkillAdd {
        std::string name;  // the skill's key in the names table
        int64_t value = 0;
    };

    // The equipment kinds of the seven hero slots, in slot order: helmet,
    // weapon, armor, ring, cuish, ornament, tally.
    static std::vector<uint32_t> getEquipRank();
    // The store's own list of the owned pieces of a kind (11 to 17); null for any other value.
    static const std::vector<std::string>* getNeedEquipList(uint32_t kind);
    // `effectvalue` of the first "herolvup" row of that level and effect; 0 without one.
    static uint32_t getHeroAddLevExp(uint32_t level, uint32_t effectType = LEVEL_POWER_EFFECT);
    // The highest level of "herolvup"; 0 for an empty table.
    static uint32_t heroMaxLev();

    static std::shared_ptr<const HeroIconCfgVo> getHeroIcon(uint32_t id);
    // Every "heroIcon" row; its length is the number of portraits. The type is not read.
    static std::vector<std::shared_ptr<const HeroIconCfgVo>> getHeroIconList(uint32_t type = HERO_ICON_TYPE);
    // The picture address of a portrait: its row's catalog, "/", icon, the
    // suffix and ".img"; 0 is the player's own hero's look. An id without a
    // row gives "" and a trace line, as does an address that would leave
    // the asset folders.
    static std::string getHeroUrl(uint32_t lookface = 0, const std::string& suffix = "");
    // The "iconChoose" rows of a type.
    static std::vector<std::shared_ptr<const IconChooseCfgVo>> getIconList(uint32_t type);
    // The "iconChoose" row of that id, or null.
    static std::shared_ptr<const IconChooseCfgVo> getAllianceIconList(uint32_t id = 1);
    // The picture address of an emblem; "" without a row.
    static std::string getAllianceUrl(uint32_t id);

    // The group ids of "heroProperty", each once, in table order.
    static std::vector<uint32_t> getTypeVec();
    static IncreGroup getHeroIncreData(uint32_t typeId);
    // In percent points: the learned skills of that effect plus the star
    // attributes of that effect of every worn piece and of the gems set in
    // it. Nothing is rounded.
    static double getTotalEffevtValue(uint32_t effect);
    // The worn pieces' and their gems' part of that total alone.
    static double getEquipEffectValue(uint32_t effect);
    // The learned skills whose effect, as decimal text, is one of `effectIds`,
    // in order of learning, each with its bonus at its level.
    static std::vector<SkillAdd> getAllSkill(const std::vector<std::string>& effectIds);

    // The class of a hero state: 1 and 6 free, 2 and 5 captured, 3 and 4 dead; 0 for another state.
    static uint32_t stateClass(uint32_t state);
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
