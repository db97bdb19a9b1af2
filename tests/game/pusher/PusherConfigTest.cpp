// The settings and switches of the version answer: their defaults, the
// fields taken from an answer, and switches that only move away from their
// defaults.

#include <gtest/gtest.h>

#include "game/configs/ApplicationUtils.h"
#include "game/net/session/PusherConfig.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace {

using game::PusherConfig;

// Feeds version answers, written as JSON text, to the static settings of PusherConfig and checks
// what they hold afterwards. The helpers take the same path for each answer: the fields are read
// first, then the charge switch and the other switches are applied from the switch object. The
// settings are shared by the whole process and outlive a test, so they are reset before and after
// each one. Plain fields follow the latest answer, while switches keep what an earlier answer did
// to them.
class PusherConfigTest : public ::testing::Test {
protected:
    void SetUp() override { PusherConfig::resetForTests(); }
    void TearDown() override { PusherConfig::resetForTests(); }

    // Takes an answer and applies its switches as the version query does, for an app at 1.2.0.
    static void answer(const std::string& json) {
        // The fields must be read first: the audit switch compares the app's version with the
        // published one that this same answer carries.
        PusherConfig::readAnswer(rt::Json::parse(json));
        PusherConfig::applyCharge();
        PusherConfig::applyOtherSwitches(game::ApplicationUtils::versionToNumber("1.2.0"));
    }
    // Wraps a switch object as the answer carries it: client_type is a text that itself holds
    // JSON, not a nested object. The published 1.1.9 lies below the app's 1.2.0, so the audit
    // switch can take effect.
    static std::string switches(const std::string& object) {
        rt::Value answer = rt::Value::object();
        answer.set("clientVersion", "1.1.9");
        answer.set("client_type", object);
        return rt::Json::stringify(answer);
    }
};

TEST_F(PusherConfigTest, BeforeTheFirstAnswerEverySettingHasItsDefault) {
    EXPECT_STREQ(PusherConfig::MEMO, "memo.xml");
    EXPECT_STREQ(PusherConfig::CONFIG, "config");
    EXPECT_STREQ(PusherConfig::RESOURCE, "resource");
    EXPECT_STREQ(PusherConfig::UPDATE, "update");
    EXPECT_STREQ(PusherConfig::SUFFIX, ".zip");
    EXPECT_EQ(PusherConfig::HTTP_CLIENT_URL, "");
    EXPECT_EQ(PusherConfig::VERSION_NO, "0");
    EXPECT_EQ(PusherConfig::HTTP_URL, "");
    EXPECT_EQ(PusherConfig::RES_NO + PusherConfig::UPDATE_NO + PusherConfig::CFG_NO, 0u);
    EXPECT_EQ(PusherConfig::IS_ENFORCE_UPDATE, 0u);
    EXPECT_FALSE(PusherConfig::CLIENT_PARAMS);
    // Charging is the one switch that starts on, so an answer can only turn it off; the others
    // start off.
    EXPECT_TRUE(PusherConfig::CLIENT_CHARGE);
    EXPECT_FALSE(PusherConfig::CLIENT_CHECKING || PusherConfig::CLIENT_CLOSED ||
                 PusherConfig::CLIENT_PAYONE || PusherConfig::IOS_SWITCH);
    EXPECT_EQ(PusherConfig::CLIENT_AUDIT, 0u);
}

TEST_F(PusherConfigTest, AnAnswersFieldsAreTakenAsNumbersOrTexts) {
    // The numbers come in mixed forms on purpose: total_resource as 4, resourceVersion as the text
    // "7" and static_table_version as 5.0 must all end as whole numbers, in RES_NO, UPDATE_NO and
    // CFG_NO.
    answer(R"({"clientUrl": "https://dl.example/", "clientVersion": "1.3.0",
               "resourceUrl": "http://127.0.0.1:9000/packages/", "total_resource": 4,
               "resourceVersion": "7", "static_table_version": 5.0, "status": 1, "is_enforce_update": "1",
               "ip_control": 2, "input_log": "Notes"})");
    EXPECT_EQ(PusherConfig::HTTP_CLIENT_URL, "https://dl.example/");
    EXPECT_EQ(PusherConfig::VERSION_NO, "1.3.0");
    EXPECT_EQ(PusherConfig::HTTP_URL, "http://127.0.0.1:9000/packages/");
    EXPECT_EQ(PusherConfig::RES_NO, 4u);
    EXPECT_EQ(PusherConfig::UPDATE_NO, 7u);
    EXPECT_EQ(PusherConfig::CFG_NO, 5u);
    EXPECT_EQ(PusherConfig::SERVER_STATUS, 1u);
    EXPECT_EQ(PusherConfig::IS_ENFORCE_UPDATE, 1u);
    EXPECT_EQ(PusherConfig::IS_IP_CONTROL, 2u);
    EXPECT_EQ(PusherConfig::VERSION_LOG, "Notes");
    EXPECT_FALSE(PusherConfig::CLIENT_PARAMS) << "no switch object came";

    // A later answer without the fields: numbers 0, texts their defaults.
    answer("{}");
    EXPECT_EQ(PusherConfig::RES_NO, 0u);
    EXPECT_EQ(PusherConfig::VERSION_NO, "0");
    EXPECT_EQ(PusherConfig::HTTP_URL, "");
}

