#pragma once

// The texts of the hospital, troop and research panels that read as their
// key paths, for the panel tests of the hospital and the academy.

#include <string>

namespace hospitaltest {

// `keys` (a language of key paths) with those texts; `moreAcademy` adds
// entries to the academy's section.
inline std::string withTreatmentTexts(std::string keys, const std::string& moreAcademy = "") {
    keys.resize(keys.size() - std::string("</language>").size());
    for (const char* key : {"fee", "totalQueue", "immediatelyTreat", "treat", "treating", "Z_LV"})
        keys += std::string("<") + key + ">" + key + "</" + key + ">";
    keys +=
        "<hospital><curing>hospital.curing</curing><no1>hospital.no1</no1><no3>hospital.no3</no3></"
        "hospital>";
    keys +=
        "<barBackSkin><cost>barBackSkin.cost</cost><hurt>barBackSkin.hurt</hurt><info>barBackSkin.info</"
        "info>"
        "<del>barBackSkin.del</del></barBackSkin><forge><alert2>forge.alert2</alert2></"
        "forge>";
    keys += "<academy><study>academy.study</study><studyNow>academy.studyNow</studyNow>" + moreAcademy +
            "<academySkin><des1>academy.academySkin.des1</des1></academySkin></academy>";
    return keys + "</language>";
}

}  // namespace hospitaltest
