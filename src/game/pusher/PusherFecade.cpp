/*
 * Builds a chain of seven steps, starts it at the gaffer and lets the steps pass control along.
 * The flag `mSetuping` marks the pipeline as busy: a re-check or single step requested meanwhile
 * is dropped, not queued. `stop` lowers the flag, and a step run on its own lowers it through its
 * respond callback. `setup` has to come first, because re-checks and single steps work on the map
 * it builds.
 */
#include "game/pusher/PusherFecade.h"

#include <random>

#include "engine/core/GameConfig.h"
#include "game/com/update/Pusher.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/platform/NativeManager.h"
#include "game/pusher/WaiterType.h"
#include "game/pusher/cfg/CfgWaiter.h"
#include "game/pusher/resource/ResourceWaiter.h"
#include "game/pusher/resource/WinRAR.h"
#include "game/pusher/serve/Cashier.h"
#include "game/pusher/serve/Environment.h"
#include "game/pusher/update/UpdateWaiter.h"
#include "game/pusher/version/Gaffer.h"
#include "game/pusher/version/VersionWaiter.h"
#include "runtime/app/Log.h"
#include "runtime/io/File.h"

namespace game {

namespace {

std::unique_ptr<PusherFecade>& slot() {
    static std::unique_ptr<PusherFecade> instance;
    return instance;
}

uint32_t defaultRandomBelow(uint32_t bound) {
    // The distribution includes both its ends, hence `bound - 1`; `bound` must be at least 1, or
    // the subtraction wraps around.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<uint32_t>(0, bound - 1)(engine);
}

}  // namespace

void PusherFecade::enrollWithAssetPaths() {
    AssetsPathConfig::readMemo = [] {
        // An existing memo is kept, so that everything reading it shares one object.
        if (!memo) memo = std::make_shared<Memo>();
    };
}

PusherFecade& PusherFecade::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new PusherFecade());
    return *instance;
}

void PusherFecade::resetForTests() {
    // The instance goes first, so its steps are unlinked before the shared memo and environment
    // are released.
    slot().reset();
    memo.reset();
    environment.reset();
    lighting = false;
    allComplete = nullptr;
    randomBelow = nullptr;
}

PusherFecade::~PusherFecade() {
    if (!mWaiters) return;
    // The chain holds its steps through their links; they go with the map.
    for (auto& [id, waiter] : *mWaiters) waiter->reset();
}

void PusherFecade::setup() {
    if (mWaiters) {
        // A copy is called, so the callback may replace or clear `allComplete` while it runs.
        std::function<void()> complete = allComplete;
        if (complete) complete();
        return;
    }
    mWaiters = std::make_unique<std::map<uint32_t, std::shared_ptr<Waiter>>>();
    if (mSetuping) return;
    mSetuping = true;
    removeStaleTemporaries();
    // Built from last to first, because each constructor takes its successor; the steps run in the
    // reverse of this order.
    auto cashier = std::make_shared<Cashier>();
    auto cfg = std::make_shared<CfgWaiter>(cashier);
    auto update = std::make_shared<UpdateWaiter>(cfg);
    auto resource = std::make_shared<ResourceWaiter>(update);
    auto carried = std::make_shared<WinRAR>(resource);
    auto version = std::make_shared<VersionWaiter>(carried);
    auto gaffer = std::make_shared<Gaffer>(version);
    *mWaiters = {{WaiterType::GAFFER, gaffer},  {WaiterType::VERSION, version},
                 {WaiterType::WINRAR, carried}, {WaiterType::RESOURCE, resource},
                 {WaiterType::UPDATE, update},  {WaiterType::CONFIG, cfg},
                 {WaiterType::CASHIER, cashier}};
    gaffer->wake();
}

