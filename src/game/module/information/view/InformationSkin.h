#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IMiniItems.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/module/hero/interfaces/IHeroIconChange.h"
#include "game/module/information/interfaces/IInformation.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class HeroUnit;
class JSrocllText;
class TitleIconText;

// The player information page: the portrait, VIP emblem, name and
// signature on a plate with the alliance and graveyard buttons, the four
// headline values, the row of action buttons and the statistics list. It
// waits behind the spinner until the profile of its player arrives. The
// own page lets the player change the portrait and the signature.
class InformationSkin : public PanelBaseSkin,
                        public IInformation,
                        public IAllianceDetail,
                        public IHeroIconChange,
                        public IMiniItems {
public:
    static constexpr const char* PORTRAIT_BUTTON = "informationPortraitButton";
    static constexpr const char* SIGNATURE_NAME = "informationSignature";
    static constexpr const char* ALLIANCE_BUTTON = "informationAllianceButton";
    static constexpr const char* HERO_BUTTON = "informationHeroButton";
    static constexpr const char* GRAVEYARD_BUTTON = "informationGraveyardButton";
    // The action buttons are named this followed by their number from 1.
    static constexpr const char* ACTION_BUTTON = "informationAction";
    static constexpr double HEAD_HEIGHT = 130;
    static constexpr double VALUE_HEIGHT = 60;
    static constexpr double BUTTON_HEIGHT = 60;

    InformationSkin();

    // Builds the action buttons of the own page (3) or another player's (4).
    void setIsMyself(bool value);
    bool isMyself() const { return _isMyself; }
    uint32_t playerId() const { return _playerId; }
    void setPlayerId(uint32_t value) { _playerId = value; }

    void updateInformation(const UserProfileInfoReceiveVo& info) override;
    void updateDetail(int32_t type = 0) override;
    void changeHeroIcon(uint32_t icon) override;
    void updateMiniItems(const MiniItemsReceiveVo& data) override;

    const std::optional<UserProfileInfoReceiveVo>& profile() const { return _info; }
    const std::vector<std::shared_ptr<GreenButton>>& actionButtons() const { return _buttons; }
    const std::shared_ptr<GreenButton>& graveyardButton() const { return _graveyard; }
    const std::shared_ptr<GreenButton>& allianceButton() const { return _alliance; }
    const std::shared_ptr<engine::JButton>& portraitButton() const { return _portraitButton; }
    const std::shared_ptr<HeroUnit>& portrait() const { return _portrait; }
    const std::shared_ptr<engine::JImage>& vipImage() const { return _vip; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<JSrocllText>& signature() const { return _signature; }
    const std::array<std::shared_ptr<TitleIconText>, 4>& values() const { return _values; }
    const std::shared_ptr<engine::JScrollContainer>& statistics() const { return _statistics; }
    const std::shared_ptr<rt::Sprite>& body() const { return _body; }
    // The statistics list's lines as "label value", section titles alone.
    const std::vector<std::string>& statisticsLines() const { return _statisticsLines; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildHead(double width);
    void buildValues(double width, double y);
    void placeName();
    void onAction(size_t index);
    void onPortrait();
    void onSignature();

    uint32_t _playerId = 0;
    bool _isMyself = false;
    std::optional<UserProfileInfoReceiveVo> _info;
    double _buttonsY = 0;
    std::shared_ptr<rt::Sprite> _body;
    std::shared_ptr<HeroUnit> _portrait;
    std::shared_ptr<engine::JButton> _portraitButton;
    std::shared_ptr<engine::JImage> _vip;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<JSrocllText> _signature;
    std::shared_ptr<GreenButton> _alliance;
    std::shared_ptr<GreenButton> _graveyard;
    std::array<std::shared_ptr<TitleIconText>, 4> _values;
    std::vector<std::shared_ptr<GreenButton>> _buttons;
    std::vector<std::string> _labels;
    std::shared_ptr<engine::JScrollContainer> _statistics;
    std::vector<std::string> _statisticsLines;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
