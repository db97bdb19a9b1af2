#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/vo/BuildDataVo.h"
#include "game/net/core/UInt64.h"

namespace rt {
class ByteArray;
}

namespace game {

// The city's side of message 5081: the build, upgrade and demolition
// requests, and the building records of the replies written into the city
// state. A request changes nothing here; only the server's answers do.
class CityNetLogic {
public:
    // Result codes of the city stream.
    static constexpr uint16_t RESULT_PAGE = 14;
    static constexpr uint16_t RESULT_END = 15;

    static CityNetLogic& getInstance();

    // Requests: build a type on a slot, upgrade a building to a level,
    // demolish a building; each also at once.
    void cityBuildBuilding(uint32_t buildType, uint32_t index);
    void cityBuildImmediately(uint32_t buildType, uint32_t index);
    void cityBuildUpgrade(const UInt64& id, uint32_t level);
    void cityUpgradeImmediately(const UInt64& id, uint32_t level);
    void cityBuildDestroy(const UInt64& id);
    void cityBuildDestroyImmediately(const UInt64& id);

    // With result 14 a page of building records (behind the action and
    // result words, a CityBuildInfoReceiveVo), each
    // setting the slot of its index (a new slot is appended; a known one
    // keeps its last non-zero status in `oldStatus` and is announced by
    // "cityBuildUpdateInfo" with the slot index). The page is decoded whole
    // before any slot changes, so a short page changes nothing. With result
    // 15 "cityInitComplete": the end of the city stream. Other results: nothing.
    void setBuildInfo(uint16_t result, rt::ByteArray& bytes);
    // A demolition: the u64 id of the building, whose slot goes back to its
    // layout default and is announced; an id the city does not hold changes nothing.
    void buildDestroy(rt::ByteArray& bytes);
    // Changed buildings, laid out as a stream page. Each record whose slot
    // the city holds takes the id, type, level and status (a non-zero status
    // also into `oldStatus`), is announced, moves the tutorial on (the steps
    // of the city hall's and the first farm's slots; a finished barracks,
    // academy or mine mill starts its side sequence once), and sounds "2002"
    // when idle, else "2001". Records of slots the city does not hold are
    // not stored. A city hall that rose above its stored level and stands
    // idle at level 3 or more shows its award (toast "city.awardComp", the
    // award dialog, five fireworks); an idle training camp that did not
    // rise tells the generals views (`IGeneralsList`).
    void buildUpdateInfo(rt::ByteArray& bytes);

    // Opens the city hall's award dialog: the city hall's, set when it
    // registers its messages. Unset, the award shows without its dialog.
    static inline std::function<void()> cityHallAwardDialog;

private:
    CityNetLogic() = default;
    // The page behind the action and result words, decoded whole.
    static std::vector<BuildDataVo> readBuildings(rt::ByteArray& bytes);
    static void sendBuild(uint32_t action, uint32_t buildType, uint32_t index);
    static void sendForBuilding(uint32_t action, const UInt64& id, uint32_t level = 0);
};

}  // namespace game
