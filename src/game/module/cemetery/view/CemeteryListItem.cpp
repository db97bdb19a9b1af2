/*
 * Draws one grave and lets its owner start a revival. The row's value is only an id text, and the
 * record behind it is looked up in the graveyard store both when the row is filled and when the
 * button is pressed. setData fills the texts and, for the own graveyard, starts the countdown,
 * whose end leads to onTimeOver, as does a countdown that could not be started. Rows can be filled
 * again with another grave, so setData and clear reset what the previous one left visible.
 */
#include "game/module/cemetery/view/CemeteryListItem.h"

#include <any>
#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/progress/ServerCountdown.h"
#include "game/data/CityData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/logic/CemeteryNetLogic.h"
#include "game/module/cemetery/logic/CemeteryStaic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"
#include "game/module/general/view/GeneralItem.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 16;
constexpr double BAND_INSET = 12;
constexpr double BAND_LIFT = 6;
constexpr double BUTTON_EDGE = 30;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

// The pointer form of any_cast gives null for an empty value or one of another type instead of
// throwing, so such values count as no grave.
std::shared_ptr<GraveyardDataVo> graveOf(const std::any& value) {
    const auto* id = std::any_cast<std::string>(&value);
    return id ? CemeteryData::getInstance().getOneVo(*id) : nullptr;
}

// What the training ground keeps at the player's highest training-ground
// level: the third entry of its detail row (the level first); "" without a
// training ground or without such a row.
std::string trainingGroundKeeps() {
    const uint32_t level = CityLogic::getBuildTypeMaxLevel(BuildType::TRIED_CAMP);
    if (level == 0) return {};
    const BuildDetailLogic& details = BuildDetailLogic::getInstance();
    const auto page = details.getBuildDetailsCfgVo(BuildType::TRIED_CAMP);
    if (!page) return {};
    // Entry levels are texts, so the number is compared in its decimal form. The figures leave the
    // level out, which makes index 1 the third entry of the row.
    for (const BuildDetailLogic::Entry& entry : details.getDetailLevArr(page->id))
        if (entry.level == std::to_string(level))
            return entry.figures.size() > 1 ? TypeTexts::dbName(entry.figures[1]) : std::string();
    return {};
}

}  // namespace

CemeteryListItem::CemeteryListItem(double width, const UInt64& playerId)
    : _width(width), _playerId(playerId) {}

CemeteryListItem::~CemeteryListItem() = default;

// With own city id 1234, the player ids 0 and 1234 count as own and 1235 does not. Before the city
// data has arrived the own id is taken as 0, so only a player id of 0 passes.
bool CemeteryListItem::ownGraveyard() const {
    const uint32_t own = CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
    return _playerId == UInt64() || _playerId == UInt64(own, 0);
}

void CemeteryListItem::initUI() {
    engine::JOpenListItem::initUI();
    _bg = engine::SkinAssets::s9("s9_heroReviveBg", _width, ROW_HEIGHT - 4);
    // Children are added from back to front: the background comes first, and the bar is added
    // after the dark band it lies on. A missing background picture is simply left out.
    if (_bg) _title->addChild(_bg);
    _tile = engine::JUnit::create<GeneralItem>();
    _tile->setNameBgBo(false);
    _tile->setNameTxtText("");
    _tile->setState(EXECUTED);
    _tile->setX(PAD);
    _tile->setY(PAD);
    _title->addChild(_tile);
    // 220 - 6 - 45 puts the top of the band at 169. The revive button is centred in the space
    // above it, at (169 - 60) / 2 = 54.5.
    const double bandY = ROW_HEIGHT - BAND_LIFT - BAND_HEIGHT;
    const double textX = PAD + _tile->width() + PAD;
    // The texts get what is left between the tile and the button. In a row 600 wide with a tile of
    // 120, they start at 152 and are 600 - 152 - 160 - 30 - 16 = 242 wide.
    const double textWidth = _width - textX - BUTTON_WIDTH - BUTTON_EDGE - PAD;
    _info = std::make_shared<engine::JTextField>(textWidth, 100, "", TEXT_COLOUR);
    _info->setFontSize(18);
    _info->setHAlign(rt::HAlign::Left);
    _info->setVAlign(rt::VAlign::Top);
    _info->setX(textX);
    _info->setY(PAD);
    _title->addChild(_info);
    _expired = std::make_shared<engine::JTextField>(textWidth, 50, "", EXPIRED_COLOUR);
    _expired->setFontSize(18);
    _expired->setHAlign(rt::HAlign::Left);
    _expired->setVAlign(rt::VAlign::Top);
    _expired->setX(textX);
    _expired->setY(PAD + 104);
    _expired->setVisible(false);
    _title->addChild(_expired);
    const double bandWidth = _width - 2 * BAND_INSET;
    _band = std::make_shared<rt::Quad>(bandWidth, BAND_HEIGHT, 0x000000);
    _band->setAlpha(0.5);
    _band->setX(BAND_INSET);
    _band->setY(bandY);
    _band->setVisible(false);
    _title->addChild(_band);
    _bar = std::make_shared<ProgressTime>(bandWidth - 40, 26);
    _bar->progressBar()->setFillSkin(engine::SkinAssets::s9("s9_redprogress"));
    _bar->setX(BAND_INSET + 20);
    _bar->setY(bandY + (BAND_HEIGHT - 26) / 2);
    _bar->setVisible(false);
    _title->addChild(_bar);
    _revive = std::make_shared<GreenButton>(TypeTexts::word("Cemetery.revive"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _revive->setName("cemeteryReviveButton");
    _revive->setCdFlag(CdFlag::REVIVE);
    _revive->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _revive->setX(_width - BUTTON_EDGE - BUTTON_WIDTH);
    _revive->setY((bandY - BUTTON_HEIGHT) / 2);
    _revive->setVisible(false);
    _title->addChild(_revive);
    // The scoped handles are kept so that dispose can take the listeners off before the widgets
    // go.
    _listeners.emplace_back(
        _revive->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onRevive(); }));
    _listeners.emplace_back(_bar->addEventListener(ProgressTime::OVER, [this](rt::Event&) { onTimeOver(); }));
}

