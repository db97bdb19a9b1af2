#include "game/module/map/country/view/buildUI/MonsterDeathRender.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/HeartBeat.h"
#include "game/common/ResourceType.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/buildUI/FrameTicker.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/map/country/view/buildUI/MapPopupHeader.h"
#include "game/module/map/country/view/buildUI/MapResourceInfoAlertRender.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "game/module/map/country/view/buildUI/MonsterDrops.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 20, TOP_LINE_Y = 70, LINE_HEIGHT = 34, LABEL_WIDTH = 140, GAP = 10;
constexpr double DROP_FRAME = 110, BUTTON_HEIGHT = 56;
constexpr uint32_t LIGHT = 0xFFFFFF, DARK = 0x49200C;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

uint32_t ownCityId() {
    return CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
}

uint32_t ownAlliance() {
    return CityData::player ? CityData::player->allianceId : 0;
}

}  // namespace

MonsterDeathRender::MonsterDeathRender() : SuspendRender(WIDTH, HEIGHT) {
    _suspendId = ID;
    build();
    if (auto bus = engine::Pools::eventDispatcher)
        _respondListener =
            bus->addEventListener(CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, [this](rt::Event& e) {
                if (const auto* detail = std::any_cast<std::shared_ptr<MapResourceDataReceiveVo>>(&e.data()))
                    onRespond(*detail);
            });
    _ticker = FrameTicker::start([this](double seconds) { advanceTime(seconds); });
}

MonsterDeathRender::~MonsterDeathRender() {
    if (auto ticker = std::static_pointer_cast<FrameTicker>(_ticker)) ticker->stop();
}

std::shared_ptr<OperationButton> MonsterDeathRender::addButton(const std::string& labelKey,
                                                               std::function<void()> onTap) {
    auto button =
        std::make_shared<OperationButton>(word(labelKey), (WIDTH - 2 * PAD) / 2 - 40, BUTTON_HEIGHT);
    addChild(button);
    _listeners.emplace_back(button->addEventListener(rt::ControlEvents::TRIGGERED,
                                                     [onTap = std::move(onTap)](rt::Event&) { onTap(); }));
    return button;
}

void MonsterDeathRender::build() {
    MapPopupHeader header = MapPopupHeader::build(*this, WIDTH);
    _collectBtn = header.collectBtn;
    _title = header.title;
    _listeners.emplace_back(
        _collectBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onCollect(); }));
    _closeBtn = std::make_shared<CloseButton>();
    _closeBtn->setX(WIDTH - _closeBtn->width() - 4);
    _closeBtn->setY(4);
    addChild(_closeBtn);
    _listeners.emplace_back(
        _closeBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { close(); }));

    const double inner = WIDTH - 2 * PAD;
    auto top = std::make_shared<Jline>(inner);
    top->setX(PAD);
    top->setY(TOP_LINE_Y);
    addChild(top);
    _des = std::make_shared<engine::JTextField>(inner, 2 * LINE_HEIGHT, "", DARK);
    _des->setHAlign(rt::HAlign::Left);
    _des->setX(PAD);
    _des->setY(TOP_LINE_Y + GAP);
    addChild(_des);

    double y = _des->y() + _des->height() + GAP;
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", inner, DROP_FRAME)) {
        frame->setX(PAD);
        frame->setY(y);
        addChild(frame);
    }
    _dropCells = MonsterDrops::build(*this, PAD, y + 10, inner, {});
    y += DROP_FRAME + GAP;

    auto row = [&](const std::string& label, bool withIcon) {
        auto text = std::make_shared<engine::JTextField>(LABEL_WIDTH, LINE_HEIGHT, word(label) + "：", DARK);
        text->setHAlign(rt::HAlign::Left);
        text->setX(PAD);
        text->setY(y);
        addChild(text);
        auto line = std::make_shared<TitleIconText>(inner - LABEL_WIDTH, 0, std::nullopt, "img_wood_s",
                                                    "s9_bgNongchangshuju", true, withIcon);
        if (line->valueText()) {
            line->valueText()->setColor(LIGHT);
            line->valueText()->setText("");
        }
        line->setX(PAD + LABEL_WIDTH);
        line->setY(y);
        addChild(line);
        y += LINE_HEIGHT + GAP;
        return line;
    };
    _amount = row("number", true);
    _holder = row("map.country.resourceDataRender.resOwner", false);

    _bar = std::make_shared<ProgressTime>(inner, 24);
    _bar->setX(PAD);
    _bar->setY(y);
    _bar->setVisible(false);
    addChild(_bar);
    y += 24 + GAP;
    auto last = std::make_shared<Jline>(inner);
    last->setX(PAD);
    last->setY(y);
    addChild(last);
    _lastLine = last;

    _infoBtn = std::make_shared<GreenButton>(word("map.word36"), (WIDTH - 2 * PAD) / 2 - 40, BUTTON_HEIGHT);
    addChild(_infoBtn);
    _listeners.emplace_back(
        _infoBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onInfo(); }));
    _actionBtn = addButton("map.word104", [this] { onAction(); });
    _attackBtn = addButton("map.word65", [this] { onAttack(); });
    _profileBtn = addButton("map.word51", [this] { onProfile(); });
    _attackBtn->setVisible(false);
    _profileBtn->setVisible(false);
    layout();
}

