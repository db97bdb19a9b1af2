#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/controls/Control.h"
#include "runtime/controls/Direction.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/text/TextFormat.h"

namespace rt {

// A row (or column) of symbols, one per page, the selected page's symbol
// from its own factory. A tap turns the page: to the previous or the next
// page depending on which side of the selected symbol it lands
// (PREVIOUS_NEXT), or to the symbol nearest to it (PRECISE). "change"
// follows every change of the selected index.
class PageIndicator : public Control {
public:
    enum class InteractionMode { PREVIOUS_NEXT, PRECISE };
    using SymbolFactory = std::function<DisplayObjectPtr()>;

    PageIndicator();
    ~PageIndicator() override;

    int pageCount() const { return _pageCount; }
    // At least 1; the selected index is kept within the pages.
    void setPageCount(int count);
    int selectedIndex() const { return _selectedIndex; }
    // Clamped to the pages.
    void setSelectedIndex(int index);

    Direction direction() const { return _direction; }
    void setDirection(Direction direction);
    double gap() const { return _gap; }
    void setGap(double gap);
    void setPadding(double all);
    void setPadding(double top, double right, double bottom, double left);
    double paddingTop() const { return _paddingTop; }
    double paddingRight() const { return _paddingRight; }
    double paddingBottom() const { return _paddingBottom; }
    double paddingLeft() const { return _paddingLeft; }
    // Where the symbols stand when the indicator is larger than they need.
    void setHorizontalAlign(HAlign align);
    void setVerticalAlign(VAlign align);
    InteractionMode interactionMode() const { return _interactionMode; }
    void setInteractionMode(InteractionMode mode) { _interactionMode = mode; }

    // Symbols for the other pages and for the selected one; null restores the default.
    void setNormalSymbolFactory(SymbolFactory factory);
    void setSelectedSymbolFactory(SymbolFactory factory);
    // The symbols in page order, as laid out by the last validation.
    std::vector<DisplayObject*> symbols() const;

    DisplayObject* hitTest(const Point& localPoint) override;
    void dispose() override;

protected:
    void draw() override;

private:
    void rebuildSymbols();
    void onTouch(const TouchEvent& event);

    int _pageCount = 1;
    int _selectedIndex = 0;
    Direction _direction = Direction::HORIZONTAL;
    double _gap = 10;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    HAlign _horizontalAlign = HAlign::Center;
    VAlign _verticalAlign = VAlign::Center;
    InteractionMode _interactionMode = InteractionMode::PREVIOUS_NEXT;
    SymbolFactory _normalFactory;
    SymbolFactory _selectedFactory;
    std::vector<DisplayObjectPtr> _normalSymbols;
    DisplayObjectPtr _selectedSymbol;
    bool _symbolsInvalid = true;
    ScopedListener _touchListener;
};

}  // namespace rt
