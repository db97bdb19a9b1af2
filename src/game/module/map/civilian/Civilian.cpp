/*
 * Walks an animated figure along a road of points, using two drawn directions and mirroring them
 * for the other two. Construction requests the frames of each action; the first set to arrive
 * creates the body and later ones add scenes to it. While playing, the body's update calls walk,
 * which moves the figure until arrive picks the next point and headFor turns it there. The _life
 * token tells late callbacks that the walker is gone.
 */
#include "game/module/map/civilian/Civilian.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/configs/StageConstants.h"
#include "engine/display/JMovieClip.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/app/Random.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/io/SafePath.h"

namespace game {

namespace {

// The other drawn direction.
const std::string& otherDirection(const std::string& direction) {
    return direction == Civilian::DIR_SE ? Civilian::DIR_NW : Civilian::DIR_SE;
}

}  // namespace

Civilian::Civilian(std::string name, std::string action, std::string direction, uint32_t fps,
                   std::vector<std::string> actions)
    : _name(std::move(name)), _fps(fps > 0 ? fps : 12) {
    if (!action.empty()) _act = action;
    setDir(direction.empty() ? DIR_NW : direction);
    if (actions.empty()) actions.push_back(_act);
    // The starting action must be among those loaded, or playCurrent would ask for a scene that
    // never arrives; a list without it gets it in front.
    if (std::find(actions.begin(), actions.end(), _act) == actions.end())
        actions.insert(actions.begin(), _act);
    _touchListener = addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onTouch(e); });
    for (const std::string& each : actions) {
        if (each.empty()) continue;
        // setDir has already reduced _dir to one of the two drawn directions, so this pair of
        // loads covers both; mirrored directions need no frames of their own.
        loadFrames(each, _dir);
        loadFrames(each, otherDirection(_dir));
    }
}

Civilian::~Civilian() {
    _life.reset();
}

void Civilian::loadFrames(const std::string& action, const std::string& direction) {
    // The name comes from a configuration row: it must stay a file of the effect folder.
    const std::string file = _name + "_" + action + direction;
    if (file.find_first_of("/\\") != std::string::npos || rt::relativePathProblem(file)) {
        rt::traceErrorf("walkers: the frames \"{}\" are not a file of the effect folder; not loaded", file);
        return;
    }
    const std::string path = AssetsPathConfig::EFFECT_PATH + file;
    const std::string sceneName = action + direction;
    std::weak_ptr<int> life = _life;
    engine::MovieClipManager::getMovieClipTextures(
        path, [this, life, path, sceneName](const engine::MovieClipManager::Frames& frames, const std::any&) {
            // The walker went away while its frames were loading. Its dispose could not know this
            // path, so the frames are released here, without touching this.
            if (life.expired()) {
                engine::MovieClipManager::removeMovieclip(path);
                return;
            }
            _loaded.push_back(path);
            framesArrived(frames, sceneName);
        });
}

void Civilian::framesArrived(const std::vector<rt::TexturePtr>& frames, const std::string& sceneName) {
    if (frames.empty()) return;
    if (!mBody) {
        mBody = std::make_shared<engine::JMovieClip>(frames, double(_fps), sceneName);
        mBody->setUpdataFunction([this](double passed) { walk(passed); });
        addChild(mBody);
        // Earlier setDir calls had no body to flip, so the direction is applied again. _dir holds
        // only the drawn direction; a negative mTrunAround tells that DIR_NW stood for DIR_NEi, or
        // DIR_SE for DIR_SWi.
        setDir(mTrunAround < 0 ? (_dir == DIR_NW ? DIR_NEi : DIR_SWi) : _dir);
    } else {
        mBody->addSceen(sceneName, frames);
    }
    // A play call made before any frames arrived takes effect here.
    if (_playing) playCurrent();
}

void Civilian::playCurrent() {
    // A running touch scene is not interrupted; its end calls back here and picks up the action
    // and direction set meanwhile.
    if (!mBody || _touched) return;
    mBody->playSceen(_act + _dir);
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(mBody);
}

void Civilian::setAct(const std::string& value) {
    _act = value;
    if (_playing) playCurrent();
}

