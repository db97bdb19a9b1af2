/*
 * Selects help rows from the static table by kind and position, and turns a row's paragraphs and
 * key words into display text. Nothing is cached: each lookup walks the current store again, and
 * without a store there are no pages.
 */
#include "game/module/more/logic/ExplainLogic.h"

#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"

namespace game {

ExplainLogic& ExplainLogic::getInstance() {
    static ExplainLogic instance;
    return instance;
}

std::vector<ExplainLogic::Row> ExplainLogic::getExplainCfgVo(uint32_t kind) const {
    std::vector<Row> rows;
    // Integer division sorts the ids into kinds: 0 to 9999 give kind 0, 10000 to 19999 give kind
    // 1.
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->gameExplain)
            if (entry.row->id / KIND_SPAN == kind) rows.push_back(entry.row);
    return rows;
}

ExplainLogic::Row ExplainLogic::explainCfgVo(uint32_t position, uint32_t kind) const {
    const auto rows = getExplainCfgVo(kind);
    return position < rows.size() ? rows[position] : nullptr;
}

std::string ExplainLogic::getContent(const GameExplainCfgVo& row) {
    std::string body;
    for (const std::string* key : {&row.des1, &row.des2, &row.des3, &row.des4, &row.des5}) {
        const std::string text = TypeTexts::dbName(*key);
        if (!text.empty()) body += "\t" + text + "\n";
    }
    return body;
}

std::string ExplainLogic::colourTag(const std::string& keyWord, const std::string& colour) {
    return "<font color = '#" + colour + "'>" + keyWord + "</font>";
}

std::string ExplainLogic::colourKeyWord(const std::string& body, const std::string& keyWord,
                                        const std::string& colour) {
    // `find` matches an empty key word without moving `from` on, so the loop below would never
    // end.
    if (keyWord.empty()) return body;
    const std::string tagged = colourTag(keyWord, colour);
    std::string out;
    size_t from = 0;
    for (size_t at = body.find(keyWord); at != std::string::npos; at = body.find(keyWord, from)) {
        // The search resumes behind the match in the original body, so inserted tags are never
        // searched. With "abcab" and "ab", matches at 0 and 3 move `from` to 2 and then 5.
        out.append(body, from, at - from).append(tagged);
        from = at + keyWord.size();
    }
    return out.append(body, from);
}

}  // namespace game
