// What the mail reader shows of the report bodies: effect, troop and boost
// rows, and the names and portrait of a battle side.
#include <charconv>
#include <memory>

#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/text/ConfigTxtUtil.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/mail/net/MailReports.h"

namespace game {

namespace {

// One "type_value" piece. The value is kept as a number for sums and lookups, and as text to be
// shown exactly as received.
struct Item {
    uint32_t type = 0;
    uint32_t value = 0;
    std::string valueText;
};

// Reads the leading digits: "12x" gives 12. Text that is empty, starts with a non-digit or exceeds
// 32 bits leaves out at 0.
uint32_t number(std::string_view text) {
    uint32_t out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// The items of a list entry: "type_value" joined by "&"; empty pieces are skipped.
std::vector<Item> items(std::string_view entry) {
    std::vector<Item> out;
    // "3_50&&4_20" yields two items, 3 with 50 and 4 with 20. A piece without "_", such as "7",
    // becomes type 7 with value 0 and empty text.
    while (!entry.empty()) {
        const size_t end = entry.find('&');
        const std::string_view piece = entry.substr(0, end);
        if (!piece.empty()) {
            const size_t mark = piece.find('_');
            const std::string_view value = mark == std::string_view::npos ? "" : piece.substr(mark + 1);
            out.push_back({number(piece.substr(0, mark)), number(value), std::string(value)});
        }
        // The last piece must end the loop here: npos + 1 wraps to 0, so nothing would be removed
        // and the loop would never finish.
        if (end == std::string_view::npos) break;
        entry.remove_prefix(end + 1);
    }
    return out;
}

// The entry, "" when the body lacks it or marks it empty (the reader drew an empty entry as "").
const std::string& entry(const std::vector<std::string>& list, size_t index) {
    // Static because a reference to it is returned. A reference to a list entry, by contrast,
    // lasts only as long as the list.
    static const std::string none;
    // "#*#" is the wire's mark of an empty entry: it names no effect and no troop.
    return index < list.size() && list[index] != "#*#" ? list[index] : none;
}

std::vector<MailEffectRow> effectRows(const std::string& text) {
    std::vector<MailEffectRow> rows;
    for (const Item& item : items(text))
        rows.push_back({BuildEffectType::getEffectTypeDes(item.type, item.value)});
    return rows;
}

// Tells "no entry" (nullopt) from an entry that is there, so a caller can leave out the whole
// section.
std::optional<std::vector<MailEffectRow>> effectRowsOrNull(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return effectRows(text);
}

// The last two digits of the type pick the monster row: 1203 finds row 3. Null when the static
// data is not loaded, so callers must test the result.
std::shared_ptr<const MonstorCfgVo> monster(uint32_t warriorType) {
    auto data = MyStaticData::current();
    return data ? data->monster.get(warriorType % 100) : nullptr;
}

// Fills sum along with the rows: "1_200&2_50" gives two rows and 250. It is reset first, so empty
// text yields 0 and repeated calls do not add up.
std::vector<MailArmyRow> armyRows(const std::string& text, uint32_t& sum) {
    std::vector<MailArmyRow> rows;
    sum = 0;
    for (const Item& item : items(text)) {
        rows.push_back({item.type, item.valueText});
        sum += item.value;
    }
    return rows;
}

}  // namespace

std::string MailMonsterReceiveVo::heroName() const {
    return entry(szData, 0);
}

// szData holds the hero's name at 0, the skill effects at 1 and the hero effects at 2.
std::optional<std::vector<MailEffectRow>> MailMonsterReceiveVo::skillArr() const {
    return effectRowsOrNull(entry(szData, 1));
}

std::optional<std::vector<MailEffectRow>> MailMonsterReceiveVo::heroArr() const {
    return effectRowsOrNull(entry(szData, 2));
}

// Unlike the monster report's lists, a missing entry gives an empty list here, not nullopt.
// Entries 0 and 1 are the name and the initials.
std::vector<MailEffectRow> MailFightReceiveVo::skillArr() const {
    return effectRows(entry(szData, 2));
}

std::vector<MailEffectRow> MailFightReceiveVo::techArr() const {
    return effectRows(entry(szData, 3));
}

std::string MailFightReceiveVo::getFullName() const {
    const std::string& name = entry(szData, 0);
    // A monster's name comes from its table row, not from the message; an unknown type gives an
    // empty name.
    if (nDefObjType == MONSTER) {
        auto row = monster(nWarriorType);
        return row ? TypeTexts::dbName(row->name) : "";
    }
    // For this kind, entry 0 is a configured text to expand, not a name to show as it stands.
    if (nDefObjType == NAMED) return ConfigTxtUtil::operateStringToConfigTxt(name);
    // Here entry 0 is the checkpoint's number. If no row is found, control falls through and the
    // entry is shown like a player's name.
    if (nDefObjType == CHECKPOINT)
        if (auto row = CountryCheckPointLogic::getInstance().getCheckPointInfoCfgVo(number(name)))
            return "<" + TypeTexts::dbName(row->name) + ">";
    const std::string& initials = entry(szData, 1);
    // Initials "AB" and name "Rook" give "[AB]Rook".
    return initials.empty() ? name : "[" + initials + "]" + name;
}

std::string MailFightReceiveVo::getGeneralName() const {
    // Generals are tried first, with the full type; only a type unknown there is reduced to a
    // monster row. getLookface keeps the same order so that name and portrait belong together.
    if (auto general = GeneralCfgLogic::getGeneralInfoByType(nWarriorType))
        return TypeTexts::dbName(general->name);
    if (auto row = monster(nWarriorType)) return TypeTexts::dbName(row->name);
    return "";
}

std::string MailFightReceiveVo::getLookface() const {
    if (auto general = GeneralCfgLogic::getGeneralInfoByType(nWarriorType))
        return general->calog + "/" + general->icon + ".img";
    // Monster portraits carry an "i" after the icon number: icon 12 gives "12i.img" in the row's
    // catalog. Generals have no such suffix.
    if (auto row = monster(nWarriorType)) return row->catalog + "/" + std::to_string(row->icon) + "i.img";
    return "";
}

std::vector<MailEffectRow> MailFightReceiveVo::getArmyArr(const std::string& h1, const std::string& h2,
                                                          const std::string& h3) const {
    std::vector<MailEffectRow> rows;
    const std::string* headings[] = {&h1, &h2, &h3};
    // Heading i belongs to entry 4 + i, so h1 to h3 must be passed in the order of entries 4 to 6.
    for (size_t i = 0; i < 3; ++i) {
        rows.push_back({"<font color='#ff0000'>" + *headings[i] + ":</font>", false, true});
        // The troops stand under their centred heading.
        const std::vector<Item> troops = items(entry(szData, 4 + i));
        // A heading without troops gets a "no" row, so it never stands alone.
        if (troops.empty()) rows.push_back({TypeTexts::word("no"), false, true});
        for (const Item& troop : troops)
            rows.push_back({ArmyType::getArmyNameByType(troop.type) + "x" + troop.valueText, false, true});
    }
    return rows;
}

// Also sets aramyNumb, which therefore fits the body only after this call.
std::vector<MailArmyRow> MailDetectReceiveVo::aramy() const {
    const std::string& own = entry(szInfo, 2);
    const std::string& more = entry(szInfo, 3);
    // The two entries are joined into one so that one sum covers both: "1_20" and "2_5" become
    // "1_20&2_5", total 25. When both are empty, no rows result and the total is 0.
    return armyRows(own.empty() ? more : (more.empty() ? own : own + "&" + more), aramyNumb);
}

std::optional<std::vector<MailArmyRow>> MailDetectReceiveVo::help() const {
    const std::string& text = entry(szInfo, 4);
    // This return leaves helpNumb untouched, so read it only after a call that gave a list.
    if (text.empty()) return std::nullopt;
    return armyRows(text, helpNumb);
}

std::optional<std::vector<MailEffectRow>> MailDetectReceiveVo::ups() const {
    const std::string& text = entry(szInfo, 6);
    if (text.empty()) return std::nullopt;
    std::vector<MailEffectRow> rows;
    for (const Item& boost : items(text)) {
        // The type is first taken as an item id, whose effect type is then described. If no such
        // item exists, it is used as the effect type itself.
        auto item = ItemCfgLogic::getItemCfgVoByVimmoId(boost.type);
        rows.push_back(
            {BuildEffectType::getEffectTypeDes(item ? item->effecttype : boost.type, boost.value)});
    }
    return rows;
}

}  // namespace game
