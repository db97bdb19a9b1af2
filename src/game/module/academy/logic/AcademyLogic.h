#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class TechTreeCommCfgVo;
class TechTreeUplevCfgVo;

// The research rules every feature reads: look-ups over the research tables,
// prerequisites, the city-hall gate of a category, effect texts and the
// summed research effects. Tables are scanned in ascending id order.
class AcademyLogic {
public:
    // A bonus line of a unit: the research's name key and the summed effect in percent.
    struct ArmyUp {
        std::string name;  // the research's key in the names table
        double value = 0;
    };

    static std::shared_ptr<const TechTreeCommCfgVo> getTechTreeCommCfgVo(uint32_t techId);
    static std::shared_ptr<const TechTreeUplevCfgVo> getTechLevelData(uint32_t techId, uint32_t level);
    // The research of that category at that grid cell, or null for an empty cell.
    static std::shared_ptr<const TechTreeCommCfgVo> sameRowTechCfgVo(uint32_t row, uint32_t col,
                                                                     uint32_t category);
    // The city-hall level that opens the category: that of its first research, 0 without one.
    static uint32_t getTechTypePreCityLev(uint32_t category);
    // Closed while its opening level is not 0 and no city hall of that level stands.
    static bool isTechTypeClosed(uint32_t category);
    // What opens a closed category ("cityLevelOpen" with the level and the city hall's name); empty
    // while it is open.
    static std::string techTypeCondition(uint32_t category);
    // The research is stored at that level or above (whatever its status).
    static bool isConOk(uint32_t techId, uint32_t level);
    // Every prerequisite of the research's first level is stored at its level;
    // false for a research without a first level.
    static bool judgePreLine(const TechTreeCommCfgVo& row);
    // The effect text of a level: the values of levels 1 to `level` summed, or
    // with `exact` the value of that level alone, in the display form of the
    // research's rows (percent, duration or plain number).
    static std::string getAddRata(uint32_t techId, uint32_t level, bool exact = false);
    // For every researched technology (level above 0) whose current level
    // row carries the effect, the effect values of all its levels from 1 to
    // the current one; the total divided by 100.
    static double getTotalEffevtValue(uint32_t effect);
    // One line per asked effect (ids as texts) that an idle research carries
    // at its stored level, under the first research carrying it.
    static std::vector<ArmyUp> getAllArmyUp(const std::vector<std::string>& effects);

    // The research states: asked for while the store holds none, else the
    // academy views are told to draw what it holds.
    static void getTechAllInfo();
    // Tells the academy views (`ITechUpdate`) of a tech, or of all with 0.
    static void updateInfo(uint32_t techId = 0);
};

}  // namespace game
