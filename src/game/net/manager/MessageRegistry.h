#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/net/manager/ReceiveAction.h"
#include "game/net/manager/SendAction.h"

namespace game {

class ReceiveActionManger;
class SendActionManager;

// What a feature's registration function is handed: it binds the feature's
// writers and readers by protocol id. Each of the two registries runs the
// whole catalogue when it is built and keeps only its own kind, so that a
// fresh registry is always complete.
class MessageRegistry {
public:
    using Registration = void (*)(MessageRegistry&);

    MessageRegistry(SendActionManager* writers, ReceiveActionManger* readers)
        : _writers(writers), _readers(readers) {}

    // Runs one feature's registration under its name (the refusals name it).
    void feature(const std::string& name, Registration registerMessages);

    template <class Writer>
    void writer(uint32_t protocol) {
        if (_writers) bindWriter(protocol, std::make_unique<Writer>());
    }
    template <class Reader>
    void reader(uint32_t protocol) {
        if (_readers) bindReader(protocol, std::make_unique<Reader>());
    }
    // How a feature adds its part to a reader another feature owns (the
    // network core's player-state readers): `attach` gets the bound reader
    // when the reply registry is filled. A reader not yet bound, or of
    // another class, is a misuse.
    template <class Reader>
    void withReader(uint32_t protocol, const std::function<void(Reader&)>& attach) {
        if (!_readers) return;
        auto* reader = dynamic_cast<Reader*>(boundReader(protocol));
        if (!reader) refuseAttach(protocol);
        attach(*reader);
    }

private:
    void bindWriter(uint32_t protocol, std::unique_ptr<SendAction> writer);
    void bindReader(uint32_t protocol, std::unique_ptr<ReceiveAction> reader);
    ReceiveAction* boundReader(uint32_t protocol) const;
    [[noreturn]] void refuseAttach(uint32_t protocol) const;

    SendActionManager* _writers;
    ReceiveActionManger* _readers;
    std::string _feature = "network core";
};

// The catalogue: the network core's messages, then every feature's. Defined
// by the game root, which is the one place that knows every feature.
void registerGameMessages(MessageRegistry& registry);

}  // namespace game
