// The country map with marches: the sample app's unit figures, the game
// clock on a server time, and 5208 and 5209 frames read as from the server.
#pragma once

#include "CountryMapFixture.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "game/module/map/country/view/StepMovie.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "runtime/codec/ByteArray.h"

namespace countrytest {

// Puts marches on the country map as bytes rather than by direct calls: march and gone fill a
// receive object, wrap it as a reply and pass it through receive to the receive manager, so
// decoding runs as it does for a server push. The MarchFrame defaults describe a player's own
// march from 1000 s to 1060 s, and a test overrides just the fields it is about. SetUp puts the
// clock on that start time and logs the follow events. The march stores are static, so they are
// reset both before and after a test.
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
        // A skip in the base SetUp returns from that function alone, so it has to be checked again
        // here before the map is touched.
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
                // Name and payload are pushed together, so index i of events belongs to index i of
                // eventData; clear both or neither.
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
    // Public because the free function operate sends its 5207 answers through it.
    static void receive(uint32_t protocol, const Bytes& body) {
        Bytes frame = nettest::WireBytes().u16(protocol);
        frame.insert(frame.end(), body.begin(), body.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }

protected:
    static void march(uint32_t action, const MarchFrame& m) {
        game::MapMarchDataReceiveVo vo;
        vo.sMarchType = m.type;
        vo.cMarchState = m.state;
        vo.sSourcePosX = m.from[0];
        vo.sSourcePosY = m.from[1];
        vo.sTargetPosX = m.to[0];
        vo.sTargetPosY = m.to[1];
        vo.nStartTime = m.start;
        vo.nEndTime = m.end;
        vo.nSpeed = m.speed;
        vo.nParam3 = 100;
        vo.i64OwnerID = game::UInt64::fromValue(m.owner);
        vo.nAllianceID = m.alliance;
        vo.nServerGroup = m.kingdom;
        vo.i64MarchID = game::UInt64::fromValue(m.id);
        vo.sUserName = m.name;
        receive(5208, nettest::replyOf(action, 0, vo));
    }
    static void gone(uint32_t action, uint64_t id) {
        game::MapMarchDisappareReceiveVo vo;
        // Just the low 32 bits of the id are sent, so a march to be removed needs an id below
        // 2^32.
        vo.i64MarchID = game::UInt64(uint32_t(id), 0);
        receive(5209, nettest::replyOf(action, 0, vo));
    }
    // The game clock on `seconds` of the server.
    static void at(double seconds) { game::HeartBeat::getInstance().setSeverTime(int64_t(seconds * 1000)); }
    // Rows are 64 apart and odd rows sit half a cell to the right: (118, 398) gives (30336,
    // 25536), and (127, 401) gives (32768, 25728).
    static rt::Point centre(uint32_t x, uint32_t y) {
        return {x * 256.0 + (y % 2 ? 128 : 0) + 128, y * 64.0 + 64};
    }
};

}  // namespace countrytest