void MonsterDeathRender::layout() {
    const double rowY = _lastLine->y() + GAP;
    const double left = PAD + 20, right = WIDTH / 2 + 20;
    _infoBtn->setX(left);
    _infoBtn->setY(rowY);
    _actionBtn->setX(right);
    _actionBtn->setY(rowY);
    _profileBtn->setX(left);
    _profileBtn->setY(rowY + STATE_ROW);
    _attackBtn->setX(right);
    _attackBtn->setY(rowY + STATE_ROW);
    setHeight(HEIGHT + (_isCheak == OTHER ? STATE_ROW : 0));
    MapPopupDialogs::refit(ID);
}

void MonsterDeathRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    if (const engine::RenderParams* params = engine::RenderParams::from(data))
        _mapDataId = params->text("id");
    buildContent();
}

void MonsterDeathRender::buildContent() {
    _posCurrentVo = MapInfoData::getInstance().getVoById64(_mapDataId);
    // Without its record the frame stays empty.
    if (!_posCurrentVo) return;
    std::shared_ptr<const MonstorCfgVo> row = _posCurrentVo->monsterDeadVo();
    _drops = MonsterDrops::list(row);
    const std::string name = row ? TypeTexts::dbName(row->name) : std::string();
    _title->setText(name + word("map.word105"));
    std::string des = word("map.monsterDes");
    for (const std::string slot : {"{0}", "{1}"})
        for (size_t at = des.find(slot); at != std::string::npos; at = des.find(slot, at + name.size()))
            des.replace(at, slot.size(), name);
    _des->setText(des);
    for (size_t i = 0; i < _dropCells.size(); ++i)
        _dropCells[i]->setUrl(i < _drops.size() ? MonsterDrops::address(_drops[i]) : std::string());
}

void MonsterDeathRender::onRespond(const std::shared_ptr<MapResourceDataReceiveVo>& detail) {
    if (!detail || detail->i64MapDataID.toString() != _mapDataId) return;
    _dataVo = detail;
    _buildVo = MapInfoData::getInstance().getVoById64(_mapDataId);
    if (!_buildVo) return;
    if (std::shared_ptr<const MonstorCfgVo> row = _buildVo->monsterDeadVo()) {
        _rts = ResourceType::getNameWordByType(row->mode);
        const std::string icon = ResourceType::getNameByType(row->mode);
        if (engine::SkinAssets::image(icon)) {
            _iconName = icon;
            _amount->changeIcon(icon);
        }
    } else {
        _rts.clear();
    }
    _holder->valueText()->setText(detail->sUserName.empty() ? word("no") : detail->sUserName);

    _bar->setVisible(false);
    _attackBtn->setVisible(false);
    _profileBtn->setVisible(false);
    _actionBtn->setEnabled(true);
    _attackBtn->setEnabled(true);
    if (detail->idOwner == 0) {
        _isCheak = FREE;
        _actionBtn->setText(word("map.word109"));
    } else if (detail->idOwner != ownCityId()) {
        _isCheak = OTHER;
        _actionBtn->setText(word("map.word110"));
        _attackBtn->setVisible(true);
        _profileBtn->setVisible(true);
        const uint32_t alliance = ownAlliance();
        if (alliance > 0 && alliance == _buildVo->nParam5) {
            _actionBtn->setEnabled(false);
            _attackBtn->setEnabled(false);
        }
    } else {
        _isCheak = OWN;
        _actionBtn->setText(word("map.word11"));
        _bar->setVisible(true);
    }
    layout();
    _speed = _buildVo->nParam3 / 10000;
    count();
    // The count just ran: the next one comes a second of frames later.
    _firstFrame = false;
    _passTime = 0;
}

