/*
 * Offers the ranks the player may give as tab buttons and turns the choice into a promotion or
 * demotion request. showRender stores the member's rank, id and name; initDisplayContent builds
 * the options and listens to the group, keeping _chosen in step with the selection. onChange
 * compares _chosen with the member's rank to pick the request. Ranks count from 1 and the group's
 * indexes from 0, so the code converts between them in both directions, and _chosen = 0 stands for
 * no choice.
 */
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberUplevelSummonPage.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/logic/AllianceSubManagerAuthLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberManageSummonPage.h"
#include "game/net/core/LanguageText.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double OPTION_SIZE = 110, OPTION_GAP = 10, ICON_SIZE = 48;
constexpr uint32_t PALE = 0xFFF2CC;
// The dialog's paper is pale: its text is dark.
constexpr uint32_t INK = 0x4A2A10;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceMemberList.";
// Attribute names looked up through rankWord, indexed by rank - 1: there must be one for each of
// the OPTIONS ranks.
constexpr const char* OPTION_LABELS[] = {"fir", "sec", "tir", "four"};

std::string word(const char* key) {
    return languageText(std::string(WORDS) + key);
}

// An attribute of the current-rank entry (the option labels, the change caption).
std::string rankWord(const char* attribute) {
    const auto& texts = engine::Pools::language;
    return texts ? texts->attribute(std::string(WORDS) + "currentRank", attribute) : std::string();
}

}  // namespace

// Own rank 3 gets options 1 and 2, own rank 4 gets 1 to 3, and any other value gets all four, the
// 0 for a missing player included. Whether the picker opens at all is decided by the member
// pop-up's rank button. The result must not exceed OPTIONS, because it bounds the loop that fills
// _options and reads OPTION_LABELS.
uint32_t AllianceMemberUplevelSummonPage::highestOffered(int32_t own) {
    if (own == 3) return 2;
    if (own == 4) return 3;
    return OPTIONS;
}

void AllianceMemberUplevelSummonPage::showRender(const std::any& data) {
    const engine::RenderParams* given = engine::RenderParams::from(data);
    if (!given) return;
    _memberRank = static_cast<uint32_t>(given->number("rank"));
    _id = static_cast<uint32_t>(given->number("id"));
    // The name comes under "name" here, whereas the member's pop-up takes it under "txt".
    _name = given->text("name");
    AlertDefaultRender::showRender(engine::RenderParams{{"title", word("upORdown")},
                                                        {"renderWidth", given->number("width", 560)},
                                                        {"renderHeight", given->number("height", 400)}});
}

