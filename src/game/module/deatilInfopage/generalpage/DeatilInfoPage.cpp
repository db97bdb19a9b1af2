/*
 * Lays out the whole page in the constructor, from top to bottom, with a running y that each block
 * moves down by its own height. The row found through BuildDetailLogic supplies the text keys and
 * alignment flags, and its id selects the level entries. Sections follow one another behind early
 * returns, so a table pointer stays null when its section is not reached, and users of the
 * accessors must expect that.
 */
#include "game/module/deatilInfopage/generalpage/DeatilInfoPage.h"

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilPageParts.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

namespace game {
namespace {

using Parts = DeatilPageParts;
constexpr double HEADING_HEIGHT = Parts::HEADING_HEIGHT;
constexpr double HEADING_SIZE = Parts::HEADING_SIZE;
constexpr double GAP = Parts::GAP;

}  // namespace

DeatilInfoPage::DeatilInfoPage(double width, double height, uint32_t subject, uint32_t level, uint32_t bot)
    : engine::JScrollContainer(width, height), _width(width) {
    const BuildDetailLogic& logic = BuildDetailLogic::getInstance();
    auto row = logic.getBuildDetailsCfgVo(subject, bot);
    // Without a page row the container stays empty and even the introduction is null.
    if (!row) return;
    // The subject only finds the row; the detail tables are keyed by the row's own id.
    const uint32_t page = row->id;
    _intro = std::make_shared<engine::JTextField>(width, 30, TypeTexts::dbName(row->desDetail), 0xFFFFFF);
    _intro->setFontSize(HEADING_SIZE);
    _intro->setHAlign(rt::HAlign::Left);
    _intro->setAutoSize(rt::AutoSize::Vertical);
    addChild(_intro);
    // The height is read after vertical auto-sizing, so a long introduction pushes the title down
    // instead of running under it.
    double y = _intro->height() + GAP;

    auto title = std::make_shared<TitleRed>(TypeTexts::dbName(row->des1), width, width / 2);
    title->setY(y);
    addChild(title);
    y += title->height() + GAP;
    // The quarter matches the 4 passed to Parts::table below; the two must change together or the
    // headings leave their columns. At width 400 the level column takes 100 and two ranks get 150
    // each.
    const double levelWidth = width / 4;
    const double top = y;
    heading(TypeTexts::dbName(row->rankname0), 0, levelWidth, y, true);
    const auto ranks = logic.getRankArr(page);
    for (size_t i = 0; i < ranks.size(); ++i) {
        const double share = (width - levelWidth) / double(ranks.size());
        heading(TypeTexts::dbName(ranks[i]), levelWidth + share * double(i), share, y,
                row->autoSizeCenter != 0);
    }
    y += HEADING_HEIGHT;
    _levelTable = Parts::table(width, level, logic.getDetailLevArr(page), 4, row->infodesCenter != 0);
    _levelTable->setY(y);
    addChild(_levelTable);
    y += _levelTable->maxVisibleHeight();
    // Vertical lines come after the table because their lower end is known only once its visible
    // height has been added to y.
    rule(levelWidth, top, y);
    // Counting starts at 1 because the line at levelWidth is already drawn. With width 400 and
    // three ranks the others fall at 200 and 300.
    for (size_t i = 1; i < ranks.size(); ++i)
        rule(levelWidth + (width - levelWidth) / double(ranks.size()) * double(i), top, y);

    const auto special = logic.getDetailSpecialLevArr(page);
    // The second section needs both a title key and at least one special row. Returning here also
    // skips the prison ranges, even for the prison.
    if (row->des2 == "0" || row->des2.empty() || special.empty()) return;
    y += GAP;
    auto second = std::make_shared<TitleRed>(TypeTexts::dbName(row->des2), width, width / 2);
    second->setY(y);
    addChild(second);
    y += second->height() + GAP;
    const double specialTop = y;
    heading(TypeTexts::dbName(row->rankname0), 0, levelWidth, y, true);
    heading(TypeTexts::dbName(row->secList), levelWidth, width - levelWidth, y, row->autoSizeSecCenter != 0);
    y += HEADING_HEIGHT;
    // Only the first special row is shown, so this table has a single entry.
    _specialTable = Parts::table(width, level, {special.front()}, 4, row->infodesSecCenter != 0);
    _specialTable->setY(y);
    addChild(_specialTable);
    y += _specialTable->maxVisibleHeight();
    rule(levelWidth, specialTop, y);

    // The range table has two equal columns, so its headings, the 2 passed to the table and the
    // line at width / 2 belong together.
    if (subject != BuildType::PRISON) return;
    y += GAP;
    const double rangeTop = y;
    heading(TypeTexts::word("prison.maxHeroLev"), 0, width / 2, y, true);
    heading(TypeTexts::word("prison.power"), width / 2, width / 2, y, true);
    y += HEADING_HEIGHT;
    _rangeTable = Parts::table(width, 0, logic.getDetailPrisonLevArr(page), 2, true);
    _rangeTable->setY(y);
    addChild(_rangeTable);
    rule(width / 2, rangeTop, y + _rangeTable->maxVisibleHeight());
}

// The field is kept for headings(). The constructor ignores the returned height and advances y
// itself, since several headings share one line.
double DeatilInfoPage::heading(const std::string& text, double x, double width, double y, bool centred) {
    _headings.push_back(Parts::heading(*this, text, x, width, y, centred));
    return HEADING_HEIGHT;
}

void DeatilInfoPage::rule(double x, double top, double bottom) {
    Parts::rule(*this, x, top, bottom);
}

void DeatilInfoPage::dispose() {
    _headings.clear();
    _intro.reset();
    _levelTable.reset();
    _specialTable.reset();
    _rangeTable.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
