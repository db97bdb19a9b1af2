#pragma once

#include <cstdint>
#include <memory>

#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Value.h"

namespace rt {
class TcpSocket;
}
namespace engine {
class BaseSocket;
}

namespace game {

// Base of the request writers. `processor` of a writer calls the base first,
// which starts the frame (length placeholder and protocol id), appends the
// body from the fields of `obj` and hands the buffer to `send` for its
// connection, usually through `sendByteArray`.
class SendAction {
public:
    // The largest frame a u16 length field can count.
    static constexpr size_t MAX_FRAME_LENGTH = 0xFFFF;

    virtual ~SendAction() = default;

    // Starts a new frame for `obj.protocol` in `sendBytes`.
    virtual void processor(const rt::Value& obj);

    // Completes the frame in `bytes` (counter, check value, length) and writes
    // and flushes it. Nothing is written, and no counter value is used, when
    // the socket is missing or not connected, or when the frame would exceed
    // MAX_FRAME_LENGTH (refused with an error line).
    void send(const std::shared_ptr<rt::TcpSocket>& socket, rt::ByteArray& bytes);
    // `send` on the game connection with `sendBytes`; nothing without one.
    void sendByteArray();

    // ((protocol + count) * multiplier + addend) mod modulus, in 64-bit
    // arithmetic, with the constants of GameData.
    static uint32_t checkValue(uint32_t protocol, uint32_t count);
    // The platform socket of a connection object, or null.
    static std::shared_ptr<rt::TcpSocket> socketOf(const std::shared_ptr<engine::BaseSocket>& connection);

    const rt::ByteArray& bytes() const { return sendBytes; }

protected:
    rt::ByteArray sendBytes{rt::Endian::Little};
    uint32_t _protocol = 0;
};

}  // namespace game
