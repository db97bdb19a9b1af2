#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/codec/Value.h"
#include "runtime/events/Event.h"

namespace engine {

class LoaderCore;

// The record form of a loader event's data: plain keys in `values` (an
// object value), and the item loader the event is about under "item".
struct LoaderRecord {
    rt::Value values = rt::Value::object();
    std::shared_ptr<LoaderCore> item;

    LoaderRecord& set(std::string_view key, rt::Value value) {
        values.set(key, std::move(value));
        return *this;
    }
    const rt::Value& get(std::string_view key) const { return values[key]; }
    bool has(std::string_view key) const { return key == "item" ? item != nullptr : values.has(key); }
};

// The event of the loaders, and the argument of every callback of the
// resource loader. It never bubbles. Its data is a record, an address text
// or nothing; the known keys of a record it was made with are copied into
// its fields (other keys stay in the data only).
class LoaderEvent : public rt::Event {
public:
    static constexpr const char* CHILD_OPEN = "childOpen";
    static constexpr const char* CHILD_PROGRESS = "childProgress";
    static constexpr const char* CHILD_CANCEL = "childCancel";
    static constexpr const char* CHILD_COMPLETE = "childComplete";
    static constexpr const char* CHILD_FAIL = "childFail";
    static constexpr const char* OPEN = "open";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* INIT = "init";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* SCRIPT_ACCESS_DENIED = "scriptAccessDenied";
    static constexpr const char* ERROR = "error";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    using Data = std::variant<std::monostate, std::string, LoaderRecord>;

    explicit LoaderEvent(std::string type, Data vars = {});

    // The data as given (hides the untyped data of the base event).
    const Data& data() const { return _vars; }
    void setData(Data vars) { _vars = std::move(vars); }
    // The data's record, or null when the data is not a record.
    LoaderRecord* record() { return std::get_if<LoaderRecord>(&_vars); }
    const LoaderRecord* record() const { return std::get_if<LoaderRecord>(&_vars); }
    // The data's address text, or null.
    const std::string* address() const { return std::get_if<std::string>(&_vars); }

    int64_t itemsLoaded() const { return _itemsLoaded; }
    int64_t itemsTotal() const { return _itemsTotal; }
    int64_t itemBytesLoaded() const { return _itemBytesLoaded; }
    int64_t itemBytesTotal() const { return _itemBytesTotal; }
    int64_t itemBytesRemaining() const { return _itemBytesRemaining; }
    double itemPercentLoaded() const { return _itemPercentLoaded; }
    double itemsSpeed() const { return _itemsSpeed; }
    const std::shared_ptr<LoaderCore>& item() const { return _item; }
    const std::string& message() const { return _message; }
    int64_t bytesTotalCurrent() const { return _bytesTotalCurrent; }

    // The whole part of `itemsSpeed` followed by "k/s".
    std::string speed() const;
    // An event of the same type and data.
    std::unique_ptr<LoaderEvent> clone() const;

private:
    Data _vars;
    int64_t _itemsLoaded = 0;
    int64_t _itemsTotal = 0;
    int64_t _itemBytesLoaded = 0;
    int64_t _itemBytesTotal = 0;
    int64_t _itemBytesRemaining = 0;
    double _itemPercentLoaded;
    double _itemsSpeed;
    std::shared_ptr<LoaderCore> _item;
    std::string _message;
    int64_t _bytesTotalCurrent = 0;
};

}  // namespace engine
