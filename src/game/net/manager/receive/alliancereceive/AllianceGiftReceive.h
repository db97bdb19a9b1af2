#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5103 (`ALLIANCE_GIFT`): the action and result header, checked; the
// body is read by its feature.
class AllianceGiftReceive : public HeaderReceive {
public:
    AllianceGiftReceive();
};

}  // namespace game
