/*
 * Draws map routes as strips of tinted footprint stamps. `addLine` only stores a record; `update`
 * gives it a view when its segment crosses the viewport and takes the view back when it no longer
 * does. A view sits in `_used` while a record holds it and in `_free` otherwise. In use it is
 * driven by the frame juggler: `advanceTime` moves the scroll window and `layout` cuts the stamps
 * to it. Records, pools and the texture are static, so all callers share them.
 */
#include "game/module/map/country/view/StepMovie.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// The scroll moves on every third frame.
constexpr int COUNTER_STEP = 3, COUNTER_WAIT = 6;

}  // namespace

std::shared_ptr<StepMovieVo> StepMovie::addLine(const std::string& id, const std::string& ownId,
                                                const rt::Point& starPoint, const rt::Point& endPoint,
                                                uint32_t speed, uint32_t color, bool alpha) {
    // A known id returns the held record unchanged and the new values are ignored; `updateLine` is
    // the way to alter a line.
    if (auto held = getStepMovieVoById(id)) {
        rt::trace("line had exist:" + id);
        return held;
    }
    auto vo = std::make_shared<StepMovieVo>(starPoint, endPoint, speed, color, alpha);
    vo->id = id;
    vo->ownId = ownId;
    _lines.push_back(vo);
    return vo;
}

std::shared_ptr<StepMovieVo> StepMovie::getStepMovieVoById(const std::string& id) {
    for (const auto& vo : _lines)
        if (vo->id == id) return vo;
    return nullptr;
}

void StepMovie::updateLine(const StepMovieVo& vo) {
    if (!getStepMovieVoById(vo.id)) {
        rt::trace("no exist line:" + vo.id);
        return;
    }
    // Copied because `vo` may be the stored record itself, which `removeLine` can destroy. The
    // line returns without a view, and the next `update` builds one from the new values.
    const StepMovieVo copy = vo;
    removeLine(copy.id);
    addLine(copy.id, copy.ownId, copy.starPoint, copy.endPoint, copy.speed, copy.color, copy.alpha);
}

void StepMovie::removeLine(const std::string& id) {
    auto it = std::find_if(_lines.begin(), _lines.end(), [&](const auto& vo) { return vo->id == id; });
    if (it == _lines.end()) return;
    auto vo = *it;
    // The view is given back while the record still leads to it; otherwise it would stay on the
    // map and in `_used`.
    putView(*vo);
    _lines.erase(std::find(_lines.begin(), _lines.end(), vo));
}

bool StepMovie::intersects(const rt::Point& a, const rt::Point& b, const rt::Rectangle& rect) {
    const double left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    // Cheap rejection by bounding boxes. The side test below treats the segment as an endless
    // line, so it needs this check as well.
    if (std::min(a.x, b.x) > right || std::max(a.x, b.x) < left || std::min(a.y, b.y) > bottom ||
        std::max(a.y, b.y) < top)
        return false;
    // The sign tells on which side of the line a point lies; the line cuts the rectangle when two
    // opposite corners differ. For (0,0) to (10,10) and corners (2,4) and (6,8), one diagonal
    // gives -20 and -20, the other 20 and -60, so it crosses.
    auto side = [&](double px, double py) { return (px - a.x) * (b.y - a.y) - (b.x - a.x) * (py - a.y); };
    return side(left, top) * side(right, bottom) < 0 || side(right, top) * side(left, bottom) < 0;
}

double StepMovie::fadeAlpha(int i, int n) {
    if (i < 0) return 1;
    const int k = n > 30 ? 10 : n / 3;
    // Too short a strip to fade.
    if (k == 0) return 1;
    // With n = 12, k is 4: stamps 0 to 3 get 1, 0.75, 0.5 and 0.25, stamps 4 to 6 get 0, and 7 to
    // 10 climb from 0.25 to 1. Stamp 11 works out at 1.25 and is clamped to 1.
    double alpha = 0;
    if (i < k)
        alpha = 1 - double(i) / k;
    else if (i >= n - k - 1)
        alpha = 1 - double(n - i - 2) / k;
    return std::clamp(alpha, 0.0, 1.0);
}

void StepMovie::update(rt::DisplayObjectContainer& parent, const rt::Rectangle& viewPort) {
    // A snapshot: taking a view may log, giving one back changes nothing in the list.
    const auto lines = _lines;
    for (const auto& vo : lines) {
        const bool crosses = intersects(vo->starPoint, vo->endPoint, viewPort);
        if (!crosses) {
            if (vo->hasView()) putView(*vo);
        } else if (!vo->hasView()) {
            if (auto view = takeView(*vo)) parent.addChild(view);
        }
    }
}

std::shared_ptr<StepMovie> StepMovie::takeView(StepMovieVo& vo) {
    // The texture is fetched on first need. A miss is not remembered, so each later pass tries
    // again for a line in view.
    if (!_texture) {
        if (auto maps = engine::Pools::isoAssetsManager) _texture = maps->getTexture(FEET);
        if (!_texture) {
            rt::traceError("route lines: no texture \"" + std::string(FEET) + "\"");
            return nullptr;
        }
        _w = _texture->width();
    }
    // `build` divides by `_w`, so a texture without width yields no view.
    if (!(_w > 0)) return nullptr;
    std::shared_ptr<StepMovie> view;
    if (_free.empty()) {
        view = std::make_shared<StepMovie>();
    } else {
        view = _free.back();
        _free.pop_back();
    }
    view->build(vo);
    view->setName("marchRoute" + vo.id);  // for the desktop's control input
    view->flatten();
    view->setTouchable(false);
    _used.push_back(view);
    vo.setView(view);
    return view;
}

