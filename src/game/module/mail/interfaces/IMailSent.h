#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The mail writer: the server took the mail (5128 action 2 to one player, 3
// to the alliance). Only then does the writer close; a refusal keeps it open.
class IMailSent : public virtual IBaseInterFace {
public:
    virtual void mailSent(uint32_t action) = 0;
};

}  // namespace game
