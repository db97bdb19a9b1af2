// Every purchase for gold at once whose price the shop cannot give (no
// speed-up for the time, no pack of a missing resource or item, no goods of
// the item), pressed as a player presses it: a dialog says there is no price
// and nothing goes to the server, where a price of 0 would have sent it as if
// it were free. Each row builds its purchase on its own feature's fixture; a
// new purchase at once is one more row of the table at the end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/module/academy/AcademyFixture.h"
#include "game/module/map/country/view/MapObjectPopupsFixture.h"
#include "game/module/support/ArmyPanelFixture.h"
#include "game/module/support/PlayerTap.h"

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/STextField.h"
#include "game/SystemInitNetLogic.h"
#include "game/common/HospitalLogic.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcademyUplevSkin.h"
#include "game/module/barback/view/BarbackMediator.h"
#include "game/module/barback/view/BarbackSkin.h"
#include "game/module/barback/view/BarbackSummonPage.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/hospital/view/HospitalMediator.h"
#include "game/module/hospital/view/HospitalSkin.h"
#include "game/module/map/country/view/buildUI/TransPrompt.h"
#include "game/module/walls/view/WallSummonPage.h"
#include "game/module/walls/view/WallsHospitalPage.h"
#include "game/module/walls/view/WallsMediator.h"
#include "game/module/walls/view/WallsSkin.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"
#include "game/utils/TimeToMoney.h"
#include "support/LoopbackServers.h"

