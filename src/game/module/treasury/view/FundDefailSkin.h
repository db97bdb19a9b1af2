#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JScrollContainer;
class JTextField;
}  // namespace engine
namespace rt {
class Quad;
class Sprite;
}  // namespace rt

namespace game {

class BuildDataVo;
class GreenButton;
class JInputText;
class ProgressTime;
class RedButton;
class TitleRed;
class TwoButtonSlider;

// The detail of one bank plan under the building band: the investment's
// countdown, the plan's five figures (two to a line), and by the investment's state either
// the amount chooser with the deposit button, the early take-out, or the
// take-out of a matured investment with its pay-out.
class FundDefailSkin : public BuildingBaseSkin {
public:
    static constexpr double SLIDER_WIDTH = 400;
    // Rows: the term, the base rate, the building bonus, the smallest deposit, the return.
    static constexpr size_t ROWS = 5;
    static constexpr size_t RETURN_ROW = 4;
    static constexpr uint32_t AMOUNT_COLOUR = 0x00531C;

    FundDefailSkin();
    ~FundDefailSkin() override;

    // The treasury record: the slider's maximum and the bonus row follow its level row.
    void setBuildingData(BuildDataVo* value);
    void setDate(uint32_t id);
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;

    uint32_t planId() const { return _id; }
    int32_t amount() const;
    int32_t expected() const { return _expected; }
    int32_t maximum() const { return _maximum; }

    const std::shared_ptr<ProgressTime>& lineTime() const { return _lineTime; }
    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<rt::Sprite>& figures() const { return _figures; }
    const std::shared_ptr<engine::JTextField>& value(size_t row) const { return _values[row]; }
    const std::shared_ptr<rt::Sprite>& depositGroup() const { return _depositGroup; }
    const std::shared_ptr<TwoButtonSlider>& slider() const { return _slider; }
    const std::shared_ptr<JInputText>& input() const { return _input; }
    const std::shared_ptr<GreenButton>& depositBtn() const { return _depositBtn; }
    const std::shared_ptr<RedButton>& otherBtn() const { return _otherBtn; }
    const std::shared_ptr<GreenButton>& getOutBtn() const { return _getOutBtn; }
    const std::shared_ptr<RedButton>& getOutEarlyBtn() const { return _getOutEarlyBtn; }
    const std::shared_ptr<engine::JTextField>& payOutText() const { return _payOutText; }

    // The button actions, as the taps run them.
    void onMinus();
    void onPlus();
    void onTyped();
    void onDeposit();
    void onGetOut();
    void onGetOutEarly();

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildFigures(double width);
    void buildDeposit(double width);
    void buildButtons(double width);
    // The slider's value into the box and the return.
    void followSlider();
    void showAmountInBox();
    void computeReturn();
    void showPayOut(int64_t amount);
    // The parts stacked from the top, the hidden ones leaving no gap.
    void layout();

    BuildDataVo* _buildData = nullptr;
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    uint32_t _id = 0;
    int32_t _maximum = 0;
    int32_t _bonus = 0;
    int32_t _expected = 0;
    bool _writingInput = false;
    size_t _figuresPerLine = 2;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<rt::Sprite> _content;
    std::shared_ptr<ProgressTime> _lineTime;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<rt::Sprite> _figures;
    std::array<std::shared_ptr<engine::JTextField>, ROWS> _values;
    std::shared_ptr<rt::Sprite> _depositGroup;
    std::shared_ptr<TwoButtonSlider> _slider;
    std::shared_ptr<JInputText> _input;
    std::shared_ptr<GreenButton> _depositBtn;
    std::shared_ptr<RedButton> _otherBtn;
    std::shared_ptr<GreenButton> _getOutBtn;
    std::shared_ptr<RedButton> _getOutEarlyBtn;
    std::shared_ptr<engine::JTextField> _payOutText;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
