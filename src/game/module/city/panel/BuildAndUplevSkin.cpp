/*
 * Shows the build and upgrade panel in one of three states and prices its instant button. The page
 * made in initialize calls onCheck at once for a new level row and again about every second;
 * onCheck picks the state, enables the buttons and prices the missing goods, which are paid on top
 * of the time. Ticking the one-key box replaces the level row with a sum over several levels, and
 * applyRow sends that sum through the same page and price as a single level. The type and level
 * must be set before changeToUplev, which decides from them whether the box is offered.
 */
#include "game/module/city/panel/BuildAndUplevSkin.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/data/CityData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/panel/BuildAndUplevPage.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/controls/Check.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextRenderer.h"
#include "runtime/text/Utf8.h"

namespace game {
namespace {

// The one-key caption: two lines of a readable size over the box between the buttons.
constexpr double ONE_KEY_CAPTION_HEIGHT = 48;
constexpr double ONE_KEY_FONT_SIZE = 16;

// The text on one line, or broken at its middle character when it is wider than `width` at its size.
std::string inOneOrTwoLines(engine::JTextField& field, const std::string& text, double width) {
    // Measured on one line: a wrapped text would measure its longest line.
    field.setWordWrap(false);
    field.setText(text);
    const double oneLine = field.textWidth();
    field.setWordWrap(true);
    if (oneLine <= width) return text;
    // Collects the byte offset at which each character starts, so that the cut cannot fall inside
    // a multi-byte character.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        rt::utf8::decode(text, i, len);
        starts.push_back(i);
        i += len;
    }
    // One character cannot be split, and the index below would run past the end.
    if (starts.size() < 2) return text;
    // Rounds up, so the first line gets the extra character: 7 characters break into 4 and 3.
    const size_t middle = starts[(starts.size() + 1) / 2];
    return text.substr(0, middle) + "\n" + text.substr(middle);
}
constexpr double SPEED_UNIT = 10000;

}  // namespace

BuildAndUplevSkin::BuildAndUplevSkin() = default;

void BuildAndUplevSkin::initialize() {
    UplevSkin::initialize();
    progressShow(false);
    makeCostParts();
    // The lambda holds a plain pointer to this skin, which is why dispose() has to dispose the
    // page, clearing the callback.
    _page = std::make_shared<BuildAndUplevPage>(
        pageWidth(), pageHeight(),
        [this](bool queueFree, bool met, bool covered) { onCheck(queueFree, met, covered); });
    addPage(_page);
    placeNormalButtons();
}

uint32_t BuildAndUplevSkin::oneKeyLevel() const {
    return CityLogic::getBuildTypeMaxLevel(_buildType);
}

// The level to request, not always the one set: with the box ticked, a target of 4 and a highest
// level of 7 it is 7. The max keeps it from falling below the target.
uint32_t BuildAndUplevSkin::buildLevel() const {
    if (_onkeyup && _onkeyup->isSelected()) return std::max(_buildLevel, oneKeyLevel());
    return _buildLevel;
}

void BuildAndUplevSkin::setBuildnowspend(std::optional<uint64_t> value) {
    _buildnowspend = value;
    showPrice();
}

// Gives more than was set: the gold for the time plus the gold for the goods the player lacks, as
// found by the last onCheck.
std::optional<uint64_t> BuildAndUplevSkin::buildnowspend() const {
    return TimeToMoney::plus(_buildnowspend, _resMoney);
}

// Unmet prerequisites outrank everything else. After them, a full queue or an uncovered cost still
// leaves the instant button, because gold can make up for both.
void BuildAndUplevSkin::onCheck(bool queueFree, bool prerequisitesMet, bool costsCovered) {
    if (!mShow) return;
    uint32_t type = SHOW_ALL;
    if (!prerequisitesMet)
        type = SHOW_CONDITION_NO;
    else if (!queueFree || !costsCovered)
        type = SHOW_INSTANT_ONLY;
    // Parts are moved and shown only when the state changes, but the buttons are enabled on every
    // call, since changShowType does not do it.
    if (type != _currentShowType) changShowType(type);
    upBtn->setEnabled(type == SHOW_ALL);
    dispBtn->setEnabled(prerequisitesMet);

    std::optional<uint64_t> missing = 0;
    if (staticVo) {
        const BuildUplevCfgVo& row = *staticVo;
        if (row.itemtype > 0) {
            const uint32_t owned = ItemInfoData::getInstance().getItemNumByType(row.itemtype);
            // Subtracts only when more is needed than owned; these are unsigned, so the reverse
            // would wrap to a huge count.
            if (row.itemcount > owned)
                missing = TimeToMoney::plus(
                    missing, TimeToMoney::calculateNeedItemToCost(row.itemtype, row.itemcount - owned, true));
        }
        if (const PlayerVo* player = CityData::player.get()) {
            const std::tuple<uint32_t, uint32_t, uint32_t> costs[] = {{105, row.spendfood, player->food},
                                                                      {106, row.spendmine, player->mineral},
                                                                      {103, row.spendstone, player->stone},
                                                                      {104, row.spendwood, player->wood}};
            // Only the shortfall is priced: a wood cost of 500 with 350 held adds the price of
            // 150. Without player data no resource is priced.
            for (const auto& [code, cost, held] : costs)
                if (cost > held)
                    missing = TimeToMoney::plus(missing, TimeToMoney::calculateNeedToCost(code, cost - held));
        }
    }
    // The check repeats every second, so the price is redrawn only when the missing part has
    // changed.
    if (missing != _resMoney) {
        _resMoney = missing;
        showPrice();
    }
}

