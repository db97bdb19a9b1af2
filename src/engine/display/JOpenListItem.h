#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/display/Sprite.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/input/TapGesture.h"
#include "runtime/input/Touch.h"

namespace rt {
class ScrollContainer;
}

namespace engine {

// The base of every list row, in the accordion list (`JOpenList`) and the
// virtual list (`JList`): a title part, a content part shown while the row
// is open, and the row's view rectangle (its position and its size as last
// measured), which the lists test against their visible window.
//
// A row is built in two steps: the constructor makes the parts, and
// `construct()` then runs the most derived `initUI` and measures the row.
// `create<Row>(...)` does both; the lists construct a row they are given if
// its maker did not.
class JOpenListItem : public rt::Sprite {
public:
    template <typename Row, typename... Args>
    static std::shared_ptr<Row> create(Args&&... args) {
        auto row = std::make_shared<Row>(std::forward<Args>(args)...);
        row->construct();
        return row;
    }

    JOpenListItem();
    ~JOpenListItem() override;

    // Runs `initUI` and then `reBoundViewRect`, once.
    void construct();
    bool isConstructed() const { return _constructed; }

    virtual const std::shared_ptr<rt::Sprite>& title() const { return _title; }
    const std::shared_ptr<rt::Sprite>& content() const { return _content; }

    // Builds the row; here it adds the title part. Rows add their own parts after this.
    virtual void initUI();
    // Visible and in view, or invisible and out of view.
    virtual void inView();
    virtual void outView();
    // Shows the content part right below the title part and measures again.
    virtual void open();
    // Takes the content part away and measures again.
    virtual void close();
    // Drops the data and shows nothing: no text, picture or id of the record
    // shown before stays, and the row's buttons act on nothing. The lists call
    // it before they give a row in use a new value; a row's `setData` calls it
    // for a value it cannot show (none, a record gone from its store, a
    // missing configuration row). A row empties its own parts here (or shows
    // its own empty value); the base only drops the data, never calling `setData`.
    virtual void clear();
    // The view rectangle takes the size of the row's current bounds.
    virtual void reBoundViewRect();
    virtual double getWidth() const { return _viewRect.width; }
    virtual double getHeight() const { return _viewRect.height; }
    // Called on a tap in a plain tap list; empty here.
    virtual void onClick() {}

    // The list that holds the row, or null.
    std::shared_ptr<rt::ScrollContainer> drawer() const;
    virtual void setDrawer(const std::shared_ptr<rt::ScrollContainer>& list);
    virtual int index() const { return _index; }
    virtual void setIndex(int value) { _index = value; }
    // The row's data value; an empty value means none.
    virtual const std::any& data() const { return _data; }
    // Shows the value; one the row cannot show leaves it cleared (see `clear`).
    virtual void setData(const std::any& value) { _data = value; }
    bool hasData() const { return data().has_value(); }
    virtual bool isInView() const { return _isInView; }
    virtual void setIsInView(bool value) { _isInView = value; }
    // x and y are the row's position; width and height its size as last measured.
    virtual rt::Rectangle viewRect() const { return {x(), y(), _viewRect.width, _viewRect.height}; }
    virtual bool isOpen() const { return _isOpen; }

    // The tap recogniser, made by the list that first holds the row.
    const std::shared_ptr<rt::TapGesture>& tapGestures() const { return _tapGestures; }
    void setTapGestures(std::shared_ptr<rt::TapGesture> gesture) { _tapGestures = std::move(gesture); }
    // The touch of the last tap (set by `JList`).
    const std::optional<rt::Touch>& touch() const { return _touch; }
    void setTouch(const rt::Touch& touch) { _touch = touch; }

    // The sprite's own dispose (the parts on display with it), then the tap
    // recogniser; the parts, the list and the data are forgotten.
    void dispose() override;

protected:
    std::shared_ptr<rt::Sprite> _title;
    std::shared_ptr<rt::Sprite> _content;

private:
    std::shared_ptr<rt::TapGesture> _tapGestures;
    std::weak_ptr<rt::DisplayObject> _drawer;
    rt::Rectangle _viewRect;
    bool _isInView = true;
    bool _isOpen = false;
    bool _constructed = false;
    int _index = 0;
    std::any _data;
    std::optional<rt::Touch> _touch;
};

// Makes a new row of one class: the "row class" the lists are given.
using JOpenListItemFactory = std::function<std::shared_ptr<JOpenListItem>()>;

// The row class of a list whose rows are made with these constructor
// arguments: how a list hands its rows their settings (a width, a kind), each
// list its own, so that no page changes what another page's rows show.
template <typename Row, typename... Args>
JOpenListItemFactory rowClass(Args... args) {
    return [args...] { return JOpenListItem::create<Row>(args...); };
}

}  // namespace engine
