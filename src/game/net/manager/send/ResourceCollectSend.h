#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5234 (`RESOURCE_COLLECT`): the fields of `ResourceCollectSendVo`, on the game connection.
class ResourceCollectSend : public FieldsSend {
public:
    ResourceCollectSend();
};

}  // namespace game
