#pragma once

#include "runtime/display/Sprite.h"

namespace engine {

// A sprite that puts itself on top of the panel layer and takes itself off,
// outside the panel stack's bookkeeping. Own it by std::shared_ptr.
class SubBase : public rt::Sprite {
public:
    void show();
    void close();
};

}  // namespace engine
