/*
 * Draws one row of the research panel, whose code decides its picture, its text and whether it
 * offers a button. `initUI` builds the parts, `setData` takes the code and picks the picture, and
 * `setStaticVo` then works out need, fulfilment and text from the level row. That order matters,
 * because `setStaticVo` reads the code and writes into the text field. The rules themselves come
 * from `AcademyUplevLogic` and `AcademyLogic`.
 */
#include "game/module/academy/view/AcademyUplevItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/logic/AcademyUplevLogic.h"
#include "game/module/city/panel/PanelTexts.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 52;
constexpr double TEXT_X = 70;
constexpr double TEXT_SIZE = 22;
constexpr double BUTTON_WIDTH = 130, BUTTON_HEIGHT = 46;
constexpr double GAP = 10;

}  // namespace

AcademyUplevItem::AcademyUplevItem(double width) : _width(width) {}

void AcademyUplevItem::initUI() {
    engine::JOpenListItem::initUI();
    if (auto bg = engine::SkinAssets::s9("s9_bgNongchangshuju", _width, HEIGHT - 4)) _title->addChild(bg);
    // Leaves room for flag and button: at a row width of 500 the text is 210 wide and ends at 280,
    // the flag ends at 350 and the button starts at 360.
    _text = std::make_shared<engine::JTextField>(std::max(1.0, _width - TEXT_X - BUTTON_WIDTH - 60 - 3 * GAP),
                                                 HEIGHT - 4, "", 0xFFFFFF);
    _text->setFontSize(TEXT_SIZE);
    _text->setHAlign(rt::HAlign::Left);
    _text->setX(TEXT_X);
    _title->addChild(_text);
    _getMore = std::make_shared<GreenButton>(
        TypeTexts::word("academy.upLvl.academyUplevItem.academyUplevItem1"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _getMore->setX(_width - BUTTON_WIDTH - GAP);
    _getMore->setY((HEIGHT - 4 - BUTTON_HEIGHT) / 2);
    // Hidden until `setStaticVo` finds a resource short.
    _getMore->setVisible(false);
    _getMore->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGetMore(); });
    _title->addChild(_getMore);
}

void AcademyUplevItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const auto* code = std::any_cast<int64_t>(&value);
    const int64_t next = code ? *code : 0;
    // A refill with the same code keeps its picture. The icon test lets the first fill through
    // even when the code equals the initial 0, which is also what a value of another type gives.
    if (next == _code && (_packIcon || _urlIcon)) return;
    _code = next;
    if (_packIcon) _packIcon->removeFromParent(true);
    _packIcon.reset();
    if (const auto* resource = AcademyUplevLogic::resourceOf(_code)) {
        _iconUrl.clear();
        // The address picture is hidden and kept for reuse, whereas the pack picture is removed
        // and made anew for each new code.
        if (_urlIcon) _urlIcon->setVisible(false);
        _packIcon = engine::SkinAssets::image(resource->icon);
        if (_packIcon) {
            _packIcon->setX((TEXT_X - _packIcon->width()) / 2);
            _packIcon->setY((HEIGHT - 4 - _packIcon->height()) / 2);
            _title->addChild(_packIcon);
        }
        return;
    }
    _iconUrl = _code == AcademyUplevLogic::SCHOOL_ROW ? "pic/build.img" : "pic/studydefault.img";
    if (!_urlIcon) {
        _urlIcon = std::make_shared<engine::JImage>();
        _urlIcon->setX((TEXT_X - ICON_SIZE) / 2);
        _urlIcon->setY((HEIGHT - 4 - ICON_SIZE) / 2);
        _urlIcon->setTouchable(false);
        _title->addChild(_urlIcon);
    }
    _urlIcon->setVisible(true);
    _urlIcon->setCompleteFun(engine::JImage::scaleTo(_urlIcon, ICON_SIZE, ICON_SIZE));
    if (engine::Pools::resource) _urlIcon->setUrl(_iconUrl);
}

// Does nothing without the text field, so before `initUI` or after `dispose`.
void AcademyUplevItem::setStaticVo(const TechTreeUplevCfgVo& row) {
    if (!_text) return;
    if (const auto* resource = AcademyUplevLogic::resourceOf(_code)) {
        _kind = KIND_RESOURCE;
        // The resource entry names the cost column by member pointer, so one branch serves all
        // resources. A cost of 500 with 300 in stock reads "500/300", the 300 in red, and leaves
        // `_ok` false.
        _need = row.*(resource->spend);
        const uint32_t held = AcademyUplevLogic::stock(*resource);
        _ok = held >= _need;
        const std::string have = std::to_string(held);
        _text->setHtmlText(std::to_string(_need) + "/" +
                           (_ok ? have : "<font color='#ff0000'>" + have + "</font>"));
    } else if (_code == AcademyUplevLogic::SCHOOL_ROW) {
        _kind = KIND_REQUIREMENT;
        _need = row.reqschoollevel;
        _ok = AcademyUplevLogic::schoolOk(row);
        _text->setText(fillTemplate(TypeTexts::word("diLevelName"),
                                    {std::to_string(_need), BuildType::getName(BuildType::STUDY_SCHOOL)}));
    } else {
        _kind = KIND_REQUIREMENT;
        // A code of -12 means research 12. Its level comes from the first matching prerequisite
        // column; an id matching neither of the first two takes the third.
        const uint32_t pre = uint32_t(-_code);
        _need = pre == row.pretype1   ? row.pretypelevel1
                : pre == row.pretype2 ? row.pretypelevel2
                                      : row.pretypelevel3;
        _ok = AcademyLogic::isConOk(pre, _need);

        _text->setText(fillTemplate(TypeTexts::word("diLevelName"),
                                    {std::to_string(_need), TechTreeType::getName(pre)}));
    }
    _getMore->setVisible(_kind == KIND_RESOURCE && !_ok);
    showFlag(_ok);
}

void AcademyUplevItem::showFlag(bool ok) {
    // The old flag goes first, since a row is filled repeatedly and would otherwise stack flags.
    // Without a picture the row simply has none.
    if (_flag) _flag->removeFromParent(true);
    _flag = engine::SkinAssets::image(ok ? "img_Yes" : "img_No");
    if (!_flag) return;
    _flag->setX(_width - BUTTON_WIDTH - 2 * GAP - _flag->width());
    _flag->setY((HEIGHT - 4 - _flag->height()) / 2);
    _title->addChild(_flag);
}

void AcademyUplevItem::onGetMore() {
    const auto* resource = AcademyUplevLogic::resourceOf(_code);
    // Passes the full cost, not the shortfall.
    if (resource) BuildingPanelOpeners::openResourceItems(uint32_t(_code), _need, resource->field);
}

void AcademyUplevItem::dispose() {
    _packIcon.reset();
    _urlIcon.reset();
    _text.reset();
    _flag.reset();
    _getMore.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
