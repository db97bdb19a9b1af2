#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class RankSkin;

// The rankings: the players' and the alliances' overviews on two tabs;
// opening it asks the players' overview.
class RankMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "more.rankName";

    RankMediator();

    std::shared_ptr<RankSkin> skin() const;
};

}  // namespace game
