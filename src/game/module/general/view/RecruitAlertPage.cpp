/*
 * Builds a detail card for one general type, with a button that closes it. showRender reads the
 * parameters and looks up the configuration row before it hands over to the base class, because
 * initDisplayContent builds from those fields. The content is laid out from top to bottom with a
 * running y, so a changed height moves what follows it. The lists are filled last, once both
 * exist. The filling, the button's state and its action are virtual steps that a subclass can
 * replace without touching the layout.
 */
#include "game/module/general/view/RecruitAlertPage.h"

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/AddStarListItem.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double GAP_OF_LOOK = AlertDefaultRender::GAP;

// Tight gaps: the whole card fits the 570 its callers give it.
constexpr double SIDE = 20, DES_GAP = 10, TIGHT = 4, HEADING_HEIGHT = 22, DIVIDER_HEIGHT = 190;
constexpr uint32_t DIVIDER_COLOUR = 0x8A6A3A;

std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& value,
                                         uint32_t colour = AddListItem::NAME_COLOUR) {
    auto field = std::make_shared<engine::JTextField>(width, height, value, colour);
    field->setFontSize(RecruitAlertPage::FONT_SIZE);
    field->setTouchable(false);
    return field;
}

}  // namespace

RecruitAlertPage::RecruitAlertPage() = default;

RecruitAlertPage::~RecruitAlertPage() = default;

void RecruitAlertPage::showRender(const std::any& data) {
    engine::RenderParams params;
    // Data that holds no RenderParams counts as an empty set of parameters.
    if (const auto* given = engine::RenderParams::from(data)) params = *given;
    _hideBtn = params.flag("hideBtn", false);
    _generalType = static_cast<uint32_t>(params.number("generalType"));
    _mVo = GeneralLogic::getGeneralInfoByType(_generalType);
    if (_mVo) params.set("title", languageText("gymons.generalDetail"));
    // The dialog's look adds its margin to the height it is given: the card keeps to its callers' height.
    if (params.has("renderHeight"))
        params.set("renderHeight", params.number("renderHeight") - 2 * GAP_OF_LOOK);
    AlertDefaultRender::showRender(params);
}

