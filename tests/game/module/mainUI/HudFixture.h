// The main HUD over the sample pack on a stage of its own, with the panel
// switchboard's window layer and the dialog layer above it, the sample
// language texts and the effect atlases of its animated buttons: controls
// are pressed by their names as the desktop's control input presses them,
// at the centre of what a finger reaches.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../city/panel/CityPanelFixture.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/IAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/Mediator.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CountryData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/chest/ChestCDDataVo.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/interfaces/IPayGift.h"
#include "game/interfaces/IWatchTower.h"
#include "game/module/activitys/interfaces/IactivityTime.h"
#include "game/module/city/interfaces/IChestAct.h"
#include "game/module/mainUI/MainUi.h"
#include "game/module/mainUI/view/ActivityButton.h"
#include "game/module/mainUI/view/CityButton.h"
#include "game/module/mainUI/view/CommButton.h"
#include "game/module/mainUI/view/StationButton.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/watchTower/view/WatchTowerMediator.h"
#include "game/net/session/PusherConfig.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/control/Finger.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"
#include "support/TouchDriver.h"

namespace hudtest {

// Builds a HUD that tests press by control name. SetUp fills the shared pools and paths, registers
// listeners that write one line to `log` for each event they hear, and ends with `build`, which a
// test may call again for another aspect. `playerAndCity` comes before `showColumns`, because some
// column buttons look at the city when the data is announced. Atlases, file loads and fades
// advance only while a helper drives them. TearDown drops the listeners, then the HUD, and then
// empties the process-wide stores.
class HudFixture : public citypanel::CityPanelFixture {
protected:
    static constexpr int32_t ACTIVITY = 1002;  // a running activity with a sample icon

    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // lines below would run on a fixture that was never set up.
        if (IsSkipped()) return;
        engine::Pools::juggler = juggler;
        engine::Pools::resource = std::make_shared<engine::Resource>();  // loading on that juggler
        // The pool and the member hold the same store, so `loadAtlases` drives through the member
        // what the buttons reach through the pool.
        engine::Pools::movieClipManager = atlases;
        engine::Pools::assetsManager = std::make_shared<rt::AssetStore>();
        game::AssetsPathConfig::EFFECT_PATH = testsupport::sampleAppDir() + "/assetsPath/effect/";
        engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
        game::WatchTowerMediator::registerPanel();
        game::NoobData::isInNoob = false;
        effectRows();
        auto bus = engine::Pools::eventDispatcher;
        _busListeners.emplace_back(bus->addEventListener(game::ViewManager::ADD_PANEL, [this](rt::Event& e) {
            log.push_back("add_panel " + panelName(e.data()));
        }));
        // `type` is captured by value, because the loop variable is gone by the time an event
        // arrives. The log line is the bare event type.
        for (const std::string& type : {std::string(game::ViewManager::REMOVE_ALL_PANEL),
                                        game::EventType::SHOW_HERO, game::EventType::PAY_MONEY_FULL})
            _busListeners.emplace_back(
                bus->addEventListener(type, [this, type](rt::Event&) { log.push_back(type); }));
        _busListeners.emplace_back(
            bus->addEventListener(game::CountryMarchEvent::GOTO_ISO_POS, [this](rt::Event& e) {
                // The pointer form of `any_cast` gives null for another payload type instead of
                // throwing, and that case is logged as `?`. Coordinates are cut to whole numbers:
                // a point at 12.7, 34.2 is logged as `GOTO_ISO_POS 12,34`.
                const auto* at = std::any_cast<rt::Point>(&e.data());
                log.push_back(
                    "GOTO_ISO_POS " +
                    (at ? std::to_string(int(at->x)) + "," + std::to_string(int(at->y)) : std::string("?")));
            }));
        _busListeners.emplace_back(
            bus->addEventListener(game::EventType::COUNTRY_MAP_ZOOM, [this](rt::Event& e) {
                // A payload that is absent or no bool is logged as false, the same as a real
                // false.
                const bool* restore = std::any_cast<bool>(&e.data());
                log.push_back(std::string("countryMapZoom ") + (restore && *restore ? "true" : "false"));
            }));
        // Comes last, so that the HUD is made on the pools and paths set above and the log already
        // hears what it sends while being built.
        build(citypanel::kAspects.back());
    }
    // A city with a training ground and a watchtower, a player in alliance 3 at tile (12, 34).
    void playerAndCity() {
        // The hot-sale button shows only while charging is on, so this has to be set before
        // `showColumns` announces the pack.
        game::PusherConfig::CLIENT_CHARGE = true;
        game::CityData::player->sPosX = 12;
        game::CityData::player->sPosY = 34;
        game::CityData::player->allianceId = 3;
        // The garrison button looks for a training ground when `updateGeneralsList` is announced.
        // Without this building it stays hidden, whatever general is stationed.
        record(40, game::StationButton::TRAINING_GROUND, 1, 1040);
        record(3, game::BuildType::WATCHTOWER, 1, 1003);
    }
    void TearDown() override {
        // The callbacks hold `this` and write to `log`, so they go before anything below can send
        // an event.
        _busListeners.clear();
        dropHud();
        // What `showColumns` stored, so that the tests after these start from empty stores.
        game::IncrementData::getInstance().dataDispose();
        game::AllianceHelpData::getInstance().dataDispose();
        game::MarchTowerData::getInstance().dataDispose();
        game::MarchOwnerData::getInstance().dataDispose();
        game::ChestCDData::getInstance().dataDispose();
        game::PayGiftData::getInstance().dataDispose();
        game::ActivityData::getInstance().dataDispose();
        game::ServerListData::getInstance().dataDispose();
        // `showColumns` writes this field directly, so it is put back directly. Left at 2, it
        // would show the server war button in a later test.
        game::ServerListData::getInstance().state = 0;
        game::CheckPointWarData::getInstance().dataDispose();
        engine::MovieClipManager::resetForTests();
        game::AssetsPathConfig::resetForTests();
        // The country map's start event sets this flag, and a test may end while still on that
        // map.
        game::CountryData::getInstance().countrying = false;
        game::PusherConfig::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }

