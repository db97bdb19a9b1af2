#include "peer/SampleWorld.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "peer/PeerAcademy.h"
#include "peer/PeerAllianceManage.h"
#include "peer/PeerAllianceRequests.h"
#include "peer/PeerAllianceShops.h"
#include "peer/PeerAllianceStatistics.h"
#include "peer/PeerAwards.h"
#include "peer/PeerCampaign.h"
#include "peer/PeerChatRooms.h"
#include "peer/PeerJoinAward.h"
#include "peer/PeerTroops.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

// The small action that asks for the join award: its answer names the award (type, data, data, amount).
constexpr uint16_t JOIN_AWARD_QUESTION = 10;
// The mark whose bit 0 tells that the free-gold award of a first alliance was taken.
constexpr uint32_t FREE_GOLD_MARK = 1;

// The badge counters of unread mail: player mails (3), reports (4) and notices (5).
void countUnreadMail(const PeerMail& mail, PeerSmallItems& smallItems) {
    constexpr uint16_t INBOX = 3, REPORTS = 4, NOTICES = 5;
    for (uint16_t tip : {INBOX, REPORTS, NOTICES}) smallItems.tips[tip] = 0;
    for (const PeerMail::Mail& m : mail.mails)
        if (m.status & PeerMail::UNREAD)
            ++smallItems.tips[m.kind > 100 ? NOTICES : m.kind > 50 ? REPORTS : INBOX];
}

}  // namespace

void SampleWorld::prepare(PeerOptions& options) {
    if (options.account.cities.empty()) return;
    // The player's identity, which the HUD, the information page, the rankings and the VIP
    // window read from their own messages: its power, and 800 VIP points (VIP 3 by the sample's
    // table) with a day of VIP left.
    {
        PeerCity& city = options.account.cities.front();
        city.score = SAMPLE_POWER;
        city.vipExp = SAMPLE_VIP_POINTS;
        city.vipEndTime = static_cast<uint32_t>(options.serverTimeMs / 1000) + 86400;
    }
    PeerMap::placeSampleCity(options.account.cities.front());
    PeerOptions::wallSampleCity(options.account.cities.front());
    PeerTroops::barracksSampleCity(options.account.cities.front());
    PeerAcademy::academySampleCity(options.account.cities.front());
    PeerTavern::trainingGroundSampleCity(options.account.cities.front());
    PeerPrison::prisonSampleCity(options.account.cities.front());
    PeerEquipment::forgeSampleCity(options.account.cities.front());
    PeerRallies::marchSideSampleCity(options.account.cities.front());
    // The economy buildings: the treasury on its own slot, the altar, the resource
    // buildings the sample lacks, the storehouse at its last level and a gold mine,
    // on plots where they cover no other building. Each building has an id of its own (the
    // forge is 1012, the academy 1006).
    {
        PeerCity& city = options.account.cities.front();
        const PeerBuilding economy[] = {{.id = 1014, .type = 14, .level = 3, .index = 4},
                                        {.id = 1020, .type = 12, .level = 2, .index = 22},
                                        {.id = 1017, .type = 17, .level = 3, .index = 9},
                                        {.id = 1018, .type = 18, .level = 2, .index = 10},
                                        {.id = 1008, .type = 8, .level = 2, .index = 17},
                                        {.id = 1019, .type = 6, .level = 21, .index = 19},
                                        {.id = 1022, .type = 22, .level = 1, .index = 15}};
        for (const PeerBuilding& building : economy)
            if (std::none_of(city.buildings.begin(), city.buildings.end(),
                             [&building](const PeerBuilding& b) { return b.index == building.index; }))
                city.buildings.push_back(building);
    }
}

