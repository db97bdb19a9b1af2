#pragma once

#include "game/pusher/serve/PackageWaiter.h"

namespace game {

// Fetches the configuration package config_N.zip (N = CFG_NO) when the
// memo's Cfg number is behind it, without asking and without texts of its
// own, and reloads the texts and the configuration.
class CfgWaiter : public PackageWaiter {
public:
    explicit CfgWaiter(std::shared_ptr<Waiter> member = nullptr);

protected:
    bool current() const override;
    std::string packageName() override;
    std::string localName() const override;
    void record() override;
};

}  // namespace game
