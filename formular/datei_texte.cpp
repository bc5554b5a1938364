/*
 * Builds the file session's status and error texts by putting the shown name in German quotation
 * marks and adding the reason where one is given.
 */
#include "formular/datei_texte.h"

std::string VerlustFrage(const std::string& Name) {
  return "Die Eingaben wurden gegenüber „" + Name + "“ geändert.";
}

std::string GeoeffnetMeldung(const std::string& Name) { return "Geöffnet: " + Name; }

std::string GespeichertMeldung(const std::string& Name) { return "Gespeichert: " + Name; }

std::string DateiNichtZuOeffnen(const std::string& Name, const std::string& Grund) {
  return "Die Datei „" + Name + "“ lässt sich nicht öffnen. " + Grund;
}

// Unlike DateiNichtZuOeffnen, the reason goes in parentheses before the closing full stop.
std::string DateiNichtZuLesen(const std::string& Name, const std::string& Grund) {
  return "Die Datei „" + Name + "“ lässt sich nicht lesen (" + Grund + ").";
}
