#include "peer/SampleWorld.h"

#include "peer/PeerAcademy.h"
#include "peer/PeerCampaign.h"
#include "peer/PeerTroops.h"
#include "peer/TestPeer.h"

namespace testpeer {

void SampleWorld::prepare(PeerOptions& options) {
    if (options.account.cities.empty()) return;
    PeerMap::placeSampleCity(options.account.cities.front());
    PeerOptions::wallSampleCity(options.account.cities.front());
    PeerTroops::barracksSampleCity(options.account.cities.front());
    PeerAcademy::academySampleCity(options.account.cities.front());
    PeerTavern::trainingGroundSampleCity(options.account.cities.front());
    PeerPrison::prisonSampleCity(options.account.cities.front());
}

SampleWorld::SampleWorld(TestPeer& peer, PeerPlayerState& playerState)
    : peer(peer),
      items(peer, playerState),
      buildings(peer, playerState, items),
      map(peer, PeerMap::cityObject(peer.options().account.cities.front())),
      teleport(peer, map),
      hero(peer, items),
      equipment(peer, playerState, items),
      generals(peer, playerState, items),
      tavern(peer, playerState, items, generals),
      prison(peer, items),
      profiles(peer, equipment, prison),
      alliance(peer),
      economy(peer, playerState) {
    items.giveSampleAccount();
    map.troopsPerSecond = 100;
    map.giveSampleAccount(peer.options().account.cities.front());
    peer.runClock();
    // The campaign's checkpoint beside the city and the stages played so far.
    PeerCampaign::giveSampleAccount(peer, map, playerState);
    hero.giveSampleAccount();
    equipment.giveSampleAccount();
    generals.giveSampleAccount();
    // Beside the three free ones, a general in every other state, experience books and fragments.
    generals.giveEveryState();
    tavern.giveSampleAccount();
    // Two recruit tokens in the bag pay the sample player's next single pulls.
    items.bag.push_back({52, PeerTavern::RECRUIT_TOKEN, 2, 0, 0, 0});
    prison.giveSampleAccount();
    prison.giveReviveCards();
    profiles.giveSampleAccount();
    economy.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    // The barracks' tactical cavalry (type 7) waits for research 102, which is under way.
    economy.academy.techs[102] = {0, 1};
    // The revive card in the gold shop, for a revival once the bag's two are spent.
    economy.shop.goods.push_back(
        {.shopType = PeerShop::GOLD_SHOP, .itemType = prison.reviveItem, .price = 50});
    // The shop and bag window's sample: an offer of every sub-type, box 600017 whose contents the
    // common row 107 (100 + its data 1) names, and a gift box and a resource stack in the bag.
    for (const PeerShop::Goods& offer :
         {PeerShop::Goods{.itemType = 30001, .price = 20},
          PeerShop::Goods{.itemType = 210001, .data1 = 500, .price = 35},
          PeerShop::Goods{.itemType = 410001, .price = 80}, PeerShop::Goods{.itemType = 500001, .price = 120},
          PeerShop::Goods{.itemType = 600017, .data1 = 7, .price = 150}}) {
        economy.shop.goods.push_back(offer);
        economy.shop.goods.back().shopType = PeerShop::GOLD_SHOP;
    }
    items.bag.push_back({.id = 61, .itemType = 500001, .amount = 1});
    items.bag.push_back({.id = 62, .itemType = 210001, .amount = 3, .data1 = 500});
    items.priceFromTheGoldShop(economy.shop);
    economy.runJobs(buildings);
}

void SampleWorld::tick() {
    peer.tickClock();
    map.finishDue();
    buildings.finishDue();
}

}  // namespace testpeer
