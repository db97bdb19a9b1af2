/*
 * Pairs each tab of a button group with a page at the same index and shows the page of the
 * selected tab. The group holds the selection; its "change" runs switchPage, which swaps the page
 * views in a container and fires this object's own "change". Both lists must grow and shrink
 * together, since the index is the one link between them. Listeners may destroy the object during
 * a notice, so code that goes on after one checks the life token first.
 */
#include "engine/display/JTabButtonPage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/display/ITabPage.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"

namespace engine {

namespace {

int wholeGap(double gap) {
    // The bound is tested before the cast: 7.9 becomes 7, NaN and 1000000 become 0.
    return std::isfinite(gap) && std::abs(gap) < 1e6 ? static_cast<int>(gap) : 0;
}

}  // namespace

JTabButtonPage::JTabButtonPage(double buttonGap, const std::string& layoutStyle)
    : _buttons(std::make_shared<JTabButtonGroup>(wholeGap(buttonGap), layoutStyle)),
      _pagePart(std::make_shared<rt::Sprite>()),
      _layoutStyle(layoutStyle) {
    addChild(_pagePart);
    _groupListener = _buttons->addEventListener("change", [this](rt::Event&) { switchPage(); });
    addChild(_buttons);
}

JTabButtonPage::~JTabButtonPage() = default;

void JTabButtonPage::addButtonAndPage(const std::shared_ptr<JTabButton>& button, const Page& page) {
    // The group goes first: if it rejects a null or repeated button, no page is left without a
    // tab.
    _buttons->addButton(button);
    _pages.push_back(page);
    std::weak_ptr<int> life = _life;
    // The group selects its first tab without "change", so the page is brought up by hand.
    switchPage();
    if (life.expired() || isDisposed()) return;
    movePageTo();
}

void JTabButtonPage::addButtonsAndPages(const std::vector<std::shared_ptr<JTabButton>>& buttons,
                                        const std::vector<Page>& pages) {
    if (buttons.size() != pages.size()) throw std::logic_error("Buttons length is not equie pages length.");
    std::weak_ptr<int> life = _life;
    for (size_t i = 0; i < buttons.size() && !life.expired() && !isDisposed(); ++i)
        addButtonAndPage(buttons[i], pages[i]);
}

void JTabButtonPage::removeButtonAndPage(const JTabButton* button, const Page& page, bool dispose) {
    auto found = std::find(_pages.begin(), _pages.end(), page);
    if (found == _pages.end()) return;
    // The page leaves before the tab, so a "change" fired by the group finds both lists at equal
    // length.
    _pages.erase(found);
    if (page) page->removeFromParent(dispose);
    _buttons->removeButton(button, dispose);
}

void JTabButtonPage::removeAll(bool dispose) {
    std::vector<Page> pages = std::move(_pages);
    _pages.clear();
    for (const Page& page : pages)
        if (page) page->removeFromParent(dispose);
    _buttons->removeAllButtons(dispose);
}

void JTabButtonPage::movePageTo(double addX, double addY) {
    if (_layoutStyle == "horizontal") {
        _pagePart->setX(addX);
        // Tabs 40 high and an addY of 10 put the pages at y = 50.
        _pagePart->setY(_buttons->heightNumber() + addY);
    } else {
        _pagePart->setX(_buttons->widthNumber() + addX);
        _pagePart->setY(addY);
    }
    _w = _pagePart->x() + _pagePart->width();
    _h = _pagePart->y() + _pagePart->height();
}

void JTabButtonPage::moveButtonTo(double posX, double posY) {
    _buttons->setX(posX);
    _buttons->setY(posY);
}

void JTabButtonPage::swapBtnsAndPage() {
    swapChildren(_buttons.get(), _pagePart.get());
}

int JTabButtonPage::selectedIndex() const {
    return _buttons->selectedIndex();
}

void JTabButtonPage::setSelectedIndex(int value) {
    if (value == _selectedIndex || value == _buttons->selectedIndex()) return;
    // switchPage follows through the group's event; an index outside the tabs throws
    // std::out_of_range there.
    _buttons->setSelectedIndex(value);
}

void JTabButtonPage::switchPage() {
    _selectedIndex = _buttons->selectedIndex();
    // Detached without being disposed, so the page can be shown again later.
    if (_selectedPage) _selectedPage->removeFromParent(false);
    if (_selectedIndex >= 0 && _selectedIndex < static_cast<int>(_pages.size())) {
        _selectedPage = _pages[static_cast<size_t>(_selectedIndex)];
        if (_selectedPage) {
            // A page builds its view the first time it is shown.
            if (!_selectedPage->isInited()) _selectedPage->initView();
            if (rt::DisplayObjectPtr view = _selectedPage->view()) _pagePart->addChild(view);
        }
    }
    dispatchEventWith("change");
}

void JTabButtonPage::dispose() {
    if (isDisposed()) return;
    std::weak_ptr<int> life = _life;
    // Clearing a live selection runs switchPage and fires "change" once more before the teardown.
    removeAll(true);
    if (life.expired()) return;
    _pages.clear();
    _selectedPage.reset();
    _groupListener.reset();
    _buttons->removeFromParent(true);
    _pagePart->removeFromParent(true);
    rt::Sprite::dispose();
}

}  // namespace engine
