/*
 * Draws one line of a ranking from two separate inputs. setData() takes a target's id and fills in
 * name and value from RankTopListData, while setIndex() takes the position and drives the place
 * number, band, medal and highlight. The _decorated flag ties these together: it lets setIndex()
 * skip the work when nothing moved and makes it run again after clear().
 */
#include "game/module/more/view/rank/RankDeatilListItemPage.h"

#include <array>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/RankText.h"
#include "game/module/more/view/MoreRowParts.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr uint32_t DARK_RED = 0x8E1A10;
constexpr std::array<const char*, 3> MEDALS = {"img_activityRankFirst", "img_activityRankSecond",
                                               "img_activityRankThird"};

}  // namespace

void RankDeatilListItemPage::initUI() {
    engine::JOpenListItem::initUI();
    _place = MoreRowParts::text(PLACE_WIDTH, HEIGHT, 24, DARK_RED, rt::HAlign::Center);
    // Name and value share what is left beside the place column. A row 610 wide gives 255 each:
    // the name from 80 to 335, the value from 335 to 590, with 20 free at the right.
    const double textWidth = (_w - PLACE_WIDTH - 30) / 2;
    _name = MoreRowParts::text(textWidth, HEIGHT, 22);
    _name->setX(PLACE_WIDTH + 10);
    _value = MoreRowParts::text(textWidth, HEIGHT, 22, MoreRowParts::LIGHT, rt::HAlign::Right);
    _value->setX(PLACE_WIDTH + 10 + textWidth);
    auto line = engine::SkinAssets::s9("s9_line", _w, 0);
    line->setY(HEIGHT - line->height());
    line->setTouchable(false);
    _title->addChild(line);
    for (const auto& text : {_place, _name, _value}) _title->addChild(text);
}

void RankDeatilListItemPage::setIndex(int value) {
    // The old index must be compared before the base class takes the new one. A row that was
    // cleared is decorated again even when its position is the same.
    const bool moved = value != index() || !_decorated;
    engine::JOpenListItem::setIndex(value);
    if (moved) decorate();
}

void RankDeatilListItemPage::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const auto* target = std::any_cast<uint32_t>(&value);
    // A value of another type, or a target the store does not hold, gives empty texts.
    const auto line = target ? RankTopListData::getInstance().getOne(*target) : nullptr;
    _name->setText(line ? RankText::leader(line->szAllianceInitials, line->szName) : "");
    _value->setText(line ? RankText::value(_indexId, line->i64Data) : "");
}

// The band shows on odd rows; the first three get their medal and highlight. A scrolled list
// gives rows new positions every frame, so the parts change only when the position does.
void RankDeatilListItemPage::decorate() {
    const int position = index();
    // The lower bound matters as well, because the position is used to index MEDALS below.
    const bool top = position >= 0 && position < 3;
    if (!_band) {
        _band = MoreRowParts::band(_w, HEIGHT);
        // The band is made once and then only shown or hidden. It lies at the bottom, the
        // highlight goes in at 1 and the medal at 2, so the texts stay on top.
        _title->addChildAt(_band, 0);
    }
    _band->setVisible(position % 2 == 1);
    // This resets _decorated, so the flag may be set only afterwards; the other way round, every
    // setIndex() would rebuild the parts.
    undecorate();
    _decorated = true;
    if (top) {
        _highlight = std::make_shared<rt::Sprite>();
        _highlight->setTouchable(false);
        const std::string name = "img_topBg" + std::to_string(position + 1);
        auto left = engine::SkinAssets::image(name);
        auto right = engine::SkinAssets::image(name);
        for (const auto& half : {left, right}) {
            half->setWidth(_w / 2);
            half->setHeight(HEIGHT);
        }
        // One picture serves both halves. The right one is mirrored by its negative scale and
        // drawn leftwards from the row's right edge: in a row 600 wide it covers 600 back to 300.
        // The width is set first, so that the flip keeps the size.
        right->setScaleX(-right->scaleX());
        right->setX(_w);
        _highlight->addChild(left);
        _highlight->addChild(right);
        _title->addChildAt(_highlight, 1);
        _medal = engine::SkinAssets::image(MEDALS[size_t(position)]);
        _medal->setX((PLACE_WIDTH - _medal->width()) / 2);
        _medal->setY((HEIGHT - _medal->height()) / 2);
        _medal->setTouchable(false);
        _title->addChildAt(_medal, 2);
    }
    // Position 1 shows "2" in dark on the second medal, over the band; position 3 shows "4" in
    // dark red on the band; position 4 shows "5" in light without a band.
    _place->setText(std::to_string(position + 1));
    const bool striped = _band->visible();
    MoreRowParts::colourFor(striped, {_name.get(), _value.get()});
    // Dark words read on the light medals and dark red on the band; the plain rows keep light words.
    _place->setColor(top ? MoreRowParts::DARK : striped ? DARK_RED : MoreRowParts::LIGHT);
}

void RankDeatilListItemPage::undecorate() {
    // Both are null on rows below the third place.
    for (rt::DisplayObjectPtr part : {rt::DisplayObjectPtr(_highlight), rt::DisplayObjectPtr(_medal)})
        if (part) part->removeFromParent(true);
    _highlight.reset();
    _medal.reset();
    _decorated = false;
}

bool RankDeatilListItemPage::striped() const {
    return _band && _band->visible();
}

void RankDeatilListItemPage::clear() {
    engine::JOpenListItem::clear();
    undecorate();
    if (_band) _band->setVisible(false);
}

void RankDeatilListItemPage::dispose() {
    undecorate();
    _band.reset();
    _place.reset();
    _name.reset();
    _value.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
