/*
 * Starts each test from empty stores: set-up clears the process-wide singletons, lets the base
 * class prepare the session, then installs texts, tables and a platform and attaches one peer part
 * per feature to the base's `peer`, `state` and `items`. The login is left to the test, which
 * calls loginAndSettleAll and so waits until four client stores have filled. After that a test
 * reads the outcome through the dialog, toast and lock helpers, which look into the same
 * singletons. Tear-down clears them again, so that no test sees what another left.
 */
#pragma once

// The session fixture with the test peer's hero and skills, equipment,
// generals, recruit screen, prison and graveyard, and its other players,
// over its economy: the sample account with a prison in its city, 1000 gold
// and 1000 coins, a channel adapter that records its role reports, the
// configuration rows the replies look up, and a client logged in to the city
// that has received its start-up lists.

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/HeroCatchedInfoData.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/hero/data/OtherHeroInfomationData.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/session/EconomyLoopback.h"
#include "game/platform/PlatformManager.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerGenerals.h"
#include "peer/PeerHero.h"
#include "peer/PeerPrison.h"
#include "peer/PeerProfiles.h"
#include "peer/PeerTavern.h"

namespace featuretest {

// Refusal texts are nested by protocol and then by result number: result 4 of protocol 5137 is
// "Not enough coins", and that is the text a test can wait for. Some entries are fragments with a
// space at the edge, such as " has left" and "New general: ", which leaves room for a name beside
// them. toasted() compares whole strings, so a change of wording or spacing here has to be carried
// into the tests that expect it.
inline const char* const kHeroLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title><hint><hint>Hint</hint></hint></alert>
  <errorCode>
    <protocol5097><result2>No skill points</result2><result3>Highest level</result3>
      <result4>No reset item</result4></protocol5097>
    <protocol5122><result5>No such portrait</result5></protocol5122>
    <protocol5114><result1>No such player</result1></protocol5114>
    <protocol5032><result1>No such piece</result1><result3>No such gem slot</result3>
      <result5>Not enough gold to forge</result5></protocol5032>
    <protocol5138><result1>No such general</result1><result4>Not now</result4><result5>Not enough items</result5>
      <result6>Not enough gold</result6><result7>Highest star</result7><result8>Cannot compose</result8>
    </protocol5138>
    <protocol5137><result2>No pulls left</result2><result3>Not free yet</result3>
      <result4>Not enough coins</result4></protocol5137>
    <protocol5120><result1>No such prisoner</result1></protocol5120>
    <protocol5121><result5>No revival item</result5></protocol5121>
  </errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord249>Piece removed</tempWord249><tempWord250>Piece added</tempWord250>
  <tempWord270>Hero skills reset</tempWord270><tempWord271>Monster skills reset</tempWord271>
  <tempWord347>Not enough gold</tempWord347>
  <general><getNewGeneralHint>New general: </getNewGeneralHint><removeGeneralHint> has left</removeGeneralHint>
    <hintRewardSuccess>Bounty paid</hintRewardSuccess></general>
  <Cemetery><reviveSuccess> is back</reviveSuccess></Cemetery>
</language>)";

