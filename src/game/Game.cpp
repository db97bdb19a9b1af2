#include "game/Game.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/loading/Resource.h"
#include "game/AlertLayer.h"
#include "game/CoreLogic.h"
#include "game/GameData.h"
#include "game/GameLayer.h"
#include "game/LoginOutManager.h"
#include "game/MainWindowsLayer.h"
#include "game/common/HudHooks.h"
#include "game/common/PanelClass.h"
#include "game/common/ShowLoading.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/core/CoolDownLogic.h"
#include "game/core/SocketLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/loading/LoadHint.h"
#include "game/customUI/loading/LoginLoading.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "game/data/type/EventType.h"
#include "game/module/academy/view/AcademyMediator.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/altar/view/AltarMediator.h"
#include "game/module/barback/view/BarbackMediator.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/buy/view/gift/GiveGiftMediator.h"
#include "game/module/cemetery/view/CemeteryMediator.h"
#include "game/module/centralCity/view/CentralCityMediator.h"
#include "game/module/city/panel/CityPanels.h"
#include "game/module/collect/view/PosCollectRender.h"
#include "game/module/embassy/view/EmbassyMediator.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/gymnos/view/GymnosMediator.h"
#include "game/module/hero/view/heroArrest/GeneralPropArrestAlertRender.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"
#include "game/module/hospital/view/HospitalMediator.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/item/view/ItemPanels.h"
#include "game/module/login/LoginMain.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mainUI/view/MainUiBottom.h"
#include "game/module/mainUI/view/MainUiTop.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/marketplace/view/MarketPlaceMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/prison/view/PrisonMediator.h"
#include "game/module/resourceBuildings/view/GoldMineMediator.h"
#include "game/module/resourceBuildings/view/ResourceBuildingMediator.h"
#include "game/module/resourceBuildings/view/StoreHouseMediator.h"
#include "game/module/skill/view/SkillMediator.h"
#include "game/module/task/view/TaskMediator.h"
#include "game/module/treasury/view/TreasuryMediator.h"
#include "game/module/vip/view/VipPanels.h"
#include "game/module/walls/view/WallsMediator.h"
#include "game/module/warRoom/view/WarRoomMediator.h"
#include "game/module/watchTower/view/WatchTowerMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/NativeManager.h"
#include "game/platform/PlatformLogic.h"
#include "game/platform/PlatformManager.h"
#include "game/pusher/PusherFecade.h"
#include "game/pusher/resource/WinRAR.h"
#include "game/pusher/zip/InstallManifest.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assetpack/AtlasPrefetch.h"
#include "runtime/assetpack/PictureCache.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Value.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/io/AppFolders.h"

