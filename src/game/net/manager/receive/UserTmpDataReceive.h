#pragma once

#include "game/net/manager/ReceiveAction.h"

namespace game {

// Reply 5007: a record the server keeps for the client, stored under its id
// in the player record (id 0: under the first value, taken off the list);
// the last frame of an answer tells IUserTmpData.
class UserTmpDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
