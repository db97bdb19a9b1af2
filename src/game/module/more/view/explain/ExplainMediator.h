#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class ExplainSkin;

// The list of the help pages of one kind: 0 the game explanations (also when
// opened by class), 1 the strategy pages.
class ExplainMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "more.explain";

    explicit ExplainMediator(uint32_t kind = 0);

    uint32_t kind() const { return _kind; }
    std::shared_ptr<ExplainSkin> skin() const;

private:
    uint32_t _kind;
};

}  // namespace game