class HeroLoopback : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        // Cleared before the base set-up as well as in tear-down, so that the session is never
        // built over stores that some other fixture in the process has filled.
        resetHeroStores();
        EconomyLoopback::SetUp();
        // Assigned after the base set-up, so these trees replace whatever it put in the same
        // pools.
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kHeroLanguage));
        // The element names must equal the `name` keys that configuration() builds for its
        // generals: type 104 gives "generalName104", which reads Corin here.
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(
            "<names><generalName104>Corin</generalName104><generalName105>Ysolde</generalName105>"
            "<generalName102>Bram</generalName102><generalName106>Tamsin</generalName106></names>"));
        engine::Pools::staticData = configuration();
        platform = std::make_shared<RecordingPlatform>();
        // The manager and the fixture share one adapter, so a test can read from `platform` what
        // the client reported through the manager.
        game::PlatformManager::resetForTests(platform);
        // The coins are one more entry in the base's state, stamped with the server clock, and are
        // added before the parts below are built on that state.
        state->amounts.push_back({testpeer::PeerTavern::COINS, 1000, serverSeconds()});
        // The parts are built in the order in which they need one another: the tavern dereferences
        // `generals`, and the profiles dereference `equipment` and `prison`. Moving one of those
        // two above what it needs would dereference an empty unique_ptr.
        hero = std::make_unique<testpeer::PeerHero>(*peer, *items);
        hero->giveSampleAccount();
        equipment = std::make_unique<testpeer::PeerEquipment>(*peer, *state, *items);
        equipment->giveSampleAccount();
        generals = std::make_unique<testpeer::PeerGenerals>(*peer, *state, *items);
        generals->giveSampleAccount();
        tavern = std::make_unique<testpeer::PeerTavern>(*peer, *state, *items, *generals);
        tavern->giveSampleAccount();
        prison = std::make_unique<testpeer::PeerPrison>(*peer, *items);
        prison->giveSampleAccount();
        profiles = std::make_unique<testpeer::PeerProfiles>(*peer, *equipment, *prison);
        profiles->giveSampleAccount();
        // The dialog manager, for the dialogs that the replies open.
        engine::JAlert::resetForTests();
        // The layer is a member so that tests can examine what is opened on it. The two factories
        // make a new plain shape at each call, because a display object has one parent at a time
        // and cannot be shared between dialogs.
        alertLayer = std::make_shared<rt::Sprite>();
        engine::JAlert::initilize(
            alertLayer, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
    }
    // The base ends its session first, while the dialogs, platform, tables and stores still stand,
    // so whatever runs during that step still finds them. Resetting them earlier would pull them
    // from under a live session.
    void TearDown() override {
        EconomyLoopback::TearDown();
        engine::JAlert::resetForTests();
        game::PlatformManager::resetForTests();
        engine::Pools::staticData.reset();
        engine::Pools::languageDataBaseName.reset();
        resetHeroStores();
    }
    // Extends the base's options instead of replacing them, so the sample account keeps its other
    // buildings. front() requires that account to have at least one city.
    testpeer::PeerOptions peerOptions() override {
        testpeer::PeerOptions options = EconomyLoopback::peerOptions();
        options.account.cities.front().buildings.push_back({1013, 13, 1, 7, 0});  // a prison
        return options;
    }

    // Runs at both ends of a test. A further singleton that these features write to belongs in
    // this list, or its contents would pass to the next test in the same process. The cool-down
    // manager is included because a request lock left over would still be reported by locked().
    static void resetHeroStores() {
        game::SkillInfoData::resetForTests();
        game::EquipInfoData::resetForTests();
        game::GeneralsListData::resetForTests();
        game::TavernData::resetForTests();
        game::PrisonInfoData::resetForTests();
        game::CemeteryData::resetForTests();
        game::HeroCatchedInfoData::resetForTests();
        game::OtherHeroInfomationData::resetForTests();
        game::HeroLogic::resetForTests();
        game::HeroNetLogic::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
    }

    // The rows the replies look up: four portraits, the skills of both
    // trees, and generals with names.
    static std::shared_ptr<game::MyStaticData> configuration() {
        auto store = std::make_shared<game::MyStaticData>();
        for (uint32_t id = 1; id <= 4; ++id) {
            game::HeroIconCfgVo row;
            row.id = id;
            store->heroIcon.add(id, row);
        }
        // Side by side in the first row of their tree, where the tree page shows them.
        for (auto [id, tree, col] :
             {std::tuple{3005u, 1u, 1u}, {3017u, 1u, 2u}, {4001u, 2u, 1u}, {4002u, 2u, 2u}}) {
            // The tuple gives id, tree and column, so {3017, 1, 2} becomes the skill in row 1,
            // column 2 of tree 1.
            game::SkillCfgVo row;
            row.id = id;
            row.skilltype = tree;
            row.row = 1;
            row.col = col;
            store->skilltype.add(id, row);
        }
        for (uint32_t type : {102u, 104u, 105u, 106u}) {
            game::GeneralCfgVo row;
            row.id = type;
            row.generalType = type;
            // This is a key into the names tree and not a text for display, so a type added to
            // this loop also needs its element in SetUp.
            row.name = "generalName" + std::to_string(type);
            row.calog = "general";
            row.icon = std::to_string(type);
            store->generals.add(type, row);
        }
        return store;
    }

    // The login road, until the start-up lists of the hero, the equipment,
    // the generals and the prison have arrived.
    void loginAndSettleAll() {
        // The ASSERT macros leave only this function when they fail, so the calling test goes on
        // to its next line unless it checks for a fatal failure itself.
        loginAndSettle();
        // The player may still be null while the first replies are under way, so it is tested
        // before the level; a level other than 0 shows that the hero's data has come in.
        ASSERT_TRUE(pump([] { return game::CityData::player && game::CityData::player->hero.lev != 0; }));
        ASSERT_TRUE(pump([] { return game::EquipInfoData::getInstance().isGetListBo; }));
        ASSERT_TRUE(pump([] { return game::GeneralsListData::getInstance().initQuery(); }));
        // Compared with the peer's own list and not with a fixed number, so a test may change the
        // prisoners before the login. With none on the peer, the condition holds at once.
        ASSERT_TRUE(pump([&] {
            return game::PrisonInfoData::getInstance().prisonList().size() == prison->prisoners.size();
        }));
        settle();
    }

    // The renders of the open dialogs of that class, oldest first.
    template <typename Render>
    static std::vector<std::shared_ptr<Render>> dialogs() {
        // Dialogs whose render is of another class fail the cast and are left out, so the result
        // may be empty; check its size before taking an element.
        std::vector<std::shared_ptr<Render>> out;
        for (const auto& alert : engine::JAlert::openAlerts())
            if (auto render = std::dynamic_pointer_cast<Render>(alert->itemRender())) out.push_back(render);
        return out;
    }
    // Waits until the text toast shows among those queued.
    bool toasted(const std::string& words) {
        // Looks for the exact text, and looks again each time pump asks. False means that pump
        // gave up without the text appearing, so the result has to be asserted.
        return pump([&] {
            for (const auto& r : game::HintView::saveArray())
                if (r.words == words) return true;
            return false;
        });
    }
    static std::vector<std::string> toastWords() {
        std::vector<std::string> out;
        // Takes the queue as it stands, without pumping; a reply still on its way is not
        // reflected.
        for (const auto& r : game::HintView::saveArray()) out.push_back(r.words);
        return out;
    }
    static bool locked(const std::string& flag) {
        // Also an instant reading: after a request, pump until the reply is in before expecting
        // its flag to be gone.
        const auto& flags = engine::ButtonCoolDownManager::getInstatnce().coolingFlags();
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }

    std::shared_ptr<RecordingPlatform> platform;
    std::shared_ptr<rt::Sprite> alertLayer;
    // Members are destroyed in reverse order of declaration, so the profiles go before the prison
    // and equipment they were built from, and the tavern before the generals. Keep the
    // declarations in the order of construction.
    std::unique_ptr<testpeer::PeerHero> hero;
    std::unique_ptr<testpeer::PeerEquipment> equipment;
    std::unique_ptr<testpeer::PeerGenerals> generals;
    std::unique_ptr<testpeer::PeerTavern> tavern;
    std::unique_ptr<testpeer::PeerPrison> prison;
    std::unique_ptr<testpeer::PeerProfiles> profiles;
};

}  // namespace featuretest
