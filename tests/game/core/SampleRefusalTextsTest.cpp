// Every refusal the local test peer can answer a player's request with has its words in the
// sample language, where the warning dialog looks them up (errorCode, "protocol" + id, "result"
// + code): a refusal shown as "操作失败（协议：…）" is a text missing here.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "peer/PeerAcademy.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerBuildings.h"
#include "peer/PeerChat.h"
#include "peer/PeerCityServices.h"
#include "peer/PeerDaily.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerFrames.h"
#include "peer/PeerGenerals.h"
#include "peer/PeerHero.h"
#include "peer/PeerItems.h"
#include "peer/PeerMail.h"
#include "peer/PeerMap.h"
#include "peer/PeerOffers.h"
#include "peer/PeerPrison.h"
#include "peer/PeerProfiles.h"
#include "peer/PeerRallies.h"
#include "peer/PeerRankings.h"
#include "peer/PeerShop.h"
#include "peer/PeerTasks.h"
#include "peer/PeerTavern.h"
#include "peer/PeerTroops.h"
#include "support/TestPaths.h"

namespace {

using namespace testpeer;

// Checks a hand-kept table of protocol ids and refusal codes against the sample language XML.
// refusals() pairs a protocol with the named codes of its peer classes, and the test turns each
// pair into a path below errorCode and fails where no text stands there. No peer is started, only
// the constants are used, so a code left out of the table goes unchecked: a new refusal has to be
// entered here as well as in the language file.
struct Refusal {
    uint16_t protocol;
    // A code counts only together with its protocol: PeerRankings::UNKNOWN stands under 5129, 5084
    // and 5083 and needs a text in each of the three.
    std::vector<uint16_t> results;
};

// The peer's refusals by protocol; "not supported" answers only a client fault and is left out.
const std::vector<Refusal>& refusals() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The 5207 entry mixes codes of PeerMap and PeerRallies; a value shared by both would
    // lead to one and the same text.
    static const std::vector<Refusal> all = {
        {5094, {PeerAcademy::BUSY, PeerAcademy::NO_GOLD, PeerAcademy::NO_RESOURCES, PeerAcademy::NO_LEVEL}},
        {PeerAlliance::ALLIANCE_MEMBER,
         {PeerAlliance::NO_SUCH, PeerAlliance::IN_ALLIANCE, PeerAlliance::ALREADY, PeerAlliance::NO_RIGHT}},
        {PeerFrames::TIME_QUEUE,
         {PeerBuildings::NO_BUILDING, PeerBuildings::BUSY, PeerBuildings::NO_GOLD, PeerBuildings::NO_JOB,
          PeerBuildings::NOT_FREE_YET, PeerBuildings::NO_ITEM, PeerBuildings::NO_ALLIANCE,
          PeerBuildings::HELP_ASKED, PeerBuildings::OWN_JOB}},
        {PeerFrames::CITY_BUILD_INFO,
         {PeerBuildings::NO_BUILDING, PeerBuildings::SLOT_TAKEN, PeerBuildings::BUSY,
          PeerBuildings::WRONG_LEVEL, PeerBuildings::NO_GOLD}},
        {5134, {PeerChat::NO_SUCH, PeerChat::NO_RIGHT, PeerChat::ALREADY}},
        {5133, {PeerChat::NO_SUCH, PeerChat::NO_RIGHT, PeerChat::ALREADY}},
        {5135,
         {PeerCityServices::CHEST_EXISTS, PeerCityServices::CHEST_NOT_READY,
          PeerCityServices::NO_SUCH_CHEST}},
        {5123,
         {PeerCityServices::NO_PLAN, PeerCityServices::BANK_BUSY, PeerCityServices::NO_CASH,
          PeerCityServices::NO_INVESTMENT, PeerCityServices::NOT_DUE}},
        {5014, {PeerDaily::NO_SUCH, PeerDaily::NOT_READY, PeerDaily::CLAIMED}},
        {5028, {PeerDaily::NO_SUCH, PeerDaily::CLAIMED, PeerDaily::NOT_REACHED}},
        {5032,
         {PeerEquipment::NO_PIECE, PeerEquipment::ALREADY, PeerEquipment::BAD_SLOT, PeerEquipment::NO_GEM,
          PeerEquipment::NO_GOLD, PeerEquipment::NO_COINS, PeerEquipment::FEW_GEMS}},
        {5138,
         {PeerGenerals::NO_GENERAL, PeerGenerals::WRONG_STATE, PeerGenerals::NO_ITEM, PeerGenerals::NO_GOLD,
          PeerGenerals::MAX_STAR, PeerGenerals::NOT_COMPOSABLE}},
        {5097, {PeerHero::NO_SKILL, PeerHero::NO_POINTS, PeerHero::MAX_LEVEL, PeerHero::NO_RESET_ITEM}},
        {5095, {PeerHero::BAD_PORTRAIT, PeerHero::WRONG_STATE}},
        {PeerFrames::ITEM_INFO,
         {PeerItems::NO_ITEM, PeerItems::NOT_ENOUGH, PeerItems::NO_GOLD, PeerItems::NOT_FOR_SALE,
          PeerItems::NO_PLAYER}},
        {PeerMail::MAIL_RW, {PeerMail::NO_SUCH}},
        {PeerMail::MAIL_ACTION, {PeerMail::NO_SUCH}},
        {5207,
         {PeerMap::NO_OBJECT, PeerMap::NO_MARCH, PeerMap::MARCH_LIMIT, PeerMap::NO_TROOPS, PeerMap::NOT_OWN,
          PeerMap::FULL, PeerMap::NO_AWARD, PeerMap::NO_MARKET, PeerRallies::RALLY_LEFT,
          PeerRallies::RALLY_FULL, PeerRallies::JOINED, PeerRallies::NO_SLOT_ITEM, PeerRallies::LEADING}},
        {5117, {PeerOffers::NO_GOAL, PeerOffers::ALL_TAKEN, PeerOffers::NOT_REACHED}},
        {5118, {PeerOffers::NO_GOAL, PeerOffers::ALL_TAKEN, PeerOffers::NOT_REACHED}},
        {5119, {PeerOffers::NO_GOAL, PeerOffers::ALL_TAKEN, PeerOffers::NOT_REACHED}},
        {5120, {PeerPrison::NO_PRISONER, PeerPrison::NO_GRAVE, PeerPrison::NO_ITEM, PeerPrison::NOT_OWN}},
        {PeerProfiles::USER_PROFILE, {PeerProfiles::NO_PLAYER}},
        {5129, {PeerRankings::UNKNOWN, PeerRankings::NOT_KING, PeerRankings::TITLE_HELD}},
        {5084, {PeerRankings::UNKNOWN}},
        {5083, {PeerRankings::UNKNOWN}},
        {5029, {PeerShop::NO_SHOP, PeerShop::NOT_FOR_SALE, PeerShop::SOLD_OUT, PeerShop::NO_MONEY}},
        {PeerTasks::TASK, {PeerTasks::NO_SUCH, PeerTasks::NOT_READY}},
        {5137,
         {PeerTavern::WRONG_CURRENCY, PeerTavern::LIMIT, PeerTavern::NOT_FREE, PeerTavern::NOT_ENOUGH,
          PeerTavern::NOT_QUERIED}},
        {5086, {PeerTroops::NO_TROOPS, PeerTroops::NOT_ENOUGH, PeerTroops::NO_GOLD, PeerTroops::WRONG_KIND}},
        {5091,
         {PeerTroops::NO_TROOPS, PeerTroops::NOT_ENOUGH, PeerTroops::NO_GOLD, PeerTroops::WRONG_KIND,
          PeerTroops::BUSY, PeerTroops::NO_RESOURCES}},
    };
    return all;
}

