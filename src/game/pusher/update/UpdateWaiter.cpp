/*
 * Tells the package step which numbered update to fetch next, when to stop and how to note
 * progress. packageName picks the number from the memo and keeps it in mStep; record later writes
 * that same number back, so packageName has to run first.
 */
#include "game/pusher/update/UpdateWaiter.h"

#include "game/net/session/PusherConfig.h"
#include "game/pusher/PusherFecade.h"

namespace game {

namespace {

PackageWaiter::Texts texts() {
    PackageWaiter::Texts t;
    t.fetching = "tempWord317";
    t.askText = "tempWord318";
    t.askOk = "tempWord319";
    t.startAsked = "tempWord322";
    t.start = "tempWord321";
    t.progress = "tempWord324";
    t.failed = "tempWord323";
    t.loaded = "tempWord325";
    t.unpacking = "tempWord326";
    t.unpacked = "tempWord327";
    t.unpackedWithName = true;
    return t;
}

}  // namespace

UpdateWaiter::UpdateWaiter(std::shared_ptr<Waiter> member)
    : PackageWaiter(std::move(member), texts(), Ask::MarkWhenTaken, false) {}

bool UpdateWaiter::current() const {
    return PusherFecade::memo->update() >= PusherConfig::UPDATE_NO;
}

// With the memo at 4, mStep becomes 5 and the name ends in "_5" plus SUFFIX.
std::string UpdateWaiter::packageName() {
    mStep = PusherFecade::memo->update() + 1;
    return std::string(PusherConfig::UPDATE) + "_" + std::to_string(mStep) + PusherConfig::SUFFIX;
}

// Carries no number, so successive packages share one local name.
std::string UpdateWaiter::localName() const {
    return std::string(PusherConfig::UPDATE) + PusherConfig::SUFFIX;
}

void UpdateWaiter::record() {
    PusherFecade::memo->setUpdate(mStep);
}

}  // namespace game
