/*
 * Builds and fills the common part of the resource point pop-ups, leaving subclasses to add
 * buttons and react to the detail answer. Widgets come first, then the bus listeners, and only
 * then may showRender look up the point's record and fill the title, icon and drops. The amount
 * and the holder arrive later over the bus and are accepted only if their id matches that record.
 * The record, the drop list and the drop cells are shared by these steps, and a point without a
 * usable drop list loses its drop row and some height.
 */
#include "game/module/map/country/view/buildUI/MapResourceDataRender.h"
#include "game/module/map/country/view/buildUI/MonsterDrops.h"

#include <algorithm>
#include <limits>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/StringUtils.h"
#include "game/configs/database/vo/CountryBuildCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/EventType.h"
#include "game/data/type/ResourceType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/map/country/view/buildUI/MapPopupHeader.h"
#include "game/module/map/country/view/buildUI/MapResourceInfoAlertRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double TOP_LINE_Y = 70;
constexpr double LINE_HEIGHT = 30;
constexpr double LABEL_WIDTH = 140;
constexpr double GAP = 10;
constexpr uint32_t BAR_TEXT = 0xFFFFFF;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

// The drop pictures, the taps on them and the test for removing the row all parse entries through
// this, so they agree on which entries name an item.
std::optional<uint32_t> unsignedEntry(const std::string& entry) {
    return engine::StringUtils::wholeNumber<uint32_t>(entry);
}

}  // namespace

MapResourceDataRender::MapResourceDataRender(double width, double height)
    : SuspendRender(width, height + EXTRA_HEIGHT), _frameWidth(width) {
    _suspendId = ID;
}

MapResourceDataRender::~MapResourceDataRender() = default;

// Both handlers are virtual, so a subclass's versions are the ones called. Without a bus the
// pop-up still works but gets no answers and no ticks.
void MapResourceDataRender::listen() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    _respondListener =
        bus->addEventListener(CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, [this](rt::Event& e) {
            if (const auto* detail = std::any_cast<std::shared_ptr<MapResourceDataReceiveVo>>(&e.data()))
                onRespondHandler(*detail);
        });
    _tickListener =
        bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTimeUpHandler(); });
}

void MapResourceDataRender::wire(const rt::DisplayObjectPtr& button, std::function<void()> onTap) {
    MapAlertFrame::onTap(button, _listeners, std::move(onTap));
}

double MapResourceDataRender::buttonWidth() const {
    // For a width of 540 this is 500 / 2 - 40 = 210.
    return (_frameWidth - 2 * PAD) / 2 - 40;
}

double MapResourceDataRender::bottomRowY() const {
    // Follows the current height: 530 gives 446, and 480, after the drop row has gone, gives 396.
    // Buttons placed with it must be placed again in layout().
    return height() - BUTTON_HEIGHT - PAD;
}

// The button is added and wired but not positioned; the caller sets its x and y.
std::shared_ptr<OperationButton> MapResourceDataRender::addOperation(const std::string& labelKey,
                                                                     std::function<void()> onTap,
                                                                     double height) {
    auto button = std::make_shared<OperationButton>(word(labelKey), buttonWidth(), height);
    button->setName(labelKey);  // for the desktop's control input
    addChild(button);
    wire(button, std::move(onTap));
    return button;
}