void AllianceMemberUplevelSummonPage::initDisplayContent() {
    // A dialog 560 wide leaves 500 for the content; the floor of 1 keeps the width positive in a
    // very narrow one.
    const double width = std::max(1.0, renderWidth() - 60);
    const auto& auth = AllianceSubManagerAuthLogic::getInstance();
    _text = std::make_shared<engine::JTextField>(width, 70, "", INK);
    _text->setHAlign(rt::HAlign::Left);
    _text->setFontSize(20);
    _text->setText(_name + "||" + word("currentRank") + auth.autoNameStr(int32_t(_memberRank)) + "。\n" +
                   word("chooseNewRank"));
    _content2->addChild(_text);

    const uint32_t highest = highestOffered(CityData::player ? CityData::player->sRank : 0);
    _group = std::make_shared<engine::JTabButtonGroup>(int(OPTION_GAP));
    // The group selects nothing by itself: a rank not offered leaves every option unselected.
    _group->setIsSelectionRequired(false);
    for (uint32_t rank = 1; rank <= highest; ++rank) {
        auto option = std::make_shared<engine::JTabButton>(
            engine::SkinAssets::s9("s9_btn_Disabled", OPTION_SIZE, OPTION_SIZE),
            engine::SkinAssets::s9("s9_btn_Green", OPTION_SIZE, OPTION_SIZE));
        option->setName(OPTION_PREFIX + std::to_string(rank));
        auto icon = std::make_shared<engine::JImage>();
        // Icon and label take no touches, so a tap on them counts for the option they lie on.
        icon->setTouchable(false);
        icon->setUrl("alliance/rank" + std::to_string(rank) + ".img");
        // Centres the icon across the option: (110 - 48) / 2 = 31.
        icon->setX((OPTION_SIZE - ICON_SIZE) / 2);
        icon->setY(10);
        option->content()->addChild(icon);
        auto label = engine::JTextField::line(OPTION_SIZE, 30, 18, PALE);
        label->setTouchable(false);
        label->setText(rankWord(OPTION_LABELS[rank - 1]));
        label->setY(OPTION_SIZE - 40);
        option->content()->addChild(label);
        _options[rank - 1] = option;
        _group->addButton(option);
    }
    // Rank 5 is not offered: the leadership goes by the transfer page.
    if (_memberRank >= 1 && _memberRank <= highest) {
        // This runs before the listener below is added, so _chosen has to be set by hand. A member
        // of rank 2 gets index 1 and _chosen = 2. From then on the group must keep a selection.
        _group->setSelectedIndex(int(_memberRank - 1));
        _chosen = _memberRank;
        _group->setIsSelectionRequired(true);
    }
    _groupListener = _group->addEventListener("change", [this](rt::Event&) {
        if (!_group) return;
        const int index = _group->selectedIndex();
        // For a member whose rank was not offered, the first tap arrives here with nothing chosen
        // before: index 0 becomes rank 1, and from now on a selection is required.
        if (index >= 0) {
            _chosen = uint32_t(index + 1);
            _group->setIsSelectionRequired(true);
            return;
        }
        // Once an option is chosen one stays selected: a cleared selection returns to the last choice,
        // so that "change" sends what the picker shows.
        if (_chosen != 0) _group->setSelectedIndex(int(_chosen) - 1);
    });
    _group->setY(_text->height() + 10);
    // Centres the options in the content. Four of them with their gaps take 4 * 110 + 3 * 10 =
    // 470, which leaves 15 on the left of a width of 500; a group wider than the content starts at
    // 0 instead of a negative x.
    _group->setX(std::max(0.0, (width - _group->widthNumber()) / 2));
    _content2->addChild(_group);

    const double buttonsY = _group->y() + OPTION_SIZE + 20;
    _cancel = std::make_shared<RedButton>(word("cancle"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _cancel->setName(CANCEL_BUTTON);
    // The two buttons stand 20 to either side of the middle: cancel ends at width / 2 - 20 and
    // change starts at width / 2 + 20.
    _cancel->setX(width / 2 - BUTTON_WIDTH - 20);
    _cancel->setY(buttonsY);
    _cancelListener =
        _cancel->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onCancel(); });
    _content2->addChild(_cancel);
    _change = std::make_shared<GreenButton>(rankWord("change"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _change->setName(CHANGE_BUTTON);
    _change->setX(width / 2 + 20);
    _change->setY(buttonsY);
    _changeListener =
        _change->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onChange(); });
    _content2->addChild(_change);
    // This button is added to the dialog itself and not to _content2, so it is placed by
    // renderWidth() rather than the content's width, and dispose removes it separately.
    _x = std::make_shared<GreenButton>("X", 50, 50);
    // Left of the dialog's own close button, which stands in the top right corner.
    _x->setX(renderWidth() - 140);
    _x->setY(GAP);
    _xListener = _x->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onCancel(); });
    addChild(_x);
}

void AllianceMemberUplevelSummonPage::onChange() {
    // The request carries the target rank, not a number of steps: for a member of rank 2, choosing
    // 4 promotes straight to 4 and choosing 1 demotes to 1. No choice, or the present rank, sends
    // nothing, but the dialogs still close.
    const uint32_t chosen = _chosen, current = _memberRank, id = _id;
    if (chosen != 0 && chosen > current)
        AllianceNetLogic::promoteAlliance(id, int32_t(chosen));
    else if (chosen != 0 && chosen < current)
        AllianceNetLogic::demoteAlliance(id, int32_t(chosen));
    // The member's pop-up closes as well, since its title and its buttons were made for the old
    // rank.
    engine::JAlert::close({RENDER_ID, AllianceMemberManageSummonPage::RENDER_ID});
}

void AllianceMemberUplevelSummonPage::onCancel() {
    close();
}

void AllianceMemberUplevelSummonPage::dispose() {
    if (isDisposed()) return;
    // The listeners go first, so that taking the group apart cannot call back into this page.
    _groupListener.reset();
    _changeListener.reset();
    _cancelListener.reset();
    _xListener.reset();
    if (_group) _group->dispose();
    _group.reset();
    _options = {};
    _change.reset();
    _cancel.reset();
    if (_x) _x->removeFromParent(true);
    _x.reset();
    _text.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
