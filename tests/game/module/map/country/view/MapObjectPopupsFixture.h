// The country map with the panel layer, the dialog buttons and a server
// clock, for the pop-ups of corpses, empty tiles, monsters, rebels and the
// holy land: helpers tap cells, press buttons and read the frames sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CountryMapFixture.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/EventType.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/support/PlayerTap.h"
#include "game/net/manager/ReceiveActionManger.h"

namespace countrytest {

class MapObjectPopupsFixture : public CountryMapFixture {
protected:
    static constexpr uint32_t NO = 4, CANNEL = 8;
    static constexpr int64_t NOW = 1'000'000'000;  // server seconds

    void SetUp() override {
        CountryMapFixture::SetUp();
        if (IsSkipped()) return;
        game::InformationMediator::registerOpener();  // a holder's row opens the player's page
        engine::Pools::resource = std::make_shared<engine::Resource>();
        engine::JAlert::NO = NO;
        engine::JAlert::CANNEL = CANNEL;
        for (uint32_t flag : {NO, CANNEL})
            engine::JAlert::registerBtnFlag(flag, std::to_string(flag),
                                            [](const std::string& label, double w, double h) {
                                                return std::make_shared<engine::JButton>(
                                                    std::make_shared<rt::Quad>(w, h, 0x888888), label);
                                            });
        windows = std::make_shared<rt::Sprite>();
        engine::PanelManager::resetForTests();
        engine::PanelManager::instance().initParent(windows);
        game::ViewManager::resetForTests();
        game::ViewManager::instance().initialize();
        game::HintView::resetForTests();
        game::HeartBeat::getInstance().setSeverTime(NOW * 1000);
        ASSERT_NO_FATAL_FAILURE(buildCountry());
        seconds(0.6);
        game::NoobData::resCmpl = game::NoobData::motCmpl = true;
        framesBefore = server->frames(2).size();
    }
    void TearDown() override {
        game::HeartBeat::resetForTests();
        engine::PanelManager::instance().removeAllPanel();
        game::ViewManager::resetForTests();
        engine::PanelManager::resetForTests();
        game::HintView::resetForTests();
        CountryMapFixture::TearDown();
    }

    void tapCell(uint32_t x, uint32_t y) {
        rt::Point cell{double(x), double(y)};
        game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
    }
    template <typename Render>
    static std::shared_ptr<Render> popover() {
        const auto& open = game::Suspend::openSuspends();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<Render>(open.back()->itemRender());
    }
    template <typename Render>
    static std::shared_ptr<Render> dialog() {
        if (!engine::JAlert::hasOne()) return nullptr;
        return std::dynamic_pointer_cast<Render>(engine::JAlert::openAlerts().back()->itemRender());
    }
    // The standard dialog on top, if any.
    static std::shared_ptr<engine::DefaultAlertRender> plainDialog() {
        return dialog<engine::DefaultAlertRender>();
    }
    // Presses the button of that flag on the standard dialog on top.
    static bool press(uint32_t flag) {
        auto render = plainDialog();
        if (!render) return false;
        for (size_t i = 0; i < render->btnDatas().size(); ++i)
            if (render->btnDatas()[i].btnFlag == flag) {
                tap(render->btns()[i]);
                return true;
            }
        return false;
    }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }
    static void tick() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }
    static void receive(const Bytes& frame) {
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> words;
        for (const auto& request : game::HintView::saveArray()) words.push_back(request.words);
        return words;
    }
    // The frames sent since the set-up, waiting for `count` of them.
    std::vector<Bytes> newFrames(size_t count) const {
        auto all = server->frames(framesBefore + count);
        return {all.begin() + std::min(all.size(), framesBefore), all.end()};
    }
    static uint32_t protocolOf(const Bytes& frame) { return frame[2] | frame[3] << 8; }
    // The body: after the length and the id, before the counter and the check.
    static Bytes bodyOf(const Bytes& frame) { return Bytes(frame.begin() + 4, frame.end() - 8); }

    std::shared_ptr<rt::Sprite> windows;
    size_t framesBefore = 0;
};

}  // namespace countrytest
