/*
 * Lays out the activity panel from top to bottom: a description box, a list or its empty notice,
 * and a legend. Initialization reads the activity types once from ActivityData, so activities that
 * arrive later are not added here to an open panel. The legend is anchored to the bottom and the
 * list gets the height in between.
 */
#include "game/module/activitys/view/ActivitysSkin.h"

#include <algorithm>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/ActivityItem.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double RIBBON_WIDTH = 220;
constexpr double RIBBON_HEIGHT = 34;
constexpr uint32_t LEGEND_COLOUR = 0x49200C;
// A light frame, under the dark words of the description and the legend.
constexpr const char* BOX_SKIN = "s9_payBg";

}  // namespace

void ActivitysSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    centreContainer();

    auto desBox = engine::SkinAssets::s9(BOX_SKIN, width, DES_HEIGHT);
    desBox->setTouchable(false);
    _container->addChild(desBox);
    _des = std::make_shared<engine::JTextField>(width - 40, DES_HEIGHT - 20,
                                                TypeTexts::word("activity.activitysSkin.des1"));
    _des->setFontSize(engine::JTextField::defaultFontSize(DES_HEIGHT - 20) - 5);
    _des->setWordWrap(true);
    _des->setX(20);
    _des->setY(10);
    _des->setTouchable(false);
    _container->addChild(_des);

    const double listY = DES_HEIGHT + GAP;
    // The legend sits at the bottom but never above the list's top. With a height of 800 the list
    // starts at 100, the legend at 690 and the list is 580 high; at 150 the legend stays at 100
    // and the list is held at 1.
    const double legendY = std::max(listY, height - LEGEND_HEIGHT);
    _list = std::make_shared<engine::JList>(width, std::max(1.0, legendY - GAP - listY),
                                            engine::rowClass<ActivityItem>(width));
    _list->setY(listY);
    _container->addChild(_list);
    std::vector<std::any> types;
    for (uint32_t type : ActivityData::getInstance().indexs()) types.emplace_back(type);
    _empty = std::make_shared<EmptyListText>(width, legendY - GAP - listY,
                                             TypeTexts::word("activity.activitysSkin.empty"));
    // Adds the list's offset to the position the text already has, instead of replacing it.
    _empty->setY(listY + _empty->y());
    // Needs the count before the types are moved into the list below.
    _empty->follow(types.size());
    _container->addChild(_empty);
    _list->setDatas(std::move(types));

    makeLegend(legendY, width);
}

void ActivitysSkin::makeLegend(double y, double width) {
    auto box = engine::SkinAssets::s9(BOX_SKIN, width, LEGEND_HEIGHT);
    box->setY(y);
    box->setTouchable(false);
    _container->addChild(box);
    auto ribbon = engine::SkinAssets::s9("s9_redBlock", RIBBON_WIDTH, RIBBON_HEIGHT);
    ribbon->setX((width - RIBBON_WIDTH) / 2);
    ribbon->setY(y + 6);
    ribbon->setTouchable(false);
    _container->addChild(ribbon);
    _legendTitle = std::make_shared<engine::JTextField>(
        RIBBON_WIDTH, RIBBON_HEIGHT, TypeTexts::word("activity.activitysSkin.des2"), 0xFFFFFF);
    _legendTitle->setX(ribbon->x());
    _legendTitle->setY(ribbon->y());
    _legendTitle->setTouchable(false);
    _container->addChild(_legendTitle);

    // Three badge-and-word pairs share the line below the ribbon evenly.
    const double slot = width / double(LEGEND.size());
    const double lineY = y + RIBBON_HEIGHT + 14;
    // The line is 110 - 34 - 20 = 56 high and starts 48 below the box's top, which leaves 6 under
    // it.
    const double lineHeight = LEGEND_HEIGHT - RIBBON_HEIGHT - 20;
    for (size_t i = 0; i < LEGEND.size(); ++i) {
        auto badge = engine::SkinAssets::image(LEGEND[i].badge);
        badge->setX(slot * double(i) + 16);
        badge->setY(lineY + (lineHeight - badge->height()) / 2);
        badge->setTouchable(false);
        _container->addChild(badge);
        const double textX = badge->x() + badge->width() + 8;
        // At least 1 wide, even where the badge takes up the whole slot.
        auto words =
            std::make_shared<engine::JTextField>(std::max(1.0, slot * double(i + 1) - textX - 8), lineHeight,
                                                 TypeTexts::word(LEGEND[i].text), LEGEND_COLOUR);
        words->setFontSize(20);
        words->setHAlign(rt::HAlign::Left);
        words->setX(textX);
        words->setY(lineY);
        words->setTouchable(false);
        _container->addChild(words);
        _legendBadges[i] = badge;
        _legendTexts[i] = words;
    }
}

// The list is disposed while this view still holds it; the base disposal comes last.
void ActivitysSkin::dispose() {
    // The list disposes its rows.
    if (_list) _list->dispose();
    _list.reset();
    _des.reset();
    _legendTitle.reset();
    _legendBadges = {};
    _legendTexts = {};
    PanelBaseSkin::dispose();
}

}  // namespace game