namespace {

using game::TimeToMoney;

constexpr uint16_t HEART_BEAT = 5001;

// One row's purchase, on its feature's fixture.
class InstantPurchase {
public:
    virtual ~InstantPurchase() = default;
    // False when the fixture skipped (no sample app folder).
    virtual bool setUp() = 0;
    virtual void tearDown() = 0;
    // The connection that records what the client sends, made before the purchase shows.
    virtual const nettest::LoopbackGameConnection& connect() = 0;
    // Shows the purchase, with the shop pricing nothing it needs, up to its button.
    virtual std::shared_ptr<engine::JButton> open() = 0;
    // Resets what the row set beyond its fixture's own reach.
    virtual void cleanUp() {}
};

// The fixture's set-up and tear-down run as a test's would, around one row.
template <class Fixture>
class On : public Fixture, public InstantPurchase {
public:
    bool setUp() override {
        Fixture::SetUp();
        return !::testing::Test::IsSkipped();
    }
    void tearDown() override {
        _server.reset();
        Fixture::TearDown();
    }
    const nettest::LoopbackGameConnection& connect() override {
        _server = std::make_unique<nettest::LoopbackGameConnection>();
        return *_server;
    }

protected:
    // The button of that flag in the newest standard dialog.
    static std::shared_ptr<engine::JButton> dialogButton(uint32_t flag) {
        const auto& open = engine::JAlert::openAlerts();
        auto render = open.empty()
                          ? nullptr
                          : std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
        if (render)
            for (size_t i = 0; i < render->btnDatas().size(); ++i)
                if (render->btnDatas()[i].btnFlag == flag) return render->btns()[i];
        return nullptr;
    }

private:
    void TestBody() final {}
    std::unique_ptr<nettest::LoopbackGameConnection> _server;
};

// The build panel's instant upgrade of the farm on slot 6: no speed-up for its hour, or the speed-up
// but a missing item of which the shop sells no pack.
class InstantUpgrade : public On<citypanel::CityPanelFixture> {
public:
    explicit InstantUpgrade(bool missingItem) : _missingItem(missingItem) {}
    std::shared_ptr<engine::JButton> open() override {
        levelRow(17, 3).buildcosttime = 3600;
        if (_missingItem) {
            speedUpOffer(3600, 50, 300001);
            levelRow(17, 3).itemtype = 700050;
            levelRow(17, 3).itemcount = 1;
        }
        auto panel = engine::Mediator::create<game::BuildAndUplevMaditor>();
        panel->setBuildingData(slot(6));
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        return panel->skinView()->dispBtn;
    }

private:
    bool _missingItem;
};

// The farm's demolition at once, with no demolition item in the bag and no such goods in the shop.
class DemolitionAtOnce : public On<citypanel::CityPanelFixture> {
public:
    std::shared_ptr<engine::JButton> open() override {
        game::CityLogic::showBuildUi(slot(6)->type, 6);
        frame();
        featuretest::tap(openPanel<game::BuildingMediator>()->buildingView()->dispBtn);
        return dialogButton(engine::JAlert::CANNEL);
    }
};

// The research panel's study at once: no speed-up for its time, or the speed-up but missing wood of
// which the shop sells no pack.
class StudyAtOnce : public On<academytest::AcademyFixture> {
public:
    explicit StudyAtOnce(bool missingWood) : _missingWood(missingWood) {}
    std::shared_ptr<engine::JButton> open() override {
        if (_missingWood) {
            speedUpOffer(3600, 20);
            level(101, 1).spendwood = game::CityData::player->wood + 1;
        }
        game::TechItemVo record;
        record.id = 101;
        auto panel = engine::Mediator::create<game::AcademyUplevMeditor>();
        panel->setTechItemData(record);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame(1.1);  // the page's first evaluation
        return openPanel<game::AcademyUplevMeditor>()->researchView()->dispBtn;
    }

private:
    bool _missingWood;
};

// Troops (the barracks) or traps (the walls) trained at once from their pop-up, with no speed-up.
class TrainAtOnce : public On<armypanel::ArmyPanelFixture> {
public:
    explicit TrainAtOnce(bool traps) : _traps(traps) {}
    std::shared_ptr<engine::JButton> open() override {
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        auto& row = army(3, _traps ? 4 : 1, 1);
        row.spendstone = 10;
        row.training_speed = 30;
        if (_traps) {
            game::WallsMediator::registerPanel();
            record(2, 2, 3, 1002);
            levelRow(2, 3).effectvalue1 = 10;  // the traps' room
            game::CityLogic::showBuildUi(2, 2);
            frame();
            openPanel<game::WallsMediator>()->wallsView()->onTrapTap(3);
            return summon<game::WallSummonPage>("WallSummonPage")->dispBtn;
        }
        game::BarbackMediator::registerPanel();
        levelRow(4, 2).effecttype1 = 2054;  // the training limit
        levelRow(4, 2).effectvalue1 = 10;
        game::CityLogic::showBuildUi(4, 5);
        frame();
        openPanel<game::BarbackMediator>()->barbackView()->onTileTap(3);
        return summon<game::BarbackSummonPage>("BarbackSummonPage")->dispBtn;
    }
    void cleanUp() override { game::Suspend::closeAll(); }

private:
    template <typename Page>
    static std::shared_ptr<Page> summon(const char* id) {
        auto suspend = game::Suspend::getSuspendById(id);
        auto page = suspend ? std::dynamic_pointer_cast<Page>(suspend->itemRender()) : nullptr;
        EXPECT_TRUE(page) << id;
        return page;
    }
    bool _traps;
};

// Wounded troops treated (the hospital) or damaged traps repaired (the walls) at once, all chosen,
// with no speed-up.
class CureAtOnce : public On<armypanel::ArmyPanelFixture> {
public:
    explicit CureAtOnce(bool traps) : _traps(traps) {}
    std::shared_ptr<engine::JButton> open() override {
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::HospitalLogic::getInstance().resetForTests();
        auto& row = army(3, _traps ? 4 : 1, 1);
        row.treatfood = 1;
        row.treat_speed = 10;
        damaged(3, 30);
        std::shared_ptr<engine::JButton> chooseAll, atOnce;
        if (_traps) {
            game::WallsMediator::registerPanel();
            research(80);  // the repair's research
            record(2, 2, 3, 1002);
            levelRow(2, 3).effectvalue1 = 500;
            game::CityLogic::showBuildUi(2, 2);
            frame();
            auto& skin = *openPanel<game::WallsMediator>()->wallsView();
            skin.tabs()->setSelectedIndex(game::WallsSkin::REPAIR_TAB);
            chooseAll = skin.repairPage()->totalQueueBtn();
            atOnce = skin.repairPage()->immediatelyBtn();
        } else {
            game::HospitalMediator::registerPanel();
            record(9, 9, 2, 1009);
            levelRow(9, 2).effecttype1 = 2306;  // the hospital's room
            levelRow(9, 2).effectvalue1 = 300;
            game::CityLogic::showBuildUi(9, 9);
            frame();
            auto& skin = *openPanel<game::HospitalMediator>()->hospitalView();
            chooseAll = skin.totalQueueBtn();
            atOnce = skin.immediatelyBtn();
        }
        featuretest::tap(chooseAll);
        return atOnce;
    }
    void cleanUp() override {
        game::Suspend::closeAll();
        game::HospitalLogic::getInstance().resetForTests();
    }

private:
    bool _traps;
};

// The teleport zone's dialog with no teleport item in the bag and no such goods in the shop.
class Teleport : public On<countrytest::MapObjectPopupsFixture> {
public:
    std::string languageXml() const override {
        return "<language><shopNoPrice>shopNoPrice</shopNoPrice></language>";
    }
    const nettest::LoopbackGameConnection& connect() override { return *server; }
    std::shared_ptr<engine::JButton> open() override {
        tapCell(90, 341);  // the sample map's teleport zone
        featuretest::tap(dialogButton(engine::JAlert::OK));
        auto prompt = dialog<game::TransPrompt>();
        EXPECT_TRUE(prompt);
        return prompt ? prompt->button() : nullptr;
    }
};

struct Row {
    const char* name;
    const char* refusal;  // the key of the dialog's text
    std::function<std::unique_ptr<InstantPurchase>()> make;
};

template <class Purchase, typename... Args>
std::function<std::unique_ptr<InstantPurchase>()> on(Args... args) {
    return [=] { return std::make_unique<Purchase>(args...); };
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"an upgrade at once without a speed-up", TimeToMoney::NO_SPEED_UP_PRICE, on<InstantUpgrade>(false)},
        {"an upgrade at once short of an item the shop does not sell", TimeToMoney::NO_SPEED_UP_PRICE,
         on<InstantUpgrade>(true)},
        {"a demolition at once without its item on sale", TimeToMoney::NO_GOODS_PRICE,
         on<DemolitionAtOnce>()},
        {"a study at once without a speed-up", TimeToMoney::NO_SPEED_UP_PRICE, on<StudyAtOnce>(false)},
        {"a study at once short of wood the shop does not sell", TimeToMoney::NO_SPEED_UP_PRICE,
         on<StudyAtOnce>(true)},
        {"troops trained at once", TimeToMoney::NO_SPEED_UP_PRICE, on<TrainAtOnce>(false)},
        {"traps trained at once", TimeToMoney::NO_SPEED_UP_PRICE, on<TrainAtOnce>(true)},
        {"wounded treated at once", TimeToMoney::NO_SPEED_UP_PRICE, on<CureAtOnce>(false)},
        {"traps repaired at once", TimeToMoney::NO_SPEED_UP_PRICE, on<CureAtOnce>(true)},
        {"a teleport without its item on sale", TimeToMoney::NO_GOODS_PRICE, on<Teleport>()},
    };
    return table;
}

