/*
 * Keeps the single request registry, created on first use, and passes each record to the writer of
 * its protocol, whose processor builds and sends the frame.
 */
#include "game/net/manager/SendActionManager.h"

#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "game/net/vo/SendVo.h"
#include "runtime/app/Log.h"

namespace game {

std::unique_ptr<SendActionManager>& SendActionManager::instance() {
    static std::unique_ptr<SendActionManager> registry;
    return registry;
}

SendActionManager& SendActionManager::getInstance() {
    auto& registry = instance();
    if (!registry) registry.reset(new SendActionManager());
    return *registry;
}

void SendActionManager::resetForTests() {
    instance().reset();
}

SendActionManager::SendActionManager() {
    // Registration must not call getInstance(): the instance is stored only after this constructor
    // returns, so the call would construct another.
    MessageRegistry registry(this, nullptr);
    registerGameMessages(registry);
}

void SendActionManager::sendMsgVo(SendVo* vo) {
    if (!vo) return;
    rt::traceDebugf("request sent: {} {}", vo->protocol, vo->toLogText());
    if (SendAction* writer = action(vo->protocol)) writer->processor(vo->code());
}

}  // namespace game
