/*
 * Draws one report as a pop-up in a single pass of showRender: size, background, caption band,
 * body, then the two close buttons. The kind, fixed at construction, chooses the body: a sweep
 * fills a grid of awards, a battle gets two troop columns, a line and, when won, a strip of
 * awards. The report is looked up by the key in the parameters and read entirely within that call,
 * which lets the caller drop it from the store straight afterwards. Troop and award texts are also
 * collected in vectors as their fields are made.
 */
#include "game/module/mainUI/view/report/WarResultSuccessAlertRender.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/JIcon.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/module/general/view/GeneralLevUpInfoUint.h"
#include "game/module/mainUI/logic/CheckPointWarLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {
constexpr double COLUMN_WIDTH = 250;
constexpr double ROW = 32;
constexpr double CELL = 100;
// The band stands this far above the pop-up's top, as on the other congratulation dialogs.
constexpr double BAND_ABOVE = 30;
// Positions chain from the band's height H: the columns start at H - 25, the line at H + 180 and
// the awards at H + 185, so a change to one of them moves what hangs below.
constexpr double COLUMNS_Y = GeneralLevUpInfoUint::HEIGHT - BAND_ABOVE + 5;
constexpr double COLUMNS_HEIGHT = 200;
constexpr double LINE_Y = COLUMNS_Y + COLUMNS_HEIGHT + 5;
constexpr double STRIP_Y = LINE_Y + 5;
constexpr double STRIP_HEIGHT = 170;
constexpr double SWEEP_GRID_Y = GeneralLevUpInfoUint::HEIGHT - BAND_ABOVE + 20;
constexpr double SWEEP_GRID_HEIGHT = 170;
constexpr double SCREEN_MARGIN = 10;
constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60;
constexpr double SWEEP_BUTTON_BOTTOM = 90;
constexpr uint32_t LINE_COLOUR = 0x49200C;
constexpr uint32_t FAIL_TEXT_COLOUR = 0xFFF3B0;
constexpr double FAIL_TEXT_SIZE = 20;  // when the language table gives no whole number

// A whole number from a language text, or the fallback.
double wholeNumber(const std::string& text, double fallback) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse to a positive number, and a fraction is cut off: "24.7" gives 24,
    // while "24px", "-3" and an empty text give the fallback.
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? std::trunc(value)
                                                                                 : fallback;
}
}  // namespace

WarResultSuccessAlertRender::WarResultSuccessAlertRender(bool sweep)
    : AlertRender(sweep ? SWEEP_ID : ID), _sweep(sweep) {
    // A sweep keeps this size up to the stage limit, since showRender reads the requested width
    // and height for battles only.
    _renderWidth = 620;
    _renderHeight = 520;
}

void WarResultSuccessAlertRender::column(double x, double y, const std::string& head, uint32_t total,
                                         const std::array<CheckPointWarArmyVo, 4>& lines,
                                         std::vector<std::string>& out) {
    auto headText = HudSupport::label(COLUMN_WIDTH, ROW, head + "  " + std::to_string(total), 20, 0xFFE27A);
    headText->setX(x);
    headText->setY(y);
    addChild(headText);
    auto data = MyStaticData::current();
    double rowY = y + ROW + 4;
    for (const auto& [type, left] : CheckPointWarLogic::getInstance().changeWarArmyVec(lines)) {
        // Type 0 or a type not in the table gives an empty text, which still takes its line, so
        // the entries after it keep their places.
        auto row = type && data ? data->armyType.get(type) : nullptr;
        const std::string text = row ? HudSupport::name(row->name) + "  " + std::to_string(left) : "";
        out.push_back(text);
        auto field = HudSupport::label(COLUMN_WIDTH, ROW, text, 18);
        field->setX(x);
        field->setY(rowY);
        addChild(field);
        rowY += ROW;
    }
}

void WarResultSuccessAlertRender::awardCells(const CheckPointWarReceiveVo& vo, size_t limit, double y,
                                             rt::DisplayObjectContainer& on) {
    // Half of what three cells leave between side margins of 80: at width 620 the gap is (620 -
    // 160 - 300) / 2 = 80, and the cells start at 80, 260 and 440, the last ending 80 from the
    // right edge.
    const double gap = (_renderWidth - 160 - 3 * CELL) / 2;
    size_t place = 0;
    for (const CheckPointWarItemVo& line : vo.stItemInfo) {
        if (place >= limit) break;
        // The place is taken before the item is looked up, so an unknown item leaves a hole and
        // counts towards the limit instead of shifting the others.
        const size_t at = place++;
        auto row = line.idItemType ? ItemCfgLogic::getItemCfgVoByVimmoId(line.idItemType) : nullptr;
        if (!row) continue;
        std::string name = HudSupport::name(row->name);
        if (row->subType == 2) name += std::to_string(line.nData1);
        name += " x " + std::to_string(line.nAmount);
        _awards.push_back(name);
        // Place 4 falls in column 1 of row 1: with a gap of 80 that is x 260 and 150 below the
        // first row, the 50 leaving room for the name under the icon.
        const double x = 80 + (at % 3) * (CELL + gap), cellY = y + (at / 3) * (CELL + 50);
        auto cell = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
        cell->setUrl(ItemCfgLogic::iconUrl(*row));
        cell->setX(x);
        cell->setY(cellY);
        on.addChild(cell);
        auto label = HudSupport::label(CELL + gap, 24, name, 16);
        label->setHAlign(rt::HAlign::Center);
        label->setX(x - gap / 2);
        label->setY(cellY + CELL + 2);
        on.addChild(label);
    }
}

void WarResultSuccessAlertRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (params && !_sweep) {
        setRenderWidth(params->number("renderWidth", _renderWidth));
        setRenderHeight(params->number("renderHeight", _renderHeight));
    }
    // Taller than the stage leaves room for (with the band above it), the pop-up is cut to fit.
    const double fits = engine::StageConstants::stageHeight - 2 * (BAND_ABOVE + SCREEN_MARGIN);
    // Both the band above the top and the margin count twice, which leaves 80 less than the stage:
    // on a stage 640 high a requested 690 becomes 560. This must be settled before w and h are
    // read, since the background and the buttons are placed by them.
    setRenderHeight(std::min(_renderHeight, std::max(fits, 0.0)));
    const double w = _renderWidth, h = _renderHeight;
    addChild(engine::SkinAssets::s9("s9_generalsLevUpBg", w, h));
    _band = std::make_shared<GeneralLevUpInfoUint>();
    _band->setX((w - GeneralLevUpInfoUint::WIDTH) / 2);
    _band->setY(-BAND_ABOVE);
    addChild(_band);
    auto vo = params ? CheckPointWarData::getInstance().getOneVo(params->text("data")) : nullptr;
    // This general caption with no info text stands when the report is missing or its result does
    // not fit the kind of pop-up.
    _caption = HudSupport::word("general.congratulations");
    std::string info;
    if (vo && _sweep && vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP) {
        _caption = HudSupport::word("sweep.sweepComplete");
        info = HudSupport::word("sweep.sweepCompleteDes");
    } else if (vo && !_sweep && vo->sResult == CheckPointWarReceiveVo::RESULT_WON) {
        _caption = HudSupport::word("warResult.success");
        info = HudSupport::word("warResult.successDes");
    } else if (vo && !_sweep && vo->sResult == CheckPointWarReceiveVo::RESULT_LOST) {
        _band->changeFailSkin();
        _caption = HudSupport::word("warResult.fail");
        info = HudSupport::word("warResult.failDes");
        _band->setInfoTextColor(FAIL_TEXT_COLOUR);
        _band->setInfoTextSize(wholeNumber(HudSupport::word("warResult.failDesSize"), FAIL_TEXT_SIZE));
    }
    _band->setDesTextValue(_caption);
    _band->setInfoTextValue(info);
    // Where the space for the red button starts: under the awards of a win, else under the line.
    double above = LINE_Y;
    if (_sweep) {
        _sweepGrid = std::make_shared<engine::JScrollContainer>(w, SWEEP_GRID_HEIGHT);
        _sweepGrid->setY(SWEEP_GRID_Y);
        addChild(_sweepGrid);
        if (vo && vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP)
            awardCells(*vo, vo->stItemInfo.size(), 0, *_sweepGrid);
    }
    if (!_sweep) {
        if (vo) {
            column(40, COLUMNS_Y, HudSupport::word("warResult.ownerHurt"), vo->totalUserHurtArmy,
                   vo->stUserArmy, _left);
            column(w - 40 - COLUMN_WIDTH, COLUMNS_Y, HudSupport::word("warResult.bossHurt"),
                   vo->totalBossHurtArmy, vo->stBossArmy, _right);
        }
        auto line = std::make_shared<rt::Quad>(w - 60, 2, LINE_COLOUR);
        line->setX(30);
        line->setY(LINE_Y);
        addChild(line);
        if (vo && vo->sResult == CheckPointWarReceiveVo::RESULT_WON) {
            awardCells(*vo, 3, STRIP_Y, *this);
            above = STRIP_Y + STRIP_HEIGHT;
        }
    }
    auto red = std::make_shared<RedButton>(HudSupport::word("warResult.close"), BUTTON_WIDTH, BUTTON_HEIGHT);
    red->setX((w - BUTTON_WIDTH) / 2);
    // Centred in the space left under the content, 10 higher; a sweep's under its rows of awards.
    red->setY(_sweep ? h - SWEEP_BUTTON_BOTTOM : (above + h - BUTTON_HEIGHT) / 2 - 10);
    _closeRed = red;
    addChild(red);
    red->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    auto closeButton = std::make_shared<CloseButton>();
    closeButton->setX(w - closeButton->width() - 6);
    closeButton->setY(6);
    addChild(closeButton);
    closeButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
}

}  // namespace game
