#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class ArmyTypeCfgVo;
class GreenButton;
class JInputText;
class MoneyText;
class TwoButtonSlider;

// The count pop-up of one unit kind, in its treatment form (`isTreat`): the
// unit's name and picture, the five remaining-stock values of
// `HospitalLogic` with the cost of the count under each, a slider from 0 to
// `maxNum` (starting there) with minus and plus buttons and a number field,
// the time and the upkeep of the count, and one centred button `treat`,
// enabled at 0 too. The count never asks more than the stock: at the first
// resource that falls short it drops to what that stock pays for. A unit
// whose research has no record shows the research lock in place of the
// controls; the info button opens the unit's information pop-up. Parameters: "width", "height", "armyId",
// "maxNum", "isTreat".
//
// The training form (`isTreat` false) prices the count from the unit's
// training costs, cut by the player's attribute of its category and level,
// and its time at the training speed (`trainArmyAdd`) against the player's
// whole stock, and has two buttons, train now (`dispBtn`, with its gold) and
// train (`upBtn`), both enabled only while the count is not 0. Train sends
// the order and finishes the tutorial's step 104; train now first checks the
// gold. A unit whose research has no record at all shows the research lock
// with a button, enabled only while the city has an academy, that opens the
// research tree of its kind. Subclasses change the speed and the buttons:
// see `getAdd`, `onGo`, `onTrainHandler`, `onTrainImmediatelyHandler`.
class BarbackSummonPage : public SuspendRender, public INoob {
public:
    static constexpr size_t RESOURCES = 5;
    static constexpr uint32_t TROOP_SPEED_ATTRIBUTE = 32;
    static constexpr uint32_t TRAP_SPEED_ATTRIBUTE = 33;

    BarbackSummonPage();

    void showRender(const std::any& data) override;

    uint32_t armyId() const { return _armyId; }
    uint32_t maxNum() const { return _maxNum; }
    bool isTreat() const { return _isTreat; }
    bool locked() const { return _locked; }
    // The chosen count, after the stock rule.
    uint32_t count() const { return _count; }
    void setCount(uint32_t value);
    // The stock each cell shows, read when the pop-up opened.
    const std::array<int64_t, RESOURCES>& stock() const { return _stock; }
    // Whole seconds of `count` units.
    uint64_t timeOf(uint32_t units) const;
    // One unit's seconds as an exact fraction, numerator over `timeDenominator`.
    uint64_t timeNumerator() const { return _timeNumerator; }
    uint64_t timeDenominator() const { return _timeDenominator; }

    // Ends the pop-up.
    void close();
    // The gold that train now shows for the count (training form); none when
    // the shop prices the time not at all.
    std::optional<uint64_t> gold() const { return _gold; }
    // The research lock's button (training form).
    std::shared_ptr<engine::JButton> goBtn;

    std::shared_ptr<engine::JButton> upBtn;
    std::shared_ptr<engine::JButton> dispBtn;
    // Opens the unit's information pop-up.
    std::shared_ptr<engine::JButton> infoBtn;
    // Closes the pop-up, as a tap on the dimmed background does.
    std::shared_ptr<engine::JButton> closeBtn;
    std::shared_ptr<TwoButtonSlider> slider;
    // One unit's costs in the stock order.
    std::array<uint32_t, RESOURCES> cost{};
    // The count box: digits only; typing sets the count.
    const std::shared_ptr<JInputText>& numberInput() const { return _numberInput; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _timeText; }
    // The type's picture, over the info button.
    const std::shared_ptr<engine::JIcon>& picture() const { return _picture; }
    // The counter lines (what the unit counters, what counters it) and its category word.
    const std::shared_ptr<engine::JTextField>& strongText() const { return _strongText; }
    const std::shared_ptr<engine::JTextField>& weakText() const { return _weakText; }
    const std::shared_ptr<engine::JTextField>& typeText() const { return _typeText; }
    const std::shared_ptr<engine::JTextField>& upkeepText() const { return _upkeepText; }
    // The unit's name in the research lock.
    const std::shared_ptr<engine::JTextField>& lockNameText() const { return _lockNameText; }
    const std::vector<std::shared_ptr<engine::JTextField>>& stockTexts() const { return _stockTexts; }
    const std::vector<std::shared_ptr<engine::JTextField>>& costTexts() const { return _costTexts; }

    // The training cost cut of the count's needs, in basis points (0 in treatment).
    uint32_t costDown() const { return _costDown; }
    // What `count` units need of resource `r`, after the cut, rounded up.
    uint64_t need(size_t r, uint32_t units) const;
    // The lock's research button's research category: tactical troops 6, others 2.
    static uint32_t researchCategory(uint32_t functionType);

    // The tutorial's step 104 points at the train button.
    std::string noobId() const override { return "step_104"; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    void dispose() override;

protected:
    // Train (treatment: the main button).
    virtual void onTrainHandler();
    // Train now, for gold.
    virtual void onTrainImmediatelyHandler();
    // The research lock's button.
    virtual void onGo();
    // The training form's speed bonus, in ten-thousandths: the player's training speed.
    virtual uint64_t getAdd() const;
    // The speed attribute of the unit's list: healing troops, or repairing traps.
    uint32_t speedAttribute() const;

    std::shared_ptr<const ArmyTypeCfgVo> _row;

private:
    void build();
    void buildLock();
    void buildCounters();
    void openInfo();
    // Where the texts and stocks right of the picture's column start.
    static double textX();
    // Centres the picture over the info button, at its present size.
    void placePicture();
    void redraw();

    uint32_t _armyId = 0;
    uint32_t _maxNum = 0;
    bool _isTreat = true;
    bool _locked = false;
    uint32_t _count = 0;
    std::array<int64_t, RESOURCES> _stock{};
    uint64_t _timeNumerator = 0;
    uint64_t _timeDenominator = 1;
    uint32_t _costDown = 0;
    bool _noobAdded = false;
    std::shared_ptr<engine::JIcon> _picture;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _strongText;
    std::shared_ptr<engine::JTextField> _weakText;
    std::shared_ptr<engine::JTextField> _typeText;
    std::shared_ptr<JInputText> _numberInput;
    bool _writingInput = false;
    std::shared_ptr<engine::JTextField> _timeText;
    std::shared_ptr<engine::JTextField> _upkeepText;
    std::shared_ptr<engine::JTextField> _lockNameText;
    std::shared_ptr<MoneyText> _goldText;
    std::optional<uint64_t> _gold = 0;
    std::vector<std::shared_ptr<engine::JTextField>> _stockTexts;
    std::vector<std::shared_ptr<engine::JTextField>> _costTexts;
    std::vector<rt::ScopedListener> _listeners;
    bool _settling = false;
};

}  // namespace game
