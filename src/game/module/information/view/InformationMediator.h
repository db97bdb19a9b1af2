#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/information/net/UserProfileInfo.h"

namespace game {

class GreenButton;
class InformationSkin;

// The player information page of one player, own or another's. Setting
// the player asks for the profile (5114 action 1, answered by 5115) and the
// statistics (5083 action 1), builds the own page's buttons (and asks the
// altar's times for the breakdown) or another player's.
class InformationMediator : public TitledFrameMediator {
public:
    static constexpr const char* TITLE = "information.title";
    static constexpr const char* HERO_BUTTON = "informationHeroButton";
    static constexpr const char* GRAVEYARD_BUTTON = "informationGraveyardButton";

    InformationMediator();
    // Lets the features that may not include this one open a player's page and comment board
    // (`PlayerPageHook`).
    static void registerOpener();

    uint32_t playerId() const { return _playerId; }
    void setPlayerId(uint32_t id);
    bool isOwn() const;
    const std::shared_ptr<InformationSkin>& page() const { return _page; }
    const std::optional<UserProfileInfoReceiveVo>& profile() const;
    // The first action button.
    std::shared_ptr<GreenButton> heroButton() const;
    const std::shared_ptr<GreenButton>& graveyardButton() const;

private:
    explicit InformationMediator(std::shared_ptr<InformationSkin> page);

    uint32_t _playerId = 0;
    std::shared_ptr<InformationSkin> _page;
};

}  // namespace game
