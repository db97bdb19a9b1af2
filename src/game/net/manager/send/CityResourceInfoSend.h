#pragma once

#include "game/net/manager/SendAction.h"

namespace game {

// Writes request 5004: u16 action, u16 0.
class CityResourceInfoSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;
};

}  // namespace game
