#pragma once

#include "game/pusher/serve/PackageWaiter.h"

namespace game {

// Fetches the full resource package resource_N.zip (N = RES_NO) when the
// memo is missing or behind it.
class ResourceWaiter : public PackageWaiter {
public:
    explicit ResourceWaiter(std::shared_ptr<Waiter> member = nullptr);

protected:
    bool current() const override;
    std::string packageName() override;
    std::string localName() const override;
    void record() override;
};

}  // namespace game
