#pragma once

// The fixture of the app shell's tests: a fresh bus, language texts under
// the keys the shell reads, and fresh shell services, stores and UI managers.
// The observer registry itself is left alone (the process-wide stores live
// in it); the stores the shell touches are made afresh and so register again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/STextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "game/CoreLogic.h"
#include "game/common/ShowLoading.h"
#include "game/common/ViewManager.h"
#include "game/core/ErrorAlert.h"
#include "game/core/SocketLogic.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/type/EventType.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobZero.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/LoginData.h"
#include "game/net/support/SessionState.h"
#include "runtime/app/Clock.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace shelltest {

inline const char* const kLanguage = R"(<language>
  <alert><title><warning>Warning</warning><hint>Hint</hint></title></alert>
  <errorCode>
    <protocol5029><result2>Sold out</result2><result3></result3></protocol5029>
  </errorCode>
  <tempWord0>Reconnecting</tempWord0>
  <tempWord1>kicked with code </tempWord1>
  <changeService>Changing server</changeService>
  <tempWord2>Reconnecting...</tempWord2>
  <tempWord3>Giving up</tempWord3>
  <tempWord4>The connection is lost</tempWord4>
  <tempWord5>reconnection given up</tempWord5>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord7>OK</tempWord7>
</language>)";

// Every piece of state the shell's services touch, fresh.
inline void resetShellState() {
    nettest::resetSessionState();
    engine::JAlert::resetForTests();
    engine::PanelManager::resetForTests();
    engine::ButtonCoolDownManager::resetForTests();
    game::ViewManager::resetForTests();
    game::NoobManager::resetForTests();
    game::NoobData::resetForTests();
    game::NoobZero::instance().reset();
    game::DayLoginLogic::autoFlag = false;
    game::CityTempData::resetForTests();
    game::AllianceHelpData::resetForTests();
    game::TechInfoData::resetForTests();
}

// Records the bus events of the given types, with their boolean data when they carry one.
class BusLog {
public:
    explicit BusLog(const std::vector<std::string>& types) {
        for (const std::string& type : types)
            _listeners.emplace_back(
                engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                    std::string line = e.type();
                    if (const auto* flag = e.dataAs<bool>()) line += *flag ? "(true)" : "(false)";
                    if (const auto* message = e.dataAs<game::LoadingMessage>()) loading.push_back(*message);
                    lines.push_back(line);
                }));
    }
    void clear() {
        lines.clear();
        loading.clear();
    }

    std::vector<std::string> lines;
    std::vector<game::LoadingMessage> loading;

private:
    std::vector<rt::ScopedListener> _listeners;
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetShellState();
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        alertLayer = std::make_shared<rt::Sprite>();
    }
    void TearDown() override {
        resetShellState();
        engine::Pools::resetForTests();
        engine::StageConstants::resetForTests();
    }

    std::shared_ptr<rt::Sprite> alertLayer;

    // Moves the virtual clock on and fires the timers that came due.
    static void advance(int64_t ms) {
        rt::Clock::advanceMs(ms);
        rt::Timer::fireDue();
    }
    // The dialog manager with plain looks on a 1136 x 640 stage; `alertLayer` is its top layer.
    void setUpDialogs() {
        using engine::JAlert;
        auto button = [](const std::string& label, double w, double h) {
            return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(w, h, 0x00ff00), label);
        };
        JAlert::initilize(
            alertLayer, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        JAlert::OK = 2;
        JAlert::CANNEL = 1;
        JAlert::registerBtnFlag(JAlert::OK, "ok", button);
        JAlert::registerBtnFlag(JAlert::CANNEL, "cancel", button);
    }
    // The standard render of a dialog.
    static std::shared_ptr<engine::DefaultAlertRender> standard(
        const std::shared_ptr<engine::JAlert>& alert) {
        return std::dynamic_pointer_cast<engine::DefaultAlertRender>(alert->itemRender());
    }

    static void dispatch(const std::string& type, std::any data = {}) {
        engine::Pools::eventDispatcher->dispatchEventWith(type, false, std::move(data));
    }
};

}  // namespace shelltest
