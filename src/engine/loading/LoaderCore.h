#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/LoaderEvent.h"
#include "engine/loading/ILoader.h"
#include "engine/loading/LoadedContent.h"
#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {

// The base of the item loaders: one address at a time, read from the
// item-assets folder (`GameConfig::ITEM_ASSETS_PATH`) and handed to the
// form's decoding. It fires "open", "progress", "init", "complete" and
// "error" (data {message, item}); a failed try is retried up to `maxTries`.
// Make item loaders with std::make_shared: events name them as their item.
//
// A listener may start the loader on its next address from within one of
// its events; the step that fired the event then ends quietly.
class LoaderCore : public rt::EventDispatcher,
                   public ILoader,
                   public std::enable_shared_from_this<LoaderCore> {
public:
    static constexpr const char* STATUS_WAIT = "wait";
    static constexpr const char* STATUS_STARTED = "started";
    static constexpr const char* STATUS_FINISHED = "finished";
    static constexpr const char* STATUS_STOPPED = "stopped";
    static constexpr const char* STATUS_ERROR = "error";
    // Item files above this size are refused rather than read.
    static constexpr uint64_t MAX_FILE_BYTES = uint64_t{64} << 20;

    LoaderCore() = default;
    ~LoaderCore() override;

    // Takes one address and its options (an object value; anything else
    // counts as no options).
    virtual void initilize(const std::string& url, const rt::Value& vars = {});
    void load() override;
    void stop() override;
    void dispose() override;

    const LoadedContent& content() const { return _content; }
    void setContent(LoadedContent content) { _content = std::move(content); }

    const rt::Value& vars() const { return _vars; }
    const std::string& name() const { return _name; }
    const std::string& url() const { return _url; }
    const std::string& type() const { return _type; }
    int maxTries() const { return _maxTries; }
    int curTries() const { return _curTries; }
    int priority() const { return _priority; }
    // One of the STATUS_ texts; "" while a retry starts.
    const std::string& status() const { return _status; }
    int64_t bytesLoaded() const { return _bytesLoaded; }
    int64_t bytesTotal() const { return _bytesTotal; }
    int64_t bytesRemaining() const { return _bytesRemaining; }
    double percentLoaded() const { return _percentLoaded; }
    double speed() const { return _speed; }

protected:
    // The form's work on the bytes of the file; it ends by calling
    // `onCompleteHandler` or `onErrorHandler`.
    virtual void loadBytes(std::vector<uint8_t> bytes) = 0;

    // The steps of a load. Each fires its event and tells whether this load
    // is still the current one afterwards (a listener may have moved the
    // loader on); a form stops when it is not.
    bool onInitHandler();
    bool onOpenHandler();
    bool onProgressHandler(int64_t bytesLoaded, int64_t bytesTotal);
    void onCompleteHandler();
    // A failed try: retried while tries are left, else "error".
    void onErrorHandler(const std::string& message);
    // Open and one progress event for `size` bytes that have arrived whole.
    bool announceArrival(int64_t size);
    // Stops listening to the file read under way.
    virtual void removeListeners();
    LoaderEvent createEvent(const std::string& type, LoaderEvent::Data vars = {});
    void calculateSpeed();

    uint64_t currentLoad() const { return _loadId; }
    bool stillCurrent(uint64_t loadId) const { return loadId == _loadId; }
    // The file path of the current address, or nothing when it is refused.
    std::optional<std::filesystem::path> resolvedPath() const;
    // Dispatches `event` and tells whether this load is still the current one.
    bool fire(LoaderEvent& event);

private:
    void startRead();
    void readArrived(uint64_t loadId, std::vector<uint8_t> bytes, const std::string& error);

    rt::Value _vars;
    std::string _name;
    std::string _url;
    std::string _type;
    int _maxTries = 1;
    int _curTries = 0;
    int _priority = 0;
    std::string _status = STATUS_WAIT;
    int64_t _bytesLoaded = 0;
    int64_t _bytesTotal = 0;
    int64_t _bytesRemaining = -1;
    double _percentLoaded = std::numeric_limits<double>::quiet_NaN();
    double _speed = std::numeric_limits<double>::quiet_NaN();
    LoadedContent _content;

    int32_t _startTime = 0;
    int32_t _responseTime = 0;
    uint64_t _loadId = 0;
    // Retries of failures inside `load` run in a loop, not nested.
    bool _retrying = false;
    bool _retryAgain = false;
    rt::ScopedListener _readDone;
    rt::ScopedListener _readFailed;
};

}  // namespace engine
