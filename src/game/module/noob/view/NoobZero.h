#pragma once

#include <memory>

namespace game {

// The tutorial's first-run screen; one at a time, dropped at logout.
class NoobZero {
public:
    static std::shared_ptr<NoobZero>& instance();
    virtual ~NoobZero() = default;

    // Takes the screen away and drops the instance.
    virtual void dispose();
};

}  // namespace game