void MapResourceDataRender::initRender() {
    const double width = _frameWidth;
    MapPopupHeader header = MapPopupHeader::build(*this, width);
    _collectBtn = header.collectBtn;
    _title = header.title;
    wire(_collectBtn, [this] { onCollect(); });

    auto top = std::make_shared<Jline>(width - 2 * PAD);
    top->setX(PAD);
    top->setY(TOP_LINE_Y);
    addChild(top);

    const double inner = width - 2 * PAD;
    _des = std::make_shared<engine::JTextField>(inner, 2 * LINE_HEIGHT,
                                                word("map.country.resourceDataRender.resDes"));
    _des->setHAlign(rt::HAlign::Left);
    _des->setX(PAD);
    _des->setY(TOP_LINE_Y + GAP);
    addChild(_des);

    // Captured by reference below, so each row moves it down by 40. With the description 60 high,
    // the rows stand at 150 and 190, the note at 230, the last line at 265 and the drops at 275.
    double y = _des->y() + _des->height() + GAP;
    auto row = [&](const std::string& label, bool withIcon) {
        auto text = std::make_shared<engine::JTextField>(LABEL_WIDTH, LINE_HEIGHT, word(label) + "：");
        text->setHAlign(rt::HAlign::Left);
        text->setX(PAD);
        text->setY(y);
        addChild(text);
        auto line = std::make_shared<TitleIconText>(inner - LABEL_WIDTH, 0, std::nullopt, "img_wood_s",
                                                    "s9_bgNongchangshuju", true, withIcon);
        // The bar is dark: its value reads in light text.
        if (line->valueText()) line->valueText()->setColor(BAR_TEXT);
        line->setX(PAD + LABEL_WIDTH);
        line->setY(y);
        addChild(line);
        y += LINE_HEIGHT + GAP;
        return line;
    };
    _resIconNum = row("number", true);
    _resOwner = row("map.country.resourceDataRender.resOwner", false);
    // Stands until the detail answer names the holder.
    _resOwner->valueText()->setText("0");

    _note = std::make_shared<engine::JTextField>(inner, LINE_HEIGHT,
                                                 word("map.country.resourceDataRender.resNote"));
    _note->setHAlign(rt::HAlign::Left);
    _note->setX(PAD);
    _note->setY(y);
    addChild(_note);
    _lastLine = std::make_shared<Jline>(inner);
    _lastLine->setX(PAD);
    _lastLine->setY(y + LINE_HEIGHT + GAP / 2);
    addChild(_lastLine);

    buildDrops(_lastLine->y() + GAP);

    _closeBtn = std::make_shared<CloseButton>();
    _closeBtn->setX(width - _closeBtn->width() - 4);
    _closeBtn->setY(4);
    addChild(_closeBtn);
    wire(_closeBtn, [this] { close(); });
}

// An override still has to call this version: _awardItems is private, and showPoint fills
// DROP_CELLS cells by index.
void MapResourceDataRender::buildDrops(double top) {
    const double inner = _frameWidth - 2 * PAD;
    for (size_t i = 0; i < DROP_CELLS; ++i) {
        auto cell = engine::JUnit::create<ItemUnit>();
        // Centres each cell in its third of the inner width: for a 540 frame the centres are about
        // 103, 270 and 437.
        cell->setX(PAD + inner * (double(i) + 0.5) / DROP_CELLS - cell->width() / 2);
        cell->setY(top);
        addChild(cell);
        // The list is read at the tap, not here, because the cells exist before showPoint has
        // loaded it. An index past its end or an entry that is no number opens nothing.
        wire(cell, [this, i] {
            if (_items && i < _items->size())
                if (auto type = unsignedEntry((*_items)[i])) MapPopupDialogs::openItem(suspendId(), *type);
        });
        _awardItems.push_back(cell);
    }
}

std::string MapResourceDataRender::dropAddress(const std::string& entry) {
    std::optional<uint32_t> type = unsignedEntry(entry);
    return type ? MonsterDrops::address(*type) : "";
}

void MapResourceDataRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    // If the id is unknown the record becomes null and the frame keeps its earlier contents; the
    // bookmark and gathering actions then do nothing.
    _mapVo = MapInfoData::getInstance().getVoById64(params->text("id"));
    if (_mapVo) showPoint();
}

