#pragma once

#include "game/module/more/view/errorReport/ErrorReportSkin.h"

namespace game {

// The gift-code form: the report form with a one-line field of at most 18
// digits, Latin letters and hyphens, a caption over it and a centred
// exchange button. A sent code empties the field; the form stays open for
// the next one.
class ChangeCodeSkin : public ErrorReportSkin {
public:
    static constexpr int MAX_CODE_CHARS = 18;
    static constexpr double CODE_HEIGHT = 50;
    static constexpr double CODE_Y = 220;
    static constexpr const char* CODE_CHARACTERS = "0-9a-zA-Z\\-";

protected:
    void initialize() override;
    void onTextChange() override;
    void onSend() override;
};

}  // namespace game
