/*
 * Looks up general parameter rows in the current static data and offers their value, their split
 * text or a comparison against them. Without a loaded store every look-up ends in its empty
 * result: 0, an empty text or list, or false.
 */
#include "game/data/tables/CommUtil.h"

#include <memory>
#include <optional>
#include <string_view>

#include "engine/utils/StringUtils.h"
#include "game/data/MyStaticData.h"

namespace game {
namespace {

std::shared_ptr<const SystemCommCfgVo> rowOf(int64_t id) {
    auto store = MyStaticData::current();
    return store ? store->systemComm.get(id) : nullptr;
}

// Keeps empty pieces, so n separators give n + 1 pieces: "a__b" cut at "_" gives "a", "" and "b".
// The result therefore holds at least one piece, even for an empty text.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The row's `param` as a whole number, as type 7 reads its upper bound.
std::optional<int64_t> wholeNumber(std::string_view text) {
    return engine::StringUtils::wholeNumber<int64_t>(text);
}

}  // namespace

int64_t CommUtil::getValue(int64_t id) {
    auto row = rowOf(id);
    return row ? int64_t{row->value} : 0;
}

std::string CommUtil::getParam(int64_t id) {
    auto row = rowOf(id);
    return row ? row->param : std::string();
}

std::vector<std::vector<std::string>> CommUtil::asBoxParam(int64_t id) {
    return splitBox(getParam(id));
}

std::vector<std::vector<std::string>> CommUtil::splitBox(std::string_view text) {
    std::vector<std::vector<std::string>> boxes;
    // "1_2&3" becomes two entries, the first with parts "1" and "2", the second with "3".
    for (const std::string& piece : splitAt(text, '&')) boxes.push_back(splitAt(piece, '_'));
    return boxes;
}

bool CommUtil::operateNumb(int64_t value, int64_t id) {
    auto row = rowOf(id);
    if (!row) return false;
    const int64_t bound = row->value;
    switch (row->type) {
        case 1:
            return value == bound;
        case 2:
            return value < bound;
        case 3:
            return value <= bound;
        case 4:
            return value > bound;
        case 5:
            return value >= bound;
        case 6:
            return value != bound;
        case 7: {
            auto upper = wholeNumber(row->param);
            // Both bounds are exclusive: value 10 with param "20" accepts 11 to 19. A param that
            // is no whole number matches nothing.
            return upper && bound < value && value < *upper;
        }
        default:
            return false;
    }
}

std::vector<std::string> CommUtil::getResourceItem(int64_t sType, int64_t sLev) {
    auto store = MyStaticData::current();
    if (!store) return {};
    // Type 2 at level 5 looks for the value 205.
    const int64_t wanted = sType * 100 + sLev;
    for (const auto& entry : store->systemComm) {
        const int64_t rowId = entry.row->id;
        // Only ids 301 to 399 take part; another row holding the same value must not match.
        if (rowId <= 300 || rowId >= 400) continue;
        if (int64_t{entry.row->value} == wanted) return splitAt(entry.row->param, '_');
    }
    return {};
}

}  // namespace game
