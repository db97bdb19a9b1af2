/*
 * Gives PackageWaiter the resource package's names, memo check, memo entry and loading texts. The
 * base class does the fetching, the unpacking and the second check after record.
 */
#include "game/pusher/resource/ResourceWaiter.h"

#include "game/net/session/PusherConfig.h"
#include "game/pusher/PusherFecade.h"

namespace game {

namespace {

PackageWaiter::Texts texts() {
    PackageWaiter::Texts t;
    t.fetching = "tempWord295";
    t.askText = "tempWord296";
    t.askOk = "tempWord297";
    t.startAsked = "tempWord299";
    t.start = "tempWord298";
    t.progress = "tempWord301";
    t.failed = "tempWord300";
    t.loaded = "tempWord302";
    t.unpacking = "tempWord303";
    t.unpacked = "tempWord304";
    return t;
}

}  // namespace

// No configuration reload is asked for, so the step checks itself again as soon as the memo is
// written.
ResourceWaiter::ResourceWaiter(std::shared_ptr<Waiter> member)
    : PackageWaiter(std::move(member), texts(), Ask::MarkWhenAsked, false) {}

bool ResourceWaiter::current() const {
    const auto& memo = PusherFecade::memo;
    // With RES_NO at 12, a memo at 12 or 13 passes and one at 11 fetches package 12.
    return memo->exists() && memo->resource() >= PusherConfig::RES_NO;
}

std::string ResourceWaiter::packageName() {
    return std::string(PusherConfig::RESOURCE) + "_" + std::to_string(PusherConfig::RES_NO) +
           PusherConfig::SUFFIX;
}

std::string ResourceWaiter::localName() const {
    return std::string(PusherConfig::RESOURCE) + PusherConfig::SUFFIX;
}

void ResourceWaiter::record() {
    PusherFecade::memo->setResource(PusherConfig::RES_NO);
}

}  // namespace game
