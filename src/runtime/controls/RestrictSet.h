#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The set of characters a text input accepts, written in the usual form:
// characters and ranges ("a-zA-Z0-9"); a "^" switches between accepting and
// refusing what follows, and a leading "^" starts from every character
// accepted ("^0-9": anything but digits; "A-Z^Q": capitals but Q); "\" takes
// the next character literally ("\-", "\^", "\\"). An empty text accepts
// nothing. Ranges work on code points, so they may be Chinese ("一-龥").
class RestrictSet {
public:
    explicit RestrictSet(std::string_view restrict);

    bool allows(char32_t character) const;
    const std::string& source() const { return _source; }

private:
    struct Rule {
        char32_t low, high;
        bool accept;
    };
    std::string _source;
    std::vector<Rule> _rules;
    bool _acceptByDefault = false;
};

}  // namespace rt
