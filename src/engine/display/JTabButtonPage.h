#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace engine {

class ITabPage;
class JTabButton;
class JTabButtonGroup;

// A tab row with one page per tab: selecting a tab takes the page shown off
// the page area, builds the new page the first time it shows and shows it.
// "change" (no data) follows every page switch. The widget owns its tabs and
// pages.
class JTabButtonPage : public rt::Sprite {
public:
    using Page = std::shared_ptr<ITabPage>;

    // The gap is cut to a whole number.
    explicit JTabButtonPage(double buttonGap = 5, const std::string& layoutStyle = "horizontal");
    ~JTabButtonPage() override;

    // Shows the selected page (and dispatches "change") at every addition,
    // then puts the page area back without offsets.
    void addButtonAndPage(const std::shared_ptr<JTabButton>& button, const Page& page);
    // Lists of different lengths throw std::logic_error before anything is added.
    void addButtonsAndPages(const std::vector<std::shared_ptr<JTabButton>>& buttons,
                            const std::vector<Page>& pages);
    // Nothing when the page is not here.
    void removeButtonAndPage(const JTabButton* button, const Page& page, bool dispose = true);
    void removeAll(bool dispose = true);

    // Places the page area beside the tabs (below a row, right of a column) and
    // measures the widget; the tabs' own position does not enter.
    void movePageTo(double addX = 0, double addY = 0);
    void moveButtonTo(double posX, double posY);
    // Exchanges the drawing order of the tabs and the page area.
    void swapBtnsAndPage();

    int selectedIndex() const;
    // Switches the page as a tap does (one "change"); out of range throws as the group's.
    void setSelectedIndex(int value);
    const Page& selectedPage() const { return _selectedPage; }
    const std::vector<Page>& pages() const { return _pages; }
    const std::shared_ptr<JTabButtonGroup>& buttonGourp() const { return _buttons; }
    const std::shared_ptr<rt::Sprite>& pagePart() const { return _pagePart; }
    double widthNumber() const { return _w; }
    double heightNumber() const { return _h; }

    void dispose() override;

private:
    void switchPage();

    std::shared_ptr<JTabButtonGroup> _buttons;
    std::vector<Page> _pages;
    std::shared_ptr<rt::Sprite> _pagePart;
    Page _selectedPage;
    int _selectedIndex = -1;
    std::string _layoutStyle;
    double _w = 0;
    double _h = 0;
    rt::ScopedListener _groupListener;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace engine
