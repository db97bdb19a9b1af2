#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/com/update/APKInitInterface.h"
#include "game/com/update/APKPushInterface.h"
#include "game/com/update/APKStopServerInterface.h"
#include "game/com/update/APKTraceInterface.h"
#include "game/com/update/APKUpdateInterface.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The update and push extension "drevAppPusher": its context, one call
// object per native call, and its status reports, each handed to the
// callback (code, level) and dispatched as "ane_sysc_event".
class DrevPusher : public rt::EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "drevAppPusher";
    using CallBack = std::function<void(const std::string& code, const std::string& level)>;

    DrevPusher();
    ~DrevPusher() override;

    bool available() const { return extContext != nullptr; }
    void setCallBack(CallBack callBack) { _callBack = std::move(callBack); }
    // Stops listening and drops the call objects, the context and the callback.
    void dispose();

    std::unique_ptr<APKInitInterface> initer;
    std::unique_ptr<APKUpdateInterface> updater;
    std::unique_ptr<APKTraceInterface> tracer;
    std::unique_ptr<APKStopServerInterface> stoper;
    std::unique_ptr<APKPushInterface> pusher;

private:
    std::shared_ptr<rt::ExtensionContext> extContext;
    CallBack _callBack;
    rt::ScopedListener _statusListener;
};

}  // namespace game
