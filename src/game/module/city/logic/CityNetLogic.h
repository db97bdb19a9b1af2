#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {
class ByteArray;
}

namespace game {

// Writes the building records of the city stream (5081) into the city state.
class CityNetLogic {
public:
    // Result codes of the city stream.
    static constexpr uint16_t RESULT_PAGE = 14;
    static constexpr uint16_t RESULT_END = 15;
    // One building record: 64-bit id, u32 type, u16 level, u16 slot index, u32 status.
    static constexpr size_t BUILD_RECORD_SIZE = 20;

    static CityNetLogic& getInstance();

    // With result 14 a page of building records (behind the action and
    // result words): six skipped u32, a u32 count and the records, each
    // setting the slot of its index (a new slot is appended; a known one
    // keeps its last non-zero status in `oldStatus` and is announced by
    // "cityBuildUpdateInfo" with the slot index). The page is decoded whole
    // before any slot changes, so a short page changes nothing. With result
    // 15 "cityInitComplete": the end of the city stream. Other results: nothing.
    void setBuildInfo(uint16_t result, rt::ByteArray& bytes);

private:
    CityNetLogic() = default;
};

}  // namespace game
