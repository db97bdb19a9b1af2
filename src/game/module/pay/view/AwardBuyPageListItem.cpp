/*
 * Draws the card of one recharge goal: a text, a band of reward tiles, a progress bar and a claim
 * button. initUI() builds the fixed parts, setData() fills them for a goal id, and clear() returns
 * them to blank. setData() needs that blank state, as it only switches the marker and the button
 * on and only appends tiles. The card keeps the goal's id, not its record, and looks the record up
 * in PayGiftData when needed.
 */
#include "game/module/pay/view/AwardBuyPageListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/logic/GoalProgress.h"
#include "game/module/pay/view/PackEntry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t DIVIDER_COLOUR = 0x8A7650;
constexpr double LABEL_HEIGHT = 30;
constexpr double LABEL_EXTRA = 40;
constexpr double BAR_GAP = 8;

std::shared_ptr<rt::Quad> divider(double width) {
    // At least 1 wide, since on a narrow card the width less its margins can fall to zero or
    // below.
    return std::make_shared<rt::Quad>(std::max(1.0, width), 2, DIVIDER_COLOUR);
}

}  // namespace

AwardBuyPageListItem::AwardBuyPageListItem(double width, double height) : _width(width), _height(height) {}

void AwardBuyPageListItem::initUI() {
    engine::JOpenListItem::initUI();
    addChild(engine::SkinAssets::s9("s9_hotPayBg", _width, _height));
    _frameWidth = std::max(1.0, _width - 2 * FRAME_INSET);
    _frameX = FRAME_INSET;
    // The frame is placed from the card's bottom edge, and stays at 0 when the card is too low to
    // hold it.
    _frameY = std::max(0.0, _height - FRAME_HEIGHT - FRAME_INSET / 2);
    auto frame = engine::SkinAssets::s9("s9_payTotalBg", _frameWidth, FRAME_HEIGHT);
    frame->setX(_frameX);
    frame->setY(_frameY);
    addChild(frame);

    _text = std::make_shared<engine::JTextField>(std::max(1.0, _frameWidth - 2 * TEXT_SIDE), TEXT_HEIGHT, "",
                                                 0xFFFFFF);
    _text->setFontSize(22);
    _text->setWordWrap(true);
    _text->setHAlign(rt::HAlign::Center);
    _text->setVAlign(rt::VAlign::Center);
    _text->setX(_frameX + TEXT_SIDE);
    _text->setY(_frameY);
    addChild(_text);
    auto upper = divider(_frameWidth - 2 * TEXT_SIDE);
    upper->setX(_frameX + TEXT_SIDE);
    upper->setY(_frameY + TEXT_HEIGHT);
    addChild(upper);
    auto lower = divider(_frameWidth - 2 * TEXT_SIDE);
    lower->setX(_frameX + TEXT_SIDE);
    // The lower divider and the bar are measured from the bottom, the text and the upper divider
    // from the frame's top; the rewards get the height left between.
    lower->setY(_height - LOWER_DIVIDER);
    addChild(lower);
    _band = std::make_shared<rt::Sprite>();
    addChild(_band);

    _barFrame = engine::SkinAssets::image("img_buyProgress");
    const double barWidth = _barFrame->width();
    const double barX = _frameX + (_frameWidth - barWidth) / 2;
    const double barY = _height - LOWER_DIVIDER + BAR_GAP;
    _barFrame->setX(barX);
    _barFrame->setY(barY);
    addChild(_barFrame);
    // The fill has a sprite of its own so that the clip cuts it alone and leaves the bar's frame
    // whole.
    _clip = std::make_shared<rt::Sprite>();
    _clip->setX(barX);
    _clip->setY(barY);
    _fill = engine::SkinAssets::image("img_buyProgressContent");
    _fill->setY((_barFrame->height() - _fill->height()) / 2);
    _clip->addChild(_fill);
    addChild(_clip);
    _marker = engine::SkinAssets::image("img_buyHighLight");
    _marker->setVisible(false);
    addChild(_marker);
    _claim = std::make_shared<GreenButton>(TypeTexts::word("buy.awardBuyPageListItem.totalaward0"), barWidth,
                                           BUTTON_HEIGHT);
    _claim->setX(barX);
    _claim->setY(barY + _barFrame->height() + BAR_GAP);
    _claim->setEnabled(false);
    _claimListener = _claim->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onClaim(); });
    addChild(_claim);
}

