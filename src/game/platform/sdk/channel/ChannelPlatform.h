#pragma once

#include <string>

#include "game/platform/Platform.h"
#include "game/platform/PlatformType.h"

namespace game {

// The adapter of every distribution channel whose SDK this build does not
// bind: its row of PlatformType says how it initialises, quits and
// refreshes. It never reports its SDK ready, so the game stays on the
// loading scene; it says so in the log.
class ChannelPlatform : public Platform {
public:
    explicit ChannelPlatform(const PlatformType::Row& row);

    const std::string& code() const { return _code; }
    PlatformType::Adapter kind() const { return _kind; }

    // Keeps the routine (unless the channel's initialisation does nothing at all) and logs that no
    // readiness will come.
    void sdkInit(ReadyCallback initFun) override;
    // The base's quit confirmation for the channels that have one; nothing for the others.
    void sdkExit(bool isShow = true) override;
    // The iOS channels of the gift-list group refresh every registered gift list.
    void sdkUpdateInfo() override;

private:
    std::string _code;
    PlatformType::Adapter _kind;
};

}  // namespace game
