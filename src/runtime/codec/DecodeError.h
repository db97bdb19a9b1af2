#pragma once

#include <stdexcept>

namespace rt {

// Raised by every reader of outside bytes when the input is short or malformed.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
