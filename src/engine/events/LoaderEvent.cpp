/*
 * Copies the known keys of a record into typed fields once, at construction, so replacing the data
 * later leaves those fields as they were. Counts become whole numbers, while percent and speed
 * keep NaN for unknown.
 */
#include "engine/events/LoaderEvent.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// The whole part, 0 for what is not a finite number.
int64_t wholeOf(double d) {
    if (!std::isfinite(d)) return 0;
    // Casting a double beyond the int64_t range is undefined, so values from 9.2e18, just under
    // the limit, saturate. In range the cast truncates: 12.9 gives 12, -3.7 gives -3.
    if (d >= 9.2e18 || d <= -9.2e18)
        return d > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

int64_t wholeOf(const rt::Value& value) {
    return wholeOf(value.asDouble(0));
}

double numberOf(const rt::Value& value) {
    return value.isNumber() ? value.asDouble() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

LoaderEvent::LoaderEvent(std::string type, Data vars)
    : rt::Event(std::move(type)),
      _vars(std::move(vars)),
      _itemPercentLoaded(std::numeric_limits<double>::quiet_NaN()),
      _itemsSpeed(std::numeric_limits<double>::quiet_NaN()) {
    // Reads the member, as the parameter has already been moved from.
    const LoaderRecord* r = record();
    if (!r) return;
    _itemsLoaded = wholeOf(r->get("itemsLoaded"));
    _itemsTotal = wholeOf(r->get("itemsTotal"));
    _itemBytesLoaded = wholeOf(r->get("bytesLoaded"));
    _itemBytesTotal = wholeOf(r->get("bytesTotal"));
    _itemBytesRemaining = wholeOf(r->get("bytesRemaining"));
    if (r->has("percentLoaded")) _itemPercentLoaded = numberOf(r->get("percentLoaded"));
    if (r->has("itemsSpeed")) _itemsSpeed = numberOf(r->get("itemsSpeed"));
    _item = r->item;
    // Other kinds of value leave the message empty.
    if (r->get("message").isString() || r->get("message").isNumber()) _message = r->get("message").toText();
    _bytesTotalCurrent = wholeOf(r->get("bytesTotalCurrent"));
}

std::string LoaderEvent::speed() const {
    // 153.8 gives "153k/s"; an unknown speed, NaN, gives "0k/s".
    return std::to_string(wholeOf(_itemsSpeed)) + "k/s";
}

std::unique_ptr<LoaderEvent> LoaderEvent::clone() const {
    // Fields are derived afresh from the current data.
    return std::make_unique<LoaderEvent>(type(), _vars);
}

}  // namespace engine
