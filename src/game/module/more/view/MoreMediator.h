#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class MoreSkin;

// The "more" menu: the sale banner over a grid of the menu's entries.
class MoreMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "more.moreTitle";

    MoreMediator();

    std::shared_ptr<MoreSkin> skin() const;
};

}  // namespace game
