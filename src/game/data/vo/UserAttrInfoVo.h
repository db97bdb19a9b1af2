#pragma once

#include <cstdint>

namespace game {

// One player attribute with its value.
class UserAttrInfoVo {
public:
    UserAttrInfoVo() = default;
    UserAttrInfoVo(uint32_t type, uint32_t value) : type(type), value(value) {}

    uint32_t type = 0;  // a `UserAttrInfoType` index
    uint32_t value = 0;
};

}  // namespace game
