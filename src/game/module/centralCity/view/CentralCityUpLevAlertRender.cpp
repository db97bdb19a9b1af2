/*
 * Builds the level-up dialog from top to bottom when it is first shown. The constructor sets only
 * the size and background; showRender reads the city hall's level, asks CentralCityUpLevLogic what
 * that level brings, and stacks sections and rows in _frame. A running y carries the layout:
 * addSection returns the y below its title, while after addRow the caller adds ROW_HEIGHT itself.
 * Both buttons close the dialog, and the chest's flight starts once everything is in place.
 */
#include "game/module/centralCity/view/CentralCityUpLevAlertRender.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/centralCity/logic/CentralCityUpLevLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double FRAME_X = 30;
constexpr double FRAME_Y = 90;
constexpr double FRAME_BOTTOM = 30;
constexpr double ROW_HEIGHT = 74;
constexpr double ICON_SIZE = 64;
constexpr double SECTION_HEIGHT = 34;
constexpr double TEXT_X = 90;
constexpr uint32_t SECTION_COLOUR = 0xFFD24A;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr const char* BUILD_ICON = "pic/build.img";

// Joins the item row's catalog and icon number: catalog "a" and icon 12 give "a/12.img". Without
// static data or a row for the id the result is empty, which callers take as no picture.
std::string itemUrl(uint32_t id) {
    auto data = MyStaticData::current();
    auto row = data ? data->item.get(id) : nullptr;
    return row ? row->catalog + "/" + std::to_string(row->icon) + ".img" : std::string();
}

}  // namespace

CentralCityUpLevAlertRender::CentralCityUpLevAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    // Added in the constructor so that it lies behind everything showRender adds later.
    addChild(engine::SkinAssets::s9("s9_generalsLevUpBg", WIDTH, HEIGHT));
}

CentralCityUpLevAlertRender::~CentralCityUpLevAlertRender() = default;

// Needs _frame, as y counts from the frame's top and not the dialog's. A title at y = 10 returns
// 44, where the first row goes.
double CentralCityUpLevAlertRender::addSection(const std::string& titleKey, double y) {
    auto title = std::make_shared<engine::JTextField>(WIDTH - 2 * FRAME_X - 20, SECTION_HEIGHT,
                                                      TypeTexts::word(titleKey), SECTION_COLOUR, true);
    title->setHAlign(rt::HAlign::Left);
    title->setX(10);
    title->setY(y);
    _frame->addChild(title);
    _sectionTitles.push_back(title);
    return y + SECTION_HEIGHT;
}

// Makes one row inside _frame and hands it back for the caller to keep. It does not move y on.
CentralCityUpLevAlertRender::Row CentralCityUpLevAlertRender::addRow(const std::string& url,
                                                                     const std::string& text, double y) {
    Row row;
    auto frame = engine::SkinAssets::image("img_IconBg");
    frame->setWidth(ICON_SIZE);
    frame->setHeight(ICON_SIZE);
    row.icon = engine::JUnit::create<engine::JIcon>(frame);
    row.icon->setX(10);
    // Centres the icon in the row: (74 - 64) / 2 = 5 below the row's top.
    row.icon->setY(y + (ROW_HEIGHT - ICON_SIZE) / 2);
    // With no path or no resource loader the row keeps its empty icon frame, and its text still
    // shows.
    if (!url.empty() && engine::Pools::resource) row.icon->setUrl(url);
    _frame->addChild(row.icon);
    // The width is 600 - 60 - 90 - 80 = 370, so the text ends at 460, clear of the chest's count
    // at 470.
    row.text = std::make_shared<engine::JTextField>(WIDTH - 2 * FRAME_X - TEXT_X - 80, ROW_HEIGHT, text,
                                                    TEXT_COLOUR);
    row.text->setFontSize(22);
    row.text->setHAlign(rt::HAlign::Left);
    row.text->setX(TEXT_X);
    row.text->setY(y);
    _frame->addChild(row.text);
    return row;
}

