/*
 * Lays the stars out along one axis and lights them from the first on. setMaxStar has to come
 * before setStar, since it rebuilds the stars and a count is checked against them.
 */
#include "game/module/general/view/GeneralStarGroup.h"

#include <algorithm>

#include "game/module/general/view/GeneralStar.h"

namespace game {

namespace {
// No general has more; a larger maximum from a table row is cut here.
constexpr uint32_t MOST_STARS = 10;
}  // namespace

GeneralStarGroup::GeneralStarGroup(double gap, char dir) : _gap(gap), _dir(dir) {
    setTouchable(false);
}

void GeneralStarGroup::setMaxStar(uint32_t value) {
    for (auto& star : _stars) star->removeFromParent(true);
    _stars.clear();
    _star = 0;
    value = std::min(value, MOST_STARS);
    double at = 0;
    for (uint32_t i = 0; i < value; ++i) {
        auto star = engine::JUnit::create<GeneralStar>();
        // A star whose picture has no width yet takes STAR_SIZE, so stars never pile up: with a
        // gap of 4 they stand at 0, 28, 56.
        const double size = star->width() > 0 ? (_dir == 'v' ? star->height() : star->width()) : STAR_SIZE;
        if (_dir == 'v')
            star->setY(at);
        else
            star->setX(at);
        at += size + _gap;
        addChild(star);
        _stars.push_back(star);
    }
}

void GeneralStarGroup::setStar(uint32_t value) {
    if (value > maxStar()) return;
    _star = value;
    for (uint32_t i = 0; i < _stars.size(); ++i) _stars[i]->setLit(i < value);
}

}  // namespace game
