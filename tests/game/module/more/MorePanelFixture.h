// The "more" menu's panels over the sample pack and the sample's words and
// names, with the menu's and the help pages' sample rows, a local store in a
// fresh documents folder and a loopback server that records the requests.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "game/common/LocalStore.h"
#include "game/common/PlayerPageHook.h"
#include "game/data/CityData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/more/MoreSamples.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"

namespace moretest {

// Gives the more menu's tests a ready environment: sample names read from the source tree, sample
// menu and help rows, a temporary documents folder and a loopback server. SetUp() and TearDown()
// bracket each test by resetting the singletons and static hooks that would otherwise carry state
// into the next one. In between, tests bring panels up with open() and take them down with
// closeAll().
inline std::string sampleNamesXml() {
    std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
    std::stringstream text;
    // If the file could not be opened, nothing is inserted and the result is an empty string, not
    // an error.
    text << file.rdbuf();
    return text.str();
}

class MorePanelFixture : public citypanel::CityPanelFixture {
protected:
    // The documents folder and the local store are set before the base SetUp(), so whatever that
    // starts already finds the fresh folder. If the base skips the test, the sample rows and the
    // city's id are left alone.
    void SetUp() override {
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        moresamples::menu(*store);
        moresamples::explanations(*store);
        game::CityData::cityDataFull->cityId = OWN_CITY;
        game::RankTopListData::getInstance().dataDispose();
        game::InformationMediator::registerOpener();
    }
    // Undoes SetUp() for skipped tests as well. The folder setting is reset here while the
    // temporary folder, a member, still exists.
    void TearDown() override {
        game::PlayerPageHook::open = nullptr;
        game::PlayerPageHook::openComments = nullptr;
        game::RankTopListData::getInstance().dataDispose();
        CityPanelFixture::TearDown();
        game::LocalStore::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override { return sampleNamesXml(); }

    // Returns the panel of type T that is open after the event, not the one just created, so a
    // caller sees null when none was added. The cast gives the event the base Mediator pointer
    // whatever T is.
    template <typename T, typename... Args>
    static std::shared_ptr<T> open(Args&&... args) {
        auto panel = engine::Mediator::create<T>(std::forward<Args>(args)...);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        return openPanel<T>();
    }
    void closeAll() {
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // The requests the client wrote, as (protocol, action), waiting for `count`.
    std::vector<std::pair<uint32_t, uint32_t>> sent(size_t count) const { return requests(server, count); }

    // SetUp() stores this as the city's id, so tests can recognise the player's own page or row by
    // it.
    static constexpr uint32_t OWN_CITY = 4242;
    testsupport::TempDir documents;
    nettest::LoopbackGameConnection server;
};

}  // namespace moretest
