/*
 * Builds a list row from two skinned half cells, each with a text field over it. `initUI` creates
 * the fields, so it has to run before `setData` or `clear`. The cell layout is static and works on
 * any container, which lets other panels draw the same pair.
 */
#include "game/module/map/country/view/buildUI/ArmyDetailListItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/Jline.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t DIVIDER = 0xC08A4A;
constexpr double DIVIDER_WIDTH = 2, TEXT_MARGIN = 20;

}  // namespace

ArmyDetailListItem::ArmyDetailListItem(double width) : _width(width) {}

void ArmyDetailListItem::addHalfCells(rt::DisplayObjectContainer& parent, double width, double y,
                                      const std::shared_ptr<engine::JTextField>& left,
                                      const std::shared_ptr<engine::JTextField>& right) {
    // A width of 402 gives halves of 200, with the divider at 200 and the right cell at 202.
    const double half = (width - DIVIDER_WIDTH) / 2, height = ArmyDetailListItem::ROW_HEIGHT;
    auto leftCell = engine::SkinAssets::s9("s9_titleYellowLeft", half, height);
    auto rightCell = engine::SkinAssets::s9("s9_titleYellowRight", half, height);
    auto divider = std::make_shared<rt::Quad>(DIVIDER_WIDTH, height, DIVIDER);
    for (const auto& [node, x] : std::initializer_list<std::pair<rt::DisplayObjectPtr, double>>{
             {leftCell, 0}, {divider, half}, {rightCell, half + DIVIDER_WIDTH}}) {
        // A skin that could not be made is skipped and the rest of the row still appears. The two
        // fields have no such check and must not be null.
        if (!node) continue;
        node->setX(x);
        node->setY(y);
        node->setTouchable(false);
        parent.addChild(node);
    }
    // Added after the cells, so the texts are drawn over them.
    for (const auto& [field, x] :
         {std::pair{left, TEXT_MARGIN}, std::pair{right, half + DIVIDER_WIDTH + TEXT_MARGIN}}) {
        field->setX(x);
        field->setY(y);
        field->setHAlign(rt::HAlign::Left);
        field->setTouchable(false);
        parent.addChild(field);
    }
}

void ArmyDetailListItem::initUI() {
    JOpenListItem::initUI();
    // Narrower by the margin each text is indented, so a field ends at its cell's edge: 180 for a
    // width of 402.
    const double half = (_width - DIVIDER_WIDTH) / 2 - TEXT_MARGIN;
    _name = std::make_shared<engine::JTextField>(half, ROW_HEIGHT);
    _num = std::make_shared<engine::JTextField>(half, ROW_HEIGHT);
    auto line = std::make_shared<Jline>(_width);
    line->setTouchable(false);
    title()->addChild(line);
    addHalfCells(*title(), _width, 2, _name, _num);
}

void ArmyDetailListItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    // The pointer form of `any_cast` returns null for an empty or foreign value, which blanks both
    // texts instead of throwing.
    const ArmyDetailEntry* entry = std::any_cast<ArmyDetailEntry>(&value);
    _name->setText(entry ? entry->armyName : "");
    _num->setText(entry ? std::to_string(entry->armyNum) : "");
}

// The row's own empty value shows nothing.
void ArmyDetailListItem::clear() {
    setData(std::any());
}

}  // namespace game
