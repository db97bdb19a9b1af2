#pragma once

#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceLists.h"
#include "peer/PeerAllianceServices.h"
#include "peer/PeerBuildings.h"
#include "peer/PeerChat.h"
#include "peer/PeerComments.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerFreeFinish.h"
#include "peer/PeerGenerals.h"
#include "peer/PeerHero.h"
#include "peer/PeerItems.h"
#include "peer/PeerMail.h"
#include "peer/PeerMap.h"
#include "peer/PeerMarket.h"
#include "peer/PeerOptions.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerPrison.h"
#include "peer/PeerProduction.h"
#include "peer/PeerProfiles.h"
#include "peer/PeerRallies.h"
#include "peer/PeerTavern.h"
#include "peer/PeerTeleport.h"

namespace testpeer {

class TestPeer;

// Every service of the game server the sample account meets, filled as the
// sample player sees them: what `sarnholt-peer` serves, and what the
// end-to-end roads across several features play against. Made after the
// player state that answers the initial batch; the peer's clock runs.
struct SampleWorld {
    // The sample city as the world places it: on the country map, walled, with a barracks.
    static void prepare(PeerOptions& options);
    // The gift pack on sale in the recharge window and the sale banners, on a clock at `nowSeconds`.
    static PeerOffers::Offer samplePack(uint32_t nowSeconds);
    // Vesna's page (player 42): her alliance, VIP until a day after `nowSeconds`, signature and statistics.
    static PeerProfiles::Details vesnaDetails(uint32_t nowSeconds);
    static std::vector<std::pair<uint32_t, uint64_t>> vesnaStatistics();

    SampleWorld(TestPeer& peer, PeerPlayerState& playerState);
    SampleWorld(const SampleWorld&) = delete;
    SampleWorld& operator=(const SampleWorld&) = delete;

    // The sample player's power and VIP points, and the VIP level those points make.
    static constexpr uint64_t SAMPLE_POWER = 9500;
    static constexpr uint32_t SAMPLE_VIP_POINTS = 800, SAMPLE_VIP_LEVEL = 3;
    // The demolition item of the gold shop and its price, which the demolition dialog shows.
    static constexpr uint32_t DEMOLITION_ITEM = 700036, DEMOLITION_PRICE = 100;
    // The city's rename card and its price, which the city hall's rename button shows.
    static constexpr uint32_t RENAME_CARD = 700045, RENAME_PRICE = 200;

    // Moves the peer's clock and ends the marches and the jobs that are due.
    void tick();
    // The sample rooms, friends and mail box.
    void giveChatAndMail(uint32_t nowSeconds);
    // Players to find by name for each kind of search, rankings with the own
    // places, and a gift code not yet redeemed.
    void giveSearchAndRankings();
    // Beside the box's scouting and battle reports, a report of every other kind, older than
    // those: a monster's battle, a gathering, a hunt, an empty target and a help.
    void giveEveryReport(uint32_t nowSeconds);

    // The server says nothing of the free gold: no mark 1 and no answer to the join-award question
    // (5008 action 10), so that the alliance panel is the first to ask about the award.
    void sayNothingOfFreeGold(PeerPlayerState& playerState);

    // Every player a list shows (the search, the players' rankings, chat, mail, the alliance's
    // members) can be looked at: a profile and statistics (maybe without lines) for each.
    void knowListedPlayers();
    // The own player's profile as the server holds it now: the city's name, power, hall,
    // alliance and signature, and the VIP state.
    void ownProfile(uint64_t player, PeerHero::Hero& shown, uint32_t& fortress,
                    PeerProfiles::Details& more) const;

    TestPeer& peer;
    // The bag (two boxes, sold at 50 gold, and held speed-ups), the buildings and their jobs;
    // the speed-ups bought as they are used cost what the gold shop asks.
    PeerItems items;
    PeerBuildings buildings;
    // What the buildings produce an hour and the city stores, told to the client and added to
    // the amounts as the clock runs.
    PeerProduction production;
    // The country map around the player's city, its marches moving on the running clock.
    PeerMap map;
    // Teleports move the player's city; the holy land's state can be pushed.
    PeerTeleport teleport;
    // The hero with its skills, its equipment, the generals, the recruit
    // screen, the prison and the graveyard.
    PeerHero hero;
    PeerEquipment equipment;
    PeerGenerals generals;
    PeerTavern tavern;
    PeerPrison prison;
    PeerProfiles profiles;
    // The alliances to join and, once in, the Wolves with their members, requests and honour shop.
    PeerAlliance alliance;
    PeerAllianceLists allianceLists;
    // Help requests, gifts and the members' cities of the Wolves; the alliance and player comment boards.
    PeerAllianceServices allianceServices;
    PeerComments comments;
    // Troops, academy, chests, bank, shops, offers, tasks, activities and rankings; the
    // chests, badges and sign-in days as the sample player sees them.
    PeerEconomy economy;
    // The free finish of the buildings' jobs, from the client's VIP table and the VIP state above.
    PeerFreeFinish freeFinish;
    // Chat rooms and friends (no lines, so that the HUD's ticker stays empty), and the mail
    // box with player mails, a notice, a scouting and a battle report.
    PeerChat chat;
    PeerMail mail;
    // The members' cities on the map (Corwin's without a market, Edric's embassy full), the
    // alliance's rallies both ways and the reinforcements stationed in the city.
    PeerMarket market;
    PeerRallies rallies;
};

}  // namespace testpeer
