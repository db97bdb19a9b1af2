/*
 * Passes a feature's handlers on to the registry being filled, with the name of the feature now
 * registering, which becomes the owner of each binding and appears in refusals.
 */
#include "game/net/manager/MessageRegistry.h"

#include <stdexcept>

#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

// The former name is put back afterwards, so a registration may run another feature and then go on
// binding under its own name.
void MessageRegistry::feature(const std::string& name, Registration registerMessages) {
    const std::string outer = _feature;
    _feature = name;
    registerMessages(*this);
    _feature = outer;
}

void MessageRegistry::bindWriter(uint32_t protocol, std::unique_ptr<SendAction> writer) {
    _writers->bind(protocol, std::move(writer), _feature);
}

void MessageRegistry::bindReader(uint32_t protocol, std::unique_ptr<ReceiveAction> reader) {
    _readers->bind(protocol, std::move(reader), _feature);
}

ReceiveAction* MessageRegistry::boundReader(uint32_t protocol) const {
    return _readers->action(protocol);
}

// Does not return, so `withReader` can use its pointer after the null test.
void MessageRegistry::refuseAttach(uint32_t protocol) const {
    throw std::logic_error("MessageRegistry: " + _feature + " attaches to reader " +
                           std::to_string(protocol) + ", which is not bound or of another class");
}

}  // namespace game
