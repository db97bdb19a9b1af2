/*
 * Builds and fills the owner frame shared by the city pop-ups. Widgets are made first, then the
 * listener for detail answers is added, then showRender looks up the map record by id; an answer
 * is accepted only if its id matches that record. Subclasses extend initRender, doLayout and
 * onRespondHandler by calling the base version first, and compare mVo() with the answer to learn
 * whether it was accepted. Actions that leave the pop-up copy what they need, close it, and then
 * open the next dialog.
 */
#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"

#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/VIPLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/map/country/view/buildUI/MapPopupHeader.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double TOP_LINE_Y = 70;
constexpr double ICON_SIZE = 82;
constexpr double LINE_HEIGHT = 30;
constexpr double LAST_LINE_GAP = 10;
constexpr uint32_t VIP_COLOR = 0xff0000;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

// Writes the six hex digits from the highest down, starting at bit 20, so leading zeros are kept:
// 0x00ff00 becomes #00ff00.
std::string colour(uint32_t rgb) {
    static const char* digits = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += digits[(rgb >> shift) & 0xf];
    return text;
}

}  // namespace

// The size is kept here besides being passed to the base, so frameWidth() and frameHeight() go on
// giving the opening size even after a subclass calls setHeight.
MapBuildDataRender::MapBuildDataRender(double width, double height)
    : SuspendRender(width, height), _frameWidth(width), _frameHeight(height) {
    _suspendId = ID;
}

MapBuildDataRender::~MapBuildDataRender() = default;

// Called by create after initRender, so the widgets that onRespondHandler writes to exist before
// an answer can come in. Without a dispatcher the pop-up works but never receives the detail.
void MapBuildDataRender::listen() {
    if (auto bus = engine::Pools::eventDispatcher)
        _respondListener =
            bus->addEventListener(CountryBuildEvent::RESPOND_MAP_BUILD_DATA, [this](rt::Event& e) {
                // The pointer form of any_cast gives null for data of another type instead of
                // throwing, so such an event is skipped.
                if (const auto* detail = std::any_cast<std::shared_ptr<MapBuildDataReceiveVo>>(&e.data()))
                    onRespondHandler(*detail);
            });
}

// The listener goes into _listeners, which dispose clears; the handlers capture this as a raw
// pointer and must not outlast the render.
void MapBuildDataRender::wire(const std::shared_ptr<engine::JButton>& button, std::function<void()> onTap) {
    MapAlertFrame::onTap(button, _listeners, std::move(onTap));
}

std::shared_ptr<OperationButton> MapBuildDataRender::addOperation(const std::string& labelKey, double width,
                                                                  std::function<void()> onTap) {
    auto button = std::make_shared<OperationButton>(word(labelKey), width);
    button->setName(labelKey);  // for the desktop's control input
    addChild(button);
    wire(button, std::move(onTap));
    return button;
}

void MapBuildDataRender::initRender() {
    const double width = _frameWidth;
    MapPopupHeader header = MapPopupHeader::build(*this, width);
    _collectBtn = header.collectBtn;
    _title = header.title;
    wire(_collectBtn, [this] { onCollect(); });

    _topLine = std::make_shared<Jline>(width - 2 * PAD);
    _topLine->setX(PAD);
    _topLine->setY(TOP_LINE_Y);
    addChild(_topLine);

    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setX(PAD);
    _icon->setY(TOP_LINE_Y + PAD / 2);
    addChild(_icon);

    const PlayerVo* player = CityData::player.get();
    // Decided once while building: the button exists only if the player's own title is KING_TITLE,
    // so titleOperationBtn() is null for everyone else.
    if (player && player->userTitle == KING_TITLE) {
        _titleOperationBtn = std::make_shared<GreenButton>(word("map.country.titleOperation"),
                                                           std::max(ICON_SIZE, _icon->width()));
        _titleOperationBtn->setName("map.country.titleOperation");
        _titleOperationBtn->setX(_icon->x());
        _titleOperationBtn->setY(_icon->y() + _icon->height() + 4);
        addChild(_titleOperationBtn);
        wire(_titleOperationBtn, [this] { onTitleOperation(); });
    }

    // Takes at least ICON_SIZE, so the text keeps clear of the portrait even if the icon reports a
    // smaller width. With an icon up to 82 wide the text starts at 20 + 82 + 20 = 122 and, in a
    // 540 frame, is 398 wide.
    const double textX = _icon->x() + std::max(ICON_SIZE, _icon->width()) + PAD;
    const double textWidth = std::max(0.0, width - textX - PAD);
    auto line = [&](uint32_t color = engine::JTextField::DEFAULT_COLOR) {
        auto text = std::make_shared<engine::JTextField>(textWidth, LINE_HEIGHT, "", color);
        text->setHAlign(rt::HAlign::Left);
        text->setX(textX);
        addChild(text);
        return text;
    };
    _titleOperation = line();
    // Stays hidden, and so takes no row in doLayout, until an answer brings a title found in the
    // static data.
    _titleOperation->setVisible(false);
    _owner = line();
    _power = line();
    _kills = line();
    _alliance = line();
    _kingdom = line();
    _address = line();
    _lastLine = std::make_shared<Jline>(width - 2 * PAD);
    _lastLine->setX(PAD);
    addChild(_lastLine);

    _closeBtn = std::make_shared<CloseButton>();
    _closeBtn->setX(width - _closeBtn->width() - 4);
    _closeBtn->setY(4);
    addChild(_closeBtn);
    wire(_closeBtn, [this] { close(); });
    // A virtual call: it reaches the subclass's doLayout before the subclass has made its own
    // buttons, which is why those overrides test for them.
    doLayout();
}

