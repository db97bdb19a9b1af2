#include "game/core/ShowError.h"

#include "game/core/ErrorAlert.h"
#include "game/data/type/TypeTexts.h"
#include "game/net/manager/ReceiveAction.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// The replies' result errors come here: set as the program starts, before any reply can arrive.
[[maybe_unused]] const bool resultErrorsSet = [] {
    ReceiveAction::resultErrorHook() = [](uint32_t protocol, uint32_t result, bool show) {
        showError(protocol, result, show);
    };
    return true;
}();

}  // namespace

std::string showError(uint32_t protocol, uint32_t result, bool show, std::optional<std::string> text,
                      std::function<void()> onClose) {
    const std::string p = std::to_string(protocol);
    const std::string r = std::to_string(result);
    std::string shown;
    if (text) {
        shown = std::move(*text);
    } else {
        shown = TypeTexts::word("errorCode.protocol" + p + ".result" + r);
        if (shown.empty()) shown = TypeTexts::word("tempWord6") + p + "，result：" + r + "）";
        // The player sees the text in their language; the log names the refusal once, in English.
        rt::traceError("the server refused a request (protocol:" + p + ",result:" + r + ")");
    }
    if (show) ErrorAlert::open(TypeTexts::word("alert.title.warning"), shown, std::move(onClose));
    return shown;
}

}  // namespace game