void CemeteryListItem::setData(const std::any& value) {
    const auto grave = graveOf(value);
    const auto row = grave ? GeneralCfgLogic::getGeneralInfoByType(grave->idWarriorType) : nullptr;
    // A grave gone from the store, or one whose general has no row, shows an empty row.
    if (!row) {
        clear();
        return;
    }
    // onRevive finds its grave through data(), so the value has to reach the base class.
    engine::JOpenListItem::setData(value);
    _tile->setVisible(true);
    _tile->setNameBgBo(false);  // the clear puts the name band back
    _tile->setGeneralData(*row);
    // Blanked after the general's data is set, since the info text beside the tile already carries
    // the name.
    _tile->setNameTxtText("");
    _tile->setState(EXECUTED);
    _tile->setStar(grave->sWarriorStar);
    _tile->setLevel(grave->sWarriorLev);
    // Seconds become milliseconds in double, because a present-day time in seconds multiplied by
    // 1000 does not fit into 32 bits.
    const double now = double(serverNowSeconds()) * 1000;
    _info->setText(TypeTexts::dbName(row->name) + "\n" + TypeTexts::word("Cemetery.killName") +
                   grave->szOwnerName + "\n" + TypeTexts::word("Cemetery.deathTime") +
                   engine::TimerUtils::getCurrentCompare(now, double(grave->nExecutedTime) * 1000) + "\n");
    _expired->setVisible(false);
    // A countdown of the previous grave may still be running in this row. It is stopped before the
    // new one starts, and also when the graveyard belongs to someone else.
    stopBar();
    const bool own = ownGraveyard();
    _revive->setVisible(own);
    if (!own) return;
    // A false result is treated as a countdown that is already over. The closing text is then set
    // directly, without waiting for the bar's event.
    if (startServerCountdown(*_bar, grave->nExecutedTime, grave->nDeathTime)) {
        _band->setVisible(true);
        _bar->setVisible(true);
    } else {
        onTimeOver();
    }
}

void CemeteryListItem::onTimeOver() {
    // Reached from the bar's event and from setData. The bar and its band go first, then the
    // closing line may appear.
    stopBar();
    if (!ownGraveyard()) return;
    // Without a training ground there is nothing to tell: no fourth line.
    const std::string keeps = trainingGroundKeeps();
    _expired->setText(keeps.empty() ? std::string() : TypeTexts::word("Cemetery.exp") + keeps);
    _expired->setVisible(!keeps.empty());
}

void CemeteryListItem::stopBar() {
    // clear can call this before initUI has run. The band is created just before the bar there, so
    // this one check covers both.
    if (!_bar) return;
    if (_bar->running()) _bar->stop();
    _bar->setVisible(false);
    _band->setVisible(false);
}

void CemeteryListItem::onRevive() {
    // The grave is looked up again, because it may have left the store since the row was drawn.
    const auto grave = graveOf(data());
    if (!grave || !ownGraveyard()) return;
    // Captures nothing from the row: the general's id arrives through closeParam, so the callback
    // still works if the row has been refilled or destroyed by then. A parameter that is not a
    // UInt64 sends nothing.
    UseItenPrompt::CloseFunc revive = [](const std::any& param) {
        const UInt64* id = std::any_cast<UInt64>(&param);
        if (!id) return;
        // The lock is set before the request goes out, and the reply to the revival releases it.
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::REVIVE);
        CemeteryNetLogic::reviveGeneral(*id);
    };
    engine::JAlert::showRender<UseItenPrompt>(
        engine::RenderParams{{"type", CemeteryStaic::GENERAL_REVIVE},
                             {"renderHeight", PROMPT_HEIGHT},
                             {"title", TypeTexts::word("Cemetery.reviveCard")},
                             {"effect1", 0u},
                             {"effect2", 0u},
                             {"BuyType", CemeteryStaic::REVIVE_SHOP},
                             {"closeParam", grave->i64WarriorID},
                             {"closeFunc", revive}});
}

void CemeteryListItem::clear() {
    // The countdown is stopped first, so a cleared row gets no late time-over call that would show
    // the closing line again.
    stopBar();
    if (_tile) {
        _tile->clear();
        _tile->setVisible(false);
    }
    if (_info) _info->setText("");
    if (_revive) _revive->setVisible(false);
    if (_expired) {
        _expired->setText("");
        _expired->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void CemeteryListItem::dispose() {
    // The listeners go first, so nothing the bar does while being disposed can call back into this
    // row.
    _listeners.clear();
    if (_bar) _bar->dispose();
    engine::JOpenListItem::dispose();
}

}  // namespace game
