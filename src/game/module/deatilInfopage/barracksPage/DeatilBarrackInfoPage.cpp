/*
 * Lays out the whole barracks page in the constructor, from top to bottom. A running y is passed
 * to each piece and then moved on by the height that piece took, so sections cannot be reordered
 * without moving their y steps too. Labels come from the "Barback" language node and the config
 * row, and figures from the city, army and building data as they stand at that moment. ribbon()
 * and line() draw a piece and return the height to add. Without a config row the two level tables
 * are left out and the rest is still shown.
 */
#include "game/module/deatilInfopage/barracksPage/DeatilBarrackInfoPage.h"

#include <any>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/common/BuildEffectLogic.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilPageParts.h"
#include "game/module/deatilInfopage/barracksPage/DeatilBarrackListItem.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"
#include "game/utils/NumbUtils.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Quad.h"

namespace game {
namespace {

using Parts = DeatilPageParts;
constexpr double LINE_HEIGHT = 36;
// The least number of rows the troop list is told to show; a longer list raises it.
constexpr uint32_t ROWS_AT_A_TIME = 30;

// The n-th child named `name` of the language node "Barback"; empty when missing.
pugi::xml_node barback(const char* name, size_t n) {
    // With no language loaded the lookups give empty nodes, and the page is built with blank
    // texts.
    if (!engine::Pools::language) return {};
    // Counts only children of the given name, so other nodes between them do not shift n.
    size_t at = 0;
    for (pugi::xml_node child : engine::Pools::language->node("Barback").children(name))
        if (at++ == n) return child;
    return {};
}
std::string textOf(pugi::xml_node node) {
    return node ? rt::XmlTree::textOf(node) : std::string();
}
// The `infodes` texts of the n-th "detailbaseinfolist".
std::vector<std::string> infodes(size_t n) {
    std::vector<std::string> out;
    for (pugi::xml_node child : barback("detailbaseinfolist", n).children("infodes"))
        out.push_back(textOf(child));
    return out;
}
// A language list shorter than expected gives a blank label instead of a read past its end.
std::string at(const std::vector<std::string>& texts, size_t i) {
    return i < texts.size() ? texts[i] : std::string();
}
std::string thousands(uint64_t value) {
    return NumbUtils::numbToThousand(std::to_string(value));
}

}  // namespace

// `add` is in hundredths of a percent: 1200 gives "12%", 1250 gives "12.5%" and 1205 gives
// "12.05%".
std::string DeatilBarrackInfoPage::bonusText(uint32_t add) {
    std::string text = std::to_string(add / 100);
    if (uint32_t cents = add % 100) {
        // A single digit needs its leading zero, or 1205 would read as 12.5.
        text += "." + std::string(cents < 10 ? "0" : "") + std::to_string(cents);
        // One pop is enough, because the cents are not 0 here and so cannot end in two zeros.
        if (text.back() == '0') text.pop_back();
    }
    return text + "%";
}

std::string DeatilBarrackInfoPage::savedText(uint32_t add) {
    // 100 - ceil(10000 / (10000 + add) x 100), in integers.
    const uint64_t whole = 10000 + uint64_t{add};
    // Adding whole - 1 rounds the division up, so the saving shown is rounded down. An `add` of
    // 2500 keeps 80 and gives "-20%"; 1000 keeps 91 and gives "-9%"; 0 gives "-0%".
    const uint64_t kept = (1000000 + whole - 1) / whole;
    return "-" + std::to_string(100 - kept) + "%";
}

DeatilBarrackInfoPage::DeatilBarrackInfoPage(double width, double height, uint32_t subject, uint32_t level,
                                             uint32_t bot)
    : engine::JScrollContainer(width, height), _width(width) {
    // The introduction, 80 narrower than the page.
    pugi::xml_node introNode = engine::Pools::language
                                   ? engine::Pools::language->node("Barback.detailbaseinfocontent")
                                   : pugi::xml_node();
    // The heading size stands in when the node or its attribute is missing.
    const double introSize = introNode.attribute("fontsize").as_double(Parts::HEADING_SIZE);
    _intro = std::make_shared<engine::JTextField>(width - 80, introSize * 2, textOf(introNode), 0xFFFFFF);
    _intro->setFontSize(introSize);
    _intro->setAutoSize(rt::AutoSize::Vertical);
    _intro->setX(40);
    addChild(_intro);
    // Read after the text, font size and auto-size are set, since the field's height follows its
    // wrapped text.
    double y = _intro->height() + Parts::GAP;

    // The troops and their upkeep.
    y += ribbon(textOf(barback("detailbaseinfodes", 0)), y);
    const auto troops = infodes(0);
    // Without a player the upkeep shows as 0.
    const uint32_t armyUse = CityData::player ? uint32_t(CityData::player->armyUse.value()) : 0;
    y += line(at(troops, 0), thousands(ArmyInfoData::getInstance().getArmyTotalNum(false)), y, 0);
    y += line(at(troops, 1), thousands(armyUse), y, 1);

    // Every troop type with its count and upkeep.
    y += Parts::GAP;
    y += ribbon(textOf(barback("detailbaseinfodes", 1)), y);
    const auto columns = infodes(1);
    // Kept so that the divider can be drawn from the headings down once the list's height is
    // known.
    const double top = y;
    // The two headings take the outer fifths and leave the middle one free: on a page 500 wide
    // they span 0 to 200 and 300 to 500, with the divider at 250.
    Parts::heading(*this, at(columns, 0), 0, width * 2 / 5, y, true);
    Parts::heading(*this, at(columns, 1), width * 3 / 5, width * 2 / 5, y, true);
    y += Parts::HEADING_HEIGHT;
    _troopList = std::make_shared<engine::JOpenList>(engine::rowClass<DeatilBarrackListItem>(width));
    std::vector<std::any> types;
    for (uint32_t type : ArmyInfoData::getInstance().getEachArmyTypeData()) types.emplace_back(type);
    // The count must be read before the next line moves `types` away.
    _troopList->setShowItemNum(std::max<uint32_t>(ROWS_AT_A_TIME, uint32_t(types.size())));
    _troopList->setDatas(std::move(types));
    // The list gets its full height because the page does the scrolling.
    _troopList->setVisibeRect(width, double(_troopList->maxVisibleHeight()));
    _troopList->setY(y);
    addChild(_troopList);
    y += _troopList->maxVisibleHeight();
    Parts::rule(*this, width / 2, top, y);
    pugi::xml_node after = engine::Pools::language
                               ? engine::Pools::language->node("Barback.detailbaseSeccontent")
                               : pugi::xml_node();
    const double afterSize = after.attribute("fontsize").as_double(Parts::HEADING_SIZE);
    auto second = std::make_shared<engine::JTextField>(width, afterSize * 2, textOf(after), 0xFFFFFF);
    second->setFontSize(afterSize);
    second->setHAlign(rt::HAlign::Left);
    second->setAutoSize(rt::AutoSize::Vertical);
    second->setY(y + 15);
    addChild(second);
    // The 15 repeats the offset used to place the field, so the two must change together.
    y += 15 + second->height() + Parts::GAP;

    // The barracks' figures by level.
    const BuildDetailLogic& logic = BuildDetailLogic::getInstance();
    auto row = logic.getBuildDetailsCfgVo(subject, bot);
    const double levelWidth = width / 4;
    // An unknown subject skips this table, and y stays where it was for the training section.
    if (row) {
        y += ribbon(TypeTexts::dbName(row->des1), y);
        const double tableTop = y;
        Parts::heading(*this, TypeTexts::dbName(row->rankname0), 0, levelWidth, y, true);
        // This heading comes from the language file, while the level heading beside it comes from
        // the config row.
        const std::string figures = barback("detailbaseinfolist", 2).attribute("secList").as_string();
        Parts::heading(*this, figures, levelWidth, width - levelWidth, y, row->autoSizeCenter != 0);
        y += Parts::HEADING_HEIGHT;
        _levelTable = Parts::table(width, level, logic.getDetailLevArr(row->id), 4, row->infodesCenter != 0);
        _levelTable->setY(y);
        addChild(_levelTable);
        y += _levelTable->maxVisibleHeight();
        Parts::rule(*this, levelWidth, tableTop, y);
        y += Parts::GAP;
    }

    // Training.
    y += ribbon(textOf(barback("detailbaseinfodes", 3)), y);
    // The language list decides how many lines appear: fewer than three texts drop the last
    // figures, and a fourth would stand without one.
    const auto training = infodes(3);
    const uint32_t add = CityData::player ? CityData::player->trainArmyAdd : 0;
    const std::string trainingFigures[] = {bonusText(add), savedText(add),
                                           thousands(BuildEffectLogic::getTrainingArmyNum())};
    for (size_t i = 0; i < training.size(); ++i)
        y += line(training[i], i < 3 ? trainingFigures[i] : std::string(), y, int(i));

    // The special figures.
    if (!row || row->des2 == "0" || row->des2.empty()) return;
    // Reached only with a row whose second title is neither empty nor "0".
    y += Parts::GAP;
    y += ribbon(TypeTexts::dbName(row->des2), y);
    const double specialTop = y;
    Parts::heading(*this, TypeTexts::dbName(row->rankname0), 0, levelWidth, y, true);
    Parts::heading(*this, TypeTexts::dbName(row->secList), levelWidth, width - levelWidth, y,
                   row->autoSizeSecCenter != 0);
    y += Parts::HEADING_HEIGHT;
    _specialTable =
        Parts::table(width, level, logic.getDetailSpecialLevArr(row->id), 4, row->infodesSecCenter != 0);
    _specialTable->setY(y);
    addChild(_specialTable);
    // The last piece of the page, so its height goes straight into the divider and y is not moved
    // on.
    Parts::rule(*this, levelWidth, specialTop, y + _specialTable->maxVisibleHeight());
}

// The height returned includes the gap below, so callers add nothing for it.
double DeatilBarrackInfoPage::ribbon(const std::string& text, double y) {
    auto title = std::make_shared<TitleRed>(text, _width, _width / 2);
    title->setY(y);
    addChild(title);
    return title->height() + Parts::GAP;
}

double DeatilBarrackInfoPage::line(const std::string& label, const std::string& figure, double y, int band) {
    // Even bands are grey and stronger, odd ones white and fainter, so neighbouring lines stay
    // distinct when callers pass consecutive numbers.
    auto shade = std::make_shared<rt::Quad>(_width, LINE_HEIGHT, band % 2 == 0 ? 0x808080 : 0xFFFFFF);
    shade->setAlpha(band % 2 == 0 ? 0.3 : 0.1);
    shade->setY(y);
    shade->setTouchable(false);
    addChild(shade);
    // 40 narrower than the page to match the inset of 20 on each side.
    auto text = std::make_shared<engine::JTextField>(_width - 40, LINE_HEIGHT, label + figure, 0xFFFFFF);
    text->setFontSize(Parts::HEADING_SIZE);
    text->setHAlign(rt::HAlign::Left);
    text->setX(20);
    text->setY(y);
    addChild(text);
    _lines.push_back(text);
    return LINE_HEIGHT;
}

void DeatilBarrackInfoPage::dispose() {
    // The page's own references go first; the base class then disposes of the container.
    _intro.reset();
    _lines.clear();
    _troopList.reset();
    _levelTable.reset();
    _specialTable.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
