#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/module/mail/view/read/model/MailBlockData.h"

#include "runtime/geom/Point.h"

namespace rt {
class DisplayObjectContainer;
class Image;
}  // namespace rt

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;
class Jline;

// A row of a report list: a text line (kind 0), an item (1), a troop (2) or
// a resource (3). Its data is an entry number of the list it belongs to;
// every list keeps its own entries, so rows its paging makes later still
// read them.
class MItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t TEXT = 0, ITEM = 1, TROOP = 2, RESOURCE = 3;
    static constexpr uint32_t NEGATIVE_COLOR = 0xFF0000, VALUE_COLOR = 0x49200C;
    // What the name shows before any entry names something (an item without its row).
    static constexpr const char* NO_NAME = "AA";

    MItem(double w, uint32_t type, std::shared_ptr<const MailRows> listData);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    uint32_t type() const { return _type; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& valueText() const { return _value; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    const std::shared_ptr<rt::Image>& resourcePicture() const { return _resource; }
    const std::shared_ptr<ItemUnit>& icon() const { return _icon; }

    // A list of rows of one kind over its own entries, sized to them all: the
    // reader scrolls its blocks as one page, so a list that paged or scrolled
    // on its own would hide entries. It follows the views of the scroll
    // containers it stands in and gives rows only to the entries they show
    // (a report may carry thousands); `holder`, when given, takes it at `at`
    // before its first rows are chosen, and else every entry has a row.
    static std::shared_ptr<engine::JOpenList> makeList(double w, uint32_t type, const MailRows& entries,
                                                       rt::DisplayObjectContainer* holder = nullptr,
                                                       rt::Point at = {});

    void dispose() override;

private:
    void showText(const MailEffectRow& row);
    void showItem(const ItemVo& item);
    void layOut();

    double _w;
    uint32_t _type;
    std::shared_ptr<const MailRows> _listData;
    std::shared_ptr<engine::JTextField> _name, _value;
    std::shared_ptr<rt::Image> _arrow, _resource;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<Jline> _line;
};

// The red one-line warning under a report text.
class MWarning : public engine::ViewBaseSkin {
public:
    explicit MWarning(double viewWidth);
    const std::shared_ptr<engine::JTextField>& content() const { return _content; }

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JTextField> _content;
};

}  // namespace game
