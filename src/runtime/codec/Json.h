#pragma once

#include <string>
#include <string_view>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Value.h"

namespace rt {

// JSON to and from rt::Value. Objects keep their member order; integers stay
// integers; nesting beyond `maxDepth`, malformed text and ill-formed UTF-8 are
// DecodeErrors.
class Json {
public:
    static constexpr size_t kDefaultMaxDepth = 256;

    static Value parse(std::string_view text, size_t maxDepth = kDefaultMaxDepth);
    // Undefined members are left out, and undefined elsewhere is null, as are
    // NaN and the infinities; whole doubles print without a fraction; dates
    // are ISO 8601 texts in UTC; byte arrays are arrays of numbers; arrays with
    // named members become objects. A tree nested deeper than 512 (or holding
    // itself) throws std::invalid_argument.
    static std::string stringify(const Value& value);
};

}  // namespace rt