TEST(SampleRefusalTexts, EveryRefusalOfThePeerHasItsWordsInTheSampleLanguage) {
    pugi::xml_document language;
    const std::string path = testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/text.xml";
    // An absent or malformed file ends the test here and prints its path; going on would report
    // each pair as missing and hide the cause.
    ASSERT_TRUE(language.load_file(path.c_str())) << path;
    const pugi::xml_node codes = language.document_element().child("errorCode");
    // pugixml answers a missing child with a null node, which tests false.
    ASSERT_TRUE(codes);
    for (const Refusal& refusal : refusals())
        for (uint16_t result : refusal.results) {
            // Protocol 5029 with result 2 is looked up at protocol5029, then result2. Calling
            // child() on a null node gives another null node, so a missing protocol element needs
            // no check of its own.
            const pugi::xml_node text = codes.child(("protocol" + std::to_string(refusal.protocol)).c_str())
                                            .child(("result" + std::to_string(result)).c_str());
            // text().get() gives "" for a null node as well as for an element without text, so an
            // absent protocol, an absent result and an empty result all fail alike. EXPECT instead
            // of ASSERT lets the loop go on, so one run names every gap.
            EXPECT_STRNE(text.text().get(), "") << "protocol " << refusal.protocol << " result " << result;
        }
}

}  // namespace
