#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/net/IByteSource.h"
#include "engine/net/ICode.h"
#include "runtime/codec/ByteArray.h"

namespace engine {

// The frame splitter. A frame on the wire is a u16 little-endian length that
// counts its own two bytes, then length - 2 bytes beginning with the u16
// protocol id. A length field is read only once four bytes (length and
// protocol id) are buffered; every complete frame of one data event is handed
// over within that event, in arrival order; a frame whose body is incomplete
// waits with its length already consumed.
//
// Over the connection (`decode`) the frames handed over in one network poll
// (an app frame's, or one in the wait between frames), stop once
// `frameBudget` has gone into them, at least one a poll: the rest wait, in
// order, and go on at the next poll by themselves, so that a burst never
// holds the screen for more than a frame or two. When
// the connection ends (`drain`) every complete frame it still holds goes, and
// so do they when a frame's callback disposes the socket (`release`).
//
// A length field below 4 cannot belong to any frame: the stream is out of step
// and nothing after it can be trusted, so the splitter stops for good and the
// connection is closed with an error line, followed by the close event that
// leads to the socket's normal close handling.
//
// Own it by std::shared_ptr: a frame callback may drop every other reference.
class SocketCode : public ICode, public std::enable_shared_from_this<SocketCode> {
public:
    static constexpr uint32_t MIN_FRAME_LENGTH = 4;
    // Half of a 60-a-second frame: the rest is the frame's drawing.
    static constexpr std::chrono::nanoseconds DEFAULT_FRAME_BUDGET = std::chrono::milliseconds(8);

    enum class Result { Waiting, ProtocolError };

    void setSocket(std::shared_ptr<rt::TcpSocket> socket) override { _socket = std::move(socket); }
    void setDecodePackageFun(DecodePackageFun callback) override;
    void decode() override;
    void drain() override;
    // Requests do not pass through the codec.
    void encode(const std::any&) override {}
    uint64_t framesDecoded() const override { return _framesDecoded; }
    bool release() override;

    // The splitter over any byte source, every complete frame at once; `decode` runs it over the
    // connection within the frame budget.
    Result decodeFrom(IByteSource& source);

    std::chrono::nanoseconds frameBudget() const { return _frameBudget; }
    void setFrameBudget(std::chrono::nanoseconds budget) { _frameBudget = budget; }
    // Complete frames wait for the next poll: this poll's budget is spent.
    bool deferred() const { return _deferred; }

    // The body length awaited for the frame whose length field was read; 0: none.
    uint32_t pendingLength() const { return _pendingLength; }
    bool failed() const { return _failed; }

private:
    class Resume;

    Result split(IByteSource& source, bool budgeted);
    // Whether this poll's budget is spent; the first frame of a poll always goes.
    bool budgetSpent();
    void resumeNextPoll();
    // After a split that handed over the frames of a released codec: the connection closes.
    void closeReleased();

    // One frame: to the callback, or dropped when there is none.
    void read(rt::ByteArray& frame);
    [[gnu::always_inline]] void handOver(IByteSource& source, bool inPlace, std::span<const uint8_t> in,
                                         size_t field, rt::ByteArray& frame);
    // The rarer roads of `read`: a callback set or replaced, a frame split inside a callback.
    [[gnu::noinline]] void readAside(rt::ByteArray& frame);
    [[gnu::noinline]] void letGoOfHeldCallback();

    std::shared_ptr<rt::TcpSocket> _socket;
    // Shared, so that a callback may replace itself while it runs.
    std::shared_ptr<const DecodePackageFun> _decodePackageFun;
    std::shared_ptr<const DecodePackageFun> _heldCallback;  // what the frame being read runs
    rt::ByteArray _frame;  // the frame handed over; its storage serves the next
    int _reading = 0;      // frames being read, one inside the other's callback
    uint32_t _pendingLength = 0;
    uint32_t _refusedLength = 0;
    bool _failed = false;
    uint64_t _framesDecoded = 0;
    std::chrono::nanoseconds _frameBudget = DEFAULT_FRAME_BUDGET;
    uint64_t _budgetPoll = 0;
    std::chrono::steady_clock::time_point _budgetEnd;
    bool _deferred = false;
    bool _released = false;           // the socket let go while a frame was being handed over
    std::shared_ptr<Resume> _resume;  // ticking while frames wait
};

}  // namespace engine
