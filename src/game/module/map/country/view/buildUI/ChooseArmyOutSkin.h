#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class ChooseArmyList;
class ChooseGeneralItem;

// The send-troops panel's body: the general slot, the troop rows (or the
// no-troops text) and the bottom bar with the troop counter against the
// march cap, the load counter, "max" and go with the march time. It sends
// the pending march of `CountryData.mMarch`: the time is asked whenever the
// set of chosen types or the general changes, go checks the choice and
// starts the march. Disposing it clears the pending march.
class ChooseArmyOutSkin : public PanelBaseSkin, public ICountryMarchOperateRespond, public INoob {
public:
    static constexpr double SLOT_HEIGHT = 220;
    static constexpr double BAR_HEIGHT = 130;
    static constexpr uint32_t LOAD_EFFECT = 2075;
    static constexpr uint32_t ENERGY_ATTRIBUTE = 63;

    ChooseArmyOutSkin();
    ~ChooseArmyOutSkin() override;

    // -2 rebels (a general is required, energy shown), -1 no general may go,
    // 6 or 20 a gold target (load in thousands); other values change nothing.
    void setSType(int32_t value);
    uint32_t marchType() const { return _marchType; }
    void setMarchType(uint32_t value) { _marchType = value; }
    bool needHero() const { return _needHero; }
    bool isGold() const { return _isGold; }

    // Gives the rows the player's troop types; without any, "max" is off and the no-troops text shows.
    void update();
    // The most troops this march may take now.
    uint32_t armyTotal();
    // The recount after every change of a count and of the general.
    void changeValueHandler();
    void requestMarchTime();
    void onMaxHandler();
    void onSeleteHandler();
    void doMarchHandler();
    void iWantToMarch();

    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    uint32_t totleCarry() const { return _totleCarry; }
    const std::vector<uint32_t>& armyTypes() const { return _armyTypes; }
    const std::shared_ptr<ChooseGeneralItem>& generalItem() const { return _generalItem; }
    const std::shared_ptr<ChooseArmyList>& armyList() const { return _armyList; }
    const std::shared_ptr<engine::JTextField>& noArmyText() const { return _noArmyText; }
    const std::shared_ptr<engine::JTextField>& totalText() const { return _totalText; }
    const std::shared_ptr<engine::JTextField>& carryText() const { return _carryText; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _timeText; }
    const std::shared_ptr<engine::JButton>& maxButton() const { return _maxBtn; }
    const std::shared_ptr<rt::DisplayObject>& troopCounterIcon() const { return _totalIcon; }
    const std::shared_ptr<rt::DisplayObject>& loadCounterIcon() const { return _carryIcon; }
    const std::shared_ptr<engine::JButton>& goButton() const { return _goBtn; }
    bool glowing() const { return _glowing; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JTextField> counter(double x, double y, double width, const std::string& icon,
                                                std::shared_ptr<rt::DisplayObject>& iconHolder);
    void setLoadIcon(const std::string& url, const std::string& packImage = "");
    uint32_t judgeMaxNum();
    void glow(bool on);
    void finishStep510();
    void closeSelf(bool all);

    uint32_t _marchType = 0;
    bool _needHero = false;
    bool _isGold = false;
    bool _noAutoAsk = false;
    // A time query went out since the flag was last cleared.
    bool _askedTime = false;
    uint32_t _totleCarry = 0;
    std::vector<uint32_t> _armyTypes;
    bool _glowing = false;
    // The tutorial's armed presses.
    bool _maxFinishes = false;
    bool _goFinishes = false;
    bool _goEnds510 = false;

    std::shared_ptr<ChooseGeneralItem> _generalItem;
    std::shared_ptr<ChooseArmyList> _armyList;
    std::shared_ptr<engine::JTextField> _noArmyText;
    std::shared_ptr<engine::JTextField> _totalText;
    std::shared_ptr<engine::JTextField> _carryText;
    std::shared_ptr<engine::JTextField> _timeText;
    std::shared_ptr<rt::DisplayObject> _totalIcon;
    std::shared_ptr<rt::DisplayObject> _carryIcon;
    std::shared_ptr<engine::JButton> _maxBtn;
    std::shared_ptr<engine::JButton> _goBtn;
    std::vector<rt::ScopedListener> _listeners;
    // Held while the panel lives; callbacks that may come later check it.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
