#pragma once

// The session fixture of the map tests against the local test peer: the
// peer's country map around the player's city, a juggler on the stage, and
// the hints and the tutorial state fresh. Each test places its own objects,
// the player's city among them.

#include <cstdint>
#include <memory>

#include "engine/configs/StageConstants.h"
#include "game/customUI/hint/HintView.h"
#include "game/module/noob/data/NoobData.h"
#include "game/net/session/SessionLoopback.h"
#include "peer/PeerMap.h"
#include "runtime/anim/Juggler.h"

namespace maptest {

constexpr uint64_t kHome = 1000007;  // the map object of the peer's city 7

class MapLoopback : public sessiontest::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        game::HintView::resetForTests();
        game::NoobData::resetForTests();
        engine::StageConstants::juggler = juggler;
        map = std::make_unique<testpeer::PeerMap>(*peer, kHome);
    }
    void TearDown() override {
        SessionLoopback::TearDown();
        map.reset();
        game::HintView::resetForTests();
        game::NoobData::resetForTests();
        engine::StageConstants::resetForTests();
    }

    // The player's city on the map.
    static testpeer::PeerMapObject homeCity() {
        return {.id = kHome, .x = 80, .y = 350, .objType = 3, .owner = 7, .userName = "Harrowgate"};
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    std::unique_ptr<testpeer::PeerMap> map;
};

}  // namespace maptest
