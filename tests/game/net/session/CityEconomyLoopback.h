#pragma once

// The economy fixture with the rest of the test peer's city and economy
// services (troops, academy, chests, bank, shops, small items, rankings,
// offers, tasks, activities), fresh stores, and a recorder of the
// notifications their replies give. Tests run tables of steps against it:
// each step acts, then the notifications, the error dialog and the stores
// show what the server's answer did.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/TreasuryData.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/net/session/EconomyLoopback.h"
#include "game/net/support/EconomyNotifications.h"
#include "peer/PeerEconomy.h"
#include "runtime/app/Log.h"

namespace sessiontest {

// The interface texts the city and economy replies show.
inline const char* const kCityEconomyLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord237>Renamed</tempWord237>
  <tempWord264>Thanks for the report</tempWord264>
  <tempWord265>Code redeemed</tempWord265>
  <tempWord273>Not ranked</tempWord273>
  <tempWord274> researched</tempWord274>
  <tempWord281>Granted to </tempWord281><tempWord282> as its holder</tempWord282>
  <tempWord283>Taken from </tempWord283><tempWord284> at the king's word</tempWord284>
  <no>None</no>
  <hint><open> has begun</open><close> is over</close></hint>
  <task><task1> completed</task1></task>
  <titleOperation><titleOperationKingNotice> is crowned</titleOperationKingNotice></titleOperation>
</language>)";

// Every store the city and economy replies fill, made afresh.
inline void resetEconomyStores() {
    storetest::resetStores();
    game::TreasuryData::resetForTests();
    game::CustomTaskDate::resetForTests();
    game::DayLoginData::resetForTests();
    game::DayLoginLogic::resetForTests();
}

class CityEconomyLoopback : public EconomyLoopback {
protected:
    struct Step {
        const char* name;
        std::function<void()> act;
        // The notifications the answer gives, in order; for a refusal, those it still gives.
        nettest::EconomyNotifications::Calls expected;
        // The error dialog's text for a refusal; empty for an accepted request.
        std::string error = {};
        // What the answer leaves in the stores.
        std::function<void()> check = {};
        // For an answer that tells nobody and shows nothing: when it has arrived.
        std::function<bool()> until = {};
    };

    void SetUp() override {
        resetEconomyStores();
        EconomyLoopback::SetUp();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kCityEconomyLanguage));
        // The coins troops are trained for, beside the other resources.
        state->amounts.push_back({102, 1000000, serverSeconds()});
        economy = std::make_unique<testpeer::PeerEconomy>(*peer, *state);
        items->priceFromTheGoldShop(economy->shop);  // speed-ups bought as they are used
        notes = std::make_unique<nettest::EconomyNotifications>();
        log = std::make_unique<rt::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        notes.reset();
        economy.reset();
        EconomyLoopback::TearDown();
        resetEconomyStores();
    }

    // Runs each step on the logged-in client: after the act, waits for the
    // error dialog or the expected notifications, lets anything later arrive,
    // and compares.
    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            notes->take();
            log->clear();
            step.act();
            if (step.until) {
                EXPECT_TRUE(pump(step.until));
            } else if (!step.error.empty()) {
                EXPECT_EQ(errorShown(), step.error);
            } else {
                const size_t want = step.expected.size();
                EXPECT_TRUE(pump([&] { return notes->calls.size() >= want; }));
            }
            settle();
            EXPECT_EQ(notes->take(), step.expected);
            if (step.check) step.check();
        }
    }
    // The toasts shown or waiting, text toasts by their words.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // The error text of a protocol and result without a language entry.
    static std::string refusal(uint32_t protocol, uint32_t result) {
        return "Error (protocol " + std::to_string(protocol) + "，result：" + std::to_string(result) + "）";
    }
    // A step's `until` for a refusal that is only traced: its error line has been written.
    std::function<bool()> traced(uint32_t protocol, uint32_t result) {
        const std::string mark =
            "(protocol:" + std::to_string(protocol) + ",result:" + std::to_string(result) + ")";
        return [this, mark] {
            for (const auto& line : log->lines())
                if (line.find(mark) != std::string::npos) return true;
            return false;
        };
    }
    struct TroopType {
        uint32_t id;
        uint32_t originalType;  // 1 troops, 4 traps
    };
    // Configuration rows of these troop types, as the whole static data.
    static void useTroopTypes(std::initializer_list<TroopType> types) {
        auto rows = std::make_shared<game::MyStaticData>();
        for (const TroopType& type : types) {
            game::ArmyTypeCfgVo row;
            row.id = type.id;
            row.original_type = type.originalType;
            rows->armyType.add(type.id, row);
        }
        engine::Pools::staticData = rows;
    }
    // Pushes a server frame to the client.
    void push(const std::vector<uint8_t>& frame) { ASSERT_TRUE(peer->sendTo(testpeer::Role::Game, frame)); }
    testpeer::PeerConnection& connection() { return *peer->latest(testpeer::Role::Game); }

    std::unique_ptr<testpeer::PeerEconomy> economy;
    std::unique_ptr<nettest::EconomyNotifications> notes;
    std::unique_ptr<rt::LogCapture> log;
};

}  // namespace sessiontest
