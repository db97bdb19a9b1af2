#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class TechTreeUplevCfgVo;

// The rules of the research panel for the next level of one research: its
// conditions, the rows it lists, whether the research queue is full, the
// gold that covers missing resources and the show type that chooses the
// panel's controls.
class AcademyUplevLogic {
public:
    // Row codes: the academy level, a resource by its shop code, or minus a research id.
    static constexpr int64_t SCHOOL_ROW = 99999;
    static constexpr uint32_t RESEARCH_QUEUE = 2;
    static constexpr uint32_t SPEED_ATTRIBUTE = 41;  // STUDY_SPEED_ADD, basis points

    // Show types: needs unmet, only at once (queue full or short of
    // resources), everything, this research running.
    static constexpr uint32_t SHOW_CONDITION_NO = 1, SHOW_INSTANT_ONLY = 2, SHOW_ALL = 3, SHOW_RUNNING = 4;

    struct Resource {
        int64_t code;
        const char* field;  // the stock field and the use-item panel's key
        const char* icon;
        uint32_t TechTreeUplevCfgVo::*spend;
    };
    // Wood, stone, mineral, food, coins: the order of the list rows.
    static const std::vector<Resource>& resources();
    static const Resource* resourceOf(int64_t code);

    struct Evaluation {
        bool conditionsMet = false;
        std::vector<int64_t> rows;
        bool queueFull = false;
        bool resourcesOk = false;
        // None when the shop prices a missing resource not at all.
        std::optional<uint64_t> resourceGold = 0;
        uint32_t showType = SHOW_CONDITION_NO;
    };

    static bool schoolOk(const TechTreeUplevCfgVo& row);
    static bool conditionsMet(const TechTreeUplevCfgVo& row);
    // The stock of a resource, 0 without a player.
    static uint32_t stock(const Resource& resource);
    static bool resourceOk(const TechTreeUplevCfgVo& row, const Resource& resource);
    // Research queues running at least as many as the player may run.
    static bool queueFull();
    // Whole seconds: usertime ÷ (1 + STUDY_SPEED_ADD ÷ 10000), cut.
    static uint64_t reducedTime(uint32_t usertime);
    // None when the shop prices the time not at all.
    static std::optional<uint64_t> timeGold(uint32_t usertime);
    static Evaluation evaluate(const TechTreeUplevCfgVo& row, bool researching);
};

}  // namespace game
