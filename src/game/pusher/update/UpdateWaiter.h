#pragma once

#include <cstdint>

#include "game/pusher/serve/PackageWaiter.h"

namespace game {

// Fetches the update packages update_k.zip one at a time, k = the memo's
// Update number + 1, until the memo reaches UPDATE_NO.
class UpdateWaiter : public PackageWaiter {
public:
    explicit UpdateWaiter(std::shared_ptr<Waiter> member = nullptr);

    // The package being fetched.
    uint32_t step() const { return mStep; }

protected:
    bool current() const override;
    std::string packageName() override;
    std::string localName() const override;
    void record() override;

private:
    uint32_t mStep = 0;
};

}  // namespace game