SampleWorld::SampleWorld(TestPeer& peer, PeerPlayerState& playerState)
    : peer(peer),
      items(peer, playerState),
      buildings(peer, playerState, items),
      production(peer, playerState, buildings),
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
      allianceServices(peer, alliance),
      comments(peer, alliance),
      economy(peer, playerState),
      chat(peer),
      mail(peer),
      market(peer, map, playerState),
      rallies(peer, map, items) {
    bool vipTable = false;
    {
        std::string error;
        freeFinish = PeerFreeFinish(PeerFreeFinish::readVipTable(peer.options().configDatabase, error));
        vipTable = error.empty();
        if (!error.empty() && peer.options().log)
            peer.options().log("free finish without VIP levels: " + error);
        buildings.freeSeconds = [this] {
            const auto& vip = economy.vip.vip;
            return freeFinish.seconds(vip[0], vip[1],
                                      static_cast<uint32_t>(this->peer.options().serverTimeMs / 1000));
        };
    }
    items.giveSampleAccount();
    alliance.giveSampleAccount();
    allianceServices.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    comments.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    map.troopsPerSecond = 100;
    map.giveSampleAccount(peer.options().account.cities.front());
    peer.runClock();
    // The campaign's checkpoint beside the city and the stages played so far.
    PeerCampaign::giveSampleAccount(peer, map, playerState);
    hero.giveSampleAccount();
    equipment.giveSampleAccount();
    equipment.giveForgeSamples();
    // Forging for coins runs as a job, sped up and cancelled like the buildings' own; coins for
    // two orders at the sample weapon's price.
    equipment.runJobs(buildings);
    {
        constexpr uint32_t forgeCoins = 20000;
        auto coins = std::find_if(playerState.amounts.begin(), playerState.amounts.end(),
                                  [](const auto& a) { return a.type == PeerEquipment::COINS; });
        if (coins != playerState.amounts.end())
            coins->value = std::max(coins->value, forgeCoins);
        else
            playerState.amounts.push_back({PeerEquipment::COINS, forgeCoins, 0});
    }
    generals.giveSampleAccount();
    // Beside the three free ones, a general in every other state, experience books and fragments.
    generals.giveEveryState();
    tavern.giveSampleAccount();
    // Two recruit tokens in the bag pay the sample player's next single pulls.
    items.bag.push_back({52, PeerTavern::RECRUIT_TOKEN, 2, 0, 0, 0});
    prison.giveSampleAccount();
    prison.giveReviveCards();
    profiles.giveSampleAccount();
    // The own profile, for the own information page, as the server holds the player when asked.
    {
        const PeerCity& city = peer.options().account.cities.front();
        profiles.players[city.cityId] = hero.hero;
        profiles.current = [this](uint64_t player, PeerHero::Hero& shown, uint32_t& fortress,
                                  PeerProfiles::Details& more) { ownProfile(player, shown, fortress, more); };
        // Its statistics lines (type, value), which the page asks for beside the profile.
        economy.rankings.userStatistics[city.cityId] = {{6, 12345}, {7, 320}, {8, 41}};
    }
    economy.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    economy.tasks.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    {
        // The alliances to join, open and closed, the Wolves and the Ravens among them: the alliance
        // panel's join tab pages through them, and an open one admits the player at once.
        economy.alliances.alliances = PeerAlliances::sampleWorld();
        for (const PeerAlliances::Alliance& a : economy.alliances.alliances)
            alliance.alliances[a.id] = a.recruit == 0;
        alliance.admitsOpen = true;
        // The first alliance joined brings the free-gold award.
        // The award is what the join-award question (5008 action 10) names: gold, credited.
        alliance.admitted = [this, &playerState](PeerConnection& connection) {
            if (joinAwardGiven(economy.smallItems)) return;
            giveJoinAward(connection, economy.smallItems);
            const auto award = playerState.smallAnswers.find(JOIN_AWARD_QUESTION);
            if (award != playerState.smallAnswers.end() && award->second.size() == 4 &&
                award->second[0] == PeerPlayerState::GOLD)
                PeerAwards::give(playerState, connection, {{PeerPlayerState::GOLD, award->second[3]}},
                                 static_cast<uint32_t>(this->peer.options().serverTimeMs / 1000));
        };
    }
    // The contests of every phase, and the divine weapons of three rankings: two held, one not.
    economy.activities.giveSampleAccount(static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    economy.rankings.effectOpenTime = static_cast<uint32_t>(peer.options().serverTimeMs / 1000);
    economy.rankings.effectState = 0;
    economy.rankings.effects = {
        {3, 1, 810001, "Ana", "NRD"}, {888888, 2, 810002, "", ""}, {12, 3, 810003, "Bert", ""}};
    // The sign-in's three milestones, none reached yet, and the free-gold goals offered once the
    // join award is taken: one reached, one under way.
    for (uint32_t day : {7u, 15u, 30u}) economy.daily.signIns.push_back({2, 1, day});
    // Gold rewards of 50, 100 and 80; the hall's goal follows the hall's level.
    economy.offers.freeGoals = {{1, 0, 0, 5, PeerOffers::GOLD_REWARD, 0, 0, 50},
                                {2, 0, 40, 100, PeerOffers::GOLD_REWARD, 0, 0, 100},
                                {3, 0, 1, 1, PeerOffers::GOLD_REWARD, 0, 0, 80}};
    economy.offers.progressOf = [this](uint16_t type) -> uint32_t {
        const PeerCity& city = this->peer.options().account.cities.front();
        if (type == 1) {
            const auto hall = std::find_if(city.buildings.begin(), city.buildings.end(),
                                           [](const PeerBuilding& b) { return b.type == 1; });
            return hall == city.buildings.end() ? 0 : hall->level;
        }
        const auto& goals = economy.offers.freeGoals;
        const auto goal =
            std::find_if(goals.begin(), goals.end(), [type](const auto& g) { return g.type == type; });
        return goal == goals.end() ? 0 : goal->process;
    };
    // Claims credit what they give: free gold, the sign-in days' and the tasks' awards.
    economy.offers.awardsTo = &playerState;
    economy.daily.awardsTo = &playerState;
    // The sign-in days give what the sample's `signPrizeDay` rows name, their items into the bag.
    economy.daily.awardOf = [](const PeerDaily::SignIn& entry) {
        return PeerAwards::parse(PeerRules::sample().signInPrize(entry.type, entry.dayCount));
    };
    economy.daily.bag = &items;
    economy.tasks.awardsTo = &playerState;
    economy.tasks.bag = &items;
    // The barracks' tactical cavalry (type 7) waits for research 102, not studied yet (no study is
    // under way: one the server does not run would refuse every study).
    // The revive card in the gold shop, for a revival once the bag's two are spent.
    economy.shop.goods.push_back(
        {.shopType = PeerShop::GOLD_SHOP, .itemType = prison.reviveItem, .price = 50});
    // The VIP window's and buffs window's items: VIP time and points and a wood boost in the gold
    // shop, a VIP time card in the bag; the city's VIP points and time.
    economy.shop.goods.push_back({.shopType = PeerShop::GOLD_SHOP, .itemType = 700003, .price = 100});
    // The teleport an empty tile's pop-up offers to buy and use, and the recall a marching army's.
    economy.shop.goods.push_back({.shopType = PeerShop::GOLD_SHOP, .itemType = 700034, .price = 200});
    economy.shop.goods.push_back({.shopType = PeerShop::GOLD_SHOP, .itemType = 700035, .price = 50});
    economy.shop.goods.push_back(
        {.shopType = PeerShop::GOLD_SHOP, .itemType = 700010, .data1 = 100, .price = 50});
    economy.shop.goods.push_back({.shopType = PeerShop::GOLD_SHOP, .itemType = 600020, .price = 30});
    economy.shop.goods.push_back(
        {.shopType = PeerShop::GOLD_SHOP, .itemType = DEMOLITION_ITEM, .price = DEMOLITION_PRICE});
    economy.shop.goods.push_back(
        {.shopType = PeerShop::GOLD_SHOP, .itemType = RENAME_CARD, .price = RENAME_PRICE});
    items.bag.push_back({53, 700003, 1, 0, 0, 86400});
    const auto nowSeconds = static_cast<uint32_t>(peer.options().serverTimeMs / 1000);
    {
        const PeerCity& city = peer.options().account.cities.front();
        // The level the points reach by the client's table (the HUD's), the sample's without it.
        const uint32_t level = vipTable                           ? freeFinish.level(city.vipExp)
                               : city.vipExp >= SAMPLE_VIP_POINTS ? SAMPLE_VIP_LEVEL
                                                                  : 1;
        economy.vip.vip = {city.vipEndTime, city.vipExp, level, 3, 20, 0};
    }
    // The shop and bag window's sample: an offer of every sub-type (stone of 500 a piece among
    // them), box 600017 whose contents the common row 107 (100 + its data 1) names, and a gift box
    // and a stack of three wood items in the bag.
    for (const PeerShop::Goods& offer :
         {PeerShop::Goods{.itemType = 220001, .data1 = 500, .price = 20},
          PeerShop::Goods{.itemType = 210001, .data1 = 500, .price = 35},
          PeerShop::Goods{.itemType = 410001, .price = 80}, PeerShop::Goods{.itemType = 500001, .price = 120},
          PeerShop::Goods{.itemType = 600017, .data1 = 7, .price = 150}}) {
        economy.shop.goods.push_back(offer);
        economy.shop.goods.back().shopType = PeerShop::GOLD_SHOP;
    }
    items.bag.push_back({.id = 71, .itemType = 500001, .amount = 1});
    items.bag.push_back({.id = 72, .itemType = 210001, .amount = 3, .data1 = 500});
    items.priceFromTheGoldShop(economy.shop);
    // Instant builds and trainings cost what their panels ask: the time priced by the shop's speed-ups.
    buildings.priceFromTheGoldShop(economy.shop);
    economy.troops.priceFromTheGoldShop(economy.shop);
    // The gold shop's purchases go into the bag. The recharge window's offers: three tiers on the
    // standard ladder, a pack for a day and a half, a goal for a week and a permanent one; the gift
    // marks open the gifts to members, three of their ten thousand given. The dearest tier comes first.
    economy.shop.deliverTo(items);
    economy.offers.tiers = {{3, 6800, 680, 100, 0, 0, 1, 0, 0, 0, 5},
                            {2, 3000, 300, 30, 0, 0, 1, 0, 0, 0, 2},
                            {1, 600, 60, 0, 0, 0, 1, 0, 0, 0, 1}};
    economy.offers.packs = {samplePack(nowSeconds)};
    economy.offers.goals = {{.id = 31,
                             .maxGetCount = 1,
                             .startTime = nowSeconds - 60,
                             .endTime = nowSeconds + 7 * 86400,
                             .data1 = 0,
                             .data2 = 3000,
                             .items = {{400001, 3600, 0, 3}}},
                            {.id = 32,
                             .maxGetCount = 1,
                             .startTime = nowSeconds - 60,
                             .endTime = 2000000000 /* no end */,
                             .data1 = 0,
                             .data2 = 10000,
                             .items = {{600017, 7, 0, 2}}}};
    economy.smallItems.marks.push_back({0, 5003, 0, 1});
    economy.smallItems.marks.push_back({0, 5004, 0, 3});
    economy.runJobs(buildings);
    // The treasury's plans (the sample's `Bank` rows) and the altar's times on the peer's clock:
    // the altar runs for two hours with a kill award of level 12 for one.
    economy.city.plans = {{1, {7 * 86400, 5}}, {2, {30 * 86400, 25}}, {3, {90 * 86400, 45}}};
    playerState.smallAnswers[13] = {nowSeconds - 600, nowSeconds + 7200, 12, nowSeconds - 600,
                                    nowSeconds + 3600};
    giveChatAndMail(nowSeconds);
    // A renamed city goes by its new name on the country map too.
    economy.city.renamed = [this](const std::string& name) {
        const uint64_t own = PeerMap::cityObject(this->peer.options().account.cities.front());
        for (PeerMapObject& object : map.objects)
            if (object.id == own) object.userName = name;
    };
    // The mail badges count the box's unread mails, and follow them as mails are read.
    countUnreadMail(mail, economy.smallItems);
    mail.boxChanged = [this](PeerConnection& connection) {
        countUnreadMail(mail, economy.smallItems);
        economy.smallItems.pushTips(connection);
    };
    giveSearchAndRankings();
    knowListedPlayers();
    // The alliance gifts in every state, the loyalty and honor shops, wishes and records.
    PeerAllianceShops::giveSampleAccount(alliance, allianceLists, allianceServices, economy.shop, playerState,
                                         static_cast<uint32_t>(peer.options().serverTimeMs / 1000));
    // The alliance statistics page's lines.
    PeerAllianceStatistics::giveSampleAccount(economy.rankings);
    // The march-side buildings' world; a rally slot's item costs 20 gold, the army boosts 40.
    {
        std::map<uint32_t, std::string> names;
        for (const PeerAlliance::Member& member : alliance.members) names[member.id] = member.name;
        market.cities[8003].market = false;
        market.cities[8005].embassyUsed = market.cities[8005].embassySize;
        market.placeMembers(allianceServices.positions, names);
        rallies.giveSampleAccount(nowSeconds);
        economy.shop.goods.push_back(
            {.shopType = PeerShop::GOLD_SHOP, .itemType = PeerRallies::SLOT_ITEM, .price = 20});
        for (uint32_t boost : {700044u, 700046u})
            economy.shop.goods.push_back({.shopType = PeerShop::GOLD_SHOP, .itemType = boost, .price = 40});
    }
}

PeerProfiles::Details SampleWorld::vesnaDetails(uint32_t nowSeconds) {
    return {.alliance = 7,
            .initials = "WLF",
            .signature = "Harbour watch, east gate.",
            .vipLevel = 2,
            .vipEnd = nowSeconds + 86400,
            .kills = 830,
            .loyalty = 120};
}

std::vector<std::pair<uint32_t, uint64_t>> SampleWorld::vesnaStatistics() {
    return {{6, 88}, {8, 2500}, {9, 14}};
}

PeerOffers::Offer SampleWorld::samplePack(uint32_t nowSeconds) {
    return {.id = 1,
            .maxGetCount = 1,
            .startTime = nowSeconds - 60,
            .endTime = nowSeconds + 36 * 3600,
            .data1 = 600,
            .data2 = 500,
            .data3 = 1,
            .items = {{400001, 3600, 0, 2}, {600017, 7, 0, 1}, {30001, 0, 0, 5000}}};
}

void SampleWorld::ownProfile(uint64_t player, PeerHero::Hero& shown, uint32_t& fortress,
                             PeerProfiles::Details& more) const {
    const PeerCity& city = peer.options().account.cities.front();
    if (player != city.cityId) return;
    // The player's name is the city's, as in chat and the rankings.
    shown.name = city.cityName;
    shown.totalPower = static_cast<uint32_t>(city.score);
    const auto hall = std::find_if(city.buildings.begin(), city.buildings.end(),
                                   [](const PeerBuilding& b) { return b.type == 1; });
    fortress = hall == city.buildings.end() ? city.mainBuildLevel : hall->level;
    more.alliance = city.allianceId;
    more.initials = city.allianceInitials;
    // An alliance joined while playing is known by the alliances' list, which names its initials.
    for (const PeerAlliances::Alliance& a : economy.alliances.alliances)
        if (city.allianceId != 0 && a.id == city.allianceId) more.initials = a.initials;
    if (city.allianceId == 0) more.initials.clear();
    // The portrait the hero wears now.
    shown.portrait = hero.hero.portrait;
    if (city.signature) more.signature = *city.signature;
    more.vipLevel = economy.vip.vip[2];
    more.vipEnd = economy.vip.vip[0];
}

void SampleWorld::giveChatAndMail(uint32_t nowSeconds) {
    const PeerCity& city = peer.options().account.cities.front();
    chat.rooms[PeerChatRooms::HARBOUR] = {
        "Harbour",
        "Welcome aboard",
        {{city.cityId, PeerChat::OWNER, city.cityName}, {70001, PeerChat::MEMBER, "Ann"}}};
    chat.players = {{70001, "Ann"}, {70002, "Bob"}, {70003, "Cid"}};
    chat.friends = {{70001, {1, 1, "Ann"}}, {70003, {4, 0, "Cid"}}};
    PeerChatRooms::give(chat, city.cityId, city.cityName);
    mail.players = chat.players;
    // Vesna's page: her alliance, VIP, signature and statistics; she may be asked as a friend.
    profiles.details[42] = vesnaDetails(nowSeconds);
    economy.rankings.userStatistics[42] = vesnaStatistics();
    chat.players[42] = "Vesna";
    // Players write in the sample's language; system mail comes from the configured senders (5002
    // the report herald, 5003 the kingdom's notices) with configured titles (configText 320xx).
    mail.mails = {
        {1, PeerMail::UNREAD, 1, nowSeconds - 7200, 70001, "Ann", "港口集合", "黄昏时在港口见，别迟到。", {}},
        {2, 2, 1, nowSeconds - 3600, 70002, "Bob", "多谢", "谢谢你送来的木材。", {}},
        {3, PeerMail::UNREAD, 101, nowSeconds - 1800, 5003, "", "32026", "32027", {}},
        {4, PeerMail::UNREAD, 60, nowSeconds - 600, 5002, "", "32021", "", PeerMail::scoutReport(4)},
        {5, PeerMail::UNREAD, 61, nowSeconds - 300, 5002, "", "32020", "", PeerMail::battleReport(5)},
    };
}

void SampleWorld::giveEveryReport(uint32_t nowSeconds) {
    // Each with its configured title: a battle, a gathering, a hunt, an empty target, a help.
    const std::tuple<uint64_t, const char*, std::vector<std::vector<uint8_t>>> reports[] = {
        {6, "32020", PeerMail::foughtReport(6, true)},
        {7, "32022", PeerMail::collectReport(7)},
        {8, "32023", PeerMail::monsterReport(8)},
        {9, "32024", PeerMail::emptyReport(9)},
        {10, "32025", PeerMail::helpReport(10)}};
    // The box keeps its mails oldest first.
    uint32_t age = 900;
    std::vector<PeerMail::Mail> older;
    for (const auto& [id, title, report] : reports) {
        older.insert(older.begin(),
                     {id, PeerMail::UNREAD, 60, nowSeconds - age, 5002, "", title, "", report});
        age += 300;
    }
    mail.mails.insert(mail.mails.begin(), older.begin(), older.end());
}

void SampleWorld::sayNothingOfFreeGold(PeerPlayerState& playerState) {
    auto& marks = economy.smallItems.marks;
    marks.erase(std::remove_if(marks.begin(), marks.end(),
                               [](const PeerSmallItems::Mark& m) { return m.id == FREE_GOLD_MARK; }),
                marks.end());
    playerState.smallAnswers.erase(JOIN_AWARD_QUESTION);
}

void SampleWorld::giveSearchAndRankings() {
    PeerRankings& rankings = economy.rankings;
    rankings.players = {{70001, 2, 9000, 40, 0, "", "Ann", "Hello from the harbour"},
                        {70002, 3, 7000, 12, 0, "", "Bob", ""},
                        {70003, 4, 5000, 3, 0, "", "Cid", ""},
                        {70004, 5, 12000, 80, 0, "NRD", "Ana", "North first"},
                        {70005, 6, 3000, 1, 2, "", "Anders", ""}};  // 2: invited already
    // The friend search finds those without a friendship, the mail form and the more menu
    // everybody, the alliance invitation page only players without an alliance.
    rankings.searchRanges = {{0, {70002, 70004, 70005}}, {2, {70001, 70002, 70003, 70005}}};
    const PeerCity& city = peer.options().account.cities.front();
    rankings.rankings = {
        {1,
         {2,
          {{70004, 12000, "NRD", "Ana"}, {city.cityId, 9500, "", city.cityName}, {70001, 9000, "", "Ann"}}}},
        {2, {888888, {{70004, 80, "NRD", "Ana"}, {70001, 40, "", "Ann"}}}},
        {101, {999999, {{900, 52000, "NRD", "Northmen"}}}},
        {115, {999999, {{900, 14, "NRD", "Northmen"}}}},
    };
    economy.smallItems.codes = {{"SARN-2027", false}};
    // Those found without an alliance can be invited; a founded alliance soon has an applicant.
    PeerAllianceRequests::giveSampleAccount(alliance, rankings);
    // The description and recruiting of the management pages.
    PeerAllianceManage::serveSettings(peer, alliance);
}

void SampleWorld::knowListedPlayers() {
    const uint64_t own = peer.options().account.cities.front().cityId;
    // What a list shows of a player seeds the profile the server keeps; known players stay as they are.
    auto know = [&](uint64_t id, const std::string& name, uint64_t power, uint32_t portrait) {
        if (id == own || id == 0 || name.empty()) return;
        if (profiles.players
                .emplace(id, PeerHero::Hero{.portrait = portrait ? portrait : 1,
                                            .totalPower = static_cast<uint32_t>(power),
                                            .name = name})
                .second)
            profiles.fortressLevels.emplace(id, 1 + static_cast<uint32_t>(power / 1000));
        // Their statistics page has its lines, or none, but is never refused.
        economy.rankings.userStatistics.emplace(static_cast<uint32_t>(id),
                                                std::vector<std::pair<uint32_t, uint64_t>>{});
    };
    for (const PeerRankings::Player& p : economy.rankings.players) {
        know(p.id, p.name, p.power, p.lookFace);
        PeerProfiles::Details& more = profiles.details[p.id];
        if (more.initials.empty()) more.initials = p.initials;
        if (more.signature.empty()) more.signature = p.signature;
        if (more.kills == 0) more.kills = p.kills;
    }
    for (const auto& [type, ranking] : economy.rankings.rankings)
        if (type < 100)  // the players' rankings; the others list alliances
            for (const PeerRankings::Line& line : ranking.lines) know(line.target, line.name, line.value, 0);
    for (const auto& [id, name] : chat.players) know(id, name, 0, 0);
    for (const auto& [id, name] : mail.players) know(id, name, 0, 0);
    for (const PeerAlliance::Member& member : alliance.members) know(member.id, member.name, member.power, 0);
}

void SampleWorld::tick() {
    peer.tickClock();
    production.accrue();
    map.finishDue();
    buildings.finishDue();
    rallies.tick();
}

}  // namespace testpeer
