#pragma once

#include <stdexcept>

namespace rt {

// A pack that cannot be used: its pack.json is malformed, an atlas is missing
// or unreadable, or an element refers to something the pack does not hold.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
