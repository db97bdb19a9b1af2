#pragma once

#include <any>
#include <cstdint>

#include "engine/net/INetMsg.h"

namespace game {

// Base of the reply records; readers fill their fields directly and hand them
// to stores and views.
class ReceiveVo : public engine::INetMsg {
public:
    uint32_t protocol = 0;

    void decode(const std::any& = {}) override {}
    rt::Value code(const std::any& = {}) override { return {}; }

protected:
    ReceiveVo() = default;
    explicit ReceiveVo(uint32_t protocol) : protocol(protocol) {}
};

}  // namespace game
