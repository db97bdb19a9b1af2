/*
 * Queues pack loads, advances the front one by a step per timer tick, and answers lookups across
 * the packs that finished. loadPack() appends a job and starts an idle timer; onTick() steps the
 * front job and moves its finished pack into `_packs`; startNextJob() then sets the pace for the
 * next job or stops the timer. A progress callback may change or destroy the registry, so onTick()
 * touches no member after calling one.
 */
#include "runtime/assetpack/AssetPackRegistry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/assetpack/AssetPack.h"
#include "runtime/assetpack/AssetPackLoader.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace rt {

AssetPackRegistry::AssetPackRegistry(bool verbose)
    : _verbose(verbose), _timer(std::make_unique<Timer>(1000.0 / DEFAULT_FPS)) {
    // The timer is not started here; it idles until the first loadPack(). The listener captures
    // `this`, which holds because it and the timer are both members.
    _tickListener = _timer->addEventListener(Timer::TIMER, [this](Event&) { onTick(); });
}

AssetPackRegistry::~AssetPackRegistry() {
    _timer->stop();
}

void AssetPackRegistry::loadPack(const std::string& name, const std::filesystem::path& folder,
                                 Progress progress, double fps) {
    if (name.empty()) throw std::invalid_argument("AssetPackRegistry::loadPack: a pack needs a name");
    // The finite test is needed for NaN, which is not `<= 0`, and for infinity, which would give a
    // delay of 0.
    if (!std::isfinite(fps) || fps <= 0)
        throw std::invalid_argument("AssetPackRegistry::loadPack: fps must be above 0");
    // Checks the queue as well as the loaded packs, since a waiting job is not in `_packs` yet. A
    // refused or removed pack is in neither, so its name can be used again.
    bool queued =
        std::any_of(_jobs.begin(), _jobs.end(), [&](const Job& j) { return j.loader->name() == name; });
    if (queued || hasPack(name))
        throw std::invalid_argument("AssetPackRegistry::loadPack: pack '" + name + "' is loaded already");
    if (_verbose) tracef("[AssetPackRegistry] loading pack '{}' from '{}'", name, folder.string());
    _jobs.push_back(
        {std::make_unique<AssetPackLoader>(name, folder, _verbose, _pictureCache), std::move(progress), fps});
    if (!_timer->running()) startNextJob();
}

void AssetPackRegistry::startNextJob() {
    if (_jobs.empty()) {
        _timer->stop();
        return;
    }
    double delay = 1000.0 / _jobs.front().fps;
    // Setting the delay of a running timer restarts its wait, so an unchanged pace is left alone.
    // 50 steps a second give 1000 / 50 = 20 ms.
    if (_timer->delay() != delay) _timer->setDelay(delay);
    _timer->start();
}

// One tick is one loader step. After a clock jump the timer fires once per elapsed interval, so
// several steps can run in a row.
void AssetPackRegistry::onTick() {
    if (_jobs.empty()) {
        _timer->stop();
        return;
    }
    if (!_jobs.front().loader->step()) {
        // Copied: the callback may cancel this load or destroy the registry.
        Progress progress = _jobs.front().progress;
        if (progress) progress(_jobs.front().loader->ratio());
        return;
    }
    // Taken out of the queue first, so the last callback no longer sees this load as pending. The
    // local `job` keeps the loader and the callback alive even if that callback destroys the
    // registry.
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    if (const std::shared_ptr<AssetPack>& pack = job.loader->pack()) {
        // The hook holds the shared slot and not `this`, so it does not depend on the registry's
        // lifetime. When the juggler is gone, lock() gives null and the clip is simply not added.
        std::shared_ptr<std::weak_ptr<Juggler>> slot = _juggler;
        pack->setClipHook([slot](const std::shared_ptr<MovieClip>& clip) {
            if (std::shared_ptr<Juggler> juggler = slot->lock()) juggler->add(clip);
        });
        _packs.push_back(pack);
        if (_verbose) tracef("[AssetPackRegistry] pack '{}' loaded", pack->name());
    } else {
        traceErrorf("AssetPackRegistry: pack '{}' refused: {}", job.loader->name(), job.loader->error());
    }
    // Has to come before the last progress call, after which the registry may no longer exist.
    startNextJob();
    if (job.progress) job.progress(1.0);
}

