#pragma once

// The map fixture with the sample UI pack's panel stage over it, for the
// map's panels and pop-ups against the local test peer: the tutorial over,
// the country store and the local store fresh in a documents folder of the
// test's own, and a resource loader. A test sets its language before it
// opens the stage, whose alerts read their button texts then.

#include <memory>

#include "engine/core/Pools.h"
#include "engine/loading/Resource.h"
#include "game/common/LocalStore.h"
#include "game/core/ErrorAlert.h"
#include "game/data/CountryData.h"
#include "game/module/map/MapLoopback.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/support/PanelStage.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"

namespace maptest {

class MapPanelsLoopback : public MapLoopback {
protected:
    void SetUp() override {
        MapLoopback::SetUp();
        game::NoobData::index = game::NoobData::OVER;
        game::CountryData::resetForTests();
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
    }
    // False without the sample app folder (the test skips).
    bool openStage() {
        engine::Pools::resource = std::make_shared<engine::Resource>();
        stage.juggler = juggler;
        return stage.open();
    }
    void TearDown() override {
        stage.close();
        game::ErrorAlert::resetForTests();
        game::CountryData::resetForTests();
        game::LocalStore::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        game::NoobData::resetForTests();
        engine::Pools::staticData.reset();
        engine::Pools::resource.reset();
        MapLoopback::TearDown();
    }

    testsupport::TempDir documents;
    featuretest::PanelStage stage;
};

}  // namespace maptest
