#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BuildDetailsCfgVo;

// The figures of the building and technology detail pages, from the tables
// "buildDetails" (one row per page) and "buildLevDetail" (one row per level
// of a page), in the tables' order. A level entry is the level followed by
// the row's figure keys that are not "0".
class BuildDetailLogic {
public:
    static constexpr uint32_t BUILD_BOT = 0;
    static constexpr uint32_t TECH_BOT = 1;
    static constexpr uint32_t SPECIAL_ORDINARY = 0;
    static constexpr uint32_t SPECIAL_ROW = 1;
    static constexpr uint32_t SPECIAL_RANGE = 2;

    struct Entry {
        std::string level;  // a number, or a range such as "6~10"
        std::vector<std::string> figures;
    };

    static BuildDetailLogic& getInstance();

    // The first page row of that subject and kind, or null.
    std::shared_ptr<const BuildDetailsCfgVo> getBuildDetailsCfgVo(uint32_t subject,
                                                                  uint32_t bot = BUILD_BOT) const;
    // The value headings of the page, without those that are "0".
    std::vector<std::string> getRankArr(uint32_t page) const;
    std::vector<Entry> getDetailLevArr(uint32_t page) const;
    std::vector<Entry> getDetailSpecialLevArr(uint32_t page) const;
    // Range rows: each level cell runs from the level after the previous row's.
    std::vector<Entry> getDetailPrisonLevArr(uint32_t page) const;

private:
    BuildDetailLogic() = default;
    std::vector<Entry> entries(uint32_t page, uint32_t special) const;
};

}  // namespace game
