/*
 * Runs one accepted socket as a chain of asynchronous reads and a separate chain of writes.
 * Received bytes gather in `_pending`, and split() cuts whole frames off its front for the frame
 * sink. Outgoing buffers wait in `_writes`, one write in flight at a time. close() lets that queue
 * drain first, while abort() and finish() end both chains through `_closed`, which the completion
 * handlers test before touching anything else.
 */
#include "peer/PeerConnection.h"

#include <asio/buffer.hpp>
#include <asio/error.hpp>
#include <asio/write.hpp>

namespace testpeer {

const char* roleName(Role role) {
    return role == Role::Entrance ? "entrance" : "game";
}

PeerConnection::PeerConnection(asio::ip::tcp::socket socket, Role role, uint32_t serial, FrameSink onFrame,
                               FaultSink onFault, DropSink onDrop)
    : _socket(std::move(socket)),
      _role(role),
      _serial(serial),
      _onFrame(std::move(onFrame)),
      _onFault(std::move(onFault)),
      _onDrop(std::move(onDrop)) {}

// Reading can't begin in the constructor: readSome() calls shared_from_this(), which needs a
// shared_ptr that already owns the object.
void PeerConnection::start() {
    readSome();
}

void PeerConnection::readSome() {
    _socket.async_read_some(
        asio::buffer(_readBuffer), [self = shared_from_this()](const asio::error_code& error, size_t count) {
            // Closing the socket on this side also completes the pending read with an error;
            // returning here keeps that from being counted as the client closing.
            if (self->_closed) return;
            if (error) {
                self->_clientClosed = true;
                // The client closed in order (all it wrote has been read), or the connection broke.
                if (error == asio::error::eof)
                    self->finish();
                else
                    self->abort();
                return;
            }
            self->_pending.insert(self->_pending.end(), self->_readBuffer.begin(),
                                  self->_readBuffer.begin() + static_cast<std::ptrdiff_t>(count));
            self->split();
            if (!self->_closed) self->readSome();
        });
}

void PeerConnection::split() {
    size_t offset = 0;
    while (!_closed && _pending.size() - offset >= 2) {
        // The length is little-endian: bytes 0x10 0x01 give 16 + 256 = 272.
        size_t length = _pending[offset] | (size_t{_pending[offset + 1]} << 8);
        if (length < MIN_CLIENT_FRAME) {
            // The stream is out of step; nothing after this can be trusted.
            _onFault(*this, "frame length field " + std::to_string(length) + " is below " +
                                std::to_string(MIN_CLIENT_FRAME));
            abort();
            return;
        }
        if (_pending.size() - offset < length) break;
        auto begin = _pending.begin() + static_cast<std::ptrdiff_t>(offset);
        std::vector<uint8_t> frame(begin, begin + static_cast<std::ptrdiff_t>(length));
        offset += length;
        _onFrame(*this, std::move(frame));
    }
    // Consumed frames go in one erase after the loop; the tail of an incomplete frame stays for
    // the next read.
    if (!_closed) _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(offset));
}

void PeerConnection::send(std::vector<uint8_t> bytes) {
    if (_closed || _closing) return;
    _writes.push_back(std::move(bytes));
    writeNext();
}

void PeerConnection::writeNext() {
    if (_writing || _closed) return;
    if (_writes.empty()) {
        if (_closing && !_sendingShut) {
            // The client reads the end of the stream; the peer reads on until the client closes.
            _sendingShut = true;
            asio::error_code ignored;
            _socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        }
        return;
    }
    _writing = true;
    // The buffer must stay at the front of the queue until the write completes, as asio doesn't
    // copy it. Appending to a deque leaves references to its elements valid.
    asio::async_write(_socket, asio::buffer(_writes.front()),
                      [self = shared_from_this()](const asio::error_code& error, size_t) {
                          self->_writing = false;
                          // finish() has emptied the queue by now, so pop_front() must not be
                          // reached.
                          if (self->_closed) return;
                          if (error) {
                              self->_clientClosed = true;
                              self->abort();
                              return;
                          }
                          self->_writes.pop_front();
                          self->writeNext();
                      });
}

void PeerConnection::close() {
    if (_closed || _closing) return;
    _closing = true;
    writeNext();
}

void PeerConnection::finish() {
    if (_closed) return;
    _closed = true;
    _writes.clear();
    asio::error_code ignored;
    _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

void PeerConnection::abort() {
    if (_closed) return;
    // Closing first means the drop sink sees open() as false.
    finish();
    if (_onDrop) _onDrop(*this);
}

}  // namespace testpeer