// The one-key box fills the space between the two buttons, so it must be fitted again whenever
// they are placed.
void BuildAndUplevSkin::placeNormalButtons() {
    UplevSkin::placeNormalButtons();
    fitOneKeyBox();
}

// With the instant button at 20, a button width of 150 and the normal button at 400, the box
// starts at 176 and is 218 wide. Buttons too close together give a width of 0.
void BuildAndUplevSkin::fitOneKeyBox() {
    if (!maxBg || !_oneKeyCaption) return;
    constexpr double GAP = 6;
    const double left = dispBtn->x() + _buttonWidth + GAP;
    const double width = std::max(0.0, upBtn->x() - GAP - left);
    maxBg->setWidth(width);
    maxBg->setX(left);
    _oneKeyCaption->setWidth(width);
    _oneKeyCaption->setX(left);
    // Set after the width, because where the caption breaks depends on the room left between the
    // gutters.
    _oneKeyCaption->setText(inOneOrTwoLines(*_oneKeyCaption,
                                            TypeTexts::word("builderDetailList.buildrankMaxlev"),
                                            width - 2 * rt::TextRenderer::GUTTER));
}

// Handles visibility and position only. The background of the one-key box shows just when all is
// shown and the check box exists, so it stays hidden for a new building.
void BuildAndUplevSkin::changShowType(uint32_t type) {
    _currentShowType = type;
    const bool all = type == SHOW_ALL;
    for (const auto& part : {rt::DisplayObjectPtr(_oldTimeText), rt::DisplayObjectPtr(_nowTimeText)})
        part->setVisible(all);
    const bool box = all && _onkeyup;
    if (_onkeyup) _onkeyup->setVisible(box);
    if (_oneKeyCaption) _oneKeyCaption->setVisible(box);
    if (maxBg) maxBg->setVisible(box);
    _conditionNoDes->setVisible(type == SHOW_CONDITION_NO);
    _conditonYesDes->setVisible(type == SHOW_INSTANT_ONLY);
    upBtn->setVisible(all);
    dispBtn->setVisible(type != SHOW_CONDITION_NO);
    if (type == SHOW_INSTANT_ONLY) {
        placeInstantOnly();
    } else {
        placeNormalButtons();
    }
}

void BuildAndUplevSkin::changeToUplev(bool upgrade) {
    if (!mShow) return;
    if (upgrade) {
        dispBtn->setText(TypeTexts::word("buildUpgradeImmediately") + "\n ");
        upBtn->setText(TypeTexts::word("buildUpgrade"));
        // The box is offered only if some building of the type has reached the target. With the
        // highest at 5, a building at 3 (target 4) gets it, while the one at 5 (target 6) does
        // not.
        if (_buildLevel <= oneKeyLevel()) oneKeyUp();
    } else {
        dispBtn->setText(TypeTexts::word("buildBuildImmediately") + "\n ");
        upBtn->setText(TypeTexts::word("buildBuild"));
    }
    ButtonLabelFit::fit(*dispBtn);
}

// Builds the caption and the check box once; later calls return at the first line.
void BuildAndUplevSkin::oneKeyUp() {
    if (_onkeyup || !maxBg) return;
    _oneKeyCaption = std::make_shared<engine::JTextField>(
        containerViewWidth(), ONE_KEY_CAPTION_HEIGHT, TypeTexts::word("builderDetailList.buildrankMaxlev"),
        0xFFE27A, true);
    _oneKeyCaption->setFontSize(ONE_KEY_FONT_SIZE);
    _oneKeyCaption->setX(columnX());
    _oneKeyCaption->setY(maxBg->y());
    _oneKeyCaption->setTouchable(false);
    mShow->addChild(_oneKeyCaption);
    _onkeyup = std::make_shared<rt::Check>();
    _onkeyup->setDefaultSkin(engine::SkinAssets::image("img_mailCheak2"));
    _onkeyup->setSelectedSkin(engine::SkinAssets::image("img_mailCheak1"));
    // Sized now, not at its first frame: it is centred by its width, and the tutorial may frame it at once.
    _onkeyup->validate();
    _onkeyup->setX(columnX() + (containerViewWidth() - _onkeyup->width()) / 2);
    _onkeyup->setY(maxBg->y() + ONE_KEY_CAPTION_HEIGHT);
    _onkeyup->addEventListener("change", [this](rt::Event&) { onOneKeyChange(); });
    mShow->addChild(_onkeyup);
    // The state may have been chosen before these parts existed, so they take their visibility
    // from it here.
    const bool shown = _currentShowType == SHOW_ALL;
    _onkeyup->setVisible(shown);
    _oneKeyCaption->setVisible(shown);
    maxBg->setVisible(shown);
    fitOneKeyBox();
}

