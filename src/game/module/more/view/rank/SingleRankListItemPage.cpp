/*
 * Shows the leader of one ranking as a row and opens that ranking in full on a tap. setData()
 * fills the texts from a line of the overview, setIndex() sets the stripe by position, and
 * onClick() reads the line back from the stored data to tell the detail panel which ranking to ask
 * for.
 */
#include "game/module/more/view/rank/SingleRankListItemPage.h"

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/RankText.h"
#include "game/module/more/view/MoreRowParts.h"
#include "game/module/more/view/rank/RankDeatilMediator.h"
#include "runtime/display/Image.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

void SingleRankListItemPage::initUI() {
    engine::JOpenListItem::initUI();
    // The 90 leaves room for the margin and the arrow. In a row 600 wide the name runs from 20 to
    // 530, and the leader and value below it meet at 275.
    const double textWidth = _w - 90;
    _name = MoreRowParts::text(textWidth, 40, 24);
    _name->setX(20);
    _name->setY(10);
    _leader = MoreRowParts::text(textWidth / 2, 40, 20);
    _leader->setX(20);
    _leader->setY(52);
    _value = MoreRowParts::text(textWidth / 2, 40, 20, MoreRowParts::LIGHT, rt::HAlign::Right);
    _value->setX(20 + textWidth / 2);
    _value->setY(52);
    for (const auto& text : {_name, _leader, _value}) _title->addChild(text);
    auto arrow = engine::SkinAssets::image("img_jiantou");
    arrow->setX(_w - arrow->width() - 20);
    arrow->setY((HEIGHT - arrow->height()) / 2);
    arrow->setTouchable(false);
    _title->addChild(arrow);
    // The whole row takes the tap, whatever part of it the finger meets.
    _title->addChildAt(MoreRowParts::touchArea(_w, HEIGHT), 0);
}

void SingleRankListItemPage::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    stripe();
}

// Unlike the medals of the detail rows, this costs little to repeat, so it runs at every
// setIndex() and also brings the band back after clear() has hidden it.
void SingleRankListItemPage::stripe() {
    if (!_band) {
        _band = MoreRowParts::band(_w, HEIGHT);
        // Place 0 belongs to the touch area, so the band goes in above it and below the texts.
        _title->addChildAt(_band, 1);
    }
    // Odd positions carry the band: the second row, at position 1, is the first striped one. A
    // negative odd position gives -1 here and stays plain.
    _band->setVisible(index() % 2 == 1);
    MoreRowParts::colourFor(_band->visible(), {_name.get(), _leader.get(), _value.get()});
}

bool SingleRankListItemPage::striped() const {
    return _band && _band->visible();
}

void SingleRankListItemPage::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const auto* line = std::any_cast<RankTopListData::Line>(&value);
    // Two checks are needed: the value may be of another type, or hold a line pointer that is
    // null. Either way the texts and the name become empty, so nothing of an earlier line remains.
    const bool shown = line && *line;
    _name->setText(shown ? RankText::rankingName(_rowIsUser, (*line)->nRank) : "");
    _leader->setText(shown ? RankText::leader((*line)->szAllianceInitials, (*line)->szName) : "");
    _value->setText(shown ? RankText::value((*line)->nRank, (*line)->i64Data) : "");
    setName(shown ? "rankRow" + std::to_string((*line)->nRank) : "");  // for the desktop's control input
}

void SingleRankListItemPage::clear() {
    engine::JOpenListItem::clear();
    if (_band) _band->setVisible(false);
}

void SingleRankListItemPage::onClick() {
    const auto* line = std::any_cast<RankTopListData::Line>(&data());
    // Ranking ids start at 1. An id of 0 would wrap round to 4294967295 in the unsigned
    // subtraction below.
    if (!line || !*line || (*line)->nRank == 0) return;
    // The mediator takes an index and adds the 1 back: ranking 3 goes over as 2 and is titled as 3
    // again.
    auto detail = engine::Mediator::create<RankDeatilMediator>(_rowIsUser, (*line)->nRank - 1);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(detail));
}

// The own references are let go before the base class disposes the row.
void SingleRankListItemPage::dispose() {
    _name.reset();
    _leader.reset();
    _value.reset();
    _band.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
