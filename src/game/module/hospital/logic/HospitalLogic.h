#pragma once

namespace game {

// What the city asks of the hospital: whether it holds wounded troops or
// damaged wall units, waiting or in treatment.
class HospitalLogic {
public:
    static HospitalLogic& getInstance();

    bool hasCureGeneralArmy() const;
    bool hasCureSpecialWall() const;

private:
    HospitalLogic() = default;
    static bool hasWounded(bool walls);
};

}  // namespace game
