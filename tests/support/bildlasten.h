#pragma once

#include <string>
#include <vector>

// The reports worked out for the loads of the window's picture: 10 A over
// 12 m, 8 A over 8 m, 6 A over 10 m, cos phi 1, method B2, 25 °C, 100 %.
// Shared by the calculation's and the window's tests.

// "Wechselstrom", "230" V, "3,0" % voltage drop.
inline const std::vector<std::string> BildlastenUvWechselstrom = {
    "Uv_Max= 6,9V",
    "Querschnitt unter Brücksichtigung von Uv:  A=2,38095238095238mm²",
    "Iges=24A  cosPhiGes= 1",
    "Nach VDE0100 Teil 430  Gruppe B2:   A=2,5mm²",
    "",
    "Zu Verlegender Querschnitt wegen VDE:  A=2,5mm²",
    "Nennstrom der Sicherung In =20 A",
    "Uv = 6,57142857142857 V",
    "Pv = 126,285714285714 W",
    "Achtung: Nennstrom der Sicherung liegt unter Iges",
};

// The same as a power loss: two lines of its own, then the same lines.
inline const std::vector<std::string> BildlastenPvWechselstrom = {
    "Pv_Max= 165,6W",
    "Pges= 5520W",
    "Querschnitt unter Brücksichtigung von Pv:  A=1,90648723257419mm²",
    "Iges=24A  cosPhiGes= 1",
    "Nach VDE0100 Teil 430  Gruppe B2:   A=2,5mm²",
    "",
    "Zu Verlegender Querschnitt wegen VDE:  A=2,5mm²",
    "Nennstrom der Sicherung In =20 A",
    "Uv = 6,57142857142857 V",
    "Pv = 126,285714285714 W",
    "Achtung: Nennstrom der Sicherung liegt unter Iges",
};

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
