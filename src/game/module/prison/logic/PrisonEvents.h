#pragma once

namespace game {

// The bus events of the prison.
class PrisonEvents {
public:
    // A prisoner was released, or executed: the prisoner panel closes.
    static constexpr const char* DISPOSEPRISON = "disposePrison";
    static constexpr const char* KILLPRISON = "killPrison";
    // The own prison changed: the home city redraws the prison's flag.
    static constexpr const char* OWNER_POSEPRISON = "ownerposeprison";
};

}  // namespace game
