/*
 * Builds and completes request frames: u16 length, u16 protocol id, body, u32 counter, u32 check
 * value. A writer's processor starts the buffer and appends the body, then send adds the rest. The
 * counter is shared through SendActionManager, so frames on every connection draw from one
 * sequence.
 */
#include "game/net/manager/SendAction.h"

#include "engine/net/BaseSocket.h"
#include "engine/net/ByteUtils.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/FrameCheck.h"
#include "game/net/core/ZlibProtocol.h"
#include "game/net/manager/SendActionManager.h"
#include "runtime/app/Log.h"
#include "runtime/net/TcpSocket.h"

namespace game {

namespace {

// The value the length field holds until `send` writes the real one.
constexpr int32_t kLengthPlaceholder = 32;

}  // namespace

void SendAction::processor(const rt::Value& obj) {
    // A new buffer for each request, so one writer can serve many without bytes left from the
    // last.
    sendBytes = rt::ByteArray(rt::Endian::Little);
    _protocol = static_cast<uint32_t>(obj["protocol"].asInt());
    sendBytes.writeShort(kLengthPlaceholder);
    sendBytes.writeShort(static_cast<int32_t>(_protocol));
}

uint32_t SendAction::checkValue(uint32_t protocol, uint32_t count) {
    // Widened before adding, so a counter near 2^32 does not wrap the sum.
    uint64_t sum = uint64_t{protocol} + count;
    return static_cast<uint32_t>((sum * FrameCheck::multiplier() + FrameCheck::addend()) %
                                 FrameCheck::modulus());
}

std::shared_ptr<rt::TcpSocket> SendAction::socketOf(const std::shared_ptr<engine::BaseSocket>& connection) {
    return connection ? connection->socket() : nullptr;
}

void SendAction::send(const std::shared_ptr<rt::TcpSocket>& socket, rt::ByteArray& bytes) {
    if (!socket || !socket->connected()) return;
    if (bytes.length() < 4) throw std::logic_error("SendAction::send: the frame has no header");
    // The id is read back from the frame, not from _protocol, so the check value matches the bytes
    // sent.
    uint32_t protocol = bytes.data()[2] | (uint32_t{bytes.data()[3]} << 8);
    auto& registry = SendActionManager::getInstance();
    uint32_t count = registry.sendPackageCount;
    // The trailer belongs at the end, wherever the writer left the position. It is appended on
    // each call, so a buffer must be started afresh before it is sent again.
    bytes.setPosition(bytes.length());
    bytes.writeUnsignedInt(count);
    bytes.writeUnsignedInt(checkValue(protocol, count));
    if (ZlibProtocol::has(protocol)) {
        try {
            engine::ByteUtils::zip(bytes);
        } catch (const std::length_error&) {
            rt::traceErrorf("request {} dropped: its compressed frame exceeds {} bytes", protocol,
                            MAX_FRAME_LENGTH);
            return;
        }
    } else {
        if (bytes.length() > MAX_FRAME_LENGTH) {
            rt::traceErrorf("request {} dropped: its frame of {} bytes exceeds {} bytes", protocol,
                            bytes.length(), MAX_FRAME_LENGTH);
            return;
        }
        // The length counts the whole frame, its own two bytes included, low byte first: 300 bytes
        // is 0x012C, written as 2C 01.
        bytes.data()[0] = static_cast<uint8_t>(bytes.length());
        bytes.data()[1] = static_cast<uint8_t>(bytes.length() >> 8);
    }
    // Raised only after the size checks, so a dropped request leaves no gap in the sequence.
    ++registry.sendPackageCount;
    socket->writeBytes(bytes);
    socket->flush();
}

void SendAction::sendByteArray() {
    if (CommonNet::GAME_SOCKET) send(socketOf(CommonNet::GAME_SOCKET), sendBytes);
}

}  // namespace game