// The requests the server has received other than heart beats: a heart beat goes after everything
// written so far and is waited for, and the connection keeps the order.
size_t requestsReceived(const nettest::LoopbackGameConnection& server) {
    auto beats = [](const std::vector<nettest::Bytes>& frames) {
        size_t count = 0;
        for (const auto& frame : frames)
            count += frame.size() >= 4 && (frame[2] | frame[3] << 8) == HEART_BEAT;
        return count;
    };
    std::vector<nettest::Bytes> frames = nettest::splitFrames(server.received());
    const size_t wanted = beats(frames) + 1;
    game::SystemInitNetLogic::requestHeartBeat();
    EXPECT_TRUE(testsupport::pollUntil([&] {
        frames = nettest::splitFrames(server.received());
        return beats(frames) >= wanted;
    }));
    return frames.size() - beats(frames);
}

std::string newestDialogText() {
    const auto& open = engine::JAlert::openAlerts();
    auto render = open.empty()
                      ? nullptr
                      : std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
    return render && render->content() ? render->content()->text() : std::string();
}

TEST(InstantPurchasesWithoutAPriceTest, EachRefusesInWordsAndSendsNothing) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<InstantPurchase> purchase = row.make();
        if (!purchase->setUp()) {
            purchase->tearDown();
            return;  // skipped: no sample app folder
        }
        const nettest::LoopbackGameConnection& server = purchase->connect();
        const std::shared_ptr<engine::JButton> button = purchase->open();
        const size_t before = requestsReceived(server);
        featuretest::tap(button);
        const std::string refusal = game::TypeTexts::word(row.refusal);
        EXPECT_FALSE(refusal.empty()) << "the language has " << row.refusal;
        EXPECT_EQ(newestDialogText(), refusal);
        EXPECT_EQ(requestsReceived(server), before) << "nothing sent";
        purchase->cleanUp();
        purchase->tearDown();
    }
}

}  // namespace
