#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class RankDeatilSkin;

// One ranking in full, opened from a row of the rankings overview with the
// kind and the ranking's index (its id - 1); making it asks the ranking.
class RankDeatilMediator : public TitledFrameMediator {
public:
    RankDeatilMediator(bool isUser, uint32_t index);

    bool isUser() const { return _isUser; }
    uint32_t index() const { return _index; }
    std::shared_ptr<RankDeatilSkin> skin() const;

private:
    bool _isUser;
    uint32_t _index;
};

}  // namespace game
