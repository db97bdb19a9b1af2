/*
 * Builds the tables, headings and divider lines that detail pages share. Headings and lines are
 * added to the page here, while a table is returned for the caller to place and add.
 */
#include "game/module/deatilInfopage/DeatilPageParts.h"

#include <algorithm>
#include <any>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/module/deatilInfopage/generalpage/DeatilInfoListItem.h"
#include "runtime/display/Quad.h"

namespace game {
namespace {

constexpr uint32_t ROWS_AT_A_TIME = 30;

}  // namespace

std::shared_ptr<engine::JOpenList> DeatilPageParts::table(double width, uint32_t level,
                                                          std::vector<BuildDetailLogic::Entry> entries,
                                                          uint32_t parts, bool centred) {
    const size_t count = entries.size();
    auto list = std::make_shared<engine::JOpenList>(
        engine::rowClass<DeatilInfoListItem>(width, level, entries, parts, centred));
    // At least 30, and more when the table is longer, so 45 entries give 45 and no row is held
    // back.
    list->setShowItemNum(std::max<uint32_t>(ROWS_AT_A_TIME, uint32_t(count)));
    // The list needs one datum per row, but these are placeholders: the entries themselves go to
    // the rows through rowClass above.
    list->setDatas(std::vector<std::any>(count, std::any(0)));
    // The height is read after the data is set, so that it covers these rows.
    list->setVisibeRect(width, double(list->maxVisibleHeight()));
    return list;
}

std::shared_ptr<engine::JTextField> DeatilPageParts::heading(rt::DisplayObjectContainer& page,
                                                             const std::string& text, double x, double width,
                                                             double y, bool centred) {
    auto field = std::make_shared<engine::JTextField>(width, HEADING_HEIGHT, text, 0xFFE27A, true);
    field->setFontSize(HEADING_SIZE);
    field->setHAlign(centred ? rt::HAlign::Center : rt::HAlign::Left);
    field->setX(x);
    field->setY(y);
    page.addChild(field);
    return field;
}

void DeatilPageParts::rule(rt::DisplayObjectContainer& page, double x, double top, double bottom) {
    // An empty or reversed span draws nothing.
    if (bottom <= top) return;
    auto line = std::make_shared<rt::Quad>(1, bottom - top, 0x5E6E8A);
    line->setX(x);
    line->setY(top);
    line->setTouchable(false);
    page.addChild(line);
}

}  // namespace game
