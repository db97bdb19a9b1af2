/*
 * Builds the small display parts that the activity rows have in common: texts, item icons, strips,
 * lines and the alliance ranking row. The methods keep no state; they return new objects or add
 * them to the parent passed in, so the caller sets the drawing order by the order of its calls.
 * allianceLine creates the three fields that fillAllianceLine later writes to.
 */
#include "game/module/activitys/view/ActivityRowParts.h"

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "game/customUI/alert/MirroredFrame.h"
#include "game/customUI/others/Jline.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/vo/activity/ActivityRankVo.h"

namespace game {

std::shared_ptr<engine::JTextField> ActivityRowParts::text(double width, double height, double fontSize,
                                                           uint32_t color, rt::HAlign align,
                                                           const std::string& value) {
    auto field = std::make_shared<engine::JTextField>(width, height, value, color);
    field->setFontSize(fontSize);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

// A type of zero or below is stopped before the cast to unsigned, where a negative value would
// turn into a large id.
std::shared_ptr<engine::JIcon> ActivityRowParts::itemIcon(int32_t itemType) {
    auto icon = engine::JUnit::create<engine::JIcon>();
    icon->setWidth(ICON_SIZE);
    icon->setHeight(ICON_SIZE);
    // The picture arrives later and takes the cell's size then; the callback lives in the icon.
    engine::JIcon* cell = icon.get();
    // Set before the address, so a picture that arrives at once is sized too. The capture is a
    // plain pointer since a shared one would make the icon keep itself alive.
    icon->setCompleteFun([cell] { cell->setIconSize(ICON_SIZE, ICON_SIZE); });
    icon->setTouchable(false);
    // Without a loader (no pictures by address) the cell stays empty.
    if (itemType > 0 && engine::Pools::resource)
        if (auto item = ItemCfgLogic::getItemCfgVoByVimmoId(uint32_t(itemType)))
            icon->setUrl(ItemCfgLogic::iconUrl(*item));
    return icon;
}

void ActivityRowParts::redStrip(rt::DisplayObjectContainer& parent, double width, double height) {
    addMirroredFrame(parent, "s9_titleRedLeft", width, height);
}

void ActivityRowParts::yellowFrame(rt::DisplayObjectContainer& parent, double width, double height) {
    addMirroredFrame(parent, "s9_titleYellowLeft", width, height);
}

void ActivityRowParts::bottomLine(rt::DisplayObjectContainer& parent, double x, double width, double y) {
    auto line = std::make_shared<Jline>(width);
    line->setX(x);
    line->setY(y);
    line->setTouchable(false);
    parent.addChild(line);
}

void ActivityRowParts::allianceLine(rt::DisplayObjectContainer& parent, double width, double height,
                                    std::shared_ptr<engine::JTextField> (&texts)[3]) {
    // The frame goes in first so that the texts lie over it. At a width of 600 the place spans 10
    // to 90, the name 100 to 400 and the score 400 to 580.
    yellowFrame(parent, width, height);
    const double y = (height - 30) / 2;
    texts[0] = text(80, 30, 18, DARK_BROWN, rt::HAlign::Center);
    texts[0]->setX(10);
    texts[1] = text(width / 2, 30, 18, DARK_BROWN);
    texts[1]->setX(100);
    texts[2] = text(width / 3 - 20, 30, 18, DARK_BROWN, rt::HAlign::Right);
    texts[2]->setX(width - texts[2]->width() - 20);
    for (auto& field : texts) {
        field->setY(y);
        parent.addChild(field);
    }
}

// A null line blanks all three texts, so a row without an entry can be reused. The fields must
// already have been made by allianceLine.
void ActivityRowParts::fillAllianceLine(std::shared_ptr<engine::JTextField> (&texts)[3],
                                        const ActivityRankVo* line) {
    texts[0]->setText(line ? std::to_string(line->nRank) : "");
    texts[1]->setText(line ? line->szName : "");
    texts[2]->setText(line ? line->i64Data.toString() : "");
}

}  // namespace game
