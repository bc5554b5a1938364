#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "datei/strang_datei.h"

// A calculation shared by a link: the page's address with the fragment
// "#datei=" followed by the file's bytes in base64url (RFC 4648 §5) without
// padding. The fragment stays in the browser; these functions only turn
// bytes into text and back.

inline constexpr const char* LinkDateiPraefix = "datei=";
inline constexpr const char* LinkUebungPraefix = "uebung=";
// The name of the "file" a link holds, in the file messages.
inline constexpr const char* LinkDateiname = "Link";
inline constexpr const char* LinkUngueltig = "Der Link enthält keine gültige Strangwerk-Datei.";

// Bytes as base64url without padding.   "ab?" -> "YWI_"
std::string Base64UrlText(std::string_view Bytes);

// The bytes back; none when the text is no base64url without padding: a
// character outside A–Z a–z 0–9 - _, a length that leaves one character
// over (4n+1), or unused low bits that are not zero, so each byte string
// has exactly one text.   "YWI_" -> "ab?"   "YWI=" -> none   "YR" -> none
std::optional<std::string> Base64UrlBytes(std::string_view Text);

// The file a link's text after "datei=" holds, checked as an opened file;
// else the message: LinkUngueltig when it is no base64url (or decodes to
// more than a file may hold), else the file's message naming it "Link".
std::variant<TStrangDatei, std::string> LinkDateiLesen(std::string_view Text);
