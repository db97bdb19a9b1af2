#pragma once

#include <cstdint>
#include <memory>

#include "game/net/manager/NetActionManager.h"
#include "game/net/manager/SendAction.h"

namespace game {

class SendVo;

// The request registry: one writer for each id the client can send, bound by
// the features that own them (see MessageRegistry).
class SendActionManager : public NetActionManager<SendAction> {
public:
    static SendActionManager& getInstance();
    // A fresh registry with the counter back at 0 (tests only: the counter
    // is never reset in the running client).
    static void resetForTests();

    // The one way a request is sent: logs the record (credentials masked) and
    // hands `vo.code()` to the writer bound to its protocol, which writes and
    // flushes the frame before this returns. No record: nothing; an id
    // without a writer: only the log line.
    void sendMsgVo(SendVo* vo);
    void sendMsgVo(SendVo& vo) { sendMsgVo(&vo); }

    // The packet counter, shared by every connection: each frame written takes
    // its value, then it grows by one (wrapping at 2^32).
    uint32_t sendPackageCount = 0;

private:
    SendActionManager();
    static std::unique_ptr<SendActionManager>& instance();
};

}  // namespace game
