#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IChangeName.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class DelayedCall;
}

namespace game {

class CentralCityPage;
class GreenButton;

// The city hall's panel view under the building band: a header with the
// city's name, kingdom and position and the rename button, over the city
// overview. For its first 300 ms it takes no touches; then, once per
// device and from city-hall level 3, it shows the rename guide.
//
// Renaming: with a rename card in the bag the rename page opens at once,
// without one the card's gold price comes first; the typed name is checked
// (word filter, unchanged name) before request 5098 goes out.
class CentralCitySkin : public BuildingBaseSkin, public IChangeName {
public:
    // The device store's flag of the rename guide (1 once shown).
    static constexpr const char* GUIDE_KEY = "CentralCityChangeName";
    static constexpr double GUIDE_DELAY = 0.3;
    static constexpr uint32_t GUIDE_LEVEL = 3;
    static constexpr uint32_t NAME_MAX_CHARS = 8;
    static constexpr double HEADER_HEIGHT = 96;
    static constexpr double PRICE_HEIGHT = 330;

    CentralCitySkin();
    ~CentralCitySkin() override;

    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    uint32_t buildLevel() const { return _buildLevel; }
    uint32_t buildType() const { return _buildType; }

    // The accepted name.
    void update(const std::string& name) override;
    void onHelp() override;
    // The rename button: the rename page, or first the card's price.
    void onRename();

    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<engine::JTextField>& kingdomText() const { return _kingdomText; }
    const std::shared_ptr<engine::JTextField>& positionText() const { return _positionText; }
    const std::shared_ptr<GreenButton>& renameBtn() const { return _renameBtn; }
    const std::shared_ptr<CentralCityPage>& page() const { return _page; }
    bool guideArrowShown() const { return _arrowShown; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void afterOpening();
    void onGuideClosed();

    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    bool _arrowShown = false;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _kingdomText;
    std::shared_ptr<engine::JTextField> _positionText;
    std::shared_ptr<GreenButton> _renameBtn;
    std::shared_ptr<CentralCityPage> _page;
    std::shared_ptr<rt::DelayedCall> _openCall;
    std::shared_ptr<rt::DelayedCall> _listenCall;
    rt::ScopedListener _renameListener;
    rt::ScopedListener _stageTouch;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    InterFaceRegistration _registration;
};

}  // namespace game
