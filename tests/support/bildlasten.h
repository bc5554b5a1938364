#pragma once

#include <string>
#include <vector>

// The reports worked out for the loads of the window's picture: 10 A over
// 12 m, 8 A over 8 m, 6 A over 10 m, cos phi 1, method B2, 25 °C, 100 %.
// Shared by the calculation's and the window's tests.

namespace bildlasten_detail {

// From the "Iges" line on, both loss modes of "Wechselstrom" report the same.
inline const std::vector<std::string> WechselstromSchluss = {
    "Iges=24A  cosPhiGes= 1",
    "Nach VDE0100 Teil 430  Gruppe B2:   A=2,5mm²",
    "",
    "Zu Verlegender Querschnitt wegen VDE:  A=2,5mm²",
    "Nennstrom der Sicherung In =20 A",
    "Uv = 6,57142857142857 V",
    "Pv = 126,285714285714 W",
    "Achtung: Nennstrom der Sicherung liegt unter Iges",
};

inline std::vector<std::string> MitSchluss(std::vector<std::string> Anfang) {
  Anfang.insert(Anfang.end(), WechselstromSchluss.begin(), WechselstromSchluss.end());
  return Anfang;
}

}  // namespace bildlasten_detail

// "Wechselstrom", "230" V, "3,0" % voltage drop.
inline const std::vector<std::string> BildlastenUvWechselstrom = bildlasten_detail::MitSchluss({
    "Uv_Max= 6,9V",
    "Querschnitt unter Brücksichtigung von Uv:  A=2,38095238095238mm²",
});

// The same as a power loss: two lines of its own, then the same lines.
inline const std::vector<std::string> BildlastenPvWechselstrom = bildlasten_detail::MitSchluss({
    "Pv_Max= 165,6W",
    "Pges= 5520W",
    "Querschnitt unter Brücksichtigung von Pv:  A=1,90648723257419mm²",
});

// "Drehstrom", "400" V, "3,0" % voltage drop.
inline const std::vector<std::string> BildlastenUvDrehstrom = {
    "Uv_Max= 12V",
    "Querschnitt unter Brücksichtigung von Uv:  A=1,18563001708584mm²",
    "Iges=24A  cosPhiGes= 1",
    "Nach VDE0100 Teil 430  Gruppe B2:   A=4mm²",
    "",
    "Zu Verlegender Querschnitt wegen VDE:  A=4mm²",
    "Nennstrom der Sicherung In =25 A",
    "Uv = 3,55689005125752 V",
    "Pv = 118,392857142857 W",
};