void RecruitAlertPage::initDisplayContent() {
    // Without a row there is nothing to lay out, and updateAdd and updataStar, which read _mVo
    // unchecked, must not run.
    if (!_mVo) return;
    // SIDE comes off twice, so a _renderWidth of 560 leaves 520. The two lists take 220 each and
    // would overlap below a _renderWidth of 480.
    const double width = _renderWidth - 2 * SIDE;
    auto& content = *_content2;
    _iconItem = engine::JUnit::create<GeneralItem>();
    _iconItem->setGeneralData(*_mVo);
    _iconItem->setNameBgBo(false);
    _iconItem->setNameColor(AddListItem::NAME_COLOUR);
    _iconItem->setTouchable(false);
    content.addChild(_iconItem);
    // The tile's width decides where the description starts; 120 is used when the tile has no
    // skin. With 520 of content and a tile of 120 the text gets 520 - 120 - 10 = 390.
    const double tileWidth = _iconItem->skin() ? _iconItem->skin()->width() : 120;
    const double tileHeight = _iconItem->height();

    _des = text(width - tileWidth - DES_GAP, DES_HEIGHT, TypeTexts::dbName(_mVo->des));
    _des->setHAlign(rt::HAlign::Left);
    _des->setVAlign(rt::VAlign::Top);
    _des->setAutoSize(rt::AutoSize::Vertical);
    _des->setX(tileWidth + DES_GAP);
    content.addChild(_des);

    // The description grows with its text, so its height is read only after text and width are
    // set. The taller of it and the tile places the first line.
    double y = std::max(tileHeight, _des->height()) + TIGHT / 2;
    auto top = std::make_shared<Jline>(width);
    top->setY(y);
    content.addChild(top);
    y += TIGHT;
    const double rightX = width - LIST_WIDTH;
    auto propHeading = text(LIST_WIDTH, HEADING_HEIGHT, languageText("gymons.prop"));
    propHeading->setHAlign(rt::HAlign::Left);
    propHeading->setY(y);
    content.addChild(propHeading);
    auto upHeading = text(LIST_WIDTH, HEADING_HEIGHT, languageText("gymons.upprop"));
    upHeading->setHAlign(rt::HAlign::Left);
    upHeading->setX(rightX);
    upHeading->setY(y);
    content.addChild(upHeading);
    auto divider = std::make_shared<rt::Quad>(2, DIVIDER_HEIGHT, DIVIDER_COLOUR);
    divider->setX(width / 2);
    divider->setY(y);
    content.addChild(divider);
    y += HEADING_HEIGHT;

    _addPageList = std::make_shared<engine::JList>(
        LIST_WIDTH, LIST_HEIGHT,
        [] {
            return engine::JOpenListItem::create<AddListItem>(
                LIST_WIDTH, ROW_HEIGHT, AddListItem::NAME_COLOUR, AddListItem::VALUE_COLOUR, FONT_SIZE, true);
        },
        GeneralLogic::MAXEFFECTLEN);
    _addPageList->setY(y);
    content.addChild(_addPageList);
    // The factory below holds its own reference to the row, so creating items does not depend on
    // the page's field.
    auto row = _mVo;
    _addStarList = std::make_shared<engine::JList>(
        LIST_WIDTH, LIST_HEIGHT,
        [row] {
            return engine::JOpenListItem::create<AddStarListItem>(
                LIST_WIDTH, ROW_HEIGHT, AddListItem::NAME_COLOUR, AddListItem::VALUE_COLOUR, FONT_SIZE, row);
        },
        7);
    _addStarList->setX(rightX);
    _addStarList->setY(y);
    content.addChild(_addStarList);
    // With the headings at y0, the divider ends at y0 + 190 and the lists at y0 + 22 + 170 = y0 +
    // 192, so the lists decide and the line lands at y0 + 194.
    y = std::max(divider->y() + DIVIDER_HEIGHT, y + LIST_HEIGHT) + TIGHT / 2;
    auto bottom = std::make_shared<Jline>(width);
    bottom->setY(y);
    content.addChild(bottom);
    y += TIGHT;

    // _hideBtn only chooses the label here; the button is added and closes the page either way.
    _btn = std::make_shared<GreenButton>(languageText(_hideBtn ? "tempWord7" : "gymons.recruit"),
                                         BUTTON_WIDTH, BUTTON_HEIGHT);
    _btn->setX((width - BUTTON_WIDTH) / 2);
    _btn->setY(y);
    content.addChild(_btn);
    // Going through the virtual onBtn lets an override take effect. The lambda holds a bare this,
    // so the listener must not outlive the page.
    _btnListener = _btn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBtn(); });
    // Shares the button's y and starts hidden; with both visible, one would cover the other.
    _btnText = text(width, BUTTON_HEIGHT, languageText("general.hasGeneralComposs"));
    _btnText->setY(y);
    _btnText->setVisible(false);
    content.addChild(_btnText);

    updateAdd();
    updataStar();
    updateBtn();
}

void RecruitAlertPage::updateAdd() {
    std::vector<std::any> rows;
    // The star count is fixed at 5 and the level is the type's highest, so the rows do not depend
    // on any general the player owns.
    for (auto& group : GeneralLogic::getAddTypes(_mVo->generalType, _mVo->maxLevel, 5))
        rows.emplace_back(std::move(group));
    _addPageList->setDatas(std::move(rows));
}

void RecruitAlertPage::updataStar() {
    std::vector<std::any> rows;
    // Each row's data is its star number as a uint32_t. A maxStar of 7 gives rows 1 to 7, 12 stops
    // at 10, and 0 leaves the list empty.
    for (uint32_t star = 1; star <= std::min<uint32_t>(_mVo->maxStar, 10); ++star) rows.emplace_back(star);
    _addStarList->setDatas(std::move(rows));
}

// Runs last in initDisplayContent, so an override finds the button, its text and both lists in
// place.
void RecruitAlertPage::updateBtn() {}

void RecruitAlertPage::onBtn() {
    close();
}

void RecruitAlertPage::dispose() {
    if (isDisposed()) return;
    // Dropped before the base class tears the page down, so no late trigger reaches onBtn.
    _btnListener.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
