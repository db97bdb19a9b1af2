#pragma once

#include "game/net/manager/SendAction.h"

namespace game {

// Writes request 5007: u16 action, u16 result, u32 record id, u32 end flag, u32 value count,
// then that many u32 values. A count beyond the values given is a misuse (std::invalid_argument).
class UserTmpDataSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