int64_t MonsterDeathRender::gathered(int64_t nowSeconds, uint32_t start, uint32_t wholeSpeed,
                                     uint32_t total) {
    const int64_t elapsed = std::max<int64_t>(0, nowSeconds - int64_t(start));
    // Past the total the product is no longer needed: the total caps it.
    if (wholeSpeed > 0 && elapsed > int64_t(total) / int64_t(wholeSpeed)) return total;
    return std::min<int64_t>(elapsed * wholeSpeed, total);
}

void MonsterDeathRender::advanceTime(double seconds) {
    _passTime += seconds;
    if (!_firstFrame && _passTime < 1) return;
    _firstFrame = false;
    _passTime = 0;
    count();
}

void MonsterDeathRender::count() {
    if (!_dataVo || !_buildVo) return;
    const int64_t now = HeartBeat::getInstance().systemDate() / 1000;
    const int64_t got = gathered(now, _buildVo->nParam4, _speed, _buildVo->nParam6);
    _amount->valueText()->setText("(" + _rts + ")" + word("map.word106") +
                                  std::to_string(int64_t(_dataVo->nLeftCapa) - got));
    if (_bar->visible()) {
        _bar->setProgress(_buildVo->nParam6 == 0 ? 0.0 : double(got) / double(_buildVo->nParam6));
        _bar->textField()->setText(word("map.word107") + std::to_string(got) + "/" +
                                   std::to_string(_buildVo->nParam6));
    }
}

void MonsterDeathRender::gather() {
    MapPopupDialogs::openGathering(*_posCurrentVo);
}

void MonsterDeathRender::onAction() {
    if (!_posCurrentVo) return;
    if (_isCheak == FREE) {
        gather();
    } else if (_isCheak == OWN) {
        CountryNetLogic::callBackMarch(_posCurrentVo->i64ObjID);
    } else {
        try {
            engine::JAlert::showRender<MapScoutAlertRender>(_mapDataId);
        } catch (const std::exception& e) {
            rt::traceErrorf("corpse pop-up: scout not shown: {}", e.what());
        }
    }
    close();
}

void MonsterDeathRender::onAttack() {
    if (!_posCurrentVo) return;
    gather();
    close();
}

void MonsterDeathRender::onProfile() {
    if (!_buildVo) return;
    const uint32_t owner = _buildVo->i64Owner.low;
    close();
    MapPopupDialogs::openProfile(owner);
}

void MonsterDeathRender::onInfo() {
    try {
        engine::JAlert::showRender<MapResourceInfoAlertRender>();
    } catch (const std::exception& e) {
        rt::traceErrorf("corpse pop-up: info not shown: {}", e.what());
    }
    close();
}

void MonsterDeathRender::onCollect() {
    if (_posCurrentVo)
        MapPopupDialogs::openCollect(ID, *_posCurrentVo, _holder->valueText()->text(), 2, true);
}

void MonsterDeathRender::close() {
    dispatchClose();
}

void MonsterDeathRender::dispose() {
    if (isDisposed()) return;
    if (auto ticker = std::static_pointer_cast<FrameTicker>(_ticker)) ticker->stop();
    _ticker.reset();
    _respondListener = {};
    _listeners.clear();
    SuspendRender::dispose();
}

}  // namespace game
