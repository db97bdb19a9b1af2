/*
 * Passes title and message, in that order, to the push call; the message may be left out.
 */
#pragma once

#include <string>

#include "game/com/update/BaseInterface.h"

namespace game {

// "ane_push": a local notification.
class APKPushInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    void push(const std::string& title, const std::string& message = "") { call(ANE_PUSH, {title, message}); }
};

}  // namespace game