void PusherFecade::removeStaleTemporaries() {
    // A file an earlier run was writing when it was killed is left under a temporary name.
    if (engine::GameConfig::FILE_NAME.empty()) return;
    if (size_t removed = rt::File::removeStaleTemporaries(engine::GameConfig::FILE_NAME))
        rt::tracef("update: {} unfinished files of an earlier run removed", removed);
}

void PusherFecade::link(bool withCarriedPackage) {
    auto& steps = *mWaiters;
    // `callOne` resets the step it runs, so the links are all set again before a full run.
    steps[WaiterType::GAFFER]->setMember(steps[WaiterType::VERSION]);
    // Without the carried package the version step leads straight to the resource step; WINRAR
    // keeps its own link, but nothing leads to it.
    steps[WaiterType::VERSION]->setMember(withCarriedPackage ? steps[WaiterType::WINRAR]
                                                             : steps[WaiterType::RESOURCE]);
    steps[WaiterType::WINRAR]->setMember(steps[WaiterType::RESOURCE]);
    steps[WaiterType::RESOURCE]->setMember(steps[WaiterType::UPDATE]);
    steps[WaiterType::UPDATE]->setMember(steps[WaiterType::CONFIG]);
    steps[WaiterType::CONFIG]->setMember(steps[WaiterType::CASHIER]);
    // A respond callback left by `callOne` could lower the busy flag in the middle of the run.
    for (auto& [id, step] : steps) step->setRespond(nullptr);
}

void PusherFecade::online() {
    if (!mWaiters || mSetuping || mDelayId.running()) return;
    // Busy from the scheduling on, so that no single step starts during the wait.
    mSetuping = true;
    lighting = false;
    mDelayId.stop();
    const uint32_t delay = (randomBelow ? randomBelow : defaultRandomBelow)(ONLINE_DELAY_MS);
    rt::tracef("update re-check in {} ms", delay);
    // The default draw lies between 0 and 599999; a 0 is raised to 1, so the timer gets 1 to
    // 599999 ms.
    mDelayId.start(std::max<uint32_t>(delay, 1), [this] {
        mDelayId.stop();
        link(false);
        // Held: the run may reach code that resets the facade (tests).
        std::shared_ptr<Waiter> gaffer = (*mWaiters)[WaiterType::GAFFER];
        gaffer->wake();
    });
}

void PusherFecade::callOne(uint32_t id, bool clearLighting) {
    if (mSetuping || !mWaiters) return;
    mSetuping = true;
    // `id` must be a key of the map: for another one `[]` would insert a null step, which the next
    // line would dereference.
    std::shared_ptr<Waiter> step = (*mWaiters)[id];
    // Cut off from its successor, the step ends the run itself, and its respond callback then
    // frees the pipeline.
    step->reset();
    step->setRespond([this] { mSetuping = false; });
    if (clearLighting) lighting = false;
    step->wake();
}

void PusherFecade::call_resource() {
    callOne(WaiterType::RESOURCE, true);
}

void PusherFecade::call_update() {
    callOne(WaiterType::UPDATE, true);
}

void PusherFecade::call_cfg() {
    // Unlike the other single steps, this one leaves `lighting` alone, so an earlier answer to the
    // mobile-data question still holds.
    callOne(WaiterType::CONFIG, false);
}

void PusherFecade::call_version() {
    callOne(WaiterType::VERSION, true);
}

void PusherFecade::stop() {
    mSetuping = false;
    lighting = false;
}

void PusherFecade::initialize() {
    Pusher::getInstance().init();
}

void PusherFecade::notification(const std::string& title, const std::string& message) {
    if (NativeManager::getInstance().activate()) return;
    Pusher::getInstance().notification(title, message);
}

std::shared_ptr<Waiter> PusherFecade::waiter(uint32_t id) const {
    if (!mWaiters) return nullptr;
    // `find` is used instead of `[]`, so an unknown id gives null without adding an entry.
    auto it = mWaiters->find(id);
    return it == mWaiters->end() ? nullptr : it->second;
}

}  // namespace game
