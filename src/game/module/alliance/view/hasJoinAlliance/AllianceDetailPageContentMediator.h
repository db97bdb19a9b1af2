#pragma once

#include <cstdint>
#include <string>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// One page of an alliance's hub (5 is the help page); for now its titled frame.
class AllianceDetailPageContentMediator : public TitledFrameMediator {
public:
    static constexpr uint32_t HELP_PAGE = 5;

    AllianceDetailPageContentMediator(uint32_t pageType, uint32_t allianceId)
        : TitledFrameMediator(TypeTexts::word("allianceDetail.title" + std::to_string(pageType))),
          _pageType(pageType),
          _allianceId(allianceId) {}

    uint32_t pageType() const { return _pageType; }
    uint32_t allianceId() const { return _allianceId; }

private:
    uint32_t _pageType;
    uint32_t _allianceId;
};

}  // namespace game
