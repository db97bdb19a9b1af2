/*
 * Turns the game's platform requests into publisher SDK calls and the SDK's status events into
 * steps of the login. Initialisation has to come first, since it attaches the listener; the
 * outcome of a sign-in then arrives in `onStatus` as an event, not as the result of the call. Role
 * reports and purchases are put together from the shared city data when they are called, so they
 * carry the values stored at that moment.
 */
#include "game/platform/sdk/android/PellamAndroidPlatform.h"

#include <string>

#include "game/data/CityData.h"
#include "game/data/VIPLogic.h"
#include "game/platform/PlatformConfig.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/pellam/PellamExtension.h"
#include "game/platform/pellam/StaticConfig.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"
#include "runtime/ext/StatusEvent.h"

namespace game {

namespace {

// The fields of the SDK's login answer that the gateway's login takes; any others stay behind.
constexpr const char* kLoginFields[] = {"sign", "uid", "userName", "result", "timeStamp", "token"};
constexpr const char* kGameMoneyName = "元宝";

std::string serverGroup() {
    return CityData::player ? std::to_string(CityData::player->serverGroup) : std::string("1");
}

}  // namespace

void PellamAndroidPlatform::sdkInit(ReadyCallback initFun) {
    // The base gets the callback before the guard, so a repeated call still hands over its new one
    // while the SDK is initialised once.
    Platform::sdkInit(std::move(initFun));
    if (isInit) return;
    PellamExtension& sdk = PellamExtension::getInstance();
    // The listener is attached before `init`, so that a status sent during that call is not lost.
    _statusListener = sdk.addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& event) {
        const auto& status = static_cast<rt::StatusEvent&>(event);
        onStatus(status.level(), status.code());
    });
    // An empty key is only logged; the initialisation is still tried.
    if (PlatformConfig::PELLAM_APP_KEY.empty())
        rt::traceError("the publisher's app key is not set in the build settings");
    sdk.init(PlatformConfig::PELLAM_APP_ID, PlatformConfig::PELLAM_APP_KEY, "", false, true);
    // Means that the call was made, not that it succeeded: success arrives later as INIT_SUCCESS.
    isInit = true;
}

void PellamAndroidPlatform::sdkLogin() {
    PellamExtension::getInstance().login(serverGroup());
}

void PellamAndroidPlatform::sdkExit(bool) {
    PellamExtension::getInstance().exit();
}

void PellamAndroidPlatform::setRoleData() {
    reportRole(StaticConfig::ENTERSERVER);
    reportRole(StaticConfig::CREATEROLE);
}

void PellamAndroidPlatform::setStepRoleData() {
    reportRole(StaticConfig::LEVELUP);
}

void PellamAndroidPlatform::reportRole(int32_t sceneId) {
    const std::shared_ptr<PlayerVo> player = CityData::player;
    if (!player) {
        rt::traceErrorf("role report {} before the player record: not sent", sceneId);
        return;
    }
    PellamRole role;
    role.roleId = std::to_string(player->id);
    role.roleName = player->hero.heroName;
    role.roleLevel = std::to_string(player->hero.lev);
    // The zone is the old server group, whereas sign-in and purchase send the current one. An old
    // group of 12 gives the id "12" and the name "S_12".
    role.zoneId = std::to_string(player->oldServerGroup);
    role.zoneName = "S_" + role.zoneId;
    role.balance = std::to_string(player->cash);
    role.vip = "vip" + std::to_string(VIPLogic::getInstance().vipLevel());
    role.partyName = std::to_string(player->allianceId);
    PellamExtension::getInstance().upRole(sceneId, role);
}

void PellamAndroidPlatform::sdkPay() {
    const std::optional<PaymentVo>& vo = PlatformManager::getInstance().paymentVo();
    if (!vo) {
        rt::traceError("publisher purchase without a payment: not sent");
        return;
    }
    const std::shared_ptr<PlayerVo> player = CityData::player;
    const std::shared_ptr<CityDataFull> city = CityData::cityDataFull;
    PellamPay pay;
    pay.price = vo->unitPriceText();
    pay.extInfo = vo->callBackInfo;
    pay.gameProductName = vo->itemName;
    // The order number is the wall clock in milliseconds, not an id from the payment; the offer
    // travels in `extInfo`.
    pay.ordId = std::to_string(rt::Clock::wallMillis());
    pay.serverId = serverGroup();
    // Name and level need both records, the two ids below only one each; a value without its
    // record stays an empty text.
    if (city && player) {
        pay.roleName = player->hero.heroName;
        pay.roleLevel = std::to_string(player->hero.lev);
    }
    if (player) pay.roleId = std::to_string(player->id);
    if (city) pay.gameUserId = std::to_string(city->cityId);
    pay.precent = 100;
    pay.gameMoneyName = kGameMoneyName;
    PellamExtension::getInstance().pay(pay);
}

void PellamAndroidPlatform::onStatus(const std::string& level, const std::string& payload) {
    if (level == StaticConfig::INIT_SUCCESS) {
        // The flag is raised first, so the routine already finds the platform ready.
        PlatformManager::getInstance().setInited(true);
        callInitFun();
    } else if (level == StaticConfig::LOGIN_SUCCESS) {
        onLoginSuccess(payload);
    } else if (level == StaticConfig::LOGINOUT_SUCCESS) {
        onLoginOutSuccess();
    } else if (level == StaticConfig::LOGIN_FAIL) {
        callBackLoginFun(true);
    } else {
        // Levels not named above, such as LOGINCANNEL or INITFAIL, change no state here.
        rt::tracef("publisher SDK status {} ignored", level);
    }
}

void PellamAndroidPlatform::onLoginSuccess(const std::string& payload) {
    rt::Value answer;
    // A parse error is swallowed because `answer` then stays a non-object, so malformed text and
    // JSON of another kind, such as a list, meet the same check below.
    try {
        answer = rt::Json::parse(payload);
    } catch (const rt::DecodeError&) {
    }
    if (!answer.isObject()) {
        // The payload holds the SDK's credentials: it is not repeated here.
        rt::traceError("the publisher's login answer is not a JSON object: the sign-in failed");
        callBackLoginFun(true);
        return;
    }
    isLogin = true;
    callBackLoginFun(false);
    rt::Value login = rt::Value::object();
    // Absent fields are left out instead of being sent as null: an answer with just "uid" and
    // "token" passes on those two.
    for (const char* field : kLoginFields)
        if (answer.has(field)) login.set(field, answer[field]);
    stepLogin(rt::Json::stringify(login));
}

void PellamAndroidPlatform::onLoginOutSuccess() {
    loginOut();
    callInitFun();
    // Tested after the two calls above, so the login callback hears of the logout only if the flag
    // still stands then.
    if (isLogin) callBackLoginFun(true);
}

}  // namespace game
