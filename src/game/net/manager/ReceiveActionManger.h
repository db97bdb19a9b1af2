#pragma once

#include <cstdint>
#include <memory>

#include "game/net/manager/NetActionManager.h"
#include "game/net/manager/ReceiveAction.h"

namespace rt {
class ByteArray;
}

namespace game {

// The reply registry: one reader for each id the server sends (1005 and 5005
// have an instance each of the same reader), bound by the features that own
// them (see MessageRegistry), shared by both connections.
class ReceiveActionManger : public NetActionManager<ReceiveAction> {
public:
    static ReceiveActionManger& getInstance();
    // A fresh registry whose readers hold no state from earlier frames (tests).
    static void resetForTests();

    // One frame without its length field: u16 protocol id, then the body.
    // Hands the body to the reader of the id. A frame without a reader is
    // logged and dropped; one that is too short for its id, or whose body its
    // reader refuses, is dropped with an "[ERROR] " line naming the id. The
    // following frames are dispatched as usual.
    void receiveMsg(rt::ByteArray& frame);

private:
    ReceiveActionManger();
    static std::unique_ptr<ReceiveActionManger>& instance();
};

}  // namespace game
