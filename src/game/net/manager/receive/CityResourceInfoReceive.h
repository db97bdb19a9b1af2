#pragma once

#include <cstddef>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply 5004: u32 action, u32 (unused), u32 count, then per entry u32 resource
// code, u32 amount and u32 time stamp. Actions 1 and 2 apply every entry in
// order; other actions read the entries and drop them.
class CityResourceInfoReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 12;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
