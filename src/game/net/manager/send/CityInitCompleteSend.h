#pragma once

#include "game/net/manager/SendAction.h"

namespace game {

// Writes request 5001: u16 action, u16 0, two u32 0.
class CityInitCompleteSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
