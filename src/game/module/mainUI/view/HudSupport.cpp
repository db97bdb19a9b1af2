/*
 * Stateless helpers through which the HUD's parts reach the text tables, the event bus, the stage
 * size and the server clock. openPanel is built from two dispatch calls, and minutesSeconds
 * measures against nowMs. dispatch silently drops an event while there is no bus, so callers need
 * no check of their own.
 */
#include "game/module/mainUI/view/HudSupport.h"

#include <algorithm>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace game {

std::string HudSupport::word(std::string_view key) {
    return TypeTexts::word(key);
}

std::string HudSupport::name(std::string_view key) {
    return TypeTexts::dbName(key);
}

void HudSupport::dispatch(const std::string& type, std::any data) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

void HudSupport::openPanel(const PanelClass& panel) {
    dispatch(ViewManager::REMOVE_ALL_PANEL, std::vector<PanelClass>{panel});
    dispatch(ViewManager::ADD_PANEL, panel);
}

void HudSupport::placeBadge(rt::DisplayObject& badge, const rt::DisplayObject& button) {
    // A badge 30 wide on a button at x 300, 80 wide, wants x 365; on a stage 390 wide it is held
    // at 360.
    const double corner = button.x() + button.width() - badge.width() / 2;
    badge.setX(std::min(corner, engine::StageConstants::stageWidth - badge.width()));
    badge.setY(button.y() - badge.height() / 3);
}

std::optional<rt::Rectangle> HudSupport::stageBounds(const rt::DisplayObject& object) {
    if (rt::DisplayObject* stage = object.stage()) return object.getBounds(stage);
    return std::nullopt;
}

std::shared_ptr<engine::JTextField> HudSupport::label(double width, double height, const std::string& text,
                                                      double size, uint32_t color) {
    auto field = std::make_shared<engine::JTextField>(width, height, text, color);
    field->setFontSize(size);
    field->setTouchable(false);
    return field;
}

std::string HudSupport::minutesSeconds(double endSeconds) {
    const std::string left = engine::TimerUtils::getDayAndTime(nowMs(), endSeconds * 1000, "00:00:00");
    // The last two colon-separated fields of "[d ]hh:mm:ss".
    const size_t last = left.rfind(':');
    // For "1 02:03:04" the last colon stands before 04 and the one found next before 03, which
    // leaves "03:04". Text with fewer than two colons comes back whole. The test for 0 keeps last
    // - 1 from wrapping round to npos.
    if (last == std::string::npos || last == 0) return left;
    const size_t first = left.rfind(':', last - 1);
    return first == std::string::npos ? left : left.substr(first + 1);
}

double HudSupport::nowMs() {
    return static_cast<double>(HeartBeat::getInstance().systemDate());
}

}  // namespace game
