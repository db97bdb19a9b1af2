/*
 * Builds the war panel and shows one of two contents in the same place: the versus figure in state
 * 2, the kingdom list otherwise. State, end time and kingdoms are all read from the ServerListData
 * store. The phase line is rewritten from it every second, while the contents change only when
 * updateServerList is called for the war query.
 */
#include "game/module/map/world/view/WorldWarSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/CloseButton.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/EventType.h"
#include "game/module/activitys/view/CurtainsPage.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/map/world/view/ServerGroup.h"
#include "game/module/map/world/view/WorldWarListItem.h"
#include "game/module/map/world/view/WorldWarMediator.h"
#include "game/module/map/world/view/WorldWarRankMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Without an event bus the call does nothing.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

WorldWarSkin::WorldWarSkin() = default;

// The clock is passed in, so the result depends only on the arguments and the language texts. A
// state other than 2, 3 or 4 gets the word4 line.
std::string WorldWarSkin::phaseText(uint32_t state, uint32_t leftTime, int64_t nowMs) {
    const char* key = state == 2   ? "worldMap.word3"
                      : state == 3 ? "worldMap.word2"
                      : state == 4 ? "worldMap.word5"
                                   : "worldMap.word4";
    std::string text = languageText(key);
    // leftTime is a point in time in seconds, not a duration: it is scaled to milliseconds before
    // the clock is taken off. The 64-bit product can't overflow for a 32-bit value.
    if (state == 2 || state == 3) {
        // Whole milliseconds, rounded to the nearest second.
        const int64_t leftMs = int64_t(leftTime) * 1000 - nowMs;
        // Integer division cuts towards zero, so times already past are handled apart. Halves go
        // up on both sides: 1500 ms gives 2, -500 ms gives 0 and -501 ms gives -1.
        const int64_t seconds = leftMs >= 0 ? (leftMs + 500) / 1000 : -((-leftMs + 499) / 1000);
        text += "\n" + TimeUtils::convertStringToDate4(seconds);
    } else {
        // The line break keeps the text at two lines in phases without a countdown.
        text += "\n";
    }
    return text;
}

void WorldWarSkin::initialize() {
    PanelBaseSkin::initialize();
    if (btn_back) btn_back->setVisible(false);
    _close = std::make_shared<CloseButton>();
    // At the stage's right edge: the frame's pieces reach past it.
    _close->setX(std::min(mShow->width(), engine::StageConstants::stageWidth) - _close->width() - 10);
    _close->setY(10);
    mShow->addChild(_close);
    // The listener is held in _listeners, which dispose empties.
    _listeners.emplace_back(_close->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        dispatch(ViewManager::REMOVE_PANEL, PanelClass::of<WorldWarMediator>());
    }));

    const double width = containerViewWidth();
    const double height = containerViewHeight();
    centreContainer();
    _container->addChild(engine::SkinAssets::s9("s9_bgSekuai", width, height));
    auto header = engine::SkinAssets::image("img_worldTitleBg");
    header->setX((width - header->width()) / 2);
    _container->addChild(header);
    // The header is shared by two texts: the phase in its upper half, the description in its lower
    // half.
    _phase = std::make_shared<engine::JTextField>(header->width(), header->height() / 2, "", 0xFFE27A);
    _phase->setFontSize(20);
    _phase->setX(header->x());
    _container->addChild(_phase);
    auto about = std::make_shared<engine::JTextField>(header->width(), header->height() / 2,
                                                      languageText("worldWar.des"), 0xFFFFFF);
    about->setFontSize(18);
    about->setX(header->x());
    about->setY(header->height() / 2);
    _container->addChild(about);
    _rank = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btnBang"));
    _rank->setName("worldWarRankButton");  // for the desktop's control input
    // At the header's top right, inside its frame: the header is narrower than the content.
    _rank->setX(header->x() + header->width() - _rank->width() - 10);
    _rank->setY(10);
    _container->addChild(_rank);
    _listeners.emplace_back(_rank->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        dispatch(ViewManager::ADD_PANEL, PanelClass::of<WorldWarRankMediator>());
    }));
    auto curtain = std::make_shared<CurtainsPage>(width);
    curtain->setY(header->height());
    _container->addChild(curtain);
    auto strip = std::make_shared<engine::JTextField>(width, std::max(1.0, curtain->height()),
                                                      languageText("worldWar.des2"), 0xFFFFFF);
    strip->setY(curtain->y());
    _container->addChild(strip);

    // The content starts 6 below the curtain, which counts as at least 40 high: a curtain 30 high
    // at y 100 gives 146.
    const double listY = curtain->y() + std::max(40.0, curtain->height()) + 6;
    const double rowWidth = std::max(1.0, width - 20);
    // rowWidth is captured by value because the list may still make rows after initialize has
    // returned.
    _list = std::make_shared<engine::JList>(width, std::max(1.0, height - listY), [rowWidth] {
        return engine::JOpenListItem::create<WorldWarListItem>(rowWidth);
    });
    _list->setLerning(10);
    _list->setY(listY);
    _container->addChild(_list);
    _figure = engine::ViewBaseSkin::create<ServerGroup>();
    _figure->setX((width - _figure->viewWidth()) / 2);
    _figure->setY(listY);
    // Figure and list share the same y. The figure stays hidden until updateServerList chooses
    // between them.
    _figure->setVisible(false);
    _container->addChild(_figure);

    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(
            bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { showPhase(); }));
    // Shows the phase at once instead of leaving the line empty until the first tick.
    showPhase();
    // The flag is tied to the panel's life: set here and taken back in dispose.
    ServerListData::getInstance().needUpdate = true;
    // Comes after all parts are made, since updateServerList uses the figure without testing it.
    _registration = InterFaceRegistration(this);
}

void WorldWarSkin::showPhase() {
    const ServerListData& store = ServerListData::getInstance();
    if (_phase)
        _phase->setText(phaseText(store.state, store.leftTime, HeartBeat::getInstance().systemDate()));
}

void WorldWarSkin::updateServerList(uint32_t sAction) {
    // Answers to other list queries are ignored, and so is a call after dispose has dropped the
    // list.
    if (sAction != ServerListActionType::ACTION_CLIENT_QUERY_KVK_INFO || !_list) return;
    const ServerListData& store = ServerListData::getInstance();
    const bool before = store.state == 2;
    _figure->setVisible(before);
    _list->setVisible(!before);
    // A copy of its own, so that the reordering below touches neither the store nor the order of
    // the list's rows.
    std::vector<ServerListVo> figure = store.getKvKList();
    const uint32_t home = CityData::player ? CityData::player->oldServerGroup : 0;
    // Puts the player's home kingdom first and keeps the others in order: with home 7, the
    // kingdoms 3, 7, 9 become 7, 3, 9. If home is not among them, the order stays as it was.
    std::stable_partition(figure.begin(), figure.end(),
                          [home](const ServerListVo& k) { return k.nServerGroup == home; });
    _figure->setNumbOfAll(figure);
    std::vector<std::any> rows;
    for (const ServerListVo& kingdom : store.getKvKList()) rows.emplace_back(kingdom);
    _list->setDatas(std::move(rows));
}

void WorldWarSkin::dispose() {
    // Updates and listeners end before the list is released; the tick listener holds a bare `this`
    // and must not outlive the panel.
    _registration.reset();
    ServerListData::getInstance().needUpdate = false;
    _listeners.clear();
    if (_list) _list->dispose();
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
