/*
 * Works out at which step a guided sequence resumes, answers questions about single steps and
 * serves the texts that belong to them. The progress fields are reset by `resetStep`, apart from
 * the texts, which `getInstance` builds on demand from the language table and then keeps.
 * `operation` treats its first call differently from later ones, and `inited` records that this
 * call has happened.
 */
#include "game/module/noob/data/NoobData.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/Pools.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

// A sequence broken off inside a panel resumes at the step that opens the panel.
struct Fold {
    // Both ends belong to the range, and `to` lies before it.
    uint32_t first, last, to;
};

// No target lies in a later range, so the loop in `operation`, which does not stop at a match,
// folds at most once. A new entry has to keep to that.
constexpr Fold FOLDS[] = {{4, 5, 3},    {9, 10, 8},      {14, 17, 13},
                          {21, 22, 20}, {102, 104, 100}, {501, 510, 500}};

// Steps 17 and 102 to 104 are folded above but not listed here, so neither table can be derived
// from the other.
constexpr uint32_t SKIPPED[] = {4,  5,  9,  10, 14, 15, 16, 21, 22, 31,  32,
                                33, 34, 41, 42, 43, 44, 45, 47, 49, 108, 512};
constexpr uint32_t SKIPPED_FIRST = 501, SKIPPED_LAST = 510;

constexpr uint32_t NO_PANEL[] = {1,  2,  4,  5,  6,  7,  9,  10, 11, 12, 14, 15, 16,
                                 17, 18, 19, 21, 22, 23, 24, 25, 26, 28, 40, 60, 100};

// The dialog of this step shows the second guide, on the other side.
constexpr uint32_t SECOND_GUIDE_STEP = 501;
constexpr const char* SECOND_GUIDE = "noobGuide/1.img";

bool listed(const uint32_t* begin, const uint32_t* end, uint32_t step) {
    return std::find(begin, end, step) != end;
}

// The numbers of a comma-separated list; what is not a whole number is skipped.
std::vector<uint32_t> numbers(std::string_view list) {
    std::vector<uint32_t> out;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        // Without a comma the item was the whole rest, and emptying the list ends the loop.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        uint32_t value = 0;
        auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The number must fill the whole item: "3, 7a,5" gives 3 and 5. An empty item, a negative
        // number and one too large for 32 bits are dropped too.
        if (error == std::errc() && end == item.data() + item.size() && !item.empty()) out.push_back(value);
    }
    return out;
}

// The texts under "noob.<prefix>_N" for every N of the list "noob.<prefix>".
std::map<uint32_t, std::string> texts(const rt::XmlTree& language, const std::string& prefix) {
    std::map<uint32_t, std::string> out;
    for (uint32_t step : numbers(language.get("noob." + prefix)))
        out[step] = language.get("noob." + prefix + "_" + std::to_string(step));
    return out;
}

}  // namespace

std::string NoobData::stepName(uint32_t step) {
    return "step_" + std::to_string(step);
}

uint32_t NoobData::operation(uint32_t stored) {
    if (inited) return stored + 1;
    inited = true;
    // A stored 0 stays 0 on this first call but gives 1 on later ones. A stored 8 becomes 9, lies
    // in 9 to 10 and folds back to 8; a stored 504 becomes 505 and folds to 500, which also sets
    // `overIndex`.
    uint32_t step = stored == 0 ? 0 : stored + 1;
    for (const Fold& fold : FOLDS) {
        if (step < fold.first || step > fold.last) continue;
        if (fold.to == 500) overIndex = FIRST_BATTLE;
        step = fold.to;
    }
    return step;
}

bool NoobData::eliminate(uint32_t step) {
    return listed(std::begin(SKIPPED), std::end(SKIPPED), step) ||
           (step >= SKIPPED_FIRST && step <= SKIPPED_LAST);
}

bool NoobData::cheakNoPanel() {
    return moveCamera || listed(std::begin(NO_PANEL), std::end(NO_PANEL), index);
}

std::string NoobData::getNoobIconUrl(uint32_t step) {
    return step == SECOND_GUIDE_STEP ? SECOND_GUIDE : "";
}

std::unique_ptr<NoobData>& NoobData::slot() {
    static std::unique_ptr<NoobData> instance;
    return instance;
}

const NoobData& NoobData::getInstance() {
    auto& instance = slot();
    if (instance) return *instance;
    const auto& language = engine::Pools::language;
    // The empty object is not put into the slot, so the next call looks for the table again. Once
    // the slot is filled, a change of language does not refresh it.
    if (!language) {
        static const NoobData NONE;  // read again once the table is loaded
        return NONE;
    }
    auto data = std::unique_ptr<NoobData>(new NoobData());
    data->_words = texts(*language, "step");
    data->_rects = texts(*language, "rect");
    instance = std::move(data);
    return *instance;
}

std::optional<std::string> NoobData::getWordByIndex(uint32_t step) const {
    auto found = _words.find(step);
    // Unlike `getRectByIndex`, this tells a step without an entry from one whose text is empty.
    if (found == _words.end()) return std::nullopt;
    return found->second;
}

std::string NoobData::getRectByIndex(uint32_t step) const {
    auto found = _rects.find(step);
    return found == _rects.end() ? std::string() : found->second;
}

// Leaves `inited` as it is, so `operation` goes on adding one without folding after this.
void NoobData::resetStep() {
    index = 1;
    overIndex = 0;
    notGoCity = moveCamera = SecTimeToWorld = false;
    aramyCmpl = techCmpl = outCmpl = actiCmpl = resCmpl = motCmpl = fogCmpl = okuCmpl = rclCmpl = false;
    buildPos.reset();
}

void NoobData::resetForTests() {
    zeroed = inited = initUIed = false;
    isInNoob = true;
    resetStep();
    // Destroys the instance, so references taken from `getInstance` must not be used beyond this
    // point.
    slot().reset();
}

}  // namespace game
