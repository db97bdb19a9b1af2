// The country map with marches: the sample app's unit figures, the game
// clock on a server time, and 5208 and 5209 frames read as from the server.
#pragma once

#include "CountryMapFixture.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/module/map/country/view/StepMovie.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "runtime/codec/ByteArray.h"

namespace countrytest {

struct MarchFrame {
    uint64_t id = 9000;
    uint32_t type = 3;
    uint32_t state = 1;
    uint64_t owner = 77;
    uint32_t alliance = 0;
    uint32_t from[2] = {118, 398};
    uint32_t to[2] = {124, 404};
    uint32_t start = 1000, end = 1060;
    uint32_t speed = 5000;
    uint32_t kingdom = 7;
    std::string name = "Ana";
};

class CountryMarchFixture : public CountryMapFixture {
protected:
    static constexpr int64_t START_MS = 1'000'000;

    void SetUp() override {
        CountryMapFixture::SetUp();
        if (IsSkipped()) return;
        game::AssetsPathConfig::MODE_PATH = testsupport::sampleAppDir() + "/assetsPath/mode/";
        game::HeartBeat::getInstance().setSeverTime(START_MS);
        engine::StageConstants::stageWidth = stageWidth;
        engine::StageConstants::stageHeight = stageHeight;
        resetMarches();
        game::CountryData::getInstance().countrying = true;
        for (const std::string& type :
             {game::CountryMarchEvent::SHOW_FOLLOW_STEP, game::CountryMarchEvent::HIDE_FOLLOW_STEP,
              game::CountryMarchEvent::GOTO_STAGE_POS})
            listeners.push_back(engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                events.push_back(e.type());
                eventData.push_back(e.data());
            }));
    }
    void TearDown() override {
        game::StepMovie::disposeAll();
        resetMarches();
        game::HeartBeat::resetForTests();
        CountryMapFixture::TearDown();
    }
    static void resetMarches() {
        game::MarchInfoData::resetForTests();
        game::MarchOwnerData::resetForTests();
        game::MarchTowerData::resetForTests();
        game::StepMovie::disposeAll();
    }

public:
    static void receive(uint32_t protocol, const Bytes& body) {
        Bytes frame = nettest::WireBytes().u16(protocol);
        frame.insert(frame.end(), body.begin(), body.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }

protected:
    static void march(uint32_t action, const MarchFrame& m) {
        nettest::WireBytes body;
        body.u16(action).u16(0).u16(m.type).u8(m.state).u8(0);
        body.u16(m.from[0]).u16(m.from[1]).u16(m.to[0]).u16(m.to[1]);
        body.u32(0).u32(m.start).u32(m.end).u32(m.speed).u32(0).u32(0).u32(100);
        body.u64(uint32_t(m.owner), uint32_t(m.owner >> 32)).u64(0, 0).u16(0).u16(0).u64(0, 0);
        body.u32(m.alliance).u32(m.kingdom).u64(uint32_t(m.id), uint32_t(m.id >> 32));
        body.u8(2).u16(uint32_t(m.name.size())).raw(m.name).u16(0);
        receive(5208, body);
    }
    static void gone(uint32_t action, uint64_t id) {
        receive(5209, nettest::WireBytes().u16(action).u16(0).u32(0).u64(uint32_t(id), 0));
    }
    // The game clock on `seconds` of the server.
    static void at(double seconds) { game::HeartBeat::getInstance().setSeverTime(int64_t(seconds * 1000)); }
    static rt::Point centre(uint32_t x, uint32_t y) {
        return {x * 256.0 + (y % 2 ? 128 : 0) + 128, y * 64.0 + 64};
    }
};

}  // namespace countrytest