void StepMovie::putView(StepMovieVo& vo) {
    auto view = vo.view();
    auto it = std::find(_used.begin(), _used.end(), view);
    if (!view || it == _used.end()) return;
    // Stopped before pooling, so the juggler does not go on advancing a view that has lost its
    // stamps.
    view->stop();
    view->removeFromParent();
    view->releaseStrip();
    _used.erase(it);
    _free.push_back(view);
    vo.setView(nullptr);
}

void StepMovie::disposeAll() {
    // Views go back first, since they are reached through the records. The free views are kept for
    // later lines.
    for (const auto& vo : std::vector(_lines)) putView(*vo);
    _lines.clear();
    _texture.reset();
    _w = 0;
}

StepMovie::StepMovie() = default;
StepMovie::~StepMovie() = default;

void StepMovie::build(const StepMovieVo& vo) {
    releaseStrip();
    _start = vo.starPoint;
    _end = vo.endPoint;
    const double dx = _end.x - _start.x, dy = _end.y - _start.y;
    _length = std::sqrt(dx * dx + dy * dy);
    // Length 100 with `_w` 30 gives n = 5, so six stamps cover -30 to 150. The one before the
    // start fills the gap that opens as the strip shifts forward.
    const int n = int(std::ceil(_length / _w)) + 1;
    for (int i = -1; i < n; ++i) {
        auto stamp = std::make_shared<rt::Image>(_texture);
        // Puts a square stamp's middle on the route line, so the strip stays centred on it at
        // every rotation.
        stamp->setPivotY(_w / 2);
        stamp->setColor(vo.color);
        if (vo.alpha) stamp->setAlpha(fadeAlpha(i, n));
        stamp->setTouchable(false);
        _stamps.push_back(stamp);
        addChild(stamp);
    }
    _position = 0;
    _counter = 0;
    // The strip is laid out along the x axis from 0 and turned about the start point.
    setRotation(std::atan2(dy, dx));
    setX(_start.x);
    setY(_start.y);
    setScrollRect({0, 0, _length, _w});
    star(vo.speed);
}

void StepMovie::releaseStrip() {
    unflatten();
    for (const auto& stamp : _stamps) {
        removeChild(stamp.get());
        stamp->dispose();
    }
    _stamps.clear();
}

void StepMovie::layout() {
    const double shift = -_scrollRect.x;
    for (size_t index = 0; index < _stamps.size(); ++index) {
        rt::Image& stamp = *_stamps[index];
        // Index 0 is the stamp before the start. With `_w` 30, length 100 and scroll x -10, it
        // spans -20 to 10 and is cut to 0 to 10, while index 4 begins at 100 and is hidden.
        const double left = (double(index) - 1) * _w + shift;
        const double from = std::max(left, 0.0), to = std::min(left + _w, _scrollRect.width);
        if (!(to > from)) {
            stamp.setVisible(false);
            continue;
        }
        stamp.setVisible(true);
        stamp.setX(from);
        stamp.readjustSize(to - from, stamp.texture() ? stamp.texture()->height() : _w);
        // The texture is cut in the same proportion as the stamp, so a partial footprint is
        // cropped, not squeezed: the stamp cut to 0 to 10 uses u from 0.67 to 1.
        const double u0 = (from - left) / _w, u1 = (to - left) / _w;
        stamp.setTexCoords(0, u0, 0);
        stamp.setTexCoords(1, u1, 0);
        stamp.setTexCoords(2, u0, 1);
        stamp.setTexCoords(3, u1, 1);
    }
}

void StepMovie::setScrollRect(const rt::Rectangle& value) {
    _scrollRect = value;
    layout();
}

void StepMovie::star(uint32_t speed) {
    _speed = std::clamp(speed, MIN, MAX);
    // A running view only takes the new speed; adding it to the juggler again is avoided.
    if (_running) return;
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        // `shared_from_this` needs a view owned by a shared pointer, as `takeView` creates it.
        juggler->add(std::static_pointer_cast<StepMovie>(shared_from_this()));
        _running = true;
    }
}

void StepMovie::stop() {
    if (!_running) return;
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(this);
    _running = false;
}

void StepMovie::advanceTime(double) {
    _counter += COUNTER_STEP;
    // The counter reads 3, 6, then 9, and only 9 gets past the wait.
    if (_counter <= COUNTER_WAIT) return;
    _counter = 0;
    _position -= _speed;
    // The strip repeats every `_w` pixels, so one stamp before the start is enough. With `_w` 30
    // and speed 8, x goes -8, -16, -24, and then -32 becomes 0.
    if (_position <= -_w) _position = 0;
    setScrollRect({_position, 0, _length, _w});
}

void StepMovie::dispose() {
    stop();
    releaseStrip();
    rt::Sprite::dispose();
}

}  // namespace game
