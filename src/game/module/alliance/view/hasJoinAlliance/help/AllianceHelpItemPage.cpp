/*
 * Lays out two value boxes side by side with two lines of text under them, and fills them from the
 * player record and the help store. The bottom edge is summed up while the lines are placed, so
 * numY() answers 0 until initilize has run. The three redraw methods each write one field and
 * return when it is absent, so they may be called before the layout or after dispose.
 */
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpItemPage.h"

#include <algorithm>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 20, BOX_HEIGHT = 64, ICON_SIZE = 48, LINE = 34;
constexpr uint32_t PALE = 0xFFF2CC, GREEN = 0x7CFC00;
// Dark figures: the value boxes are pale.
constexpr uint32_t VALUE = 0x4A2A10;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceHelp.";

}  // namespace

// Builds one box at x from back to front: the background, the icon, then the number field, which
// is returned for the caller to fill. If the background picture is missing, the icon and the
// number are still added.
std::shared_ptr<engine::JTextField> AllianceHelpItemPage::valueBox(double x, double width, const char* icon) {
    if (auto box = engine::SkinAssets::s9("s9_shuzhixianshi", width, BOX_HEIGHT)) {
        box->setTouchable(false);
        box->setX(x);
        box->setY(10);
        addChild(box);
    }
    auto image = std::make_shared<engine::JImage>();
    image->setTouchable(false);
    image->setX(x + 8);
    image->setY(10 + (BOX_HEIGHT - ICON_SIZE) / 2);
    // The badge keeps to its square, left of the value, whatever its picture's size.
    image->setCompleteFun(engine::JImage::scaleTo(image, ICON_SIZE, ICON_SIZE));
    // The completion handler is set before the url, so a picture that completes at once is scaled
    // too.
    image->setUrl(icon);
    addChild(image);
    // The field starts 64 from the box's left edge and is 72 narrower than the box, which leaves 8
    // free on the right.
    auto value = engine::JTextField::line(std::max(1.0, width - ICON_SIZE - 24), BOX_HEIGHT, 24, VALUE);
    value->setHAlign(rt::HAlign::Left);
    value->setTouchable(false);
    value->setX(x + ICON_SIZE + 16);
    value->setY(10);
    addChild(value);
    return value;
}

void AllianceHelpItemPage::initilize() {
    const double width = std::max(1.0, _viewWidth);
    // Two boxes and three margins share the width: at 640 each box is (640 - 60) / 2 = 290 wide,
    // and the second starts at 40 + 290 = 330.
    const double box = std::max(1.0, (width - 3 * SIDE) / 2);
    _honor = valueBox(SIDE, box, "alliance/honor.img");
    _loyalty = valueBox(2 * SIDE + box, box, "alliance/loyal.img");
    double y = 10 + BOX_HEIGHT + 10;
    _contribution = engine::JTextField::line(std::max(1.0, width - 2 * SIDE), LINE, 22, PALE);
    _contribution->setHAlign(rt::HAlign::Left);
    _contribution->setTouchable(false);
    _contribution->setX(SIDE);
    _contribution->setY(y);
    addChild(_contribution);
    y += LINE;
    _explanation = engine::JTextField::line(std::max(1.0, width - 2 * SIDE), LINE, 16, PALE);
    _explanation->setHAlign(rt::HAlign::Left);
    _explanation->setTouchable(false);
    _explanation->setX(SIDE);
    _explanation->setY(y);
    _explanation->setText(languageText(std::string(WORDS) + "allianceHelpPointDes"));
    addChild(_explanation);
    // The first text line sits at 84 and the second at 118, so the bottom edge is 118 + 34 = 152.
    _numY = y + LINE;
    upAllianceHonor();
    updateResource();
    update();
    // Registered last, when the fields exist and hold their first values.
    _registration = InterFaceRegistration(this);
}

void AllianceHelpItemPage::update() {
    if (!_contribution) return;
    const AllianceHelpData& help = AllianceHelpData::getInstance();
    // Three coloured pieces in one line: with 3 of 20, the pale label is followed by a green 3 and
    // a pale /20.
    _contribution->setHtmlText(
        StringUtils::htmlColor(languageText(std::string(WORDS) + "allianceHelpPoint"), PALE) +
        StringUtils::htmlColor(std::to_string(help.nContribution), GREEN) +
        StringUtils::htmlColor("/" + std::to_string(help.nContributionUpperLimit), PALE));
}

void AllianceHelpItemPage::upAllianceHonor() {
    // Until there is a player record the box shows 0.
    if (_honor) _honor->setText(std::to_string(CityData::player ? CityData::player->allianceTotalHonor : 0));
}

void AllianceHelpItemPage::updateResource() {
    if (_loyalty) _loyalty->setText(std::to_string(CityData::player ? CityData::player->allianceLoyalty : 0));
}

void AllianceHelpItemPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    _honor.reset();
    _loyalty.reset();
    _contribution.reset();
    _explanation.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