TEST_F(PusherConfigTest, EachSwitchKeyTurnsItsSwitchOn) {
    struct Case {
        const char* object;
        bool charge, checking, closed, payone, ios;
        uint32_t audit;
    };
    // Each row gives the object, then the expected charge, checking, closed, payone, ios and
    // audit. A switch that starts off goes on for 1 or "2" and stays off for 0, -1 or "x". Charge
    // goes off for 0 or "0", but a null leaves it on.
    const Case cases[] = {
        {R"({})", true, false, false, false, false, 0},
        {R"({"charge": 0})", false, false, false, false, false, 0},
        {R"({"charge": "0"})", false, false, false, false, false, 0},
        {R"({"charge": 1})", true, false, false, false, false, 0},
        {R"({"charge": null})", true, false, false, false, false, 0},
        {R"({"checking": 1, "closed": "2"})", true, true, true, false, false, 0},
        {R"({"checking": 0, "closed": -1, "payone": "x"})", true, false, false, false, false, 0},
        {R"({"payone": 1, "iosswitch": 1})", true, false, false, true, true, 0},
        // The app's 1.2.0 is above the published 1.1.9.
        {R"({"auditing": 1})", true, false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Without this reset a row would inherit the switches of the one before: the charge turned
        // off by the second row would still be off in the fourth, which expects it on.
        PusherConfig::resetForTests();
        answer(switches(c.object));
        ASSERT_TRUE(PusherConfig::CLIENT_PARAMS);
        EXPECT_EQ(PusherConfig::CLIENT_CHARGE, c.charge);
        EXPECT_EQ(PusherConfig::CLIENT_CHECKING, c.checking);
        EXPECT_EQ(PusherConfig::CLIENT_CLOSED, c.closed);
        EXPECT_EQ(PusherConfig::CLIENT_PAYONE, c.payone);
        EXPECT_EQ(PusherConfig::IOS_SWITCH, c.ios);
        EXPECT_EQ(PusherConfig::CLIENT_AUDIT, c.audit);
    }
}

TEST_F(PusherConfigTest, TheAuditModeNeedsANewerAppThanThePublishedBuild) {
    // An equal version is not enough: 1.2.0 against 1.2.0 leaves the audit mode off, as do the
    // higher 1.2.1 and the two-part 2.0.
    for (const char* published : {"1.2.0", "1.2.1", "2.0"}) {
        PusherConfig::resetForTests();
        answer(R"({"clientVersion": ")" + std::string(published) +
               R"(", "client_type": "{\"auditing\": 1}"})");
        EXPECT_EQ(PusherConfig::CLIENT_AUDIT, 0u) << published;
    }
}

TEST_F(PusherConfigTest, SwitchesOnlyEverMoveAwayFromTheirDefaults) {
    answer(switches(R"({"charge": 0, "closed": 1})"));
    // The opposite values change neither switch back.
    answer(switches(R"({"charge": 1, "closed": 0})"));
    EXPECT_FALSE(PusherConfig::CLIENT_CHARGE);
    EXPECT_TRUE(PusherConfig::CLIENT_CLOSED);
    // An answer without a switch object applies the earlier one again.
    answer(R"({"clientVersion": "1.1.9"})");
    // The kept object is the second answer's, with charge 1, although CLIENT_CHARGE stays off
    // since the first.
    EXPECT_EQ((*PusherConfig::CLIENT_PARAMS)["charge"], rt::Value(1));
}

TEST_F(PusherConfigTest, ASwitchObjectThatIsNoJsonObjectKeepsTheEarlierOne) {
    answer(switches(R"({"payone": 1})"));
    // The first text does not parse; the other two are valid JSON but no objects. All three are
    // refused alike.
    for (const char* bad : {"{broken", "[1, 2]", "7"}) {
        rt::LogCapture log;
        answer(switches(bad));
        EXPECT_TRUE(log.contains("[ERROR] the version answer's client_type is refused")) << bad;
        // Nothing is reset between the turns, so the object of the first answer has to survive
        // every refusal.
        EXPECT_EQ((*PusherConfig::CLIENT_PARAMS)["payone"], rt::Value(1)) << bad;
    }
    // An empty text is no switch object either, and no error.
    rt::LogCapture log;
    answer(switches(""));
    EXPECT_FALSE(log.contains("[ERROR]"));
    EXPECT_TRUE(PusherConfig::CLIENT_PARAMS);
}

}  // namespace
