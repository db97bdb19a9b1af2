/*
 * Drives one download at a time as a chain of callbacks. load() resets the state and asks for the
 * length, onLength() checks the answer and hands over to startChunk(), and onChunkDone() calls
 * startChunk() again until _endPoint reaches _contentLength. A retry goes back to the length
 * query, and the size of the file on disk decides where it resumes. _repeatId times the retries
 * and _timeout watches the running chunk, so stop() has to end both along with the requests.
 */
#include "game/pusher/zip/LoadZip.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/GameConfig.h"
#include "game/pusher/serve/PushEvents.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"
#include "runtime/net/HttpClient.h"

namespace game {

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The whole header text has to be one decimal number: "12 MB", a value beyond 64 bits or an empty
// text gives nothing.
std::optional<uint64_t> contentLength(const rt::HttpResponse& response) {
    const std::string text = response.header("Content-Length");
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

LoadZip::LoadZip() : _http(std::make_unique<rt::HttpClient>()) {}

LoadZip::~LoadZip() = default;

void LoadZip::load(const std::string& url, const std::string& fileName, const std::string& info) {
    // Comes first, so that no callback of an earlier download runs against the new file, address
    // and length.
    stop();
    _file = rt::AppFolders::getInstance().resolveDocuments(engine::GameConfig::ROOT + fileName);
    // Against caches, once for the whole download.
    _neturl =
        url + (url.find('?') == std::string::npos ? "?v=" : "&v=") + std::to_string(rt::Clock::millis());
    _info = info;
    _contentLength = 0;
    _progress = 0;
    queryLength();
}

void LoadZip::stop() {
    _http->cancelAll();
    _repeatId.stop();
    _timeout.stop();
}

void LoadZip::queryLength() {
    rt::HttpRequest request;
    request.url = _neturl;
    request.headersOnly = true;
    _http->send(std::move(request), [this](const rt::HttpResponse& response) { onLength(response); });
}

void LoadZip::onLength(const rt::HttpResponse& response) {
    if (!response.ok()) return lengthFailed(response.errorText);
    if (response.status != 200) return lengthFailed("HTTP status " + std::to_string(response.status));
    const std::optional<uint64_t> length = contentLength(response);
    if (!length) return lengthFailed("the package server gives no length");
    _repeatCount = 0;
    _repeatId.stop();
    if (*length > maxPackageBytes)
        return refuse(
            fmt::format("the package is {} bytes, above the limit of {}", *length, maxPackageBytes));
    _contentLength = *length;
    startChunk();
}

void LoadZip::lengthFailed(const std::string& reason) {
    rt::traceErrorf("{}package length query failed: {}", _info, reason);
    // Counting from zero, failures 1 to 12 each lead to another query and the 13th gives up,
    // leaving the count at zero for a later load().
    if (++_repeatCount > MAX_FAILURES) {
        _repeatId.stop();
        _repeatCount = 0;
        dispatchEventWith(PushEvents::LOAD_NET_ERROR);
        return;
    }
    _repeatId.start(RETRY_MS, [this] { queryLength(); });
}

void LoadZip::startChunk() {
    const uint64_t onDisk = rt::File::size(_file).value_or(0);
    // Rounds down to a chunk border, since a partly written chunk is fetched again whole:
    // 25,000,000 bytes on disk resume at 19,999,998. A short last chunk is treated the same, so a
    // finished file takes the shortcut below only when its length is a multiple of RANGE.
    _startPoint = onDisk / RANGE * RANGE;
    if (_startPoint == _contentLength) {
        dispatchEventWith(COMPLETE);
        return;
    }
    if (_startPoint > _contentLength) {
        // Longer than the package: not this package's file; it starts over.
        rt::File::remove(_file);
        _startPoint = 0;
        // For an empty package the range would run from 0 to 0, so nothing is requested.
        if (_contentLength == 0) {
            dispatchEventWith(COMPLETE);
            return;
        }
    }
    _endPoint = std::min(_startPoint + RANGE, _contentLength);
    rt::HttpRequest request;
    request.url = _neturl;
    // The stall timer watches the chunk, armed from its start.
    request.timeoutMs = 0;
    armStall();
    _http->downloadRange(
        std::move(request), _file.string(), {_startPoint, _endPoint},
        [this](uint64_t onHand, uint64_t) { onChunkProgress(onHand); },
        [this](const rt::HttpResponse& response) { onChunkDone(response); });
}

// Called at the start of a chunk and at each progress report, so the limit is on silence, not on
// how long a chunk takes. A stall is not retried here; a new load() picks up from the full chunks
// on disk.
void LoadZip::armStall() {
    _timeout.start(STALL_MS, [this] {
        // The stream goes too: nothing of it is wanted any more.
        _http->cancelAll();
        rt::traceErrorf("{}the package download stalled", _info);
        dispatchEventWith(PushEvents::LOAD_TIMEOUT);
    });
}

void LoadZip::onChunkProgress(uint64_t onHand) {
    armStall();
    setProgress(onHand);
    dispatchEventWith(PROGRESS, false, LoadProgress{_progress, 100});
}

void LoadZip::onChunkDone(const rt::HttpResponse& response) {
    if (!response.ok()) return chunkFailed(response);
    _timeout.stop();
    setProgress(_endPoint);
    rt::tracef("{}{}", _info, _progressDes);
    dispatchEventWith(PROGRESS, false, LoadProgress{_progress, 100});
    if (_endPoint < _contentLength)
        startChunk();
    else
        dispatchEventWith(COMPLETE);
}

void LoadZip::chunkFailed(const rt::HttpResponse& response) {
    _timeout.stop();
    rt::traceErrorf("{}package chunk {}-{} failed: {}", _info, _startPoint, _endPoint, response.errorText);
    if (response.error == rt::HttpError::Range) return refuse(response.errorText);
    if (++_repeatCount > MAX_FAILURES) {
        _repeatId.stop();
        _repeatCount = 0;
        dispatchEventWith(IO_ERROR, false, response.errorText);
        return;
    }
    // Resumes from the chunks on disk, through a new length query.
    _repeatId.start(RETRY_MS, [this] { queryLength(); });
}

void LoadZip::refuse(const std::string& reason) {
    stop();
    rt::traceErrorf("{}package refused: {}", _info, reason);
    dispatchEventWith(IO_ERROR, false, reason);
}

// onHand counts from the start of the package, not of the chunk: 9,999,999 of 20,000,000 bytes
// reads "9.537M/19.073M(50.000%)". A zero length gives 100 percent instead of a division by zero.
void LoadZip::setProgress(uint64_t onHand) {
    _progress = _contentLength ? std::min(100.0, onHand * 100.0 / _contentLength) : 100;
    _progressDes = fmt::format("{:.3f}M/{:.3f}M({:.3f}%)", onHand / kMiB, _contentLength / kMiB, _progress);
}

}  // namespace game