namespace game {

namespace {

using engine::Pools;

std::shared_ptr<rt::AssetStore> makeStore() {
    auto store = std::make_shared<rt::AssetStore>();
    store->setResolver(
        [](const std::string& address) { return AssetsPathConfig::localFile(address).string(); });
    return store;
}

}  // namespace

Game::Game() {
    fillPools();
    // A file the client cannot read may be a damaged install: the next check compares its checksum.
    InstallManifest::watchReads();
    GameData::initialize();
    PusherFecade::enrollWithAssetPaths();
    AssetsPathConfig::getInstance().initialize();
    keepPictures();
    AnalyticsManager::getInstance().initialize();
    LoginOutManager::enrollWithPlatform();
    LoginNetLogic::enrollWithPlatform();
    LoginLoading::enrollWithPusher();
    PlatformManager::getInstance().initialize();
    prefetchUi();
    if (engine::GameConfig::SPLASH)
        initSplash({PlatformLogic::getCurSplash()});
    else
        initGame();
}

Game::~Game() = default;

void Game::fillPools() {
    Pools::juggler = std::make_shared<rt::Juggler>();
    Pools::resource = std::make_shared<engine::Resource>(Pools::juggler);
    Pools::staticData = std::make_shared<MyStaticData>();
    Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
    Pools::isoAssetsManager = makeStore();
    Pools::assetsManager = makeStore();
    Pools::movieClipManager = makeStore();
}

// Decoded pictures are read back on a later start. Until the carried package is unpacked the disk's
// space is its own: a small disk filled by the cache would stop the install. The memo's place is
// known once the asset paths are set.
void Game::keepPictures() {
    const bool storing = !WinRAR::unpackPending();
    if (!storing) rt::trace("the carried package is not unpacked yet: no decoded picture is kept this start");
    _pictures = std::make_shared<rt::PictureCache>(
        rt::AppFolders::getInstance().documentsFolder() / PICTURE_CACHE_FOLDER, storing);
    Pools::assetsManager->setPictureDecoder(
        [pictures = _pictures](const std::string& address, std::span<const uint8_t> bytes,
                               std::string* error) { return pictures->decode(address, bytes, error); });
}

void Game::initGame() {
    engine::QvMainClass::initGame();
    std::weak_ptr<bool> alive = _alive;
    PlatformManager::getInstance().sdkInit([this, alive] {
        if (!alive.expired()) platformInited();
    });
    ConfigAnalyse::initialize();
    CountryNetLogic::enrollWithSocket();
    SocketLogic::getInstance().initialize();
    CoreLogic::getInstance().initialize();
    CoolDownLogic::getInstance().initialize();
    initLoginScene(LoginLoading::getInstance());
    if (auto frames = engine::StageConstants::frameJuggler()) frames->add(Pools::juggler);

    _gameLayer = std::make_shared<GameLayer>();
    addChildAt(_gameLayer, 0);
    _loginMain = std::make_shared<LoginMain>();
    addChild(_loginMain);
    _alertLayer = std::make_shared<AlertLayer>();
    HintView::initLay(_alertLayer);
    LoadHint::initParent(_alertLayer);
    addChild(_alertLayer);
}

void Game::checkUpdate() {
    startGame();
}

void Game::startGame() {
    const std::string folder = AssetsPathConfig::getInstance().path() + engine::GameConfig::LANGUGAE_PATH;
    initLanguage(folder + "text.lag", folder + "databasename.lag", folder + "word.lag");
}

void Game::startLoad() {
    _loginMain->initGameHint();
    const double barHeight = _loginMain->hint() ? _loginMain->hint()->height() : 0;
    loading()->showVersionPoint(barHeight);
    rt::AssetStore& store = *Pools::assetsManager;
    store.enqueueWithName(engine::GameConfig::ASSETS_PATH + DATABASE, DATABASE_NAME);
    store.enqueueWithName(FIRST_BG, FIRST_BG_NAME);
    std::weak_ptr<bool> alive = _alive;
    store.loadQueue([this, alive](double ratio) {
        if (alive.expired()) return;
        loading()->setRatio(ratio, languageText("initConfig"));
        if (ratio < 1) return;
        readDatabase();
        loadUi();
    });
}

void Game::readDatabase() {
    rt::BytesPtr bytes = Pools::assetsManager->getByteArray(DATABASE_NAME);
    const std::string path = engine::GameConfig::ASSETS_PATH + DATABASE;
    if (!bytes) {
        // The login road's update may still bring a good one; the start-up goes on.
        rt::traceErrorf("the configuration database {} was not read", path);
        InstallManifest::suspect(path);
    } else {
        rt::ByteArray buffer(*bytes, rt::Endian::Big);
        // A refused database may be a damaged install: the login road checks it and unpacks it again.
        if (!ConfigAnalyse::analyse(buffer)) InstallManifest::suspect(path);
    }
    Pools::assetsManager->removeByteArray(DATABASE_NAME);
}

// The UI atlas is decoded on a thread of its own during the splash and the
// rest of the start-up; the pack's loader takes its pixels.
void Game::prefetchUi() {
    try {
        rt::AtlasPrefetch::start(UI_PACK, rt::AppFolders::getInstance().resolveApp(UI_PACK_FOLDER),
                                 _pictures);
    } catch (const std::exception&) {
        // loadUi names the refused folder.
    }
}

void Game::loadUi() {
    std::filesystem::path folder;
    try {
        folder = rt::AppFolders::getInstance().resolveApp(UI_PACK_FOLDER);
    } catch (const std::exception& e) {
        rt::traceErrorf("the UI pack folder is refused: {}", e.what());
        _failed = true;
        return;
    }
    // Decoding the UI atlas is most of the start-up's work: a later start reads its pixels instead.
    Pools::swfAssetsManager->setPictureCache(_pictures);
    std::weak_ptr<bool> alive = _alive;
    Pools::swfAssetsManager->loadPack(
        UI_PACK, folder,
        [this, alive](double ratio) {
            if (alive.expired()) return;
            loading()->setRatio(ratio, languageText("initUi"));
            if (ratio >= 1) uiLoaded();
        },
        UI_PACK_FPS);
}

void Game::uiLoaded() {
    if (!Pools::swfAssetsManager->hasPack(UI_PACK)) {
        // Nothing of the game can be drawn without it: the start-up stops on the loading scene.
        rt::traceError(std::string("the UI pack \"") + UI_PACK +
                       "\" could not be loaded; the start-up stops");
        _failed = true;
        return;
    }
    _loaded = true;
    ViewManager::instance().initialize();
    CityPanels::registerPanels();
    AltarMediator::registerPanel();
    AcademyMediator::registerPanel();
    CentralCityMediator::registerPanel();
    HospitalMediator::registerPanel();
    WallsMediator::registerPanel();
    WatchTowerMediator::registerPanel();
    BarbackMediator::registerPanel();
    ItemPanels::registerPanels();
    VipPanels::registerPanels();
    // The forge's equipment bag opens the hero's gem inlay screen.
    EquipGemstoneMediator::registerPanel();
    // The forge's building panel, for a tap on the forge and the queue list's forging job.
    ForgeMediator::registerPanel();
    // The generals screen's road to the captured-general card, and the card's to the send-troops panel.
    GeneralPropArrestAlertRender::registerCard();
    GeneralPropArrestAlertRender::openSendTroops = [] {
        auto panel = engine::Mediator::create<ChooseArmyOutMediator>();
        panel->setMarchType(GeneralPropArrestAlertRender::RESCUE_MARCH);
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
    };
    SkillMediator::registerPanel();
    GymnosMediator::registerPanel();
    PrisonMediator::registerPanel();
    CemeteryMediator::registerPanel();
    // The economy buildings: treasury, resource and storage panels (the city registers the altar).
    TreasuryMediator::registerPanel();
    ResourceBuildingMediator::registerPanels();
    StoreHouseMediator::registerPanel();
    GoldMineMediator::registerPanel();
    // The march-side buildings: war room, embassy and marketplace.
    WarRoomMediator::registerPanel();
    EmbassyMediator::registerPanel();
    MarketPlaceMediator::registerPanel();
    // What the features ask of those above them, through hooks and the switchboard (features stand in
    // layers, none includes one above it): the player's page, the mail writer, the alliance's requests
    // and rename page, the tasks for the city's queue overview, the shop for every panel's gold button.
    InformationMediator::registerOpener();
    WriteMailMediator::registerOpener();
    AllianceNetLogic::registerHooks();
    AllianceSubManageMediator::registerOpener();
    TaskMediator::registerHooks();
    PanelClass::enroll<BuyMediator>();
    // The alliance member pop-up offers the shop's gift window for a member.
    GiveGiftMediator::registerOpener();
    // The map pop-ups open the bookmark dialog through a hook: the bookmarks build on the map.
    PosCollectRender::registerDialog();
    // Observers that the panels rely on listen from now on, not from their first use: the alliance
    // panel's benefits prompt for a player without an alliance.
    freeLogic::listen();
    // What the views under the HUD ask of it: the top bar's resource counters
    // and the bottom bar's way out to the country map.
    HudHooks::counterPoint = [](uint32_t code) { return MainUiTop::getPointByType(code); };
    HudHooks::counterPulse = [](uint32_t code) { MainUiTop::tweenIcon(code); };
    HudHooks::goOut = [] { MainUiBottom::onGoOutHandler(); };
    HudHooks::generalsPulse = [] { MainUiBottom::tweenIcon(0); };
    AlertLogic::initilize(_alertLayer);
    NativeManager::getInstance().setup();
    auto bus = Pools::eventDispatcher;
    _cityInitListener =
        bus->addEventListener(EventType::CITY_INIT_COMPLETE, [this](rt::Event&) { onCityInitComplete(); });
    _listeners.emplace_back(bus->addEventListener(EventType::LOGIN_SHOW_MESSAGE,
                                                  [this](rt::Event& e) { onLoginShowMessage(e.data()); }));
    _noobListener =
        bus->addEventListener(EventType::SHOW_INIT_NOOB_VIEW, [this](rt::Event&) { onShowInitNoobView(); });
    platformInited();
}

void Game::platformInited() {
    if (!_loaded || !PlatformManager::getInstance().inited() || !_loginMain) return;
    LoginLoading* scene = loading();
    scene->setVisible(true);
    scene->setGaugeVisble(false);
    _heroInfoListener = Pools::eventDispatcher->addEventListener(EventType::HERO_INFO_MESSAGE,
                                                                 [this](rt::Event&) { hideLogin(); });
    _loginMain->setVisible(true);
    _loginMain->initialize();
    _loginMain->setCallBack([this](const std::string& text) { showMessage(text); });
    ++_loginShows;
    rt::trace("the login screen is shown");
}

void Game::showMessage(const std::string& text, bool show) {
    LoginLoading* scene = loading();
    if (!scene) return;
    scene->setRatio(1, text);
    scene->setVisible(show);
}

void Game::onLoginShowMessage(const std::any& data) {
    LoginLoading* scene = loading();
    if (!scene) return;
    if (const auto* text = std::any_cast<std::string>(&data)) {
        scene->setRatio(1, *text);
    } else if (const auto* text = std::any_cast<const char*>(&data)) {
        scene->setRatio(1, std::string(*text));
    } else if (const auto* message = std::any_cast<LoadingMessage>(&data)) {
        scene->setVisible(message->isShow);
        scene->setRatio(message->progress, message->message);
    } else if (const auto* value = std::any_cast<rt::Value>(&data)) {
        if (value->isString()) {
            scene->setRatio(1, value->asString());
        } else if (value->isObject()) {
            scene->setVisible(value->has("isShow") ? (*value)["isShow"].asBool() : true);
            const rt::Value& progress = (*value)["progress"];
            scene->setRatio(progress.isNumber() ? progress.asDouble() : 1, (*value)["message"].toText());
        } else {
            rt::traceError(
                "\"loginShowMessage\" with a value that is neither a text nor a record is ignored");
        }
    } else {
        rt::traceError("\"loginShowMessage\" without a text or a record is ignored");
    }
}

void Game::onCityInitComplete() {
    // Only the first stream builds the game layer; later ones are the reconnection's.
    _cityInitListener.reset();
    _cityLoadListener = Pools::eventDispatcher->addEventListener(EventType::CITY_LOAD_COMPLETE,
                                                                 [this](rt::Event&) { hideLogin(); });
    _gameLayer->initialize();
    if (const auto& windows = _gameLayer->windowsLayer())
        windows->setLogoutKeyHandler([] { PlatformManager::getInstance().sdkLoginOut(); });
}

void Game::hideLogin() {
    // Whichever of the two comes first; the next login listens for the hero again.
    _cityLoadListener.reset();
    _heroInfoListener.reset();
    _loginMain->setVisible(false);
    _loginMain->removeListers();
    if (LoginLoading* scene = loading())
        if (scene->versionTxt()) scene->versionTxt()->setVisible(false);
    watchGameShown();
}

void Game::watchGameShown() {
    // The loading scene leaves on its own road (the tutorial's start, a reconnection).
    _gameShownListener = addEventListener(rt::EnterFrameEvent::ENTER_FRAME, [this](rt::Event&) {
        const LoginLoading* scene = loading();
        if (_loginMain->visible() || (scene && scene->visible())) return;
        _gameShownListener.reset();
        rt::trace("the game layer is shown");
    });
}

void Game::onShowInitNoobView() {
    if (NoobData::initUIed) return;
    _noobListener.reset();
    if (LoginLoading* scene = loading()) scene->setVisible(false);
}

LoginLoading* Game::loading() const {
    return static_cast<LoginLoading*>(loginScene().get());
}

}  // namespace game
