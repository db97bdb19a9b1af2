#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of the resource message 5004.
class ResourceInfoActionType {
public:
    // Amounts pushed by the server.
    static constexpr uint32_t UPDATE = 1;
    // The client asks for all amounts.
    static constexpr uint32_t QUERY = 2;
};

// Request 5004: the resource amounts (ResourceInfoActionType).
class CityResourceInfoSendVo : public SendVo {
public:
    CityResourceInfoSendVo() : SendVo(Protocol::CITY_RESOURECE_INFO) {}
    explicit CityResourceInfoSendVo(uint32_t action) : CityResourceInfoSendVo() { this->action = action; }

    uint32_t action = 0;  // 16 bits on the wire

protected:
    void fields(SendFields& out) const override { out.s("action", action).s("result", 0); }
};

// Writes request 5004: u16 action, u16 0.
class CityResourceInfoSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

// Reply 5004: u32 action, u32 (unused), u32 count, then per entry u32 resource
// code, u32 amount and u32 time stamp. Actions 1 and 2 apply every entry in
// order; other actions read the entries and drop them.
class CityResourceInfoReceive : public ReceiveAction {
public:
    static constexpr size_t ENTRY_SIZE = 12;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
