/*
 * Builds two tappable entries, equipment and artifacts, each with a stripe, a picture, a label and
 * an arrow. Whether artifacts are open is read once in initilize() and kept in _locked, which
 * decides the label, the padlock and whether a tap works. Pictures are placed in a completion
 * callback, because their size is needed for it. A tap reaches onEntry(), which opens the detail
 * panel for that line.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListPage.h"

#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeCatalogue.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double PICTURE_X = 20, LABEL_X = 100, LABEL_WIDTH = 300, ARROW_RIGHT = 50;
// Both arrays are indexed by line, the number that onEntry() receives, so their order must match.
constexpr const char* LABELS[2] = {"forge.equip", "forge.artifact"};
constexpr const char* PICTURES[2] = {"equipment/equip.img", "equipment/artifact.img"};

}  // namespace

ForgeEquipListPage::ForgeEquipListPage(double width, double height) : engine::ViewBaseSkin(width, height) {}

void ForgeEquipListPage::initilize() {
    _locked = !ForgeCatalogue::artifactsOpen();
    for (uint32_t line = 0; line < 2; ++line) {
        auto entry = std::make_shared<rt::Sprite>();
        entry->setName(ENTRY_NAMES[line]);
        auto stripe = std::make_shared<TitleYellow>(_viewWidth, ENTRY_HEIGHT);
        stripe->setAlpha(ForgeCatalogue::STRIPE_ALPHA);
        entry->addChild(stripe);
        auto picture = std::make_shared<engine::JImage>();
        picture->setTouchable(false);
        picture->setX(PICTURE_X);
        const bool locked = line == ForgeCatalogue::ARTIFACT && _locked;
        // The picture keeps the callback, so a shared pointer in it would make the picture hold
        // itself and never be freed.
        std::weak_ptr<engine::JImage> weakPicture = picture;
        picture->setCompleteFun([this, weakPicture, locked] {
            auto shown = weakPicture.lock();
            if (!shown) return;
            shown->setY((ENTRY_HEIGHT - shown->height()) / 2);
            // The callback may run more than once, so an existing padlock is not made again. A
            // height of 0 gives nothing to centre on.
            if (!locked || shown->height() <= 0 || _padlock) return;
            _padlock = engine::SkinAssets::image("img_artifactLock");
            if (!_padlock || !_entries[ForgeCatalogue::ARTIFACT]) return;
            _padlock->setTouchable(false);
            // Centred on the picture: at x 20 with a width of 80, a padlock of 30 lies at 20 + 25
            // = 45.
            _padlock->setX(shown->x() + (shown->width() - _padlock->width()) / 2);
            _padlock->setY(shown->y() + (shown->height() - _padlock->height()) / 2);
            _entries[ForgeCatalogue::ARTIFACT]->addChild(_padlock);
        });
        entry->addChild(picture);
        // Set after the callback, so a picture that completes at once is still placed.
        picture->setUrl(PICTURES[line]);
        auto label = std::make_shared<engine::JTextField>(LABEL_WIDTH, ENTRY_HEIGHT, "", 0xFFE27A, true);
        label->setHAlign(rt::HAlign::Left);
        label->setX(LABEL_X);
        label->setTouchable(false);
        if (locked)
            label->setHtmlText(languageText(LABELS[line]) + "\n<font color='" + CONDITION_COLOUR + "'>" +
                               languageText("forge.artifactOpenCondition") + "</font>");
        else
            label->setText(languageText(LABELS[line]));
        entry->addChild(label);
        if (auto arrow = engine::SkinAssets::image("img_jiantou")) {
            arrow->setTouchable(false);
            // The arrow's right edge stays 50 from the view's: a view of 640 and an arrow of 20
            // give 570.
            arrow->setX(_viewWidth - ARROW_RIGHT - arrow->width());
            arrow->setY((ENTRY_HEIGHT - arrow->height()) / 2);
            entry->addChild(arrow);
        }
        entry->setY(line * ENTRY_HEIGHT + TOP);
        addChild(entry);
        // A locked entry gets the listener too; onEntry() is what ignores its tap.
        TouchUtils::addEventListener(
            "triggered", [this, line](rt::Event&) { onEntry(line); }, entry);
        _entries[line] = entry;
        _pictures[line] = picture;
        _labels[line] = label;
    }
}

void ForgeEquipListPage::onEntry(uint32_t line) {
    if (line == ForgeCatalogue::ARTIFACT && _locked) return;
    if (line > ForgeCatalogue::ARTIFACT) return;
    openForgePanel(engine::Mediator::create<ForgeEquipListDetailMediator>(line));
}

// An entry is still null if initilize() has not run, hence the test before asking for its
// listener. The listener captures this page, so it is removed before the entry is let go.
void ForgeEquipListPage::dispose() {
    for (auto& entry : _entries) {
        if (entry && TouchUtils::isRegistered(entry.get()))
            TouchUtils::removeEventListener("triggered", {}, entry);
        entry.reset();
    }
    for (auto& picture : _pictures) picture.reset();
    for (auto& label : _labels) label.reset();
    _padlock.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
