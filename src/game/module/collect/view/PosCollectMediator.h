#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class PosCollectSkin;

// The saved map places, in three tabs by kind.
class PosCollectMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "collect.collectTitle";

    PosCollectMediator();

    std::shared_ptr<PosCollectSkin> skin() const;
};

}  // namespace game