// Needs _mapVo to be set, which showRender checks before the call.
void MapResourceDataRender::showPoint() {
    auto store = MyStaticData::current();
    auto row = store ? store->countryBuild.get(_mapVo->nModeType) : nullptr;
    // A point without its row is titled by its level alone.
    std::string title = word("diLevelName");
    // Replaces the first occurrence of a slot and leaves a text without that slot unchanged, so a
    // translation may omit one.
    auto put = [&title](const std::string& slot, const std::string& value) {
        if (size_t at = title.find(slot); at != std::string::npos) title.replace(at, slot.size(), value);
    };
    put("{0}", std::to_string(_mapVo->sLev));
    put("{1}", row ? TypeTexts::dbName(row->name) : std::string());
    _title->setText(title);

    // Both gold kinds share the icon of kind 6.
    showIcon(ResourceType::getNameByType(isGold(_mapVo->sType) ? 6 : _mapVo->sType));

    _items = CommUtil::getResourceItem(_mapVo->sType, _mapVo->sLev);
    for (size_t i = 0; i < DROP_CELLS; ++i)
        _awardItems[i]->setUrl(i < _items->size() ? dropAddress((*_items)[i]) : std::string());
    // The third entry decides for the whole row. Two entries, a third that is no number, or one
    // without an item row each remove all the cells, even if the first two are good.
    std::optional<uint32_t> third = _items->size() >= DROP_CELLS ? unsignedEntry((*_items)[2]) : std::nullopt;
    if (!third || !store || !store->item.get(*third)) removeDrops();
}

void MapResourceDataRender::showIcon(const std::string& icon) {
    // The kind comes from the server: an unknown one keeps the default icon rather than asking the packs
    // for a piece they lack (which throws).
    const auto& pack = engine::Pools::swfAssetsManager;
    // The name is stored only along with the picture, so resIconName() matches what is on show.
    if (!pack || !pack->hasElement(icon)) return;
    _iconName = icon;
    _resIconNum->changeIcon(icon);
}

void MapResourceDataRender::removeDrops() {
    for (auto& cell : _awardItems) removeChild(cell.get(), true);
    _awardItems.clear();
    // Emptying the list tells users of items() that the row is gone and leaves any cell handler
    // still in _listeners with nothing to open.
    _items.reset();
    // The height must shrink before layout(), since a subclass places its buttons by bottomRowY(),
    // which reads it.
    setHeight(height() - DROP_ROW_HEIGHT);
    layout();
}

void MapResourceDataRender::moveDrops(double dy) {
    for (auto& cell : _awardItems) cell->setY(cell->y() + dy);
}

// A null detail, or a pop-up that has found no record, matches nothing.
bool MapResourceDataRender::isMine(const std::shared_ptr<MapResourceDataReceiveVo>& detail) const {
    return detail && _mapVo && detail->i64MapDataID.toString() == _mapVo->i64MapDataID.toString();
}

void MapResourceDataRender::setLeft(int64_t value) {
    // A negative amount shows as 0, and one above 4294967295 shows as that limit.
    _resIconNum->setValue(double(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max())));
}

void MapResourceDataRender::onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail) {
    // The answer goes to every listener on the bus, so one for another point has to be dropped
    // here. This version does not store the detail: a subclass that needs mVo() calls keep()
    // itself.
    if (!isMine(detail)) return;
    setLeft(detail->nLeftCapa);
    _resOwner->valueText()->setText(
        detail->idOwner == 0 ? word("map.country.resourceDataRender.resUnoccupied") : detail->sUserName);
}

void MapResourceDataRender::onCollect() {
    // The title made by showPoint, level and name included, serves as the suggested bookmark name.
    if (_mapVo) MapPopupDialogs::openCollect(suspendId(), *_mapVo, _title->text(), 2, true);
}

void MapResourceDataRender::openInfo() const {
    // A dialog that fails to build is logged and the pop-up stays usable. Without a record the
    // plain resource dialog is chosen.
    try {
        if (_mapVo && isGold(_mapVo->sType))
            engine::JAlert::showRender<MapGoldInfoAlertRender>();
        else
            engine::JAlert::showRender<MapResourceInfoAlertRender>();
    } catch (const std::exception& e) {
        rt::traceErrorf("resource pop-up: info not shown: {}", e.what());
    }
}

void MapResourceDataRender::gather() const {
    if (_mapVo) MapPopupDialogs::openGathering(*_mapVo);
}

void MapResourceDataRender::close() {
    dispatchClose();
}

void MapResourceDataRender::dispose() {
    if (isDisposed()) return;
    // Listeners go first, as their handlers hold a bare this and would otherwise run on a pop-up
    // already taken apart. The check above makes a second call harmless.
    _respondListener = {};
    _tickListener = {};
    _listeners.clear();
    _mapVo.reset();
    _vo.reset();
    SuspendRender::dispose();
}

}  // namespace game
