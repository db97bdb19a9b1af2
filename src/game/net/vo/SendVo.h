#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/net/INetMsg.h"
#include "game/net/vo/SendFields.h"

namespace game {

// Base of the request records. A subclass sets `protocol` in its constructor
// and declares its wire fields in `fields`, in the order the body carries
// them; `code()` then returns `protocol` and every field under its own name,
// which is what the request writer reads.
class SendVo : public engine::INetMsg {
public:
    uint32_t protocol = 0;

    void decode(const std::any& = {}) override {}
    rt::Value code(const std::any& = {}) override;

    // The wire fields in declaration order.
    WireLayout layout() const;
    // The record as a log line shows it: every member of `code()`, with
    // credentials masked (fields marked secret, and every field of the game
    // login 1001).
    std::string toLogText();

protected:
    explicit SendVo(uint32_t protocol) : protocol(protocol) {}
    // Declares the wire fields; a record with an empty body declares none.
    virtual void fields(SendFields&) const {}
};

}  // namespace game
