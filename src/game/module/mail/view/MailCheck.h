#pragma once

#include <memory>
#include <string>

#include "runtime/controls/Check.h"

namespace game {

// A two-state box of the mail views on two images of the pack: a row's and
// the bar's select box, the favourite star.
std::shared_ptr<rt::Check> mailCheck(const std::string& off, const std::string& on);

}  // namespace game
