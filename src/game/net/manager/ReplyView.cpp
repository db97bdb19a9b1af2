/*
 * Runs the view callback at once and turns a std::exception from it into one error line.
 */
#include "game/net/manager/ReplyView.h"

#include <exception>

#include "runtime/app/Log.h"

namespace game {

void ReplyView::show(std::string_view what, const std::function<void()>& view) {
    try {
        view();
    } catch (const std::exception& error) {
        rt::traceErrorf("{} not shown: {}", what, error.what());
    }
}

}  // namespace game
