// The alliance members resources and troops can be sent to.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"

namespace {

using game::MarketPlaceData;
using game::MarketPlaceVo;

// Pushes and removes alliance members in the market store and checks the id list against the
// lookup by id. The player's city id has to be known before a push, since the store compares each
// member with it to leave the player out. Emptying the store, by dataDispose or by logout, must
// clear the list and the lookup together.
std::shared_ptr<MarketPlaceVo> member(uint32_t id, const std::string& name = "") {
    auto vo = std::make_shared<MarketPlaceVo>();
    vo->idMember = id;
    vo->szName = name;
    return vo;
}

class MarketPlaceDataTest : public storetest::StoreTest {
protected:
    MarketPlaceDataTest() {
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = 42;
    }
    // Members are built in declaration order, so the reference below is taken only after this
    // object exists.
    storetest::FreshStores<MarketPlaceData> fresh;
    MarketPlaceData& store = MarketPlaceData::getInstance();
};

TEST_F(MarketPlaceDataTest, MembersAreHeldByCityIdButNeverThePlayersOwnCity) {
    store.pushOne(member(7, "Ilse"));
    store.pushOne(member(42));  // the player
    store.pushOne(member(9));
    // A repeated id replaces the record but keeps its place in the list.
    store.pushOne(member(7, "Ilse II"));
    EXPECT_EQ(store.list(), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(store.getOne(7)->szName, "Ilse II");
    EXPECT_EQ(store.getOne(42), nullptr);

    // Removal goes by id alone: the record passed in has no name, yet it removes "Ilse II". Id 8
    // is not held, so removing it changes nothing.
    store.removeOne(*member(7));
    store.removeOne(*member(8));
    EXPECT_EQ(store.list(), (std::vector<uint32_t>{9}));
    EXPECT_EQ(store.getOne(7), nullptr);
}

TEST_F(MarketPlaceDataTest, EachQueryAndLogoutStartTheListAfresh) {
    store.pushOne(member(7));
    store.dataDispose();  // before a member-list query
    store.pushOne(member(9));
    EXPECT_EQ(store.list(), (std::vector<uint32_t>{9}));
    storetest::logout();
    EXPECT_TRUE(store.list().empty());
    EXPECT_EQ(store.getOne(9), nullptr);
}

}  // namespace
