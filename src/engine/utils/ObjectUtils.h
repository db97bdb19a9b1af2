#pragma once

#include "runtime/codec/Value.h"

namespace engine {

class ObjectUtils {
public:
    // A copy that shares nothing with `source`, made by writing it as AMF 3
    // and reading it back: objects of classes registered with the class
    // registry come back as their typed records.
    static rt::Value deeplyCopy(const rt::Value& source);
};

}  // namespace engine
