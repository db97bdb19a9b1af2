#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace game {

class AllianceHelpContentPage;
class AllianceHelpItemPage;

// Hub page 5: the help header on top and the list of requests under it,
// filling the height it is given (the host keeps the "help all" bar below).
class AllianceHelpPage : public engine::ViewBaseSkin {
public:
    AllianceHelpPage(double width, double height) : ViewBaseSkin(width, height) {}

    const std::shared_ptr<AllianceHelpItemPage>& header() const { return _header; }
    const std::shared_ptr<AllianceHelpContentPage>& content() const { return _content; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<AllianceHelpItemPage> _header;
    std::shared_ptr<AllianceHelpContentPage> _content;
};

}  // namespace game
