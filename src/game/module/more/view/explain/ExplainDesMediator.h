#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class ExplainDesSkin;

// One help page, by its position among the pages of its kind.
class ExplainDesMediator : public TitledFrameMediator {
public:
    ExplainDesMediator(uint32_t position, uint32_t kind);

    std::shared_ptr<ExplainDesSkin> skin() const;
};

}  // namespace game
