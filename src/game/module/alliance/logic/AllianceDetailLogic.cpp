/*
 * Builds the label and value lines of the statistics page and keeps no state of its own. Member
 * lines come from the ids AllianceMemberPageLogic returns, looked up in the member store and
 * sorted by power. The two statistics blocks share statisticLines, which pairs the children of a
 * language node with consecutive type numbers, so the language table decides how many lines there
 * are and in which order.
 */
#include "game/module/alliance/logic/AllianceDetailLogic.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>

#include "engine/core/Pools.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/logic/AllianceMemberPageLogic.h"
#include "game/utils/equal.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

constexpr const char* NOMAL_LABELS = "alliance.hasJoinAlliance.allianceDetail.allianceNomalData";
constexpr const char* TOP_LABELS = "alliance.hasJoinAlliance.allianceDetail.allianceTopData";

// One line per child of the label node, the value of the alliance line of
// type base + position, "0" without one.
std::vector<DetailLine> statisticLines(const char* labels, uint32_t base) {
    std::vector<DetailLine> lines;
    // Without a language table there are no labels, so the block is empty.
    if (!engine::Pools::language) return lines;
    const StatisticsInfoData& store = StatisticsInfoData::getInstance();
    uint32_t type = base;
    for (pugi::xml_node child : engine::Pools::language->node(labels).children()) {
        // Nodes that are not elements are skipped before the type advances, so they cannot shift
        // the pairing: with base 101 the third element reads type 103.
        if (child.type() != pugi::node_element) continue;
        // The type moves on even when the store has no such line, so the labels after a gap keep
        // their own values.
        const auto line = store.getAllianceVo(type++);
        lines.push_back({child.text().get(), line ? line->i64Data : std::string("0")});
    }
    return lines;
}

}  // namespace

AllianceDetailLogic& AllianceDetailLogic::getInstance() {
    static AllianceDetailLogic instance;
    return instance;
}

// An id the member store cannot resolve gives no line. A plain text comparison would rank "9"
// above "10", hence the numeric one.
std::vector<DetailLine> AllianceDetailLogic::getMemberPowerList() const {
    const AllianceMemberListData& store = AllianceMemberListData::getInstance();
    std::vector<DetailLine> lines;
    for (uint32_t id : AllianceMemberPageLogic::getInstance().getRankData(AllianceMemberListData::MaxRank))
        if (const auto member = store.getOne(id)) lines.push_back({member->szName, member->i64FC.toString()});
    // Powers are 64-bit: compared as whole decimal numbers, as the server writes them.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const DetailLine& a, const DetailLine& b) { return equal(a.value, b.value) > 0; });
    return lines;
}

std::vector<DetailLine> AllianceDetailLogic::getAllianceNomalData() const {
    return statisticLines(NOMAL_LABELS, NOMAL_BASE);
}

std::vector<DetailLine> AllianceDetailLogic::getAllianceTopListData() const {
    return statisticLines(TOP_LABELS, TOP_BASE);
}

}  // namespace game
