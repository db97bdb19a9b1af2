#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"

namespace game {

// The management menu of each rank: its page types, in menu order, with
// their labels and row icons.
class AllianceManageLogic : public DataStore<AllianceManageLogic> {
public:
    // The entry that dismisses the alliance; it opens no page.
    static constexpr uint32_t DISMISS = 8;

    // The labels of that rank's menu, in menu order.
    std::vector<std::string> getManagerList(int32_t rank) const;
    // The page types of that rank's menu, in the same order.
    std::vector<uint32_t> getType(int32_t rank) const;
    // The row icon's address of a page type; "" outside 0 to 8.
    static std::string iconUrl(uint32_t type);
    // The label of a page type; "" outside 0 to 8.
    static std::string label(uint32_t type);

private:
    friend class DataStore<AllianceManageLogic>;
    AllianceManageLogic() = default;
};

}  // namespace game