// The bonus counts in ten-thousandths: 2500 gives 1.25, which turns 1000 seconds into 800.
// SPEED_UNIT is a double, so the division keeps its fraction. Without a player the factor is 1.
double BuildAndUplevSkin::speedFactor() {
    const uint32_t bonus = CityData::player ? CityData::player->buildSpeedAdd : 0;
    return 1 + bonus / SPEED_UNIT;
}

// Sums the levels `from` to `top`, both included. The free time comes off each level below the
// top, never under 0, while the top level counts in full. With a factor of 1, free time 300 and
// times 1000, 200 and 2000 for levels 4, 5 and 6, the total is 700 + 0 + 2000 = 2700.
BuildAndUplevSkin::OneKeyTotal BuildAndUplevSkin::oneKeyTotal(uint32_t type, uint32_t from, uint32_t top) {
    auto topRow = CityLogic::getBuildLevelData(type, top);
    if (!topRow) return {};
    const double f = speedFactor();
    const int64_t freeTime = TimeQueueLogic::getFreeTimeSec();
    // A copy of the top row, so the shared configuration row stays unchanged. Fields not summed
    // below, such as the item type and the prerequisites, remain those of the top level.
    auto total = std::make_shared<BuildUplevCfgVo>(*topRow);
    uint64_t time = uint64_t(std::trunc(topRow->buildcosttime / f));
    for (uint32_t level = from; level < top; ++level) {
        auto row = CityLogic::getBuildLevelData(type, level);
        // A level without a row adds nothing and does not stop the sum.
        if (!row) continue;
        for (uint32_t BuildUplevCfgVo::*field :
             {&BuildUplevCfgVo::awardheroexp, &BuildUplevCfgVo::awardscore, &BuildUplevCfgVo::buildcosttime,
              &BuildUplevCfgVo::itemcount, &BuildUplevCfgVo::spendfood, &BuildUplevCfgVo::spendmine,
              &BuildUplevCfgVo::spendstone, &BuildUplevCfgVo::spendwood})
            (*total).*field += (*row).*field;
        // Signed, so that it can be compared with the free time and subtracted from.
        const int64_t levelTime = int64_t(std::trunc(row->buildcosttime / f));
        time += uint64_t(freeTime > levelTime ? 0 : levelTime - freeTime);
    }
    // Summed in 64 bits and capped, so a very long total stays at the maximum instead of wrapping
    // to a short, cheap time.
    return {total, uint32_t(std::min<uint64_t>(time, UINT32_MAX))};
}

// Ticking shows the summed row, unticking brings back the target level's own row. If the row is
// not found, the panel keeps what it shows. Only ticking finishes the tutorial step.
void BuildAndUplevSkin::onOneKeyChange() {
    if (!_onkeyup) return;
    if (_onkeyup->isSelected()) {
        const uint32_t top = oneKeyLevel();
        OneKeyTotal total = oneKeyTotal(_buildType, _buildLevel, top);
        if (!total.row) return;
        applyRow(total.row, total.time, top);
        NoobManager::getInstance().finishStep("step_803");
    } else {
        auto row = CityLogic::getBuildLevelData(_buildType, _buildLevel);
        if (!row) return;
        applyRow(row, uint32_t(std::trunc(row->buildcosttime / speedFactor())), _buildLevel);
    }
}

void BuildAndUplevSkin::applyRow(std::shared_ptr<const BuildUplevCfgVo> row, uint32_t time,
                                 uint32_t gaugeLevel) {
    setOldTime(TimeUtils::convertStringToDate4(row->buildcosttime));
    setNowTime(TimeUtils::convertStringToDate4(time));
    setBuildingLevel(gaugeLevel);
    setBuildnowspend(TimeToMoney::calculateTimeToCost(time));
    // Must come before the page gets the row: the page calls onCheck at once, and that prices the
    // missing goods from `staticVo`. The page keeps the row too, so its later checks go on using
    // the summed costs.
    staticVo = row;
    if (_page) _page->setStaticVo(row);
}

// Opens for the target level even while the one-key box is ticked.
void BuildAndUplevSkin::onHelp() {
    const uint32_t page =
        _buildType == BuildType::BARRACKS ? DeatilSuspender::BARRACKS_PAGE : DeatilSuspender::GENERAL_PAGE;
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, page, 0);
}

void BuildAndUplevSkin::dispose() {
    // The check box and its caption exist only if oneKeyUp has run, hence the null test. Disposing
    // the page also takes it off the frame clock, so no check can call into the skin while the
    // base is torn down.
    for (rt::DisplayObjectPtr part : {rt::DisplayObjectPtr(_page), rt::DisplayObjectPtr(_onkeyup),
                                      rt::DisplayObjectPtr(_oneKeyCaption)}) {
        if (!part) continue;
        part->removeFromParent();
        part->dispose();
    }
    _page.reset();
    _onkeyup.reset();
    _oneKeyCaption.reset();
    staticVo.reset();
    UplevSkin::dispose();
}

}  // namespace game
