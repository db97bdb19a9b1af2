#pragma once

#include "engine/display/JOpenList.h"

namespace game {

class AllianceMemberReceiveVo;

// The honor shop's goods, 20 rows at first and 20 more at each pull past the end.
class AllianceShopShowList : public engine::JOpenList {
public:
    static constexpr uint32_t PAGE_SIZE = 20;

    explicit AllianceShopShowList(engine::JOpenListItemFactory rowClass);

    // Offers the answer to the filled rows in order, up to the first that takes it.
    void updateInfo(const AllianceMemberReceiveVo& record);
};

}  // namespace game
