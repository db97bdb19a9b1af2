/*
 * Holds the placement, tree lookups, hit testing and drawing steps shared by the objects of the
 * display tree. Setters store a value and report the change upwards, which marks the recordings of
 * flattened ancestors as outdated and tells the stage at the top. When drawing, a parent calls
 * renderFromParent, which combines the transform and alpha and then hands over to the filter, the
 * recorded calls or the object's own render. Coordinates are converted by chaining the matrices
 * from object to ancestor, and size, bounds and hit tests build on that.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/VertexColor.h"

namespace rt {

namespace {

uint64_t g_redrawsEverywhere = 0;

// Keeps an angle within [-pi, pi] without looping on huge values.
double normalizeAngle(double radians) {
    // Infinity would turn into NaN in the remainder, so values that are not finite are returned as
    // they are.
    if (!std::isfinite(radians)) return radians;
    // Takes off the nearest whole number of turns: 4.712 (three quarters of a turn) becomes 4.712
    // - 6.283 = -1.571.
    double r = std::remainder(radians, 2 * std::numbers::pi);
    return r;
}

// Records draw calls in the flattened object's own coordinates.
class RecordingSupport : public RenderSupport {
public:
    // One record for all three kinds: the texture, vertices and indices matter for Draw only,
    // `clip` for PushClip only.
    struct Call {
        enum Kind { Draw, PushClip, PopClip } kind = Draw;
        // Not owned, so the texture has to live as long as the recording that names it.
        const Texture* texture = nullptr;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        Rectangle clip;
    };
    std::vector<Call> calls;

    void drawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                       std::span<const int> indices) override {
        // Spans only refer to the caller's memory, so their contents are copied to be replayed
        // later.
        calls.push_back(
            {Call::Draw, texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, {}});
    }
    void pushClipRect(const Rectangle& globalRect) override {
        calls.push_back({Call::PushClip, nullptr, {}, {}, globalRect});
    }
    void popClipRect() override { calls.push_back({Call::PopClip, nullptr, {}, {}, {}}); }
};

}  // namespace

// An object counts as flattened while it has a cache at all; `valid` only says whether the
// recorded calls still match its content.
struct DisplayObject::FlattenCache {
    bool valid = false;
    std::vector<RecordingSupport::Call> calls;
};

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

// --- properties -----------------------------------------------------------

void DisplayObject::setX(double value) {
    // Setting an equal value returns early, here and in the setters below, so it does not outdate
    // any recording.
    if (_x == value) return;
    _x = value;
    ancestorsRequireRedraw();
}

void DisplayObject::setY(double value) {
    if (_y == value) return;
    _y = value;
    ancestorsRequireRedraw();
}

void DisplayObject::setPivotX(double value) {
    if (_pivotX == value) return;
    _pivotX = value;
    ancestorsRequireRedraw();
}

void DisplayObject::setPivotY(double value) {
    if (_pivotY == value) return;
    _pivotY = value;
    ancestorsRequireRedraw();
}

void DisplayObject::setScaleX(double value) {
    if (_scaleX == value) return;
    _scaleX = value;
    ancestorsRequireRedraw();
}

void DisplayObject::setScaleY(double value) {
    if (_scaleY == value) return;
    _scaleY = value;
    ancestorsRequireRedraw();
}

void DisplayObject::setRotation(double radians) {
    // Normalized before the comparison, so a full turn set on an unrotated object is no change.
    radians = normalizeAngle(radians);
    if (_rotation == radians) return;
    _rotation = radians;
    ancestorsRequireRedraw();
}

void DisplayObject::setSkewX(double radians) {
    radians = normalizeAngle(radians);
    if (_skewX == radians) return;
    _skewX = radians;
    ancestorsRequireRedraw();
}

void DisplayObject::setSkewY(double radians) {
    radians = normalizeAngle(radians);
    if (_skewY == radians) return;
    _skewY = radians;
    ancestorsRequireRedraw();
}

void DisplayObject::setAlpha(double value) {
    // NaN is handled apart because clamp would let it through.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    if (_alpha == value) return;
    _alpha = value;
    ancestorsRequireRedraw();
}

void DisplayObject::setVisible(bool value) {
    if (_visible == value) return;
    _visible = value;
    ancestorsRequireRedraw();
}

double DisplayObject::width() const {
    // Measured in the parent's space, so the object's own scale, skew and rotation count. It is
    // worked out anew on each call.
    return getBounds(_parent).width;
}
double DisplayObject::height() const {
    return getBounds(_parent).height;
}

// The size is measured with the scale's magnitude at 1 (keeping its sign, so
// mirroring survives), then the scale is set to reach the wanted size.
void DisplayObject::setWidth(double value) {
    // For a scale of -2 and a width of 200, the scale becomes -1 and the width measures 100;
    // asking for 50 then gives -1 * 50 / 100 = -0.5. Starting from 1 also brings back an object
    // whose scale was 0. If nothing can be measured, the scale stays at 1 or -1.
    double sign = _scaleX < 0 ? -1.0 : 1.0;
    setScaleX(sign);
    double actual = width();
    if (actual != 0) setScaleX(sign * value / actual);
}

void DisplayObject::setHeight(double value) {
    double sign = _scaleY < 0 ? -1.0 : 1.0;
    setScaleY(sign);
    double actual = height();
    if (actual != 0) setScaleY(sign * value / actual);
}

// --- tree -----------------------------------------------------------------

Stage* DisplayObject::stage() const {
    // The cast is made only when the topmost object is marked as a stage; a detached tree gives
    // null.
    DisplayObject* top = root();
    return top->_isStage ? static_cast<Stage*>(top) : nullptr;
}

DisplayObject* DisplayObject::root() const {
    // An object without a parent is its own root, so the result is never null.
    const DisplayObject* o = this;
    while (o->_parent) o = o->_parent;
    return const_cast<DisplayObject*>(o);
}

EventDispatcher* DisplayObject::bubbleParent() const {
    // Reading the flag uses it up: the next call returns the parent again, so this getter must be
    // asked once per event.
    if (_stopBubbleOnce) {
        _stopBubbleOnce = false;
        return nullptr;
    }
    return _parent;
}

void DisplayObject::listeningChanged(const std::string& type, bool listening) {
    if (type == EnterFrameEvent::ENTER_FRAME) addEnterFrameListeners(listening ? 1 : -1);
}

void DisplayObject::addEnterFrameListeners(int delta) {
    // The change is added to the object and each of its ancestors, so a node's count takes in
    // listeners further down.
    for (DisplayObject* o = this; o; o = o->_parent) o->_enterFrameListeners += delta;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        _parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    // A second call does nothing. The object is not taken out of its parent here; removeFromParent
    // is the way to do both.
    if (_disposed) return;
    // What a disposed object released it draws no more.
    setRequiresRedraw();
    // Set before the clean-up, so a nested call to dispose returns at once.
    _disposed = true;
    removeEventListeners();
    _flattenCache.reset();
    _filter.reset();
}

// --- transforms -------------------------------------------------------------

Matrix DisplayObject::transformationMatrix() const {
    // Scale, then skew, then rotation; the pivot is taken off before all three.
    Matrix m{_scaleX, 0, 0, _scaleY, 0, 0};
    if (_skewX != 0 || _skewY != 0)
        m = {_scaleX * std::cos(_skewY),
             _scaleX * std::sin(_skewY),
             -_scaleY * std::sin(_skewX),
             _scaleY * std::cos(_skewX),
             0,
             0};
    if (_rotation != 0) m = m.then(Matrix::rotation(_rotation));
    // Chosen so that the pivot lands exactly on (x, y). With scale 2, pivot 10 and x = 100, tx is
    // 100 - 2 * 10 = 80, and local 10 maps to 2 * 10 + 80 = 100. This must follow the rotation,
    // since it uses the finished a to d.
    m.tx = _x - m.a * _pivotX - m.c * _pivotY;
    m.ty = _y - m.b * _pivotX - m.d * _pivotY;
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix::identity();
    // For an object without a parent, a null target matches here too and gives its own matrix.
    if (targetSpace == _parent) return transformationMatrix();
    auto toAncestor = [](const DisplayObject* from, const DisplayObject* ancestor) {
        Matrix m;
        // Goes from the inside out, each matrix applied after those below it. The ancestor's own
        // matrix is left out, and the result is the identity if both ends are the same object.
        for (const DisplayObject* o = from; o != ancestor; o = o->_parent)
            m = m.then(o->transformationMatrix());
        return m;
    };
    // Null stands for the space above the root, so the root's own transform is included.
    if (!targetSpace) return toAncestor(this, nullptr);
    if (targetSpace->_parent == this) return targetSpace->transformationMatrix().inverted();

    // The lowest common ancestor: the first ancestor of the target that is also
    // an ancestor (or self) of this object.
    std::vector<const DisplayObject*> mine;
    for (const DisplayObject* o = this; o; o = o->_parent) mine.push_back(o);
    const DisplayObject* common = nullptr;
    for (const DisplayObject* o = targetSpace; o && !common; o = o->_parent)
        if (std::find(mine.begin(), mine.end(), o) != mine.end()) common = o;
    // Objects in separate trees have no space in common, so callers that pass a target must be
    // ready for this exception.
    if (!common) throw std::invalid_argument("Object not connected to target");
    // Goes up to the common ancestor and then down to the target, the way down being the inverse
    // of the target's way up.
    return toAncestor(this, common).then(toAncestor(targetSpace, common).inverted());
}

Rectangle DisplayObject::localRectBounds(const Rectangle& local, const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds(local);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    // The base class has no content of its own, so it passes a default rectangle; only its
    // position carries meaning.
    return localRectBounds({}, targetSpace);
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(const Point& localPoint) {
    // Alpha plays no part here: a fully transparent object can still be hit.
    if (!_visible || !_touchable) return nullptr;
    const Rectangle b = getBounds(this);
    // The open edge follows a mirrored axis, so that a picture and its mirror
    // beside it share their seam instead of leaving it to neither.
    const auto within = [](double p, double from, double to, bool mirrored) {
        // A picture 100 wide at x = 0 covers 0 up to but not including 100. Its mirror at x = 200
        // with scale -1 maps its local 100 to the same 100, and takes that point because its upper
        // edge is the closed one.
        return mirrored ? p > from && p <= to : p >= from && p < to;
    };
    return within(localPoint.x, b.x, b.right(), _scaleX < 0) &&
                   within(localPoint.y, b.y, b.bottom(), _scaleY < 0)
               ? this
               : nullptr;
}

// --- drawing --------------------------------------------------------------

bool DisplayObject::hasVisibleArea() const {
    // A zero scale collapses the object to a line or point, so drawing can be skipped.
    return _visible && _alpha > 0 && _scaleX != 0 && _scaleY != 0;
}

void DisplayObject::render(RenderSupport&, const RenderState&) {}

void DisplayObject::renderFromParent(RenderSupport& support, const RenderState& parentState) {
    if (!hasVisibleArea()) return;
    // The object's own matrix applies first, then the parent's. Alphas multiply: 0.5 inside 0.5
    // draws at 0.25.
    RenderState state{transformationMatrix().then(parentState.matrix), parentState.alpha * _alpha};
    // The filter comes before the recording, so a flattened object with a filter is not replayed
    // from here.
    if (_filter) {
        // Held here: the filter's drawing may replace or drop it.
        std::shared_ptr<DisplayObjectFilter> filter = _filter;
        filter->render(*this, support, state);
    } else if (_flattenCache)
        replayFlattened(support, state);
    else
        render(support, state);
}

void DisplayObject::setFilter(std::shared_ptr<DisplayObjectFilter> filter) {
    if (filter == _filter) return;
    _filter = std::move(filter);
    setRequiresRedraw();
}

void DisplayObject::flatten() {
    // Nothing is recorded yet; that happens at the next draw. Calling this again on a flattened
    // object forces a new recording.
    if (!_flattenCache) _flattenCache = std::make_shared<FlattenCache>();
    _flattenCache->valid = false;
}

void DisplayObject::unflatten() {
    _flattenCache.reset();
}

void DisplayObject::replayFlattened(RenderSupport& support, const RenderState& state) {
    // Held here: a subclass's drawing step may unflatten or dispose us.
    std::shared_ptr<FlattenCache> cache = _flattenCache;
    if (!cache->valid) {
        RecordingSupport recorder;
        // Valid from here: changes made while drawing mark it invalid again.
        cache->valid = true;
        // Drawn with a default state, so the object's own position and alpha stay out of the
        // recording. It can then move or fade without being recorded again.
        render(recorder, RenderState{});
        cache->calls = std::move(recorder.calls);
    }
    std::vector<RenderVertex> vertices;
    for (const auto& call : cache->calls) {
        switch (call.kind) {
            case RecordingSupport::Call::Draw:
                // Works on a copy, since transforming the recorded vertices in place would add up
                // from one replay to the next. The vector is declared outside the loop so its
                // memory can be reused.
                vertices = call.vertices;
                for (auto& v : vertices) {
                    Point p = state.matrix.transform(v.x, v.y);
                    v.x = static_cast<float>(p.x);
                    v.y = static_cast<float>(p.y);
                    if (state.alpha != 1) v.color = scaleVertexAlpha(v.color, state.alpha);
                }
                support.drawTriangles(call.texture, vertices, call.indices);
                break;
            case RecordingSupport::Call::PushClip:
                // A clip is a plain rectangle, so under a rotation it becomes the box around the
                // rotated one.
                support.pushClipRect(state.matrix.transformBounds(call.clip));
                break;
            case RecordingSupport::Call::PopClip:
                support.popClipRect();
                break;
        }
    }
}

void DisplayObject::setRequiresRedraw() {
    DisplayObject* o = this;
    // Starts with the object itself, as its content changed, and ends with `o` at the root, which
    // is then told.
    for (;; o = o->_parent) {
        if (o->_flattenCache) o->_flattenCache->valid = false;
        if (!o->_parent) break;
    }
    rootChanged(*o);
}

// Changes of an object's own transform, alpha or visibility do not change its
// own recording (that is in its local space), only those of its ancestors.
void DisplayObject::ancestorsRequireRedraw() {
    if (_parent)
        _parent->setRequiresRedraw();
    else
        rootChanged(*this);
}

void DisplayObject::rootChanged(DisplayObject& root) {
    // A root that is neither a stage nor an overlay has nobody to tell, so changes in a detached
    // tree end here. An overlay passes them on to the object it lies over.
    if (root._isStage)
        static_cast<Stage&>(root).markChanged();
    else if (root._overlayOf)
        root._overlayOf->markChanged();
}

void DisplayObject::setRequiresRedrawEverywhere() {
    // The counter only goes up, so a change shows as a value that differs from one kept earlier.
    ++g_redrawsEverywhere;
}

uint64_t DisplayObject::redrawsEverywhere() {
    return g_redrawsEverywhere;
}

void DisplayObjectFilter::setRequiresRedraw() {
    // Goes through the global counter, not through the parents of one particular object.
    DisplayObject::setRequiresRedrawEverywhere();
}

// --- tweening ---------------------------------------------------------------

bool DisplayObject::getTweenProperty(std::string_view name, double& value) const {
    // An unknown name returns false and leaves `value` untouched. The names have to match those in
    // setTweenProperty, so a new property belongs in both.
    if (name == "x")
        value = _x;
    else if (name == "y")
        value = _y;
    else if (name == "alpha")
        value = _alpha;
    else if (name == "scaleX")
        value = _scaleX;
    else if (name == "scaleY")
        value = _scaleY;
    else if (name == "rotation")
        value = _rotation;
    else if (name == "width")
        value = width();
    else if (name == "height")
        value = height();
    else if (name == "pivotX")
        value = _pivotX;
    else if (name == "pivotY")
        value = _pivotY;
    else if (name == "skewX")
        value = _skewX;
    else if (name == "skewY")
        value = _skewY;
    else
        return false;
    return true;
}

bool DisplayObject::setTweenProperty(std::string_view name, double value) {
    // Goes through the setters, so their limits and redraw requests apply. A value may thus read
    // back differently: a rotation of 3.5 returns as 3.5 - 6.283 = -2.783, and an alpha of 1.2 as
    // 1.
    if (name == "x")
        setX(value);
    else if (name == "y")
        setY(value);
    else if (name == "alpha")
        setAlpha(value);
    else if (name == "scaleX")
        setScaleX(value);
    else if (name == "scaleY")
        setScaleY(value);
    else if (name == "rotation")
        setRotation(value);
    else if (name == "width")
        setWidth(value);
    else if (name == "height")
        setHeight(value);
    else if (name == "pivotX")
        setPivotX(value);
    else if (name == "pivotY")
        setPivotY(value);
    else if (name == "skewX")
        setSkewX(value);
    else if (name == "skewY")
        setSkewY(value);
    else
        return false;
    return true;
}

}  // namespace rt