// Stacks the visible rows from y = 80 in steps of 30. Without a title the owner is at 80, the
// address at 230 and the closing line at 270; with one, everything below the title moves down by
// 30.
void MapBuildDataRender::doLayout() {
    double y = TOP_LINE_Y + PAD / 2;
    if (_titleOperation && _titleOperation->visible()) {
        _titleOperation->setY(y);
        y += LINE_HEIGHT;
    }
    for (const auto& text : {_owner, _power, _kills, _alliance, _kingdom, _address}) {
        if (!text) continue;
        text->setY(y);
        y += LINE_HEIGHT;
    }
    if (_lastLine) _lastLine->setY(y + LAST_LINE_GAP);
}

void MapBuildDataRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    // Without parameters or with an empty id the map record stays null. The bookmark, title and
    // profile actions then do nothing, and onRespondHandler rejects any answer.
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        std::string id = params->text("id");
        if (!id.empty()) _mapVo = MapInfoData::getInstance().getVoById64(id);
    }
}

std::string MapBuildDataRender::vipTag(uint32_t vipExp, uint32_t vipEndTime, int64_t nowMs) {
    // The end time in whole seconds against the clock with its fraction.
    if (int64_t(vipEndTime) * 1000 < nowMs) return "";
    return "[<font color='" + colour(VIP_COLOR) + "'>VIP." +
           std::to_string(VIPLogic::getInstance().getVipLevelByExp(vipExp)) + "</font>]";
}

void MapBuildDataRender::onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail) {
    // The event goes over a shared dispatcher, so answers for other objects can arrive here too.
    // The ids are compared as decimal text.
    if (!detail || !_mapVo || detail->i64MapDataID.toString() != _mapVo->i64MapDataID.toString()) return;
    _vo = detail;
    _title->setText(detail->sUserName);

    if (detail->nOwnerTitle != 0) {
        auto data = MyStaticData::current();
        // A title id without a row in the table leaves the title line hidden.
        if (auto row = data ? data->titleoperation.get(detail->nOwnerTitle) : nullptr) {
            _titleOperation->setText(TypeTexts::dbName(row->name));
            _titleOperation->setVisible(true);
            // The title row has just become visible, so the rows below it must move down.
            doLayout();
        }
    }

    // Player text goes into the markup escaped.
    const bool inAlliance = _mapVo->nParam5 > 0;
    // Escaped for the owner line, which is set as markup. The alliance line below is plain text
    // and uses the unescaped abbreviation.
    const std::string abbr = "（" + rt::TextMarkup::escape(detail->sAllianceAbbr) + "）";
    std::string owner =
        rt::TextMarkup::escape(word("map.word57")) +
        vipTag(detail->nOwnerVipExp, detail->nOwnerVipEndTime, HeartBeat::getInstance().systemDate());
    if (inAlliance) owner += abbr;
    owner += rt::TextMarkup::escape(detail->sUserName);
    _owner->setHtmlText(owner);

    _icon->setUrl(HeroLogic::getHeroUrl(detail->nLookface));
    _power->setText(word("map.word58") + detail->i64Score.toString());
    _kills->setText(word("map.word59") + detail->i64KillNum.toString());
    _alliance->setText(word("map.word60") + (inAlliance
                                                 ? "（" + detail->sAllianceAbbr + "）" + detail->sAllianceName
                                                 : word("no")));
    _kingdom->setText(word("map.word61") + CityLogic::getServerName(detail->nServerGroup));
    _address->setText(word("Z_KXY") + ":" + std::to_string(detail->nServerGroup) + " :" +
                      std::to_string(detail->nPosX) + " :" + std::to_string(detail->nPosY));
}

void MapBuildDataRender::onCollect() {
    openCollect(COLLECT_PLACE, false);
}

void MapBuildDataRender::openCollect(uint32_t kind, bool holdOpen) {
    // Passes the current title text, which is the owner's name once a detail answer has been
    // accepted.
    if (_mapVo) MapPopupDialogs::openCollect(suspendId(), *_mapVo, _title->text(), kind, holdOpen);
}

void MapBuildDataRender::setClickClose(bool value) const {
    // Addresses the pop-over by id, so it needs no pointer to it.
    MapPopupDialogs::setClickClose(suspendId(), value);
}

void MapBuildDataRender::onTitleOperation() {
    if (!_mapVo) return;
    // Copied before close(), which can lead to this render being disposed; after it only the local
    // copy is used.
    const std::string owner = _mapVo->i64Owner.toString();
    close();
    MapPopupDialogs::openTitles(owner);
}

void MapBuildDataRender::openProfile() {
    if (!_mapVo) return;
    // Only the low 32 bits of the owner's id are handed to the profile, read before closing as in
    // onTitleOperation.
    const uint32_t owner = _mapVo->i64Owner.low;
    close();
    MapPopupDialogs::openProfile(owner);
}

void MapBuildDataRender::close() {
    dispatchClose();
}

void MapBuildDataRender::dispose() {
    // A second call does nothing. The listeners are dropped before the base disposal because their
    // callbacks hold a raw this.
    if (isDisposed()) return;
    _respondListener = {};
    _listeners.clear();
    SuspendRender::dispose();
}

}  // namespace game
