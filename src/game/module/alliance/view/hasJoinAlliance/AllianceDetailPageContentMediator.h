#pragma once

#include <cstdint>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/module/alliance/logic/AllianceStaticType.h"

namespace game {

class AllianceDetailPageContentSkin;

// The hub page host: a full-screen panel showing one page of one alliance's
// hub. Everything happens when it is made, before the switchboard shows it:
// the page's queries go out and the page is built, so that a host refused
// because another is open has still sent them.
class AllianceDetailPageContentMediator : public TitledFrameMediator {
public:
    // The player's own alliance.
    static constexpr int64_t OWN_ALLIANCE = -1;
    static constexpr uint32_t HELP_PAGE = AllianceStaticType::ALLIANCE_HELP;

    explicit AllianceDetailPageContentMediator(uint32_t pageType, int64_t allianceId = OWN_ALLIANCE);

    uint32_t pageType() const { return _pageType; }
    uint32_t allianceId() const { return _allianceId; }
    const std::shared_ptr<AllianceDetailPageContentSkin>& content() const { return _content; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    AllianceDetailPageContentMediator(uint32_t pageType, uint32_t allianceId,
                                      std::shared_ptr<AllianceDetailPageContentSkin> skin);

    uint32_t _pageType;
    uint32_t _allianceId;
    std::shared_ptr<AllianceDetailPageContentSkin> _content;
};

}  // namespace game
