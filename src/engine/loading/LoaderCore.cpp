/*
 * Carries one file through a load: resolve the path, read the bytes, hand them to the subclass's
 * loadBytes(), and report by events. `_loadId` ties the steps together: initilize(), load() and
 * dispose() each raise it, so a late read or a handler returning from a listener can tell that its
 * load is over. Failures end in onErrorHandler(), which either loads again or reports the error.
 */
#include "engine/loading/LoaderCore.h"

#include <limits>

#include "engine/configs/OSType.h"
#include "engine/core/GameConfig.h"
#include "engine/loading/LoadTypes.h"
#include "runtime/app/Clock.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"
#include "runtime/io/SafePath.h"
#include "runtime/io/UnreadableFiles.h"

namespace engine {

LoaderCore::~LoaderCore() = default;

void LoaderCore::initilize(const std::string& url, const rt::Value& vars) {
    ++_loadId;
    removeListeners();
    // Options that are not an object become an empty one, so the lookups below find no keys and
    // use the defaults.
    _vars = vars.isObject() ? vars : rt::Value::object();
    _url = url;
    _name = _vars.has("name") ? _vars["name"].toText() : "loader_" + url;
    std::optional<std::string> guessed = LoadTypes::guessType(url);
    _type = _vars.has("type") ? _vars["type"].toText() : guessed.value_or("");
    _maxTries = _vars["maxTries"].isNumber() ? static_cast<int>(_vars["maxTries"].asInt(1)) : 1;
    _priority = _vars["priority"].isNumber() ? static_cast<int>(_vars["priority"].asInt(0)) : 0;
    // Reset here and not in load(), because a retry calls load() and must keep the count.
    _curTries = 0;
    _status = STATUS_WAIT;
    _bytesLoaded = 0;
    _bytesTotal = 0;
    _bytesRemaining = -1;
    _percentLoaded = std::numeric_limits<double>::quiet_NaN();
    _speed = std::numeric_limits<double>::quiet_NaN();
    _content = {};
}

std::optional<std::filesystem::path> LoaderCore::resolvedPath() const {
    return rt::tryResolveUnder(GameConfig::ITEM_ASSETS_PATH, _url);
}

void LoaderCore::load() {
    uint64_t loadId = ++_loadId;
    // Drops the listeners of an earlier read, so that two loads in a row deliver only the later
    // one.
    removeListeners();
    _startTime = rt::getTimer();
    std::optional<std::filesystem::path> path = resolvedPath();
    if (!path || !rt::File::size(*path)) {
        onErrorHandler(_url + "文件找不到");
        return;
    }
    // Elsewhere than on iOS the read is asynchronous and load() returns before the bytes arrive;
    // on iOS the file is read within the call.
    if (GameConfig::OS != OSType::IOS) {
        std::shared_ptr<rt::FileRequest> request = rt::FileIo::read(*path, MAX_FILE_BYTES);
        // The listeners capture a plain pointer, as a shared one stored in the request's own
        // listener could keep the request alive through itself.
        rt::FileRequest* raw = request.get();
        _readDone = request->addEventListener(
            "complete", [this, loadId, raw](rt::Event&) { readArrived(loadId, raw->takeBytes(), {}); });
        _readFailed = request->addEventListener("ioError", [this, loadId, raw](rt::Event&) {
            readArrived(loadId, {}, raw->error().empty() ? _url + "文件找不到" : raw->error());
        });
        return;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = rt::File::readAll(*path, MAX_FILE_BYTES);
    } catch (const rt::FileError& e) {
        onErrorHandler(e.what());
        return;
    }
    if (stillCurrent(loadId)) loadBytes(std::move(bytes));
}

void LoaderCore::readArrived(uint64_t loadId, std::vector<uint8_t> bytes, const std::string& error) {
    if (!stillCurrent(loadId)) return;
    removeListeners();
    if (!error.empty()) {
        // Only a failed read is reported as unreadable; a path that does not resolve or has no
        // file fails earlier, in load().
        if (auto path = resolvedPath()) rt::UnreadableFiles::report(*path);
        onErrorHandler(error);
        return;
    }
    loadBytes(std::move(bytes));
}

void LoaderCore::removeListeners() {
    _readDone.reset();
    _readFailed.reset();
}

// Changes the status only; the load id and the read listeners stay as they are, unlike in
// dispose().
void LoaderCore::stop() {
    if (_status != STATUS_FINISHED) _status = STATUS_STOPPED;
}

void LoaderCore::dispose() {
    stop();
    ++_loadId;
    removeListeners();
    _content = {};
}

// Returns false when a listener started another load or disposed of the loader. Callers must then
// return without touching the state, which belongs to the newer load.
bool LoaderCore::fire(LoaderEvent& event) {
    // A listener may drop the last owner of this loader.
    std::shared_ptr<LoaderCore> keep = weak_from_this().lock();
    uint64_t loadId = _loadId;
    dispatchEvent(event);
    return stillCurrent(loadId);
}

LoaderEvent LoaderCore::createEvent(const std::string& type, LoaderEvent::Data vars) {
    return LoaderEvent(type, std::move(vars));
}

bool LoaderCore::onOpenHandler() {
    _responseTime = rt::getTimer();
    _status = STATUS_STARTED;
    // Milliseconds to seconds: opened 250 ms after load() gives a latency of 0.25.
    LoaderEvent event = createEvent(
        LoaderEvent::OPEN, LoaderRecord{}.set("latency", double(_responseTime - _startTime) / 1000.0));
    return fire(event);
}

bool LoaderCore::onInitHandler() {
    LoaderEvent event = createEvent(LoaderEvent::INIT);
    return fire(event);
}

bool LoaderCore::announceArrival(int64_t size) {
    // Progress is skipped when the open event already ended this load. The file arrives whole, so
    // loaded and total are the same size.
    return onOpenHandler() && onProgressHandler(size, size);
}

bool LoaderCore::onProgressHandler(int64_t bytesLoaded, int64_t bytesTotal) {
    _bytesLoaded = bytesLoaded;
    _bytesTotal = bytesTotal;
    _bytesRemaining = bytesTotal - bytesLoaded;
    // A fraction, not a percentage: 512 of 1024 bytes gives 0.5.
    _percentLoaded = double(bytesLoaded) / double(bytesTotal);
    calculateSpeed();
    LoaderRecord record;
    record.set("bytesLoaded", _bytesLoaded)
        .set("bytesTotal", _bytesTotal)
        .set("bytesRemaining", _bytesRemaining)
        .set("percentLoaded", _percentLoaded);
    LoaderEvent event = createEvent(LoaderEvent::PROGRESS, std::move(record));
    return fire(event);
}

void LoaderCore::onCompleteHandler() {
    // Set before the event, so listeners see the finished state and a stop() from one of them
    // leaves it.
    _status = STATUS_FINISHED;
    calculateSpeed();
    LoaderEvent event = createEvent(LoaderEvent::COMPLETE);
    fire(event);
}

// `_maxTries` counts all attempts: with 3, the first two failures load again and the third is
// reported. With the default of 1 the first failure is final.
void LoaderCore::onErrorHandler(const std::string& message) {
    ++_curTries;
    if (_curTries < _maxTries) {
        _status.clear();
        // load() can fail before it returns and so call this again from inside the loop below. The
        // flag asks that loop for another round, which keeps many tries from nesting ever deeper.
        if (_retrying) {
            _retryAgain = true;
            return;
        }
        // Events fired during the retry may drop the last owner, while the loop still uses the
        // members afterwards.
        std::shared_ptr<LoaderCore> keep = weak_from_this().lock();
        _retrying = true;
        do {
            _retryAgain = false;
            load();
        } while (_retryAgain);
        _retrying = false;
        return;
    }
    _status = STATUS_ERROR;
    removeListeners();
    LoaderRecord record;
    record.set("message", message);
    record.item = weak_from_this().lock();
    LoaderEvent event = createEvent(LoaderEvent::ERROR, std::move(record));
    fire(event);
}

void LoaderCore::calculateSpeed() {
    // Bytes per millisecond since the open event: 2048 bytes after 4 ms gives 512. No elapsed time
    // gives 0 instead of a division by zero.
    int32_t elapsed = rt::getTimer() - _responseTime;
    _speed = elapsed == 0 ? 0.0 : double(_bytesLoaded) / double(elapsed);
}

}  // namespace engine
