/*
 * Lays out one row of the prisoner list and binds it to an id. `initUI` places the parts at fixed
 * offsets; `setData` then finds the prisoner's record and the general's configuration row, and
 * either fills the parts or falls back to `clear`. The countdown bar's OVER event and a countdown
 * that does not start both end in `onReleaseOver`. `onClick` reads the id back from the row's data
 * and hands it to a new `PrisonItemMediator`.
 */
#include "game/module/prison/view/PrisonItem.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/progress/ServerCountdown.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/prison/view/PrisonItemMediator.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double ARROW_SIZE = 40;
constexpr double TEXT_GAP = 16;
constexpr uint32_t TEXT_COLOUR = 0x3A2410;

// The pointer form of `any_cast` gives null for an empty value or another type instead of
// throwing, so callers only test the pointer. The value must be a `std::string`; a `const char*`
// would not match.
const std::string* idOf(const std::any& value) {
    return std::any_cast<std::string>(&value);
}

}  // namespace

PrisonItem::PrisonItem(double width) : _width(width) {}

PrisonItem::~PrisonItem() = default;

void PrisonItem::initUI() {
    engine::JOpenListItem::initUI();
    _bg = engine::SkinAssets::image("img_yangpijuan");
    if (_bg) {
        _bg->setWidth(_width);
        _bg->setHeight(ROW_HEIGHT - 4);
        _title->addChild(_bg);
    }
    _tile = engine::JUnit::create<GeneralItem>();
    _tile->setNameBgBo(false);
    _tile->setNameBo(false);
    _tile->setX(PAD);
    _tile->setY((ROW_HEIGHT - _tile->height()) / 2);
    _tile->setVisible(false);
    _title->addChild(_tile);
    const double textX = PAD + _tile->width() + TEXT_GAP;
    // The text column stops one PAD short of the arrow. With a width of 600 it ends at 600 - 40 -
    // 40 = 520, while the arrow covers 540 to 580.
    const double textWidth = _width - textX - ARROW_SIZE - 2 * PAD;
    _info = std::make_shared<engine::JTextField>(textWidth, 70, "", TEXT_COLOUR);
    _info->setFontSize(20);
    _info->setHAlign(rt::HAlign::Left);
    _info->setX(textX);
    _info->setY(PAD);
    _title->addChild(_info);
    _line = engine::SkinAssets::s9("s9_line", textWidth, 2);
    if (_line) {
        _line->setX(textX);
        _line->setY(PAD + 80);
        _title->addChild(_line);
    }
    _caption = std::make_shared<engine::JTextField>(
        textWidth, 30, TypeTexts::word("prison.prisonItem.timeDes"), TEXT_COLOUR);
    _caption->setFontSize(18);
    _caption->setHAlign(rt::HAlign::Left);
    _caption->setX(textX);
    _caption->setY(PAD + 92);
    _title->addChild(_caption);
    _bar = std::make_shared<ProgressTime>(BAR_WIDTH, BAR_HEIGHT);
    _bar->setX(textX);
    // Downwards the row holds the text from 20 to 90, the line at 100, the caption from 112 to 142
    // and the bar from 146 to 174, all inside the 200 of ROW_HEIGHT. Moving one part means
    // checking the next.
    _bar->setY(PAD + 126);
    _bar->setVisible(false);
    _title->addChild(_bar);
    _overListener = _bar->addEventListener(ProgressTime::OVER, [this](rt::Event&) { onReleaseOver(); });
    _arrow = engine::SkinAssets::image("img_jiantou");
    if (_arrow) {
        _arrow->setWidth(ARROW_SIZE);
        _arrow->setHeight(ARROW_SIZE);
        _arrow->setX(_width - ARROW_SIZE - PAD);
        _arrow->setY((ROW_HEIGHT - ARROW_SIZE) / 2);
        _title->addChild(_arrow);
    }
}

void PrisonItem::setData(const std::any& value) {
    const std::string* id = idOf(value);
    // Both lookups pass null along: a value that is no string gives no record, and no record gives
    // no configuration row, so the single test of `row` below covers every case.
    const PrisonInfoData::Prisoner vo = id ? PrisonInfoData::getInstance().getPrisonVo(*id) : nullptr;
    const auto row = vo ? GeneralCfgLogic::getGeneralInfoByType(vo->idPrisonerType) : nullptr;
    // A prisoner gone from the store, or one whose general has no row, shows an empty row.
    if (!row || !_tile) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    // A row can be given another prisoner while its bar still runs; the old countdown has to end
    // before the new one is started.
    stopBar();
    setName("prisoner" + *id);  // for the desktop's control input
    _tile->setGeneralData(*row);
    _tile->setState(CAPTURED);
    _tile->setStar(vo->sStar);
    _tile->setLevel(vo->sPrisonerLev);
    _tile->setNameBo(false);
    _tile->setVisible(true);
    _info->setText(TypeTexts::word("prison.prisonItem.heroName") + TypeTexts::dbName(row->name) + "\n" +
                   TypeTexts::word("prison.prisonItem.ownerMane") + vo->szUserName);
    _caption->setText(TypeTexts::word("prison.prisonItem.des2"));
    // A false result means there is no countdown to show, so the row goes straight to the state it
    // would reach when the bar runs out.
    if (startServerCountdown(*_bar, vo->nStartRelease, vo->nReleaseTime))
        _bar->setVisible(true);
    else
        onReleaseOver();
}

// Reached from the bar's event and directly from `setData`, so it must work whether or not the bar
// is running; `stopBar` checks that.
void PrisonItem::onReleaseOver() {
    stopBar();
    _caption->setText("");
}

void PrisonItem::stopBar() {
    if (!_bar) return;
    if (_bar->running()) _bar->stop();
    _bar->setVisible(false);
}

void PrisonItem::onClick() {
    // The data may hold no id text, as in a row that was never filled; such a tap opens nothing.
    const std::string* id = idOf(data());
    if (!id) return;
    auto panel = engine::Mediator::create<PrisonItemMediator>();
    panel->setData(*id);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

// `setData` also calls this when `_tile` is null, hence the test of each part before it is
// touched.
void PrisonItem::clear() {
    setName("");
    stopBar();
    if (_tile) _tile->setVisible(false);
    if (_info) _info->setText("");
    if (_caption) _caption->setText(TypeTexts::word("prison.prisonItem.timeDes"));
    engine::JOpenListItem::clear();
}

void PrisonItem::dispose() {
    // The listener's callback holds a bare `this`, so it is dropped before the bar is disposed.
    _overListener.reset();
    if (_bar) _bar->dispose();
    engine::JOpenListItem::dispose();
}

}  // namespace game
