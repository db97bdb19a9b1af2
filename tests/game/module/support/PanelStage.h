#pragma once

// The stage that the sample UI pack's panels open on in the tests that drive
// them against the local test peer: the 16:9 stage of 1136 x 640 with its
// juggler, the alert layer, the panel layer and the view manager. A fixture
// holds one, opens it after its session fixture's set-up and closes it
// before that fixture's tear-down.

#include <memory>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/suspend/Suspend.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Sprite.h"
#include "support/UiPackSupport.h"

namespace featuretest {

class PanelStage {
public:
    // False, with nothing set up, when there is no sample app folder (the test skips).
    bool open() {
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) return false;
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        engine::StageConstants::juggler = juggler;
        engine::JAlert::resetForTests();
        game::AlertLogic::initilize(alerts);
        engine::PanelManager::resetForTests();
        engine::PanelManager::instance().initParent(windows);
        game::ViewManager::resetForTests();
        game::ViewManager::instance().initialize();
        return true;
    }
    // Closes every panel and alert and leaves the stage as a fresh process has it.
    void close() {
        engine::PanelManager::instance().removeAllPanel();
        engine::JAlert::resetForTests();
        game::Suspend::resetForTests();
        game::ViewManager::resetForTests();
        engine::PanelManager::resetForTests();
        engine::StageConstants::resetForTests();
        engine::GameConfig::resetForTests();
        // The shared pack must not be held until the process ends.
        engine::Pools::swfAssetsManager.reset();
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::shared_ptr<rt::Sprite> windows = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> alerts = std::make_shared<rt::Sprite>();
};

}  // namespace featuretest
