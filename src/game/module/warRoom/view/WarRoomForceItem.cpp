/*
 * Shows one rally as a row of the attack or defence list and opens its window on a tap. `setData`
 * takes a rally id, reads the rally from the store, fills the texts and starts the countdown; an
 * id that finds nothing goes to `clear`. The row keeps no rally of its own, only the id in the
 * base item's data, which `onClick` hands on to a new `WarAllianceMediator`.
 */
#include "game/module/warRoom/view/WarRoomForceItem.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/warRoom/view/RallyCountdown.h"
#include "game/module/warRoom/view/WarAllianceMediator.h"

namespace game {

namespace {

constexpr double PAD = 12;
constexpr double BAR_HEIGHT = 26;
constexpr double CAPTION_WIDTH = 150;
constexpr uint32_t WHITE = 0xFFFFFF;

std::shared_ptr<engine::JTextField> text(double w, double h, double size) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, w), h, "", WHITE);
    field->setFontSize(size);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

}  // namespace

// `typeId` picks the caption and is passed on as the kind of the window that opens.
WarRoomForceItem::WarRoomForceItem(double width, uint32_t typeId) : _typeId(typeId), _width(width) {}

WarRoomForceItem::~WarRoomForceItem() = default;

void WarRoomForceItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT - 4));
    _titleLine = text(_width - 2 * PAD, 34, 22);
    _titleLine->setX(PAD);
    _titleLine->setY(8);
    _count = text(_width - 2 * PAD, 30, 20);
    _count->setX(PAD);
    _count->setY(44);
    _caption = text(CAPTION_WIDTH, BAR_HEIGHT, 18);
    _caption->setX(PAD);
    _caption->setY(HEIGHT - BAR_HEIGHT - 14);
    _caption->setText(TypeTexts::word("warRoom.warRoom9"));
    // In a row 600 wide the bar is 600 - 150 - 36 = 414 wide and starts at 174, ending one PAD
    // before the edge.
    _bar = std::make_shared<ProgressTime>(std::max(1.0, _width - CAPTION_WIDTH - 3 * PAD), BAR_HEIGHT);
    _bar->setX(CAPTION_WIDTH + 2 * PAD);
    _bar->setY(HEIGHT - BAR_HEIGHT - 14);
    // Keeps the bar from taking a tap meant for the row.
    _bar->setTouchable(false);
    for (const auto& part : {_titleLine, _count, _caption}) _title->addChild(part);
    _title->addChild(_bar);
}

void WarRoomForceItem::setData(const std::any& value) {
    const auto* id = std::any_cast<std::string>(&value);
    auto rally = id ? WarMassData::getInstance().getVo(*id) : nullptr;
    // A rally gone from the store shows an empty row that opens nothing.
    if (!rally || !_caption) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    // Rally "42" gives the name "warRoom:rally42".
    setName(ROW_NAME + *id);
    // A defence row has one caption whatever the state; an attack row tells a marching rally from
    // the other states.
    const char* caption = _typeId == 1                      ? "warRoom.warRoom18"
                          : rally->nState == STATE_MARCHING ? "warRoom.warRoom17"
                                                            : "warRoom.warRoom19";
    _caption->setText(TypeTexts::word(caption));
    _titleLine->setText(TypeTexts::word("warRoom.warRoom13") + rally->szAtkerName +
                        TypeTexts::word("warRoom.warRoom14") + rally->szDeferName);
    _count->setText(std::to_string(rally->nHadRallyArmyNum) + "/" + std::to_string(rally->nCanRallyArmyNum));
    // An earlier `clear` or a finished countdown may have hidden the bar. It has to be shown
    // before the start, since a countdown already over hides it again at once.
    _bar->setVisible(true);
    // Weak, so the callback does not keep the bar it belongs to alive.
    std::weak_ptr<ProgressTime> bar = _bar;
    RallyCountdown::start(*_bar, *rally, [bar] {
        if (auto shown = bar.lock()) shown->setVisible(false);
    });
}

// `setData` also calls this when the parts are not built yet, hence the null checks.
void WarRoomForceItem::clear() {
    setName("");
    for (const auto& text : {_caption, _titleLine, _count})
        if (text) text->setText("");
    if (_bar) {
        // Stops the former rally's countdown, which would otherwise go on in a row that shows
        // nothing.
        _bar->stop();
        _bar->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void WarRoomForceItem::onClick() {
    const auto* id = std::any_cast<std::string>(&data());
    // A row whose data holds no id text opens nothing.
    if (!id) return;
    auto window = engine::Mediator::create<WarAllianceMediator>(*id, _typeId);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(window));
}

void WarRoomForceItem::dispose() {
    // The countdown is stopped before the row lets go of the bar.
    if (_bar) _bar->stop();
    _bar.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
