/*
 * Keeps one registry, built on first use, and routes each incoming frame by its protocol id to a
 * reader. Frames that cannot be routed or decoded end in a log line here, so the caller can go on
 * with the next one.
 */
#include "game/net/manager/ReceiveActionManger.h"

#include "engine/net/ByteUtils.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/ZlibProtocol.h"
#include "game/net/manager/MessageRegistry.h"
#include "runtime/app/Log.h"

namespace game {

std::unique_ptr<ReceiveActionManger>& ReceiveActionManger::instance() {
    static std::unique_ptr<ReceiveActionManger> registry;
    return registry;
}

ReceiveActionManger& ReceiveActionManger::getInstance() {
    auto& registry = instance();
    if (!registry) registry.reset(new ReceiveActionManger());
    return *registry;
}

void ReceiveActionManger::resetForTests() {
    instance().reset();
}

ReceiveActionManger::ReceiveActionManger() {
    // The registry pointer is still empty while this runs, so a feature must not call
    // getInstance() during registration: it would start building a second registry.
    MessageRegistry registry(nullptr, this);
    registerGameMessages(registry);
}

void ReceiveActionManger::receiveMsg(rt::ByteArray& frame) {
    if (frame.length() < 2) {
        rt::traceErrorFoldedf("frame of {} bytes dropped: no protocol id", frame.length());
        return;
    }
    frame.setEndian(rt::Endian::Little);
    // The low byte comes first: ED 03 gives 0xED + (0x03 << 8) = 237 + 768 = 1005.
    uint32_t protocol = frame.data()[0] | (uint32_t{frame.data()[1]} << 8);
    ReceiveAction* reader = action(protocol);
    if (!reader) {
        // Refused input: an error line (in English, as every log line); a flood of unknown ids,
        // whatever they are, folds into a count.
        rt::traceErrorFoldedf("{}: no reader for this protocol id; the frame is dropped", protocol);
        return;
    }
    try {
        if (ZlibProtocol::has(protocol)) {
            rt::ByteArray body = engine::ByteUtils::unzip(frame);
            reader->processor(body);
        } else {
            // Moves past the two id bytes, so the reader starts at the body.
            frame.setPosition(2);
            reader->processor(frame);
        }
    } catch (const rt::DecodeError& error) {
        // Only decode errors end here; any other exception from a reader reaches the caller.
        rt::traceErrorFoldedf("frame {} dropped: {}", protocol, error.what());
    }
}

}  // namespace game
