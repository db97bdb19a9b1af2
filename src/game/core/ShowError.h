#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

// The error text of a protocol id and a server result code: the language text
// under errorCode.protocol<P>.result<R>, or a fallback naming both. Without a
// given text the text is logged as an error. With `show` it opens the warning
// dialog (replacing one still open) whose closing runs `onClose`.
std::string showError(uint32_t protocol, uint32_t result, bool show = false,
                      std::optional<std::string> text = std::nullopt,
                      std::function<void()> onClose = nullptr);

}  // namespace game