void Civilian::setDir(const std::string& value) {
    const bool mirror = value == DIR_NEi || value == DIR_SWi;
    // Mirrored directions map to the drawing they flip, and an unknown value falls back to DIR_NW.
    _dir = value == DIR_NEi ? DIR_NW : value == DIR_SWi ? DIR_SE : (value == DIR_SE ? DIR_SE : DIR_NW);
    mTrunAround = mirror ? -1 : 1;
    if (mBody) {
        mBody->setScaleX(mTrunAround);
        // A scale of -1 flips the body about its origin, so a picture 60 wide would cover -60 to
        // 0; moving it right by its width brings it back to 0 to 60.
        mBody->setX(mirror ? mBody->texture() ? mBody->texture()->width() : mBody->width() : 0);
    }
    if (_playing) playCurrent();
}

void Civilian::play() {
    _playing = true;
    playCurrent();
}

void Civilian::stop() {
    _playing = false;
    if (!mBody) return;
    mBody->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(mBody);
}

void Civilian::setRoad(std::vector<rt::Point> points) {
    if (points.empty()) return;
    mRoad = std::move(points);
    // A single point makes the figure stand there, since walk needs at least two.
    headFor(0, mRoad.size() > 1 ? 1 : 0);
}

void Civilian::headFor(size_t from, size_t to) {
    _from = from;
    _to = to;
    const rt::Point& a = mRoad[from];
    mEndPoint = mRoad[to];
    setX(a.x);
    setY(a.y);
    mRadian = std::atan2(mEndPoint.y - a.y, mEndPoint.x - a.x);
    const double degrees = mRadian * 180 / std::numbers::pi;
    // Screen y grows downwards, so negative angles point up. From (0,0), (100,50) gives about 27
    // degrees and DIR_SE, (-100,50) about 153 and DIR_SWi, (100,-50) about -27 and DIR_NEi,
    // (-100,-50) about -153 and DIR_NW.
    _heading = degrees < -90 ? DIR_NW : degrees < 0 ? DIR_NEi : degrees < 90 ? DIR_SE : DIR_SWi;
    setDir(_heading);
}

void Civilian::walk(double passedTime) {
    if (!_playing || _touched || mRoad.size() < 2 || _speed <= 0) return;
    _timer += passedTime;
    // _speed sets both the pace and the length of a step: at 5, at least 0.2 must pass, then the
    // figure moves by 5.
    if (_timer < 1 / _speed) return;
    _timer = 0;
    setX(x() + _speed * std::cos(mRadian));
    setY(y() + _speed * std::sin(mRadian));
    const bool south = heading(DIR_SE, DIR_SWi);
    // Steps rarely land exactly on the point, so passing its y in the walking direction counts as
    // arrival; headFor then puts the figure exactly on it.
    if (south ? y() >= mEndPoint.y : y() <= mEndPoint.y) arrive();
}

void Civilian::arrive() {
    // walk guarantees two or more points, so last - 1 and 1 are valid indices. On a road of 4, a
    // forward draw at point 3 goes to 0 when looping and back to 2 otherwise; a backward draw at 0
    // goes to 3 or 1.
    const size_t last = mRoad.size() - 1, at = _to;
    size_t next;
    if (rt::Random::next() > 0.5) {
        next = at < last ? at + 1 : (mRoadLoop ? 0 : last - 1);
    } else {
        next = at > 0 ? at - 1 : (mRoadLoop ? last : 1);
    }
    headFor(at, next);
}

void Civilian::onTouch(rt::Event& event) {
    const rt::Touch* touch = static_cast<rt::TouchEvent&>(event).getTouch(this, rt::TouchPhase::ENDED);
    if (!touch || !mBody || _touched) return;
    const std::string scene = ACT_TOUCHED + _dir;
    bool hasScene = false;
    for (int i = 0; i < mBody->numFrames() && !hasScene; ++i) hasScene = mBody->getSceenName(i) == scene;
    // _touched halts walking until the scene's end clears it, so it must not be set for a scene
    // the body does not have.
    if (!hasScene) return;
    _touched = true;
    std::weak_ptr<int> life = _life;
    mBody->playSceen(scene, std::nullopt, [this, life] {
        if (life.expired()) return;
        _touched = false;
        playCurrent();
    });
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(mBody);
}

void Civilian::dispose() {
    // Stopping comes first, while the body still exists to be taken off the juggler.
    stop();
    _touchListener.reset();
    for (const std::string& path : _loaded) engine::MovieClipManager::removeMovieclip(path);
    _loaded.clear();
    // From here on, loads still under way take the release branch in loadFrames.
    _life.reset();
    if (mBody) mBody->dispose();
    mBody.reset();
    rt::Sprite::dispose();
}

}  // namespace game
