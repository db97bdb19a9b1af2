#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class SearchSkin;

// The "more" menu's search of players and alliances by name.
class SearchMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "more.search";

    SearchMediator();

    std::shared_ptr<SearchSkin> skin() const;
};

}  // namespace game
