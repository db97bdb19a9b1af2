#pragma once

#include <any>

#include "runtime/codec/Value.h"

namespace engine {

// The interface of message records.
class INetMsg {
public:
    virtual ~INetMsg() = default;

    // Fills the record from `source`.
    virtual void decode(const std::any& source = {}) = 0;
    // The record as a plain object of field name to value, which the request writer reads.
    virtual rt::Value code(const std::any& source = {}) = 0;
};

}  // namespace engine
