#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

namespace game {

class GeneralStar;

// A row ("h") or column ("v") of `maxStar` stars spaced by `gap`, the first
// `star` of them lit. A star count above the maximum is ignored; a new
// maximum shows every star dark until the count is set again.
class GeneralStarGroup : public rt::Sprite {
public:
    static constexpr double STAR_SIZE = 24;

    explicit GeneralStarGroup(double gap = 0, char dir = 'h');

    uint32_t maxStar() const { return static_cast<uint32_t>(_stars.size()); }
    void setMaxStar(uint32_t value);
    uint32_t star() const { return _star; }
    void setStar(uint32_t value);
    const std::vector<std::shared_ptr<GeneralStar>>& stars() const { return _stars; }

private:
    double _gap;
    char _dir;
    uint32_t _star = 0;
    std::vector<std::shared_ptr<GeneralStar>> _stars;
};

}  // namespace game
