#pragma once

#include <string>
#include <vector>

namespace game {

// Language templates of the city's panels: "{0}", "{1}", ... filled in order.
inline std::string fillTemplate(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

}  // namespace game
