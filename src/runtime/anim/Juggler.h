#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/anim/ITweenTarget.h"
#include "runtime/anim/Transition.h"
#include "runtime/anim/Tween.h"

namespace rt {

// Advances animatables (tweens, delayed calls, movie clips, other jugglers)
// by the time it is given. Mutation rules for an advance:
// - it runs over the objects held when it began: objects added during it
//   start on the next advance;
// - an object removed (or purged) during it is not advanced by it;
// - an object that asked for removal is not advanced and is dropped;
// - a callback may destroy the juggler; the advance then ends quietly.
// A completed tween that leaves brings its `nextTween` in.
class Juggler : public IAnimatable {
public:
    using TweenProperty = std::pair<std::string_view, double>;

    Juggler();
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Adding an object already held does not add it twice; null is ignored.
    void add(std::shared_ptr<IAnimatable> object);
    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    template <typename T>
    void remove(const std::shared_ptr<T>& object) {
        remove(static_cast<const IAnimatable*>(object.get()));
    }
    template <typename T>
    bool contains(const std::shared_ptr<T>& object) const {
        return contains(static_cast<const IAnimatable*>(object.get()));
    }
    // Removes every object.
    void purge();

    // Calls `call` after `delay` seconds of this juggler's time; cancel it
    // through the returned object (`cancel()`) or by `remove`.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delay);

    // Creates and adds a tween of `target` to the given end values.
    std::shared_ptr<Tween> tween(std::shared_ptr<ITweenTarget> target, double time,
                                 std::initializer_list<TweenProperty> properties, Transition transition = {});
    // Tweens of a target held here (a dead target has none).
    void removeTweens(const ITweenTarget* target);
    bool containsTweens(const ITweenTarget* target) const;
    template <typename T>
    void removeTweens(const std::shared_ptr<T>& target) {
        removeTweens(static_cast<const ITweenTarget*>(target.get()));
    }
    template <typename T>
    bool containsTweens(const std::shared_ptr<T>& target) const {
        return containsTweens(static_cast<const ITweenTarget*>(target.get()));
    }

    // Non-negative, finite steps only; others are ignored.
    void advanceTime(double seconds) override;
    // The sum of the steps this juggler was advanced by.
    double elapsedTime() const { return _elapsedTime; }

private:
    struct Entry {
        std::shared_ptr<IAnimatable> object;  // null once removed
        uint64_t removalRequestsAtAdd = 0;
        bool live() const { return object && object->removalRequests() == removalRequestsAtAdd; }
    };
    // Shared with a running advance, so that the list outlives a juggler
    // destroyed by one of its objects' callbacks.
    struct State {
        std::vector<Entry> entries;
        int advancing = 0;
        bool destroyed = false;
    };

    // Drops removed and finished entries; brings in the next tweens of finished ones.
    void compact();
    template <typename Match>
    void removeWhere(Match match);

    std::shared_ptr<State> _state;
    double _elapsedTime = 0;
};

}  // namespace rt
