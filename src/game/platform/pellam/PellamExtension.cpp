/*
 * Forwards SDK operations as named calls through one extension context and relays that context's
 * status events to its own listeners. Each operation packs its arguments into a list and goes
 * through `call`, which returns the extension's text or a fixed failure text. The instance is made
 * on first use and kept in a function-local slot, so the context is requested once until a reset.
 */
#include "game/platform/pellam/PellamExtension.h"

#include "game/platform/pellam/StaticConfig.h"
#include "runtime/ext/ExtensionContext.h"
#include "runtime/ext/StatusEvent.h"

namespace game {

namespace {

std::unique_ptr<PellamExtension>& slot() {
    static std::unique_ptr<PellamExtension> instance;
    return instance;
}

}  // namespace

PellamExtension& PellamExtension::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new PellamExtension());
    return *instance;
}

void PellamExtension::resetForTests() {
    slot().reset();
}

PellamExtension::PellamExtension()
    : _context(rt::ExtensionContext::createExtensionContext(EXTENSION_ID, "")) {
    // Without a context there is nothing to listen to; the object still exists and its operations
    // answer `CALL_FAILED`.
    if (!_context) return;
    _statusListener = _context->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& event) {
        const auto& status = static_cast<rt::StatusEvent&>(event);
        // Listeners get a new event with the same code and level, because the received one is
        // still in the context's own dispatch.
        rt::StatusEvent copy(status.code(), status.level());
        dispatchEvent(copy);
    });
}

PellamExtension::~PellamExtension() = default;

std::string PellamExtension::call(const char* name, const std::vector<rt::Value>& args) {
    if (!_context) return CALL_FAILED;
    return _context->call(name, args).toText();
}

std::string PellamExtension::init(int32_t appid, const std::string& appkey, const std::string& agent,
                                  bool orientation, bool point) {
    return call(StaticConfig::INIT, {appid, appkey, agent, orientation, point});
}

std::string PellamExtension::login(const std::string& serverId) {
    return call(StaticConfig::LOGIN, {serverId});
}

std::string PellamExtension::exit() {
    return call(StaticConfig::EXIT, {});
}

std::string PellamExtension::upRole(int32_t sceneId, const PellamRole& role) {
    return call(StaticConfig::UPROLE, {sceneId, role.roleId, role.roleName, role.roleLevel, role.zoneId,
                                       role.zoneName, role.balance, role.vip, role.partyName});
}

std::string PellamExtension::pay(const PellamPay& pay) {
    // The values carry no names, so their order here is the contract with the extension.
    return call(StaticConfig::PAY,
                {pay.price, pay.extInfo, pay.gameProductName, pay.ordId, pay.serverId, pay.roleName,
                 pay.roleLevel, pay.roleId, pay.gameUserId, pay.precent, pay.gameMoneyName, pay.currentUid});
}

}  // namespace game
