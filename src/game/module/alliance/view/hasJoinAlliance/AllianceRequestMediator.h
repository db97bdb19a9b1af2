#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class AllianceRequestSkin;

// The own alliance's applicants panel, opened by the main page's applicants
// button: players to invite, the applicants and the players invited.
class AllianceRequestMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "alliance.hasJoinAlliance.applyName";

    AllianceRequestMediator();

    const std::shared_ptr<AllianceRequestSkin>& skin() const { return _skin; }
    void dipsose() override;

private:
    explicit AllianceRequestMediator(std::shared_ptr<AllianceRequestSkin> skin);

    std::shared_ptr<AllianceRequestSkin> _skin;
};

}  // namespace game
