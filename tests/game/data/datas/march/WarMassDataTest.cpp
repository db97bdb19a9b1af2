// The war room's rallies: the attack and defence lists over one dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/march/WarMassData.h"

namespace {

using game::UInt64;
using game::WarMassData;
using game::WarMassVo;

std::shared_ptr<WarMassVo> rally(uint32_t id) {
    auto vo = std::make_shared<WarMassVo>();
    // The high half is 2 here, so id 1 stands for 2 * 4294967296 + 1 = 8589934593.
    vo->idRally = UInt64(id, 2);
    return vo;
}
std::string key(uint32_t id) {
    // Must match the id built in rally(), since records are looked up by the decimal text of the
    // whole 64-bit id.
    return UInt64(id, 2).toString();
}
std::vector<std::string> keys(std::initializer_list<uint32_t> ids) {
    std::vector<std::string> out;
    for (uint32_t id : ids) out.push_back(key(id));
    return out;
}

class WarMassDataTest : public storetest::StoreTest {
protected:
    storetest::FreshStores<WarMassData> fresh;
    // Declared after fresh, and members are built in the order of declaration, so the reference is
    // taken once fresh exists.
    WarMassData& store = WarMassData::getInstance();
};

TEST_F(WarMassDataTest, ARallyFiledTwiceKeepsItsFirstPlaceAndTheNewestRecord) {
    const auto first = rally(2);
    store.upDateArtWar(rally(1));
    store.upDateArtWar(first);
    // The test and the store share this object, so the new number is visible through getVo() even
    // before the rally is filed again. Filing it again must not list id 2 a second time.
    first->nHadRallyArmyNum = 500;  // the reader refills the held record in place
    store.upDateArtWar(first);
    store.upDateArtWar(rally(3));
    store.upDateDefWar(rally(8));
    EXPECT_EQ(store.listArt(), keys({1, 2, 3}));
    // Attack and defence rallies share one dictionary but keep separate lists: 8 is found by id
    // like the others and appears in the defence list alone.
    EXPECT_EQ(store.listDef(), keys({8}));
    EXPECT_EQ(store.getVo(key(2)), first);
    EXPECT_EQ(store.getVo(key(2))->nHadRallyArmyNum, 500u);

    // This time another object comes for a known id. The record is exchanged while the list keeps
    // its three entries.
    const auto replaced = rally(3);
    store.upDateArtWar(replaced);
    EXPECT_EQ(store.getVo(key(3)), replaced);
    EXPECT_EQ(store.listArt().size(), 3u);
    EXPECT_EQ(store.getVo(key(9)), nullptr);
}

TEST_F(WarMassDataTest, RemovalTakesTheIdOutOfBothListsAndDropsTheRecord) {
    // The art and def ids are filed first, then one id is removed, and the two After lists are
    // what must remain, in the same order.
    struct Case {
        const char* name;
        std::vector<uint32_t> art, def;
        uint32_t removed;
        std::vector<uint32_t> artAfter, defAfter;
    };
    // In the row for both lists id 5 is filed once as attack and once as defence. The two filings
    // share one record, so a single removal has to strike the id from both lists, or one would
    // name a rally without a record.
    const std::vector<Case> cases = {
        {"the middle of the attack list", {1, 2, 3}, {7}, 2, {1, 3}, {7}},
        {"the defence list", {1}, {6, 7}, 6, {1}, {7}},
        {"both lists", {1, 5}, {5, 7}, 5, {1}, {7}},
        {"neither list", {1}, {7}, 4, {1}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run on the same store, so the rallies of the previous case have to go first.
        store.dataDispose();
        for (uint32_t id : c.art) store.upDateArtWar(rally(id));
        for (uint32_t id : c.def) store.upDateDefWar(rally(id));
        store.removeWar(key(c.removed));
        std::vector<std::string> art, def;
        for (uint32_t id : c.artAfter) art.push_back(key(id));
        for (uint32_t id : c.defAfter) def.push_back(key(id));
        EXPECT_EQ(store.listArt(), art);
        EXPECT_EQ(store.listDef(), def);
        // Also holds for the row where neither list has the id: 4 was never filed, so there is
        // nothing to find.
        EXPECT_EQ(store.getVo(key(c.removed)), nullptr);
        // The war room reads the record of every listed id.
        for (const auto& list : {store.listArt(), store.listDef()})
            for (const std::string& id : list) EXPECT_NE(store.getVo(id), nullptr) << id;
    }
}

// One rally in each list, so that a logout that forgot a list or the shared dictionary would fail
// one of the checks.
TEST_F(WarMassDataTest, LogoutEmptiesBothListsAndTheRecords) {
    store.upDateArtWar(rally(1));
    store.upDateDefWar(rally(2));
    storetest::logout();
    EXPECT_TRUE(store.listArt().empty());
    EXPECT_TRUE(store.listDef().empty());
    EXPECT_EQ(store.getVo(key(1)), nullptr);
    EXPECT_EQ(store.getVo(key(2)), nullptr);
}

}  // namespace
