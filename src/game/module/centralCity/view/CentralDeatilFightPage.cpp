/*
 * Builds a scrolling column from top to bottom. setType takes the rows from
 * CentralDeatilFightLogic and the texts from kTypes, then places the head, the summary and one or
 * two titled sections. A running y goes by reference through addList and addRibbon, each of which
 * places its child at y and moves y past it, so the order of the calls is the order on the screen.
 */
#include "game/module/centralCity/view/CentralDeatilFightPage.h"

#include <any>
#include <array>
#include <vector>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/centralCity/view/CentralDeatialFightListItem.h"
#include "game/module/centralCity/view/CentralDeatialMyFightListItem.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

struct PanelType {
    const char* icon;
    int headLine, headNote, section2, section3;  // "CentralCitySkin.fightword" numbers; 0 none
};

// Indexed by type. Type 2, for example, takes fightword8 as head line, fightword9 as note and
// fightword10 as the ribbon of the second section; its 0 leaves the third out.
constexpr std::array<PanelType, 6> kTypes = {{{"img_fight", 1, 2, 3, 4},
                                              {"img_food", 5, 6, 7, 0},
                                              {"img_coin", 8, 9, 10, 0},
                                              {"img_wood", 11, 12, 13, 0},
                                              {"img_stone", 14, 15, 16, 0},
                                              {"img_ore", 17, 18, 19, 0}}};

constexpr double HEAD_GAP = 15;
constexpr double SECTION_GAP = 12;
constexpr double RIBBON_HEIGHT = 40;

std::string fightword(int number) {
    return "CentralCitySkin.fightword" + std::to_string(number);
}

}  // namespace

CentralDeatilFightPage::CentralDeatilFightPage(double width, double height)
    : engine::JScrollContainer(width, height), _width(width) {}

void CentralDeatilFightPage::setType(uint32_t type) {
    // Tests whether a type was stored, not its value, so type 0 also counts as built. A type out
    // of range stores nothing, and a later valid call can still build the page.
    if (_type || type >= kTypes.size()) return;
    _type = type;
    _content = CentralDeatilFightLogic::content(type);
    const PanelType& texts = kTypes[type];
    double y = 0;
    double textX = HEAD_GAP;
    // Without the image the texts start at HEAD_GAP and y stays 0. With an icon 80 wide on a page
    // 500 wide, textX is 95 and textWidth 405.
    if (auto icon = engine::SkinAssets::image(texts.icon)) {
        addChild(icon);
        textX = icon->width() + HEAD_GAP;
        y = icon->height();
    }
    const double textWidth = std::max(1.0, _width - textX);
    _headLine = std::make_shared<engine::JTextField>(textWidth, 32,
                                                     TypeTexts::word(fightword(texts.headLine)), 0xFFE27A);
    _headLine->setFontSize(22);
    _headLine->setHAlign(rt::HAlign::Left);
    _headLine->setX(textX);
    addChild(_headLine);
    auto note = std::make_shared<engine::JTextField>(textWidth, 48,
                                                     TypeTexts::word(fightword(texts.headNote)), 0xFFFFFF);
    note->setFontSize(16);
    note->setHAlign(rt::HAlign::Left);
    note->setVAlign(rt::VAlign::Top);
    note->setX(textX);
    note->setY(34);
    addChild(note);
    // Continues below the taller of icon and note. A note 48 high ends at 34 + 48 = 82, so an icon
    // 60 high gives 88 and one 100 high gives 106.
    y = std::max(y, note->y() + note->height()) + 6;
    if (auto line = engine::SkinAssets::image("img_smallline")) {
        line->setWidth(_width);
        line->setY(y);
        addChild(line);
        y += line->height();
    }
    y += SECTION_GAP;
    _summary = addList(_content.summary, false, y);
    _title2 = addRibbon(fightword(texts.section2), y);
    _section2 = addList(_content.section2, true, y);
    if (texts.section3 != 0) {
        _title3 = addRibbon(fightword(texts.section3), y);
        _section3 = addList(_content.section3, true, y);
    }
}

// Plain rows serve the summary, banded ones with a middle text the sections. The caller's y ends
// one SECTION_GAP below the list.
std::shared_ptr<engine::JOpenList> CentralDeatilFightPage::addList(
    const std::vector<CentralDeatilFightLogic::Row>& rows, bool banded, double& y) {
    auto list =
        std::make_shared<engine::JOpenList>(banded ? engine::rowClass<CentralDeatialMyFightListItem>(_width)
                                                   : engine::rowClass<CentralDeatialFightListItem>(_width));
    // Every row at once: the page scrolls, the lists do not.
    list->setShowItemNum(uint32_t(std::max<size_t>(1, rows.size())));
    list->setDatas(std::vector<std::any>(rows.begin(), rows.end()));
    // The height is asked for only after the row count and the data are set, as it depends on
    // them. An empty list still gets a visible height of at least 1.
    list->setVisibeRect(_width, double(std::max(1, list->maxVisibleHeight())));
    list->setVerticalScrollPolicy(rt::ScrollPolicy::OFF);
    list->setY(y);
    addChild(list);
    y += list->maxVisibleHeight() + SECTION_GAP;
    return list;
}

std::shared_ptr<TitleRed> CentralDeatilFightPage::addRibbon(const std::string& key, double& y) {
    auto ribbon = std::make_shared<TitleRed>(TypeTexts::word(key), _width, _width / 2);
    ribbon->setY(y);
    addChild(ribbon);
    // RIBBON_HEIGHT is a minimum: a ribbon 30 high moves y by 40 + 12 = 52, one 55 high by 67.
    y += std::max(RIBBON_HEIGHT, ribbon->height()) + SECTION_GAP;
    return ribbon;
}

// Releases the page's own references before the base class cleans up. _type keeps its value, so a
// built page is not built again by a later setType.
void CentralDeatilFightPage::dispose() {
    _summary.reset();
    _section2.reset();
    _section3.reset();
    _title2.reset();
    _title3.reset();
    _headLine.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
