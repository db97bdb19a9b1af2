/*
 * Files each request into one of two shared queues, item flights when it has icons and text toasts
 * otherwise. Both queues are function-local statics, created on first use and kept until the
 * program ends.
 */
#include "game/module/hint/HintView.h"

#include "runtime/app/Log.h"

namespace game {

namespace {

void push(std::deque<HintView::HintRequest>& queue, HintView::HintRequest request) {
    queue.push_back(std::move(request));
    while (queue.size() > HintView::MAX_WAITING) queue.pop_front();
}

}  // namespace

void HintView::hint(const std::string& words, std::vector<HintIcon> icons, const std::string& title,
                    uint32_t type) {
    // Taken before the icons are moved into the request, after which the vector no longer tells.
    const bool flight = !icons.empty();
    if (!flight) rt::trace("hint: " + words);
    push(flight ? saveItems() : saveArray(), HintRequest{words, std::move(icons), title, type});
}

std::deque<HintView::HintRequest>& HintView::saveArray() {
    static std::deque<HintRequest> queue;
    return queue;
}

std::deque<HintView::HintRequest>& HintView::saveItems() {
    static std::deque<HintRequest> queue;
    return queue;
}

void HintView::resetForTests() {
    saveArray().clear();
    saveItems().clear();
}

}  // namespace game
