#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/information/interfaces/IInformation.h"
#include "game/module/information/net/UserProfileInfo.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;

// The player information panel. For now its titled frame with the player's
// name, the hero button and the graveyard button; a player set on it has
// that player's profile (5114 action 1, answered by 5115) and statistics
// asked for. The buttons wait for the profile.
class InformationMediator : public TitledFrameMediator, public IInformation {
public:
    static constexpr const char* TITLE = "information.title";
    // Below this city-hall level a player's graveyard is not shown.
    static constexpr uint32_t GRAVEYARD_LEVEL = 15;
    static constexpr const char* HERO_BUTTON = "informationHeroButton";
    static constexpr const char* GRAVEYARD_BUTTON = "informationGraveyardButton";

    InformationMediator() : TitledFrameMediator(TypeTexts::word(TITLE)) {}
    ~InformationMediator() override;

    uint32_t playerId() const { return _playerId; }
    void setPlayerId(uint32_t id);
    bool isOwn() const;
    const std::optional<UserProfileInfoReceiveVo>& profile() const { return _profile; }
    const std::shared_ptr<GreenButton>& heroButton() const { return _heroBtn; }
    const std::shared_ptr<GreenButton>& graveyardButton() const { return _graveyardBtn; }

    void updateInformation(const UserProfileInfoReceiveVo& info) override;
    void dipsose() override;

protected:
    void initialize() override;

private:
    void onHero();
    void onGraveyard();
    void refresh();

    uint32_t _playerId = 0;
    std::optional<UserProfileInfoReceiveVo> _profile;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<GreenButton> _heroBtn;
    std::shared_ptr<GreenButton> _graveyardBtn;
    bool _registered = false;
};

}  // namespace game
