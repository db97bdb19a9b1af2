#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/Value.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class ExtensionContext;
}

namespace game {

// The base of the update and push extension's call classes: the shared
// extension context and the names of its native calls. Without a context
// (the app carries no such extension) a call does nothing.
class BaseInterface : public rt::EventDispatcher {
public:
    static constexpr const char* ANE_INIT = "ane_init";
    static constexpr const char* ANE_UPDATE = "ane_update";
    static constexpr const char* ANE_TRACE = "ane_trace";
    static constexpr const char* ANE_STOP_SERVER = "ane_stopServer";
    static constexpr const char* ANE_PUSH = "ane_push";
    // Named by the extension; nothing here issues them.
    static constexpr const char* ANE_LOGIN = "ane_login";
    static constexpr const char* ANE_PAY = "ane_pay";
    static constexpr const char* ANE_LOGINOUT = "ane_loginout";
    static constexpr const char* ANE_EXIT = "ane_exit";
    static constexpr const char* ANE_UCENTER = "ane_ucenter";
    static constexpr const char* ANE_SHOW_ALERT = "ane_showAlert";
    static constexpr const char* ANE_FLOAT = "ane_float";
    static constexpr const char* ANE_GET_DEVICE_ID = "ane_getDeviceId";

    explicit BaseInterface(std::shared_ptr<rt::ExtensionContext> context) : extContext(std::move(context)) {}

    // Drops the reference to the context.
    void dispose() { extContext.reset(); }

protected:
    void call(const char* name, const std::vector<rt::Value>& args = {});

    std::shared_ptr<rt::ExtensionContext> extContext;
};

}  // namespace game
