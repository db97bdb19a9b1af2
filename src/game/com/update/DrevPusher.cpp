/*
 * Opens the extension context, shares it among the call objects and relays its status events
 * outward. The call objects exist even without a context, so callers can use them either way until
 * dispose.
 */
#include "game/com/update/DrevPusher.h"

#include "game/com/update/ANESyncEvent.h"
#include "runtime/ext/ExtensionContext.h"
#include "runtime/ext/StatusEvent.h"

namespace game {

DrevPusher::DrevPusher() : extContext(rt::ExtensionContext::createExtensionContext(EXTENSION_ID, "")) {
    initer = std::make_unique<APKInitInterface>(extContext);
    updater = std::make_unique<APKUpdateInterface>(extContext);
    tracer = std::make_unique<APKTraceInterface>(extContext);
    stoper = std::make_unique<APKStopServerInterface>(extContext);
    pusher = std::make_unique<APKPushInterface>(extContext);
    if (!extContext) return;
    // The handler captures this, so _statusListener must not outlive the object.
    _statusListener = extContext->addEventListener(rt::StatusEvent::STATUS, [this](rt::Event& event) {
        const auto& status = static_cast<rt::StatusEvent&>(event);
        ANESyncEvent sync(status.code(), status.level());
        // A copy: the callback may replace itself.
        CallBack callBack = _callBack;
        // The callback hears a report before the listeners of this dispatcher do.
        if (callBack) callBack(sync.code, sync.level);
        dispatchEvent(sync);
    });
}

DrevPusher::~DrevPusher() = default;

void DrevPusher::dispose() {
    // Released first, so no status report arrives while the members below are being dropped.
    _statusListener.reset();
    for (BaseInterface* call : std::initializer_list<BaseInterface*>{
             initer.get(), updater.get(), tracer.get(), stoper.get(), pusher.get()})
        if (call) call->dispose();
    initer.reset();
    updater.reset();
    tracer.reset();
    stoper.reset();
    pusher.reset();
    extContext.reset();
    _callBack = nullptr;
}

}  // namespace game
