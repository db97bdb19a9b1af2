#pragma once

#include <any>

namespace rt {

class List;

// What a list asks of the objects that show its items. A renderer is a
// display object as well; the list sets these as it hands the renderer an
// item and takes them back when the renderer is reused for another one.
class IListItemRenderer {
public:
    virtual ~IListItemRenderer() = default;

    // The item shown; empty while the renderer is not in use.
    virtual const std::any& data() const = 0;
    virtual void setData(const std::any& data) = 0;
    // The item's place in the list's data.
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    // The list that uses the renderer, or nullptr.
    virtual List* owner() const = 0;
    virtual void setOwner(List* owner) = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool value) = 0;
};

}  // namespace rt
