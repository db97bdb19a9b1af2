/*
 * Loads frame atlases scene by scene and gathers them into a single movie clip driven by the frame
 * juggler. `registerSceen` fills a list that `setup` requests, and `activate` asks for single
 * scenes; both ways pass through `request`, whose callback leads to the arrival handlers and on to
 * `takeFrames`. Loop, fps and mirror are kept in the figure, so values set before the clip exists
 * are applied when it is made. `_waiting` and `mResources` together record what `releaseAtlases`
 * has to withdraw or give back.
 */
#include "game/customUI/mode/ModeBody.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/display/JMovieClip.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/ModeCfgVo.h"
#include "game/data/MyStaticData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"

namespace game {
namespace {

double checkedFps(double fps) {
    // Written as a negation so that NaN, which fails the comparison, is refused along with zero
    // and negative values; infinity needs the second test.
    if (!(fps > 0) || !std::isfinite(fps)) {
        std::ostringstream message;
        message << "Invalid fps: " << fps;
        throw std::invalid_argument(message.str());
    }
    return fps;
}

}  // namespace

ModeBody::ModeBody(const std::optional<std::string>& url, uint32_t mode,
                   const std::optional<std::string>& action, int dir, double fps)
    : mMode(mode),
      mFps(checkedFps(fps)),
      mUrl(url ? *url : AssetsPathConfig::MODE_PATH),
      mStartAction(action),
      mStartDir(dir) {}

ModeBody::~ModeBody() {
    // A figure dropped without `dispose` still owes the manager its uses.
    releaseAtlases();
    // Otherwise a clip added by `playScene` or `play` would stay on the juggler after its figure
    // has gone.
    if (mBody)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(mBody);
}

std::string ModeBody::sceenPath(const std::string& url, uint32_t mode, const std::string& action, int dir) {
    // Url "m/", mode 7, action "walk" and direction 3 give "m/7/walk/7_walk_3"; the url must bring
    // its own closing slash.
    std::string model = std::to_string(mode);
    return url + model + "/" + action + "/" + model + "_" + sceenName(action, dir);
}

std::string ModeBody::sceenName(const std::string& action, int dir) {
    return action + "_" + std::to_string(dir);
}

bool ModeBody::contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

ModeBody::SceenRequest ModeBody::makeRequest(const std::string& action, int dir) const {
    return {action, dir, sceenPath(mUrl, mMode, action, dir), sceenName(action, dir)};
}

void ModeBody::registerSceen(const std::string& action, int dir) {
    if (mSteuping || isDisposed()) return;
    mRegisters.emplace_back(action, dir);
}

void ModeBody::setup() {
    if (mSteuping || isDisposed()) return;
    // Marked first: an atlas that is there already arrives during its
    // request, and what its listeners do must not run the set-up again.
    mSteuping = true;
    mRegisterCount = 0;
    // A copy, because a listener called during a request may dispose the figure, which clears
    // `mRegisters` in the middle of the loop.
    const auto registers = mRegisters;
    for (const auto& [action, dir] : registers) {
        if (isDisposed()) return;
        loadRegisterAsset(action, dir);
    }
    if (mStartAction && !isDisposed()) activate(*mStartAction, mStartDir);
}

void ModeBody::loadRegisterAsset(const std::string& action, int dir) {
    request(makeRequest(action, dir), true);
}

void ModeBody::loadActivateAsset(const std::string& action, int dir) {
    request(makeRequest(action, dir), false);
}

void ModeBody::request(const SceenRequest& sceen, bool registered) {
    // The same path can be waiting more than once, so the id, not the path, tells which entry an
    // answer settles.
    const uint64_t id = ++_nextRequestId;
    std::weak_ptr<ModeBody> weak = std::static_pointer_cast<ModeBody>(shared_from_this());
    engine::MovieClipManager::OnComplete callback = [weak, id, sceen, registered](const Frames& frames,
                                                                                  const std::any&) {
        std::shared_ptr<ModeBody> self = weak.lock();
        if (!self || self->isDisposed()) {
            // Counted for a figure that is gone: nobody else will give it back.
            engine::MovieClipManager::removeMovieclip(sceen.path);
            return;
        }
        // Unlisted before the handler enters the path in `mResources`: a listener that disposes
        // the figure then gives this use back once, without also withdrawing the answered request.
        self->forgetWaiting(id);
        if (registered)
            self->onRegisterAssetCompleteHandler(frames, sceen);
        else
            self->onActivateAssetCompleteHandler(frames, sceen);
    };
    // Listed before asking: a loaded atlas is answered during the call.
    _waiting.push_back({id, sceen.path, callback});
    engine::MovieClipManager::getMovieClipTextures(sceen.path, callback);
}

void ModeBody::forgetWaiting(uint64_t id) {
    auto it = std::find_if(_waiting.begin(), _waiting.end(), [id](const Waiting& w) { return w.id == id; });
    if (it != _waiting.end()) _waiting.erase(it);
}

void ModeBody::onRegisterAssetCompleteHandler(const Frames& frames, const SceenRequest& request) {
    ++mRegisterCount;
    // Duplicates are kept on purpose, since each entry stands for one use to give back: a pair
    // registered twice is listed twice and released twice.
    mResources.push_back(request.path);
    takeFrames(frames, request.name);
    // Holds when the scene was activated while nothing was registered yet, and was registered
    // afterwards.
    if (contains(mActivates, request.path)) {
        dispatchEventWith(SCEEN_ACTIVATE, false, request.name);
        if (isDisposed()) return;
    }
    if (mRegisterCount == mRegisters.size()) {
        // Despite its name the flag means that all registered scenes have arrived: with three
        // registered, the third arrival sets it. It is set before the event so that a listener can
        // call `activate` at once.
        mRegistering = true;
        dispatchEventWith(REGISTERS_LOAD_COPLETE);
    }
}

void ModeBody::activate(const std::string& action, int dir) {
    if (isDisposed()) return;
    if (!mRegisters.empty() && !mRegistering) {
        rt::trace(REGISTING_LOG);
        return;
    }
    SceenRequest sceen = makeRequest(action, dir);
    if (!contains(mActivates, sceen.path)) mActivates.push_back(sceen.path);
    // An atlas that has arrived is answered within this call, without a new request and so without
    // another counted use.
    if (contains(mResources, sceen.path)) {
        dispatchEventWith(SCEEN_ACTIVATE, false, sceen.name);
        return;
    }
    loadActivateAsset(action, dir);
}

void ModeBody::onActivateAssetCompleteHandler(const Frames& frames, const SceenRequest& request) {
    mResources.push_back(request.path);
    takeFrames(frames, request.name);
    dispatchEventWith(SCEEN_ACTIVATE, false, request.name);
}

bool ModeBody::isActivating(const std::string& action, int dir) const {
    return contains(mResources, sceenPath(mUrl, mMode, action, dir));
}

void ModeBody::takeFrames(const Frames& frames, const std::string& sceenName) {
    // An empty atlas still counts in `mResources` and its event is still sent, so `mBody` can be
    // null after a scene was reported ready.
    if (frames.empty()) return;
    if (!mBody)
        creatBody(frames, sceenName);
    else
        mBody->addSceen(sceenName, frames);
}

void ModeBody::creatBody(const Frames& frames, const std::string& sceenName) {
    mBody = std::make_shared<engine::JMovieClip>(frames, mFps, sceenName);
    mBody->setLoop(mLoop);
    addChild(mBody);
    syncBodyCfg();
}

void ModeBody::syncBodyCfg() {
    if (!mBody) return;
    std::shared_ptr<const ModeCfgVo> row = mModeCfg;
    // A row set through `setModeCfg` wins over the table. The key joins model and direction, so
    // mode 12 facing 3 reads row 1203; the model is widened first so that the product can't
    // overflow 32 bits. With no row the pivot stays as it was.
    if (!row)
        if (auto data = MyStaticData::current()) row = data->mode.get(int64_t{mMode} * 100 + mDir);
    if (row) {
        mBody->setPivotX(row->pivotX);
        mBody->setPivotY(row->pivotY);
    }
    mBody->setScaleX(mOverturnX ? -1 : 1);
}

void ModeBody::playScene(const std::string& sceenName) {
    mPlaying = true;
    // Before the first atlas only the flag changes: the scene name is not kept, and the clip does
    // not start by itself when it arrives.
    if (!mBody) return;
    // Cut at the last underscore, so an action may contain some itself: "a_b_3" gives action "a_b"
    // and direction 3. Without an underscore the whole name becomes the action and the direction
    // stays.
    size_t cut = sceenName.rfind('_');
    mAction = sceenName.substr(0, cut);
    if (cut != std::string::npos) {
        int dir = 0;
        const char* first = sceenName.data() + cut + 1;
        const char* last = sceenName.data() + sceenName.size();
        auto [end, error] = std::from_chars(first, last, dir);
        // The whole tail must be a number: "walk_3x" parses 3 but stops early, so the previous
        // direction is kept.
        if (error == std::errc() && end == last) mDir = dir;
    }
    // From the scene's first frame, also when the animation stands past it.
    for (int i = 0; i < mBody->numFrames(); ++i) {
        if (mBody->getSceenName(i) != sceenName) continue;
        mBody->setCurrentFrame(i);
        break;
    }
    // The clip belongs to this figure, so a strong pointer in its callback would form a cycle and
    // keep both alive.
    std::weak_ptr<ModeBody> weak = std::static_pointer_cast<ModeBody>(shared_from_this());
    mBody->playSceen(sceenName, std::nullopt, [weak] {
        if (auto self = weak.lock(); self && !self->isDisposed()) self->onSceenPlayComplete();
    });
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(mBody);
    mBody->readjustSize();
    // The direction may have changed above, and the looked-up pivot row depends on it.
    syncBodyCfg();
}

void ModeBody::onSceenPlayComplete() {
    if (!mBody) return;
    dispatchEventWith(SCEEN_PLAY_COMPLETE, false, mBody->currentSceenName());
}

void ModeBody::play() {
    mPlaying = true;
    if (!mBody) return;
    mBody->play();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(mBody);
}

void ModeBody::pause() {
    mPlaying = false;
    if (!mBody) return;
    mBody->pause();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(mBody);
}

void ModeBody::stop() {
    mPlaying = false;
    if (!mBody) return;
    mBody->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(mBody);
}

std::string ModeBody::currSceenName() const {
    return sceenName(mAction, mDir);
}

void ModeBody::setFps(double value) {
    // Checked before the assignment, so a refused value leaves the old fps in place.
    mFps = checkedFps(value);
    if (mBody) mBody->setFps(mFps);
}

void ModeBody::setLoop(bool value) {
    mLoop = value;
    if (mBody) mBody->setLoop(value);
}

void ModeBody::setOverturnX(bool value) {
    mOverturnX = value;
    if (mBody) mBody->setScaleX(value ? -1 : 1);
}

void ModeBody::setModeCfg(std::shared_ptr<const ModeCfgVo> value) {
    mModeCfg = std::move(value);
    syncBodyCfg();
}

void ModeBody::clearBody() {
    if (!mBody) return;
    // Moved out first, so that code reached while the clip is taken down already finds no body.
    std::shared_ptr<engine::JMovieClip> body = std::move(mBody);
    body->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(body);
    body->removeFromParent();
    body->dispose();
}

void ModeBody::releaseAtlases() {
    // Both lists are emptied before the manager is called, so that a second run, such as the
    // destructor's after `dispose`, gives nothing back twice.
    std::vector<Waiting> waiting = std::move(_waiting);
    _waiting.clear();
    for (const Waiting& w : waiting) engine::MovieClipManager::removeGetCall(w.path, w.callback);
    std::vector<std::string> resources = std::move(mResources);
    mResources.clear();
    for (const std::string& path : resources) engine::MovieClipManager::removeMovieclip(path);
}

void ModeBody::dispose() {
    if (isDisposed()) return;
    mPlaying = false;
    // The clip shows frames from the atlases, so it goes before their uses are given back.
    clearBody();
    releaseAtlases();
    mRegisters.clear();
    mActivates.clear();
    mModeCfg.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
