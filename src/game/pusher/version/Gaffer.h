#pragma once

#include <cstdint>
#include <memory>

#include "game/pusher/serve/StepTimer.h"
#include "game/pusher/serve/Waiter.h"
#include "runtime/codec/Value.h"

namespace engine {
class JAlert;
}

namespace game {

// The first step: asks the gateway for the published versions, addresses
// and switches every REPEAT_MS until the first answer of the run, stores
// them in PusherConfig, tells the top-up views, and passes on.
class Gaffer : public Waiter {
public:
    static constexpr double REPEAT_MS = 2000;

    using Waiter::Waiter;
    ~Gaffer() override;

    void wake() override;

    uint32_t nowVersion() const { return _nowVersion; }
    uint32_t newVersion() const { return _newVersion; }
    bool asking() const { return mTimeId.running(); }

private:
    void ask();
    void onSuccess(const rt::Value& data);
    void onFault();

    StepTimer mTimeId;
    bool mFlag = false;
    uint32_t _nowVersion = 0;
    uint32_t _newVersion = 0;
    // The fault dialog still open: a later answer closes it.
    std::weak_ptr<engine::JAlert> _faultDialog;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
