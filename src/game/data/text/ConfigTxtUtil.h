#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Turns a server text of a text id and arguments, all joined by "_", into the
// language text of the id's template with the arguments put in.
class ConfigTxtUtil {
public:
    // The expanded text; `s` unchanged when its id has no `configText` row.
    static std::string operateStringToConfigTxt(const std::string& s);

private:
    // Fills the template's markers 【NNN%s】 / 【NNN%d】 with the arguments in order.
    static std::string analysisWords(const std::string& words, const std::vector<std::string>& args);
    // One argument as the marker type `type` shows it.
    static std::string operateEachType(int type, const std::string& arg);
};

}  // namespace game
