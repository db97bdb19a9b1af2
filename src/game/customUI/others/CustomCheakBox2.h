#pragma once

#include <memory>
#include <string>

#include "engine/display/ViewBaseSkin.h"

namespace rt {
class Check;
}

namespace engine {
class JTextField;
}

namespace game {

// A row with a check box and an html label, one of several choices (owners
// group the boxes). Make it with `ViewBaseSkin::create`.
class CustomCheakBox2 : public engine::ViewBaseSkin {
public:
    CustomCheakBox2(double w, double h) : ViewBaseSkin(w, h) {}

    const std::shared_ptr<rt::Check>& check() const { return _check; }
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    void setHtmlText(const std::string& html);

protected:
    void initilize() override;

private:
    std::shared_ptr<rt::Check> _check;
    std::shared_ptr<engine::JTextField> _label;
};

}  // namespace game
