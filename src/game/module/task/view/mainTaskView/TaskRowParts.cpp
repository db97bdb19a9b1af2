/*
 * Builds the small display parts of a task row and turns loosely typed ids and table rows into
 * text, numbers and picture paths. The functions are static and keep no state. Input of the wrong
 * type gives an empty text or 0 instead of an exception, so callers must be ready for those
 * values. For pictures, isBuildingPicture() comes first and decides whether buildingType() or
 * pictureUrl() applies.
 */
#include "game/module/task/view/mainTaskView/TaskRowParts.h"

#include <charconv>
#include <numbers>

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/net/core/UInt64.h"
#include "runtime/display/Image.h"

namespace game {

std::shared_ptr<engine::JTextField> TaskRowParts::text(double width, double height, double fontSize,
                                                       uint32_t color) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", color);
    field->setFontSize(fontSize);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<engine::JIcon> TaskRowParts::icon(double size) {
    auto icon = engine::JUnit::create<engine::JIcon>();
    icon->setWidth(size);
    icon->setHeight(size);
    icon->setTouchable(false);
    return icon;
}

std::shared_ptr<rt::Image> TaskRowParts::arrow() {
    auto arrow = engine::SkinAssets::image("img_jiantou");
    arrow->setPivotX(arrow->width() / 2);
    arrow->setPivotY(arrow->height() / 2);
    arrow->setTouchable(false);
    return arrow;
}

void TaskRowParts::turnArrow(rt::Image& arrow, bool open) {
    // Radians, set outright and not added, so repeated calls with the same state change nothing.
    arrow.setRotation((open ? -1 : 1) * std::numbers::pi / 2);
}

std::string TaskRowParts::idText(const std::any& value) {
    // The pointer form of any_cast gives null on a mismatch where the reference form would throw.
    // A const char* is not a std::string and ends as "".
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* id = std::any_cast<UInt64>(&value)) return id->toString();
    return {};
}

uint32_t TaskRowParts::configId(const std::any& value) {
    if (const auto* id = std::any_cast<uint32_t>(&value)) return *id;
    // A negative id becomes 0 instead of wrapping to a huge number.
    if (const auto* id = std::any_cast<int32_t>(&value)) return *id > 0 ? uint32_t(*id) : 0;
    return 0;
}

std::string TaskRowParts::awardLines(uint32_t configId, const std::string& separator) {
    std::string out;
    for (const CustomTaskDate::AwardEntry& entry : CustomTaskDate::GetAward(configId)) {
        // The separator goes only between entries: Wood 500 and Food 20 with ", " give "Wood:
        // 500, Food:  20".
        if (!out.empty()) out += separator;
        out += entry.name + ":  " + std::to_string(entry.num);
    }
    return out;
}

bool TaskRowParts::isBuildingPicture(const taskVo& row) {
    const std::string& catalog = row.catalog;
    if (catalog.empty()) return true;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(catalog.data(), catalog.data() + catalog.size(), number);
    // The whole text must be used up: "12" passes, while "12a", " 12" and a number beyond int32_t
    // fail.
    return error == std::errc() && end == catalog.data() + catalog.size();
}

uint32_t TaskRowParts::buildingType(const taskVo& row) {
    int32_t number = 0;
    // The result of the parse is not checked: "12a" would give 12, and a text without leading
    // digits leaves 0. A negative number gives 0 as well.
    std::from_chars(row.catalog.data(), row.catalog.data() + row.catalog.size(), number);
    return number > 0 ? uint32_t(number) : 0;
}

std::string TaskRowParts::pictureUrl(const taskVo& row) {
    // Catalog "hero" with icon 7 gives "hero/7.img".
    return row.catalog + "/" + std::to_string(row.icon) + ".img";
}

}  // namespace game
