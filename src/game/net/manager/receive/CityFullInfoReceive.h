#pragma once

#include <cstddef>

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply reader of 5002 (`CITY_FULL_INFO`), no action and result header: a
// fixed part of 116 bytes, then optionally a 64-byte signature and, behind
// it, an optional u16 home server group. The layout is checked here (a frame
// that ends inside an optional field is refused); the city state reads the
// fields.
class CityFullInfoReceive : public ReceiveAction {
public:
    static constexpr size_t FIXED_SIZE = 116;
    static constexpr size_t SIGNATURE_SIZE = 64;
    static constexpr size_t HOME_GROUP_SIZE = 2;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
