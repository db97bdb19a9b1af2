/*
 * Lists the alliance rights and marks on each row whether the chosen rank holds that right. The
 * page turns the rank's position into a rank number and gives it to the rows through the row
 * class, while the list data carry only the ids of the rights. A row looks its right up in the
 * static data and compares the two ranks. A row whose id is absent or unknown there shows no text
 * and no mark.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceLeaderAuthPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/MyStaticData.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

// The list starts below the frame's corner ornaments, as the other management pages do.
constexpr double SIDE = 20, MARK = 40, TOP = 24;
constexpr uint32_t STRIPE = 0x2A2116;
// The rank number of position 0. The position is subtracted from it, so position 2 stands for rank
// 3.
constexpr int32_t LEADER = 5;

}  // namespace

AllianceLeaderAuthPage::AllianceLeaderAuthPage(int32_t position, double width, double height)
    : ViewBaseSkin(width, height) {
    _list = std::make_shared<engine::JOpenList>(
        engine::rowClass<AllianceAuthListItem>(std::max(1.0, width), LEADER - position));
    _list->setGap(0);
    _list->setY(TOP);
    _list->setVisibeRect(std::max(1.0, width), std::max(1.0, height - TOP));
    addChild(_list);
    std::vector<std::any> ids;
    // Narrowed to int32_t because the rows cast to exactly that type; an int64_t left in the `any`
    // would give null and a blank row.
    for (int64_t id : AllianceLogic::getTotalAuthList()) ids.emplace_back(static_cast<int32_t>(id));
    _list->setDatas(std::move(ids));
}

void AllianceLeaderAuthPage::dispose() {
    if (isDisposed()) return;
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

void AllianceAuthListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto stripe = std::make_shared<rt::Quad>(_width, HEIGHT, STRIPE);
    _stripe = stripe;
    // Added first, so the text and the mark lie over it.
    _title->addChild(stripe);
    // In a row of 600 the text is 500 wide and ends at 520, which leaves a margin of 20 before a
    // mark up to 40 wide.
    _comment = engine::JTextField::line(std::max(1.0, _width - 3 * SIDE - MARK), 36, 22, 0xFFF2CC);
    _comment->setHAlign(rt::HAlign::Left);
    _comment->setX(SIDE);
    _comment->setY((HEIGHT - 36) / 2);
    _comment->setTouchable(false);
    _title->addChild(_comment);
}

void AllianceAuthListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The old mark is removed before anything is looked up; otherwise a refilled row would keep it
    // under the new one, or show it beside an empty text.
    if (_markImage) _markImage->removeFromParent(true);
    _markImage.reset();
    _mark.clear();
    if (_comment) _comment->setText("");
    const int32_t* id = std::any_cast<int32_t>(&value);
    auto data = MyStaticData::current();
    auto right = id && data ? data->allianceAuth.get(*id) : nullptr;
    if (!right || !_comment) return;
    _comment->setText(right->comment);
    // A right is held by its own rank and those above it: one of rank 4 gives YES for types 4 and
    // 5, and NO for type 3.
    _mark = int32_t(right->rank) > _type ? NO : YES;
    if ((_markImage = engine::SkinAssets::image(_mark))) {
        _markImage->setTouchable(false);
        // Placed by the picture's own width, so the marks line up at their right edges.
        _markImage->setX(_width - SIDE - _markImage->width());
        _markImage->setY((HEIGHT - _markImage->height()) / 2);
        _title->addChild(_markImage);
    }
    // Rows with an even index show the stripe; the odd ones keep it at 0.01, almost invisible.
    _stripe->setAlpha(index() % 2 == 0 ? 1 : 0.01);
}

// The row's own empty value shows nothing.
void AllianceAuthListItem::clear() {
    // An empty `any` makes the cast in setData give null, so it stops after wiping the mark and
    // the text.
    setData(std::any());
}

void AllianceAuthListItem::dispose() {
    if (isDisposed()) return;
    _stripe.reset();
    _markImage.reset();
    _comment.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
