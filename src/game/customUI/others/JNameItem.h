#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JIcon.h"

namespace engine {
class JTextField;
}

namespace game {

// A named unit cell with a count: the cell background with the loaded icon
// centred on it, the name below and the count on its own small background
// above the name. Subclasses dispatch `CILCK` (bubbling, with their data)
// from `onClickHandler`, which a tap calls. Make it with
// `engine::JUnit::create<JNameItem>(name)`.
class JNameItem : public engine::JIcon {
public:
    static constexpr const char* CILCK = "jnameitem cilck";

    explicit JNameItem(std::string name);

    void setNumb(uint32_t value);
    // The bottom of the name text, as a whole number.
    double height() const override;
    void dolayout() override;

    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _countText; }

    void dispose() override;

protected:
    void initilize() override;
    // A tap; empty here.
    virtual void onClickHandler() {}

    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _countText;
    rt::DisplayObjectPtr _countBg;

private:
    std::string _name;
    rt::DisplayObjectPtr _background;
};

}  // namespace game