void CentralCityUpLevAlertRender::showRender(const std::any&) {
    if (_button) return;  // built once
    _level = CityLogic::getBuildTypeMaxLevel(BuildType::FORTRESS);

    // Must exist before the first addSection or addRow, which both add to it.
    _frame = std::make_shared<rt::Sprite>();
    // The frame's background is 540 wide and 580 high, and it is the first child so that titles
    // and rows are drawn over it.
    _frame->addChild(
        engine::SkinAssets::s9("s9_FrameRect", WIDTH - 2 * FRAME_X, HEIGHT - FRAME_Y - FRAME_BOTTOM));
    _frame->setX(FRAME_X);
    _frame->setY(FRAME_Y);
    addChild(_frame);
    auto ribbon = engine::SkinAssets::image("img_titleRed");
    ribbon->setWidth(WIDTH - 120);
    ribbon->setHeight(60);
    ribbon->setX(60);
    ribbon->setY(15);
    addChild(ribbon);
    // Has the same box as the ribbon, 480 x 60 at (60, 15), and is added after it so that the text
    // lies on top.
    _title = std::make_shared<engine::JTextField>(
        WIDTH - 120, 60, TypeTexts::word("centralCityUpLevAlertRender.des2"), TEXT_COLOUR, true);
    _title->setX(60);
    _title->setY(15);
    addChild(_title);
    _close = std::make_shared<CloseButton>();
    _close->setX(WIDTH - _close->width() - 5);
    _close->setY(5);
    addChild(_close);

    // The chest of the level, one of it.
    double y = addSection("centralCityUpLevAlertRender.des7", 10);
    // Chest items have consecutive ids, one per level: level 1 uses CHEST_ITEM itself and level 5
    // uses CHEST_ITEM + 4.
    _chestUrl = itemUrl(CentralCityUpLevLogic::CHEST_ITEM + _level - 1);
    _chest =
        addRow(_chestUrl, std::to_string(_level) + TypeTexts::word("centralCityUpLevAlertRender.des8"), y);
    // Shares the chest row's y and height, so the count lines up with the row's text.
    _chestCount = std::make_shared<engine::JTextField>(60, ROW_HEIGHT, "1", TEXT_COLOUR);
    _chestCount->setX(WIDTH - 2 * FRAME_X - 70);
    _chestCount->setY(y);
    _frame->addChild(_chestCount);
    // The first section ends here at 10 + 34 + 74 = 118, where the next title starts.
    y += ROW_HEIGHT;

    // The buildings the level opens.
    y = addSection("centralCityUpLevAlertRender.des5", y);
    const auto& logic = CentralCityUpLevLogic::getInstance();
    // Every opened building gets the same general icon; only the name tells them apart.
    for (uint32_t type : logic.upOpenBuild(_level)) {
        _builds.push_back(addRow(BUILD_ICON, BuildType::getName(type), y));
        y += ROW_HEIGHT;
    }
    // A level that opens nothing gets one line of text instead, which takes 34 of height and not a
    // row's 74.
    if (_builds.empty()) {
        _noBuild = std::make_shared<engine::JTextField>(WIDTH - 2 * FRAME_X - 20, SECTION_HEIGHT,
                                                        TypeTexts::word("centralCityUpLevAlertRender.des6"),
                                                        TEXT_COLOUR);
        _noBuild->setHAlign(rt::HAlign::Left);
        _noBuild->setX(10);
        _noBuild->setY(y);
        _frame->addChild(_noBuild);
        y += SECTION_HEIGHT;
    }

    // The hero experience and the score.
    y = addSection("centralCityUpLevAlertRender.des4", y);
    const char* labels[] = {"centralCityUpLevAlertRender.des9", "centralCityUpLevAlertRender.des10"};
    const auto values = logic.upOpenBuildValue(_level);
    // Values and labels are paired by index, experience first and score second. The limit of 2
    // keeps the loop within labels if the logic returns more values.
    for (size_t i = 0; i < values.size() && i < 2; ++i) {
        _awards.push_back(
            addRow(values[i].url, TypeTexts::word(labels[i]) + "+" + std::to_string(values[i].des), y));
        y += ROW_HEIGHT;
    }

    _button = std::make_shared<YellowButton>(TypeTexts::word("centralCityUpLevAlertRender.des3"), 210, 60);
    _button->setX((WIDTH - _button->width()) / 2);
    // Measured from the dialog's bottom, so the button ends 10 above the frame's lower edge,
    // whatever the number of rows.
    _button->setY(HEIGHT - FRAME_BOTTOM - _button->height() - 10);
    _button->setName("centralCityUpLev:claim");  // for the desktop's control input
    addChild(_button);
    // The casts give the two button classes one common type, which the braced list needs.
    for (const auto& button : {std::static_pointer_cast<engine::JButton>(_button),
                               std::static_pointer_cast<engine::JButton>(_close)})
        _listeners.emplace_back(
            button->addEventListener(engine::JButton::TRIGGERED, [this](rt::Event&) { close(); }));

    // Skipped without a chest picture, as the flight would have no icon to show.
    if (!_chestUrl.empty()) HintView::hint("", {HintView::HintIcon{_chestUrl, 1, std::nullopt}});
}

void CentralCityUpLevAlertRender::dispose() {
    // A second call stops here, so the base is not disposed twice.
    if (isDisposed()) return;
    // The listeners capture `this`, so they go before the buttons and the rest of the dialog.
    _listeners.clear();
    _chest = {};
    _builds.clear();
    _awards.clear();
    _sectionTitles.clear();
    _noBuild.reset();
    _chestCount.reset();
    _title.reset();
    _button.reset();
    _close.reset();
    _frame.reset();
    AlertRender::dispose();
}

}  // namespace game