// Callers must allow for null, which is what a card without a goal gives.
std::shared_ptr<PayGiftReceiveVo> AwardBuyPageListItem::goal() const {
    return _hasGoal ? PayGiftData::getInstance().getTotalVo(_goalId) : nullptr;
}

void AwardBuyPageListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The pointer form of any_cast yields null for an empty value or another type instead of
    // throwing, so such a card just has no goal.
    const auto* id = std::any_cast<uint32_t>(&value);
    _hasGoal = id != nullptr;
    _goalId = id ? *id : 0;
    auto vo = goal();
    if (!vo) return;
    _claim->setName("awardBuyClaim" + std::to_string(vo->idData));  // for the desktop's control input
    const double ratio = GoalProgress::ratio(*vo);
    // Half way, the fill is 10 + 260 * 0.5 = 140 wide, and the marker below is centred on its
    // right end.
    const double fill = GoalProgress::fillWidth(ratio);
    _clip->setClipRect(rt::Rectangle{0, 0, fill, _barFrame->height()});
    // An untouched or a reached goal shows no marker.
    if (ratio > 0 && ratio < 1) {
        _marker->setX(_clip->x() + fill - _marker->width() / 2);
        _marker->setY(_clip->y() + (_barFrame->height() - _marker->height()) / 2);
        _marker->setVisible(true);
    }
    if (ratio >= 1) _claim->setEnabled(true);
    _text->setText(GoalProgress::text(*vo));

    const double top = _frameY + TEXT_HEIGHT;
    const double bandHeight = _height - LOWER_DIVIDER - top;
    double right = 0;
    for (size_t i = 0; i < vo->stItem.size(); ++i) {
        PackEntry entry{vo, i};
        auto row = entry.row();
        if (!row) continue;  // its place stays empty
        auto tile = engine::JUnit::create<ItemUnit>();
        const double step = tile->width() + TILE_GAP;
        // Placed by the reward's index, not by the number of tiles made: if the second of three
        // has no row, the third still stands at two steps.
        tile->setX(step * double(i));
        tile->setUrl(ItemCfgLogic::iconUrl(*row));
        _band->addChild(tile);
        const auto& item = *vo->stItem[i];
        auto label = engine::JTextField::line(tile->width() + LABEL_EXTRA, LABEL_HEIGHT, 18);
        label->setHAlign(rt::HAlign::Center);
        label->setText(PackEntry::nameOf(*row, item) + "x" + std::to_string(item.nAmount));
        // The label is wider than its tile by LABEL_EXTRA, so half of that to the left centres it.
        label->setX(tile->x() - LABEL_EXTRA / 2);
        label->setY(tile->height());
        _band->addChild(label);
        // Ends as the last tile's right edge, without the gap after it: three tiles 80 wide with
        // gaps of 10 would give 260, the width used to centre the band.
        right = tile->x() + tile->width();
        _tiles.push_back(std::move(tile));
        _labels.push_back(std::move(label));
    }
    const double tileHeight = _tiles.empty() ? 0 : _tiles.front()->height() + LABEL_HEIGHT;
    _band->setX(_frameX + (_frameWidth - right) / 2);
    // Tiles taller than the space start at its top, so they do not climb into the text.
    _band->setY(top + std::max(0.0, (bandHeight - tileHeight) / 2));
}

// The goal is looked up again at the click, so a card emptied meanwhile sends nothing.
void AwardBuyPageListItem::onClaim() {
    // The card changes when the server's answer has updated the goals.
    if (auto vo = goal()) BuyNetLogic::payGiftTotalGet(vo->idData);
}

// Serves both clear() and dispose(); a second run finds the lists empty, and the band is still
// null if initUI() never ran.
void AwardBuyPageListItem::releaseRewards() {
    for (auto& tile : _tiles) tile->dispose();
    for (auto& label : _labels) label->dispose();
    _tiles.clear();
    _labels.clear();
    if (_band) _band->removeChildren();
}

void AwardBuyPageListItem::clear() {
    engine::JOpenListItem::clear();
    _hasGoal = false;
    // Before initUI() there are no parts to reset.
    if (!_marker) return;
    _marker->setVisible(false);
    _clip->setClipRect(std::nullopt);
    _claim->setEnabled(false);
    _claim->setName("");
    _text->setText("");
    releaseRewards();
}

void AwardBuyPageListItem::dispose() {
    // The callback holds a bare this, so its listener is given up before the parts are taken down.
    _claimListener.reset();
    releaseRewards();
    engine::JOpenListItem::dispose();
}

}  // namespace game
