/*
 * Frames the player page and starts the loading of its data. setPlayerId is the entry point: it
 * stores the id, sends the requests, decides whether the page is the viewer's own and passes both
 * facts to the skin. registerOpener installs the hooks through which other features open this page
 * or a comment board without depending on its classes.
 */
#include "game/module/information/view/InformationMediator.h"

#include "engine/core/Pools.h"
#include "game/common/PlayerPageHook.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/module/altar/logic/AltarNetLogic.h"
#include "game/module/hero/logic/UserProfileNetLogic.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/information/view/InformCommentMediator.h"
#include "game/module/information/view/InformationSkin.h"

namespace game {

namespace {

std::shared_ptr<InformationSkin> makePage() {
    return engine::SkinBase::create<InformationSkin>();
}

void addPanel(std::shared_ptr<engine::Mediator> panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

}  // namespace

InformationMediator::InformationMediator() : InformationMediator(makePage()) {}

void InformationMediator::registerOpener() {
    // Each call creates a fresh page, and the id is set before the page is announced, so its
    // requests are already out when it is added.
    PlayerPageHook::open = [](uint32_t playerId) {
        auto page = engine::Mediator::create<InformationMediator>();
        page->setPlayerId(playerId);
        addPanel(page);
    };
    PlayerPageHook::openComments = [](uint64_t playerId, const std::string& name, const std::string& title) {
        auto board = engine::Mediator::create<InformCommentMediator>(UInt64::fromValue(playerId), name);
        board->setTitle(title);
        addPanel(board);
    };
}

InformationMediator::InformationMediator(std::shared_ptr<InformationSkin> page)
    : TitledFrameMediator(TypeTexts::word(TITLE), page), _page(std::move(page)) {}

void InformationMediator::setPlayerId(uint32_t id) {
    // Stored first, because isOwn compares this field with the city's id.
    _playerId = id;
    UserProfileNetLogic::queryMailInfo(id);
    InformationNetLogic::getAllianceStatisticsData(id);
    const bool own = isOwn();
    // This builds the action buttons, whose number and effect differ between the own page and
    // another player's.
    _page->setIsMyself(own);
    // The breakdown's altar share needs the altar's times.
    if (own) AltarNetLogic::requstData();
    _page->setPlayerId(id);
}

bool InformationMediator::isOwn() const {
    // The own page is the one of the own city's id.
    return CityData::cityDataFull && CityData::cityDataFull->cityId == _playerId;
}

const std::optional<UserProfileInfoReceiveVo>& InformationMediator::profile() const {
    return _page->profile();
}

std::shared_ptr<GreenButton> InformationMediator::heroButton() const {
    // The hero button is the first one setIsMyself builds. While the page has no action buttons
    // the result is null, so callers must check it.
    return _page->actionButtons().empty() ? nullptr : _page->actionButtons().front();
}

const std::shared_ptr<GreenButton>& InformationMediator::graveyardButton() const {
    return _page->graveyardButton();
}

}  // namespace game
