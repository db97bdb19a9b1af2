#pragma once

// The fixture of the hero, equipment, general and prison reply tests: fresh
// stores and registries, a dialog manager on a layer, a bus
// whose events are recorded, a channel adapter that records its role
// reports, and the own city 7 "Harrowgate" with a player record.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/core/ErrorAlert.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/hero/data/OtherHeroInfomationData.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/SessionState.h"
#include "game/net/support/WireBytes.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace featuretest {

using nettest::Bytes;
using nettest::WireBytes;

// A channel adapter that counts the role reports it receives.
class RecordingPlatform : public game::Platform {
public:
    void setRoleData() override { ++roleReports; }
    int roleReports = 0;
};

// One bus event as dispatched: its type and, for the panel events, the panel class named.
struct BusEvent {
    std::string type;
    std::string panel;
    bool operator==(const BusEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const BusEvent& e) {
    return out << e.type << (e.panel.empty() ? "" : "(" + e.panel + ")");
}

class FeatureReplyFixture : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        nettest::resetSessionState();
        engine::JAlert::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        game::OtherHeroInfomationData::resetForTests();
        game::HeroLogic::resetForTests();
        game::HeroNetLogic::resetForTests();
        platform = std::make_shared<RecordingPlatform>();
        game::PlatformManager::resetForTests(platform);
        alertLayer = std::make_shared<rt::Sprite>();
        engine::JAlert::initilize(
            alertLayer, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = CITY;
        game::CityData::cityDataFull->cityName = "Harrowgate";
        game::CityData::player = std::make_shared<game::PlayerVo>();
    }
    void TearDown() override {
        _listeners.clear();
        engine::JAlert::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        game::OtherHeroInfomationData::resetForTests();
        game::HeroLogic::resetForTests();
        game::HeroNetLogic::resetForTests();
        game::PlatformManager::resetForTests();
        game::HintView::resetForTests();
        nettest::resetSessionState();
        StoreTest::TearDown();
    }

    // Records every dispatch of these bus events.
    void listen(const std::vector<std::string>& types) {
        for (const std::string& type : types)
            _listeners.emplace_back(
                engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                    std::string panel;
                    if (const auto* one = e.dataAs<game::PanelClass>()) panel = one->name();
                    if (const auto* kept = e.dataAs<std::vector<game::PanelClass>>())
                        for (const auto& p : *kept) panel += "keep " + p.name();
                    events.push_back({e.type(), panel});
                }));
    }

    // A server frame of that id and body, through the reply registry.
    static void receive(uint32_t protocol, const Bytes& body) {
        Bytes frame = WireBytes().u16(protocol);
        frame.insert(frame.end(), body.begin(), body.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    static Bytes header(uint32_t action, uint32_t result = 0) { return WireBytes().u16(action).u16(result); }
    static Bytes join(Bytes a, const Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The text of the error dialog shown, and it closed; "" when none is open.
    static std::string errorShown() {
        if (!game::ErrorAlert::isOpen()) return "";
        std::string text = game::ErrorAlert::text();
        game::ErrorAlert::resetForTests();
        return text;
    }
    // The layer of the general card (text toasts then show one at a time
    // instead of waiting in the queue).
    void withToastLayer() {
        toastLayer = std::make_shared<rt::Sprite>();
        game::HintView::initLay(toastLayer, toastLayer);
    }
    // The text toasts queued so far (all of them while there is no toast layer).
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& r : game::HintView::saveArray()) out.push_back(r.words);
        return out;
    }
    static bool locked(const std::string& flag) {
        const auto& flags = engine::ButtonCoolDownManager::getInstatnce().coolingFlags();
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }
    // The renders of the open dialogs of that class, oldest first.
    template <typename Render>
    static std::vector<std::shared_ptr<Render>> dialogs() {
        std::vector<std::shared_ptr<Render>> out;
        for (const auto& alert : engine::JAlert::openAlerts())
            if (auto render = std::dynamic_pointer_cast<Render>(alert->itemRender())) out.push_back(render);
        return out;
    }

    template <typename T>
    static std::string panelName() {
        return game::PanelClass::of<T>().name();
    }

    static constexpr uint32_t CITY = 7;
    std::shared_ptr<RecordingPlatform> platform;
    std::shared_ptr<rt::Sprite> alertLayer;
    std::shared_ptr<rt::Sprite> toastLayer;
    std::vector<BusEvent> events;

private:
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace featuretest
