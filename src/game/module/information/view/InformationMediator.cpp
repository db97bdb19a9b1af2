#include "game/module/information/view/InformationMediator.h"

#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "game/core/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/cemetery/view/CemeteryMediator.h"
#include "game/module/hero/logic/UserProfileNetLogic.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/information/logic/InformationNetLogic.h"

namespace game {

namespace {

constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60, GAP = 30;

void addPanel(std::shared_ptr<engine::Mediator> panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

// The city's own cemetery, if it has one.
BuildDataVo* ownCemetery() {
    if (!CityData::cityDataFull) return nullptr;
    for (BuildDataVo& build : CityData::cityDataFull->buildData)
        if (build.type == BuildType::CEMETERY) return &build;
    return nullptr;
}

// The n-th label (from 1) of a "_"-joined button text whose first piece is skipped.
std::string labelPiece(const std::string& joined, size_t n) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = joined.find('_', from)) != std::string::npos; from = at + 1)
        pieces.push_back(joined.substr(from, at - from));
    pieces.push_back(joined.substr(from));
    return n < pieces.size() ? pieces[n] : "";
}

}  // namespace

InformationMediator::~InformationMediator() {
    if (_registered) InterFaceManager::getInstance().remove(this);
}

void InformationMediator::initialize() {
    TitledFrameMediator::initialize();
    const auto& content = _panel->container();
    if (!content) return;
    const double width = engine::StageConstants::stageWidth;
    _name = std::make_shared<engine::JTextField>(width, 40, "", 0xFFFFFF, 26);
    _name->setY(GAP);
    content->addChild(_name);
    _heroBtn = std::make_shared<GreenButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
    _heroBtn->setName(HERO_BUTTON);
    _graveyardBtn =
        std::make_shared<GreenButton>(BuildType::getName(BuildType::CEMETERY), BUTTON_WIDTH, BUTTON_HEIGHT);
    _graveyardBtn->setName(GRAVEYARD_BUTTON);
    const double left = (width - 2 * BUTTON_WIDTH - GAP) / 2;
    _heroBtn->setX(left);
    _graveyardBtn->setX(left + BUTTON_WIDTH + GAP);
    for (const auto& button : {_heroBtn, _graveyardBtn}) {
        button->setY(2 * GAP + 40);
        button->setEnabled(false);  // until the profile arrives
        content->addChild(button);
    }
    _heroBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHero(); });
    _graveyardBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGraveyard(); });
    InterFaceManager::getInstance().add(this);
    _registered = true;
    refresh();
}

void InformationMediator::setPlayerId(uint32_t id) {
    _playerId = id;
    _profile.reset();
    UserProfileNetLogic::queryMailInfo(id);
    InformationNetLogic::getAllianceStatisticsData(id);
    refresh();
}

bool InformationMediator::isOwn() const {
    // The own page is the one of the own city's id.
    return CityData::cityDataFull && CityData::cityDataFull->cityId == _playerId;
}

void InformationMediator::updateInformation(const UserProfileInfoReceiveVo& info) {
    // Profiles of other players may pass while this page is open.
    if (info.idTarget.low != _playerId || info.idTarget.high != 0) return;
    _profile = info;
    refresh();
}

void InformationMediator::refresh() {
    if (!_heroBtn) return;
    _heroBtn->setText(labelPiece(TypeTexts::word(isOwn() ? "cityDetail.btn4" : "cityDetail.btn5"), 1));
    _name->setText(_profile ? _profile->getFullName() : "");
    for (const auto& button : {_heroBtn, _graveyardBtn}) button->setEnabled(_profile.has_value());
}

void InformationMediator::onHero() {
    if (!_profile) return;
    if (isOwn()) {
        if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::SHOW_HERO);
        return;
    }
    addPanel(engine::Mediator::create<HeroMediator>(_profile->idTarget));
}

void InformationMediator::onGraveyard() {
    if (!_profile) return;
    if (_profile->nFortressLev < GRAVEYARD_LEVEL) {
        engine::JAlert::show(TypeTexts::word("alert.title.hint"),
                             TypeTexts::word(isOwn() ? "information.message" : "information.message1"),
                             engine::JAlert::OK);
        return;
    }
    auto panel = engine::Mediator::create<CemeteryMediator>(_profile->idTarget);
    panel->setBuildingData(ownCemetery());
    addPanel(panel);
}

void InformationMediator::dipsose() {
    if (_registered) InterFaceManager::getInstance().remove(this);
    _registered = false;
    _heroBtn.reset();
    _graveyardBtn.reset();
    _name.reset();
    TitledFrameMediator::dipsose();
}

}  // namespace game
