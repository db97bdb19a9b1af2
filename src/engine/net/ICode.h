#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class ByteArray;
class TcpSocket;
}  // namespace rt

namespace engine {

// Receives one frame buffer: the frame without its length field, protocol id first.
using DecodePackageFun = std::function<void(rt::ByteArray& frame)>;

// A frame codec of a socket.
class ICode {
public:
    virtual ~ICode() = default;

    // The connection to read from.
    virtual void setSocket(std::shared_ptr<rt::TcpSocket> socket) = 0;
    // Consumes what the connection has buffered.
    virtual void decode() = 0;
    // The connection has ended: hands over what it still holds, whatever a decode would leave
    // for later.
    virtual void drain() {}
    // Writes one data object.
    virtual void encode(const std::any& data) = 0;
    // The callback that receives each frame.
    virtual void setDecodePackageFun(DecodePackageFun callback) = 0;
    // Complete frames cut from the stream so far (handed over or dropped).
    virtual uint64_t framesDecoded() const = 0;
    // The owning socket lets go of the codec and its connection (it is being
    // disposed). True when the codec is handing over a frame just then (the
    // frame's callback disposes the socket): it then hands over every complete
    // frame the connection still holds, whatever a decode would leave for
    // later, and closes the connection itself once done.
    virtual bool release() { return false; }
};

}  // namespace engine