bool AssetPackRegistry::hasPack(std::string_view name) const {
    return findPack(name) != nullptr;
}

// The pointer is borrowed from `_packs` and lasts until the pack is removed. At most one pack
// matches, as loadPack() refuses a name in use.
const AssetPack* AssetPackRegistry::findPack(std::string_view name) const {
    for (const auto& pack : _packs)
        if (pack->name() == name) return pack.get();
    return nullptr;
}

std::vector<std::string> AssetPackRegistry::packNames() const {
    std::vector<std::string> names;
    for (const auto& pack : _packs) names.push_back(pack->name());
    return names;
}

void AssetPackRegistry::removePack(std::string_view name) {
    auto job =
        std::find_if(_jobs.begin(), _jobs.end(), [&](const Job& j) { return j.loader->name() == name; });
    if (job != _jobs.end()) {
        // Worked out before the erase, which invalidates the iterator. Only the front job sets the
        // timer's pace, so cancelling a later one leaves the timer alone.
        bool wasFront = job == _jobs.begin();
        _jobs.erase(job);
        if (wasFront) startNextJob();
        if (_verbose) tracef("[AssetPackRegistry] load of pack '{}' cancelled", name);
        return;
    }
    auto it = std::find_if(_packs.begin(), _packs.end(), [&](const auto& p) { return p->name() == name; });
    if (it == _packs.end()) return;
    (*it)->dispose();
    _packs.erase(it);
    if (_verbose) tracef("[AssetPackRegistry] pack '{}' removed", name);
}

// A caller may hold the store past removePack(), but it has been purged by then.
std::shared_ptr<AssetStore> AssetPackRegistry::getPackTextures(std::string_view packName) const {
    const AssetPack* pack = findPack(packName);
    return pack ? pack->textures() : nullptr;
}

TexturePtr AssetPackRegistry::getTexture(const std::string& name) const {
    for (const auto& pack : _packs)
        if (TexturePtr texture = pack->getTexture(name)) return texture;
    if (_verbose) tracef("[AssetPackRegistry] no texture '{}'", name);
    return nullptr;
}

bool AssetPackRegistry::hasElement(std::string_view name) const {
    return std::any_of(_packs.begin(), _packs.end(), [&](const auto& p) { return p->hasElement(name); });
}

std::vector<std::string> AssetPackRegistry::getElementNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& pack : _packs) {
        std::vector<std::string> more = pack->definitions().names(prefix);
        names.insert(names.end(), more.begin(), more.end());
    }
    // Sorted first because std::unique drops only neighbouring duplicates: b, c from one pack and
    // a, b from another become a, b, b, c and then a, b, c.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// hasElement() is not told which kind is wanted, so a pack may have the name and still give null
// here. The search then goes on: an image "icon" in the first pack does not hide a button "icon"
// in the second from createButton().
template <typename T, typename Create>
std::shared_ptr<T> AssetPackRegistry::create(std::string_view name, Create create) const {
    for (const auto& pack : _packs)
        if (pack->hasElement(name))
            if (std::shared_ptr<T> object = ((*pack).*create)(name)) return object;
    if (_verbose) tracef("[AssetPackRegistry] no element '{}'", name);
    return nullptr;
}

std::shared_ptr<Sprite> AssetPackRegistry::createSprite(std::string_view name) const {
    return create<Sprite>(name, &AssetPack::createSprite);
}

std::shared_ptr<Image> AssetPackRegistry::createImage(std::string_view name) const {
    return create<Image>(name, &AssetPack::createImage);
}

std::shared_ptr<Scale9Image> AssetPackRegistry::createS9Image(std::string_view name) const {
    return create<Scale9Image>(name, &AssetPack::createS9Image);
}

std::shared_ptr<PackButton> AssetPackRegistry::createButton(std::string_view name) const {
    return create<PackButton>(name, &AssetPack::createButton);
}

std::shared_ptr<MovieClip> AssetPackRegistry::createMovieClip(std::string_view name) const {
    return create<MovieClip>(name, &AssetPack::createMovieClip);
}

// Writes into the slot the clip hooks already share instead of replacing it, so packs loaded
// earlier follow the change too.
void AssetPackRegistry::setJuggler(const std::shared_ptr<Juggler>& juggler) {
    *_juggler = juggler;
}

}  // namespace rt