    // The HUD at that aspect class, shown as after the first tutorial step.
    void build(const citypanel::Aspect& aspect) {
        // Makes `build` repeatable within one test. The window and dialog layers come off the old
        // stage here and are put on the new one below.
        dropHud();
        useAspect(aspect);
        game::Suspend::initilize(alerts, aspect.width, aspect.height);
        driver = std::make_unique<testsupport::TouchDriver>(aspect.width, aspect.height);
        hud = std::make_shared<game::MainUi>();
        driver->stage()->addChild(hud);
        hud->initialize();
        // Later children lie on top of earlier ones: windows cover the HUD and dialogs cover both,
        // so a tap meets the topmost of them first.
        driver->stage()->addChild(windows);
        driver->stage()->addChild(alerts);
        // Until this event the HUD is hidden, and no finger would reach a control in it.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::SHOW_INIT_NOOB_VIEW);
    }
    // No map is loaded for this: the HUD parts switch on the event alone.
    void city() { engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_LOAD_COMPLETE); }
    void country() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::COUNTRY_LOAD_COMPLETE);
    }
    // Runs the atlas store until the animated buttons have their frames.
    void loadAtlases() {
        // Both conditions are needed, as the queue can be empty while the last atlas is still
        // loading. The limit of 400 rounds keeps an atlas that never finishes from hanging the
        // test; the loop then ends without a failure of its own.
        for (int i = 0; i < 400 && (engine::MovieClipManager::currentLoadUrl() ||
                                    engine::MovieClipManager::numWaiting() > 0);
             ++i)
            atlases->update();
        driver->frame();
    }
    // Every column control shown, as the server's answers would show them.
    void showColumns() {
        // Each block below fills a store first and announces it afterwards. The stores change
        // silently and the buttons read them on the announcement, so the reverse order would leave
        // a button as it was.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::INCREMENT_CHANGE);
        game::InterFaceManager::getInstance().update(&game::IGeneralsList::updateGeneralsList);
        game::AllianceHelpInfo help;
        help.i64HelpID = game::UInt64(1, 0);
        help.idUser = 99;
        game::AllianceHelpData::getInstance().pushOne(help);
        hud->commButton()->update(0);
        auto incoming = std::make_shared<game::MapMarchDataReceiveVo>();
        incoming->i64MarchID = game::UInt64(50, 0);
        incoming->sMarchType = 1;
        game::MarchTowerData::getInstance().add(incoming);
        game::InterFaceManager::getInstance().update(&game::IWatchTower::updateTime, *incoming);
        auto chest = std::make_shared<game::ChestCDInfoReceiveVo>();
        chest->nData = 1;
        // Open at the fixture's present time: the chest began ten seconds ago and ends ten minutes
        // from now.
        chest->nStartTime = uint32_t(citypanel::kNow - 10);
        chest->nEndTime = uint32_t(citypanel::kNow + 600);
        for (uint32_t item : {30001u, 30002u, 30003u, 30004u}) {
            auto row = itemRow(item);
            row.name = "itemName700050";
            addItem(row);
            auto line = std::make_shared<game::ChestCDDataVo>();
            line->idItemType = item;
            // The amount comes from the id, 1 for item 30001 up to 4 for item 30004, so the four
            // lines can be told apart.
            line->nItemAmount = item - 30000;
            chest->stChest.push_back(line);
        }
        game::ChestCDData::getInstance().updateActChest(chest);
        game::InterFaceManager::getInstance().update(&game::IChestAct::update);
        auto pack = std::make_shared<game::PayGiftReceiveVo>();
        pack->idData = 7;
        pack->nEndTime = uint32_t(citypanel::kNow + 3600);
        game::PayGiftData::getInstance().updateGift(pack);
        game::InterFaceManager::getInstance().update(&game::IPayGift::updateGift);
        auto own = std::make_shared<game::MapMarchDataReceiveVo>();
        own->i64MarchID = game::UInt64(60, 0);
        game::MarchOwnerData::getInstance().add(own);
        game::InterFaceManager::getInstance().update(&game::ICountryMarchOwnerAdd::addOwnerMarch, *own);
        game::activitiesvo activity;
        // One number serves as id, type and icon. The schedule below finds this row by its type,
        // and the catalog and icon together name the picture `activity/1002.img`.
        activity.id = activity.type = activity.icon = ACTIVITY;
        activity.catalog = "activity";
        store->activities.add(ACTIVITY, activity);
        auto schedule = std::make_shared<game::ActivityTimeVo>();
        schedule->nType = ACTIVITY;
        schedule->nStartTime = uint32_t(citypanel::kNow - 10);
        schedule->nEndTime = uint32_t(citypanel::kNow + 3600);
        game::ActivityData::getInstance().addTimeVo(schedule);
        game::InterFaceManager::getInstance().update(&game::IactivityTime::updateActivityTime);
        // The activity button takes up a new schedule on the next second's tick, not on the
        // announcement, so one tick is sent here.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
        // Of the states 0, 1 and 2, only 2 shows the server war button.
        game::ServerListData::getInstance().state = 2;
        game::InterFaceManager::getInstance().update(&game::IServerList::updateServerList, 1u);
        auto report = std::make_shared<game::CheckPointWarReceiveVo>();
        report->nPassType = 1;
        report->nFightTime = 2;
        game::CheckPointWarData::getInstance().updateWar(report);
        game::InterFaceManager::getInstance().update(
            &game::ICheckPointResultData::updateCheckPointResultData);
        loadAtlases();
        // The icon is read from a file. Each round lets the reads finish, hands over their results
        // and draws a frame, and the loop stops as soon as the image exists, after 50 rounds at
        // most.
        for (int i = 0; i < 50 && !hud->cityButton()->activityButton()->icon()->image(); ++i) {
            juggler->advanceTime(0.02);
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
            driver->frame();
        }
        juggler->advanceTime(1.0);  // the activity icon's fade-in
    }
    void closeEverything() {
        engine::JAlert::closeAll();
        game::Suspend::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        driver->frame();
    }
    void mode(bool country) {
        // The parameter hides the method of the same name, hence the `this->` in the call.
        if (country)
            this->country();
        else
            city();
        driver->frame();
    }

    // A second of frames in which the pictures loaded by address arrive.
    void picturesArrive() {
        // Many short rounds instead of one long step, because a picture asked for in one frame can
        // arrive only in a later round.
        for (int i = 0; i < 20; ++i) {
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
            juggler->advanceTime(0.05);
            driver->frame();
        }
    }
    // The whole stage as drawn, kept as `name-code` when SARNHOLT_TEST_SHOTS asks; the colours drawn.
    size_t shoot(const citypanel::Aspect& aspect, const std::string& name) {
        // Without this wait the colours would be counted on a stage whose pictures are still
        // loading.
        picturesArrive();
        testsupport::OffscreenRender screen(int(aspect.width), int(aspect.height));
        screen.render(*driver->stage());
        screen.saveIfAsked(name + "-" + aspect.code);
        return screen.sampledColours();
    }
    // A finger's tap at the centre of the named control; false, with the reason, when no finger reaches it.
    ::testing::AssertionResult press(const std::string& name) {
        // The tap is sent to a point on the stage and not to the control itself, so whatever lies
        // on top there receives it. Success means that the tap was sent, not that something
        // opened.
        rt::Finger finger(*driver->stage());
        auto target = finger.locate(name);
        if (!target) return ::testing::AssertionFailure() << "nothing is named " << name;
        if (!target->reachable()) return ::testing::AssertionFailure() << name << ": " << target->refusal;
        driver->tap(target->centre.x, target->centre.y);
        return ::testing::AssertionSuccess();
    }
    // The render ids of the open dialogs, oldest first.
    static std::vector<std::string> dialogs() {
        std::vector<std::string> out;
        // Dialogs without an item render are left out, so the result can be shorter than the list
        // of open alerts.
        for (const auto& alert : engine::JAlert::openAlerts())
            if (alert->itemRender()) out.push_back(alert->itemRender()->renderId());
        return out;
    }
    static std::string panelName(const std::any& data) {
        // The event's payload is either a panel class or a mediator. An empty mediator pointer
        // gives `null`, and any other payload gives `?`.
        if (const auto* panel = std::any_cast<game::PanelClass>(&data)) return panel->name();
        if (const auto* mediator = std::any_cast<std::shared_ptr<engine::Mediator>>(&data))
            return *mediator ? (*mediator)->className() : "null";
        return "?";
    }
    template <typename T>
    static std::string panel() {
        // The prefix has to match the one the ADD_PANEL listener writes in SetUp, as tests compare
        // the two strings.
        return "add_panel " + engine::Mediator::classNameOf<T>();
    }

    std::shared_ptr<rt::AssetStore> atlases = std::make_shared<rt::AssetStore>();
    std::unique_ptr<testsupport::TouchDriver> driver;
    std::shared_ptr<game::MainUi> hud;
    // Grows over the whole test and is not emptied by `build`, so a test interested in one press
    // clears it first.
    std::vector<std::string> log;

