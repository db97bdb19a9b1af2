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
      allianceLists(peer, alliance),
      economy(peer, playerState),
      chat(peer),
      mail(peer) {
    items.giveSampleAccount();
    alliance.giveSampleAccount();
    map.troopsPerSecond = 100;
    map.giveSampleAccount(peer.options().account.cities.front());
    peer.runClock();
    // The campaign's checkpoint beside the city and the stages played so far.
    PeerCampaign::giveSampleAccount(peer, map, playerState);
    hero.giveSampleAccount();
    equipment.giveSampleAccount();
    equipment.giveForgeSamples();
    generals.giveSampleAccount();
    // Beside the three free ones, a general in every other state, experience books and fragments.
    generals.giveEveryState();
    tavern.giveSampleAccount();
    // Two recruit tokens in the bag pay the sample player's next single pulls.
    items.bag.push_back({52, PeerTavern::RECRUIT_TOKEN, 2, 0, 0, 0});
    prison.giveSampleAccount();
    prison.giveReviveCards();
    profiles.giveSampleAccount();
    // The own profile, for the own information page: the hero's name and the city's hall.
    {
        const PeerCity& city = peer.options().account.cities.front();
        PeerHero::Hero own = hero.hero;
        own.name = city.heroName;
        profiles.players[city.cityId] = own;
        profiles.fortressLevels[city.cityId] = city.mainBuildLevel;
        // Its statistics lines (type, value), which the page asks for beside the profile.
        economy.rankings.userStatistics[city.cityId] = {{6, 12345}, {7, 320}, {8, 41}};
    }
    economy.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    economy.tasks.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    // The barracks' tactical cavalry (type 7) waits for research 102, which is under way.
    economy.academy.techs[102] = {0, 1};
    // The revive card in the gold shop, for a revival once the bag's two are spent.
    economy.shop.goods.push_back(
        {.shopType = PeerShop::GOLD_SHOP, .itemType = prison.reviveItem, .price = 50});
    // The VIP window's and buffs window's items: VIP time and points and a wood boost in the gold
    // shop, a VIP time card in the bag; 800 VIP points (level 4) and a day of VIP left.
    economy.shop.goods.push_back({.shopType = PeerShop::GOLD_SHOP, .itemType = 700003, .price = 100});
    economy.shop.goods.push_back(
        {.shopType = PeerShop::GOLD_SHOP, .itemType = 700010, .data1 = 100, .price = 50});
    economy.shop.goods.push_back({.shopType = PeerShop::GOLD_SHOP, .itemType = 600020, .price = 30});
    items.bag.push_back({53, 700003, 1, 0, 0, 86400});
    const auto nowSeconds = static_cast<uint32_t>(peer.options().serverTimeMs / 1000);
    economy.vip.vip = {nowSeconds + 86400, 800, 4, 3, 20, 0};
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
    giveChatAndMail(nowSeconds);
}

void SampleWorld::giveChatAndMail(uint32_t nowSeconds) {
    const PeerCity& city = peer.options().account.cities.front();
    chat.rooms[PeerChat::FIRST_ROOM] = {
        "Harbour",
        "Welcome aboard",
        {{city.cityId, PeerChat::OWNER, city.cityName}, {70001, PeerChat::MEMBER, "Ann"}}};
    chat.players = {{70001, "Ann"}, {70002, "Bob"}, {70003, "Cid"}};
    chat.friends = {{70001, {1, 1, "Ann"}}, {70003, {4, 0, "Cid"}}};
    mail.players = chat.players;
    mail.mails = {
        {1,
         PeerMail::UNREAD,
         1,
         nowSeconds - 7200,
         70001,
         "Ann",
         "Harbour meeting",
         "See you at the harbour at dusk.",
         {}},
        {2, 2, 1, nowSeconds - 3600, 70002, "Bob", "Thanks", "Thank you for the wood.", {}},
        {3,
         PeerMail::UNREAD,
         101,
         nowSeconds - 1800,
         5002,
         "",
         "Maintenance",
         "The server rests at midnight.",
         {}},
        {4, PeerMail::UNREAD, 60, nowSeconds - 600, 5002, "", "Scouting report", "",
         PeerMail::scoutReport(4)},
        {5, PeerMail::UNREAD, 61, nowSeconds - 300, 5002, "", "Battle report", "", PeerMail::battleReport(5)},
    };
}

void SampleWorld::tick() {
    peer.tickClock();
    map.finishDue();
    buildings.finishDue();
}

}  // namespace testpeer
