/*
 * Keeps one process-wide list of stage and touch id pairs. Stages are compared by address alone,
 * so a stage has to release its entries before it goes away, or a later stage at the same address
 * would inherit them.
 */
#include "runtime/input/TouchClaims.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/display/Stage.h"

namespace rt::TouchClaims {

namespace {

// One app has one stage and at most a few fingers down: a short list serves.
std::vector<std::pair<const Stage*, int>>& claims() {
    static std::vector<std::pair<const Stage*, int>> list;
    return list;
}

}  // namespace

void claim(const Stage& stage, int touchId) {
    const std::pair<const Stage*, int> entry{&stage, touchId};
    // A pair is stored once, so repeated claims during a drag do not grow the list.
    if (std::find(claims().begin(), claims().end(), entry) == claims().end()) claims().push_back(entry);
}

bool isClaimed(const DisplayObject& object, int touchId) {
    const Stage* stage = object.stage();
    if (!stage) return false;
    const std::pair<const Stage*, int> entry{stage, touchId};
    return std::find(claims().begin(), claims().end(), entry) != claims().end();
}

void release(const Stage& stage, int touchId) {
    std::erase(claims(), std::pair<const Stage*, int>{&stage, touchId});
}

void releaseAll(const Stage& stage) {
    std::erase_if(claims(), [&](const auto& entry) { return entry.first == &stage; });
}

}  // namespace rt::TouchClaims