private:
    void dropHud() {
        // Also called when nothing was built, by the first `build` and by TearDown after a skipped
        // SetUp, hence the null checks. The two layers outlive the stage, so they are detached
        // before the driver goes.
        if (hud) hud->dispose();
        hud.reset();
        if (driver) {
            windows->removeFromParent();
            alerts->removeFromParent();
        }
        driver.reset();
    }
    // The effect rows of the animated buttons, as the sample configuration has them.
    void effectRows() {
        rt::Value effects = rt::Value::object();
        for (uint32_t id : {10002u, 10003u, 10004u, 10007u, 10008u}) {
            auto effect = std::make_shared<game::EffectCfgVo>();
            effect->id = id;
            effect->pivotX = 48;
            effect->pivotY = 92;
            effect->fps = 8;
            effect->loop = 1;
            rt::Value row = rt::Value::object("effect");
            // The configuration object travels inside the row as its `record`, and the table is
            // keyed by the id in decimal, such as `10002`.
            row.asObject()->record = std::shared_ptr<const game::EffectCfgVo>(effect);
            effects.set(std::to_string(id), row);
        }
        // A failed assertion leaves only this helper. SetUp runs on, but the failure is fatal, so
        // the test body is not run.
        ASSERT_TRUE(store->setTable("effect", effects));
    }

    // Declared after `log`, so it is destroyed before it, and no callback can outlive the vector
    // it writes to.
    std::vector<rt::ScopedListener> _busListeners;
};

}  // namespace hudtest
