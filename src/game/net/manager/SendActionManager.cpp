#include "game/net/manager/SendActionManager.h"

#include "game/net/core/LanguageText.h"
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
    initialize();
}

void SendActionManager::sendMsgVo(SendVo* vo) {
    if (!vo) return;
    rt::tracef("{}{} {}", languageText("tempWord287"), vo->protocol, vo->toLogText());
    if (SendAction* writer = action(vo->protocol)) writer->processor(vo->code());
}

void SendActionManager::initialize() {}

}  // namespace game
