#pragma once

#include <cstdint>

#include "game/net/manager/ReceiveAction.h"

namespace game {

class WireReader;

// A reader of a message that opens with the u16 action and u16 result
// header: reads the header, checked, and hands the rest to `body`. In its
// least form (the base's `body`) the rest of the frame is left unread.
class HeaderReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

protected:
    virtual void body(uint16_t /*action*/, uint16_t /*result*/, WireReader& /*in*/) {}
};

}  // namespace game
