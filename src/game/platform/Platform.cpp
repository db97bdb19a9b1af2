/*
 * Supplies the shared behaviour of channel adapters. A login text enters through stepLogin, is
 * stored in GameConfig, yields a user name, and then goes on to the account check through
 * imeiHook. Logout likewise leaves through a hook, while purchases are read from the facade's
 * paymentVo.
 */
#include "game/platform/Platform.h"

#include "engine/core/GameConfig.h"
#include "engine/display/JAlert.h"
#include "game/common/ShowLoading.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/ExitManager.h"
#include "game/net/session/LoginData.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/sdk/PaymentRecorder.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace game {

namespace {

constexpr const char* kNoUserName = "0.0";

// The member as a non-empty text, or "".
std::string nameMember(const rt::Value& data, const char* key) {
    // Numbers count as names through their text; a missing member, a boolean or an object gives
    // "", which makes the caller try its next choice.
    const rt::Value& member = data[key];
    return member.isString() || member.isNumber() ? member.toText() : std::string();
}

}  // namespace

void Platform::sdkInit(ReadyCallback initFun) {
    // The routine is only stored here; a derived adapter runs it later through callInitFun.
    mInitFun = std::move(initFun);
    PlatformManager::getInstance().setPlatformStateResume(true);
}

void Platform::sdkPay() {
    if (const auto& payment = PlatformManager::getInstance().paymentVo()) PaymentRecorder::record(*payment);
}

void Platform::sdkCharge() {
    // This is a virtual call, so an adapter that overrides only sdkPay receives top-ups there too.
    sdkPay();
}

void Platform::sdkExit(bool isShow) {
    if (!isShow) return;
    std::string text = languageText("tempWord289");
    if (text.empty()) text = "remind";
    show(text);
}

void Platform::show(const std::string& message) {
    // With OK still 0 the button mask below would hold no OK bit, and the player could not
    // confirm.
    if (engine::JAlert::OK == 0) {
        rt::traceError("the quit confirmation cannot be shown before the dialogs are set up");
        return;
    }
    engine::JAlert::show(
        languageText("alert.title.hint"), message, engine::JAlert::OK | engine::JAlert::CANNEL, {},
        [](const engine::JAlertCloseEvent& closed) {
            if (closed.btnType() == engine::JAlert::OK) ExitManager::getInstance().exit();
        },
        nullptr, true);
}

void Platform::stepLogin(const std::string& json) {
    using engine::GameConfig;
    // Stored before parsing, so the raw text is kept even when it is not JSON.
    GameConfig::PLATFORM_LOGIN_DATA = json;
    rt::Value data;
    try {
        data = rt::Json::parse(json);
    } catch (const rt::DecodeError&) {
        // The text itself may hold a credential: it is not repeated here.
        rt::traceError("the channel's login data is not JSON");
    }
    // Arrays, plain values and failed parses become an empty object, so both name lookups give ""
    // and the name ends as "0.0".
    if (!data.isObject()) data = rt::Value::object();
    LoginData::getInstance().isSdking = true;
    std::string userName = nameMember(data, "userName");
    if (userName.empty()) userName = nameMember(data, "username");
    if (userName.empty()) userName = kNoUserName;
    GameConfig::PLATFORM_USERNAME = userName;
    showLoading(languageText("getImeiInfo"));
    // Called last, when the login data, user name and loading scene are already in place for the
    // account check.
    if (imeiHook) imeiHook(userName);
}

void Platform::loginOut() {
    if (loginOutHook) loginOutHook();
}

void Platform::callInitFun() const {
    ReadyCallback routine = mInitFun;
    if (routine) routine();
}

void Platform::callBackLoginFun(bool show) const {
    BackLoginCallback routine = mBackLoginFun;
    if (routine) routine(show);
}

}  // namespace game
