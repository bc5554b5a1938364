// One-off: the Qt reader's result for every committed .strang file, every
// seed of the reader's fuzzer and a table of hand-made bad files, written as
// tests/datei/erwartet.json. Run once before the reader moved off Qt.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <utility>
#include <vector>

#include "ui/datei/strang_datei.h"

namespace {

// Reads a whole file named on the command line. A file that cannot be opened ends the process with
// std::abort before anything is printed, so no table is ever written with a source left out.
QByteArray Datei(const QString& Pfad) {
  QFile f(Pfad);
  if (!f.open(QIODevice::ReadOnly)) std::abort();
  return f.readAll();
}

// Records the reader's outcome as an object with exactly one of two keys: "meldung" holds the
// error text when StrangDateiLesen returns a QString, otherwise "geschrieben" holds the accepted
// inputs written back out through StrangDateiText. Comparing that rewritten text, rather than the
// input bytes, captures what the reader actually understood from the file.
QJsonObject Ergebnis(const QByteArray& Bytes) {
  const auto r = StrangDateiLesen(Bytes);
  QJsonObject o;
  if (const auto* m = std::get_if<QString>(&r))
    o["meldung"] = *m;
  else
    o["geschrieben"] = QString::fromUtf8(StrangDateiText(std::get<TStrangEingaben>(r)));
  return o;
}

// A good file on one line; Feld's value replaced by Wert (raw JSON text), or
// the field left out when Wert is null.
QByteArray Mit(const char* Feld, const char* Wert) {
  // The good file's fields in the order Mit writes them; each value is raw JSON text exactly as it
  // appears in the file, quotes included for texts. The six rows of "zeilen" carry four filled
  // rows and two empty ones, matching "leitungen": 4.
  const std::vector<std::pair<const char*, const char*>> Felder = {
      {"format", "\"strangwerk-leitung\""},
      {"version", "1"},
      {"stromart", "0"},
      {"spannung", "\"230,0\""},
      {"verlustart", "0"},
      {"verluste", "\"3,0\""},
      {"verlegungsart", "3"},
      {"temperatur", "30"},
      {"gleichzeitigkeit", "\"100\""},
      {"gleichzeitigkeitswert", "\"4005c800000000000000\""},
      {"leitungen", "4"},
      {"zeilen",
       "[[\"4,0\", \"5\", \"1\"], [\"5,0\", \"4\", \"1\"], [\"3,0\", \"3\", \"1\"], [\"8,0\", \"4\", \"1\"], "
       "[\"\", \"\", \"\"], [\"\", \"\", \"\"]]"},
  };
  // Everything goes on one line, so a table entry built by replacing ", " changes only the
  // separators this loop writes and the ones inside the "zeilen" value.
  QByteArray b = "{";
  bool erstes = true;
  for (const auto& [f, w] : Felder) {
    // Feld is null for the unchanged good file, so no field matches and every default is kept.
    const bool hier = Feld && qstrcmp(Feld, f) == 0;
    // A null Wert drops the field entirely instead of writing it with an empty value;
    // Mit("version", "") instead writes "version": with nothing after it.
    if (hier && !Wert) continue;
    // The separator is written before every field but the first one actually written, so leaving
    // out "format" still yields no leading comma.
    if (!erstes) b += ", ";
    erstes = false;
    // Wert goes in unquoted and unchecked, which is what lets the table build files that are not
    // valid JSON. For example, Mit("version", "2") writes "version": 2 in place of "version": 1.
    b += QByteArray("\"") + f + "\": " + (hier ? Wert : w);
  }
  return b + "}";
}

// Appends one more field after all the good ones: chop(1) removes the closing brace, then the text
// and a new brace follow. For example, Zusatz("\"notiz\": 1") ends the file with , "notiz": 1}.
// Passing a key that already exists, as "version" does, gives a duplicate key.
QByteArray Zusatz(const QByteArray& Feldtext) {
  QByteArray b = Mit(nullptr, nullptr);
  b.chop(1);
  return b + ", " + Feldtext + "}";
}

// Tiefe opening brackets followed by as many closing ones, so Verschachtelt(3) is [[[]]]. Used as
// the value of a field inside the top object, the nesting is one level deeper than Tiefe, which is
// why Verschachtelt(4) is the case named "5 deep".
QByteArray Verschachtelt(int Tiefe) { return QByteArray(Tiefe, '[') + QByteArray(Tiefe, ']'); }

std::vector<std::pair<QString, QByteArray>> VonHand() {
  // Every hand-made case is derived from this single good file, so a change to Mit's defaults
  // changes each case that builds on it.
  const QByteArray Gut = Mit(nullptr, nullptr);
  // Each name becomes the entry's "name" in the table, and entries appear in this order.
  // QByteArray::replace changes every occurrence of its pattern. The good file has a single
  // closing brace, so the replace("}", ...) cases add exactly one field at the end, while "CR LF
  // line ends" also rewrites the separators inside "zeilen".
  std::vector<std::pair<QString, QByteArray>> t = {
      {"empty file", ""},
      {"only whitespace", " \n\t\r\n"},
      {"semicolon text", "Ampere;Länge\n4,0;5\n"},
      {"cut in half", Gut.left(Gut.size() / 2)},
      {"cut after the object's opening brace", "{"},
      {"trailing letter", Gut + "x"},
      {"trailing second object", Gut + "{}"},
      {"trailing NUL", Gut + QByteArray(1, '\0')},
      {"trailing whitespace", Gut + "\n\r\n\t "},
      {"leading UTF-8 byte order mark", "\xef\xbb\xbf" + Gut},
      {"top-level number", "5"},
      {"top-level text", "\"strangwerk-leitung\""},
      {"top-level null", "null"},
      {"top-level true", "true"},
      {"top-level list", "[1, 2]"},
      {"empty object", "{}"},
      {"bad UTF-8 in a text", Mit("spannung", "\"23\xff\"")},
      {"bad UTF-8 outside texts", Mit("version", "1\xff")},
      {"overlong UTF-8", Mit("spannung", "\"\xc0\xaf\"")},
      {"UTF-8 of a surrogate", Mit("spannung", "\"\xed\xa0\x80\"")},
      {"cut UTF-8 sequence at the end of a text", Mit("spannung", "\"\xc3\"")},
      {"unpaired high surrogate", Mit("spannung", "\"\\ud800\"")},
      {"unpaired low surrogate", Mit("spannung", "\"\\udc00\"")},
      {"high surrogate before a letter", Mit("spannung", "\"\\ud800\\u0041\"")},
      {"unpaired surrogate in a cell",
       Mit("zeilen",
           "[[\"\\ud800\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", "
           "\"\", \"\"], [\"\", \"\", \"\"]]")},
      {"unpaired surrogate in an unknown field", Zusatz("\"notiz\": \"\\ud800\"")},
      {"unpaired surrogate in the format", Mit("format", "\"\\ud800\"")},
      {"surrogate pair", Mit("spannung", "\"\\ud83d\\ude00 230\"")},
      {"version 1e400", Mit("version", "1e400")},
      {"version -1e400", Mit("version", "-1e400")},
      {"current type 1e400", Mit("stromart", "1e400")},
      {"temperature 1E+999", Mit("temperatur", "1E+999")},
      {"voltage 1e400", Mit("spannung", "1e400")},
      {"rows 1e400", Mit("zeilen", "1e400")},
      {"cell 1e400", Mit("zeilen",
                         "[[1e400, \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], "
                         "[\"\", \"\", \"\"], [\"\", \"\", \"\"]]")},
      {"unknown field 1e400", Zusatz("\"notiz\": 1e400")},
      {"400 digits", Mit("leitungen", QByteArray("1") + QByteArray(400, '0'))},
      {"version 1e400 then a syntax error", Mit("version", "1e400 x")},
      {"version 1e-400", Mit("version", "1e-400")},
      {"version 1e-310", Mit("version", "1e-310")},
      {"version 0e999", Mit("version", "0e999")},
      {"version 1.8e308", Mit("version", "1.8e308")},
      {"version 1.7976931348623157e308", Mit("version", "1.7976931348623157e308")},
      {"current type 2.2250738585072014e-308", Mit("stromart", "2.2250738585072014e-308")},
      {"version 1.0", Mit("version", "1.0")},
      {"version 1e0", Mit("version", "1e0")},
      {"version 0.1e1", Mit("version", "0.1e1")},
      {"version -0", Mit("version", "-0")},
      {"version -0.0", Mit("version", "-0.0")},
      {"version 2.5", Mit("version", "2.5")},
      {"version 1e300", Mit("version", "1e300")},
      {"version 30 digits", Mit("version", "123456789012345678901234567890")},
      {"current type 2^63", Mit("stromart", "9223372036854775808")},
      {"current type -2^63", Mit("stromart", "-9223372036854775808")},
      {"current type 2^64", Mit("stromart", "18446744073709551616")},
      {"temperature 2.5e1", Mit("temperatur", "2.5e1")},
      {"temperature 25.000000000000001", Mit("temperatur", "25.000000000000001")},
      {"lines 3.9999999999999999", Mit("leitungen", "3.9999999999999999")},
      {"version NaN", Mit("version", "NaN")},
      {"version Infinity", Mit("version", "Infinity")},
      {"version 01", Mit("version", "01")},
      {"version +1", Mit("version", "+1")},
      {"version 0x1", Mit("version", "0x1")},
      {"version 1.", Mit("version", "1.")},
      {"version .5", Mit("version", ".5")},
      {"version 1e", Mit("version", "1e")},
      {"version as null", Mit("version", "null")},
      {"version as true", Mit("version", "true")},
      {"version as list", Mit("version", "[1]")},
      {"version as object", Mit("version", "{\"a\": 1}")},
      {"version tru", Mit("version", "tru")},
      {"voltage in single quotes", Mit("spannung", "'230'")},
      {"trailing comma in the object", Zusatz("\"notiz\": 1,")},
      {"trailing comma in a row", Mit("zeilen",
                                      "[[\"\", \"\", \"\",], [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", "
                                      "\"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"]]")},
      {"comment", "// Strangwerk\n" + Gut},
      {"version without a value", Mit("version", "")},
      {"raw tab in a text", Mit("spannung", "\"230\t0\"")},
      {"raw line feed in a text", Mit("spannung", "\"230\n0\"")},
      {"raw DEL in a text", Mit("spannung", "\"230\x7f\"")},
      {"escapes in a text",
       Mit("spannung", "\"\\u0001\\u001f\\u007f\\b\\f\\n\\r\\t\\\"\\\\\\/\\u00e4\\u20ac\"")},
      {"NUL in a text", Mit("spannung", "\"2\\u00000\"")},
      {"bad escape", Mit("spannung", "\"\\x41\"")},
      {"short unicode escape", Mit("spannung", "\"\\u41\"")},
      {"escaped key", Mit(nullptr, nullptr).replace("\"format\"", "\"for\\u006dat\"")},
      {"key with NUL", Zusatz("\"a\\u0000b\": 1")},
      {"format empty", Mit("format", "\"\"")},
      {"format of 100 letters", Mit("format", "\"" + QByteArray(100, 'x') + "\"")},
      {"format of 79 letters and an emoji",
       Mit("format", "\"" + QByteArray(79, 'x') + "\xf0\x9f\x98\x80 und mehr\"")},
      {"format of 80 umlauts", Mit("format", "\"" + QByteArray("\xc3\xa4").repeated(90) + "\"")},
      {"format with a line feed", Mit("format", "\"strangwerk\\nleitung\"")},
      {"duplicate version, second 2", Zusatz("\"version\": 2")},
      {"duplicate version, second 1", Mit("version", "2").replace("}", ", \"version\": 1}")},
      {"seven rows", Mit("zeilen",
                         "[[\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], "
                         "[\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"]]")},
      {"row of four cells", Mit("zeilen",
                                "[[\"\", \"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", "
                                "\"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"]]")},
      {"null cell", Mit("zeilen",
                        "[[\"\", \"\", \"\"], [\"\", null, \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], "
                        "[\"\", \"\", \"\"], [\"\", \"\", \"\"]]")},
      {"row as object", Mit("zeilen",
                            "[[\"\", \"\", \"\"], {}, [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", "
                            "\"\"], [\"\", \"\", \"\"]]")},
      {"cell as list", Mit("zeilen",
                           "[[[\"1\"], \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", "
                           "\"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"]]")},
      {"simultaneity value upper case", Mit("gleichzeitigkeitswert", "\"4005C800000000000000\"")},
      {"simultaneity value 55.5", Mit("gleichzeitigkeitswert", "\"4004de00000000000000\"")},
      {"simultaneity value infinity", Mit("gleichzeitigkeitswert", "\"7fff8000000000000000\"")},
      {"simultaneity value with blank", Mit("gleichzeitigkeitswert", "\" 005c800000000000000\"")},
      {"simultaneity value fullwidth digit", Mit("gleichzeitigkeitswert",
                                                 "\"\xef\xbc\x94"
                                                 "005c800000000000000\"")},
      {"unknown object field", Zusatz("\"zukunft\": {\"a\": [1, {\"b\": [2]}]}")},
      {"unknown field nested 5 deep", Zusatz("\"zukunft\": " + Verschachtelt(4))},
      {"unknown field nested 8 deep", Zusatz("\"zukunft\": " + Verschachtelt(7))},
      {"unknown field nested 9 deep", Zusatz("\"zukunft\": " + Verschachtelt(8))},
      {"unknown field nested 64 deep", Zusatz("\"zukunft\": " + Verschachtelt(63))},
      {"unknown field nested 2000 deep", Zusatz("\"zukunft\": " + Verschachtelt(1999))},
      {"list nested 100 deep", Verschachtelt(100)},
      {"list nested 1100 deep", Verschachtelt(1100)},
      {"object nested 1100 deep", QByteArray("{\"a\":").repeated(1100) + "1" + QByteArray(1100, '}')},
      {"cell nested in lists", Mit("zeilen",
                                   "[[[[[\"1\"]]], \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"], "
                                   "[\"\", \"\", \"\"], [\"\", \"\", \"\"], [\"\", \"\", \"\"]]")},
      {"CR LF line ends", QByteArray(Gut).replace(", ", ",\r\n")},
      {"form feed as blank", QByteArray(Gut).replace(", \"version\"", ",\f\"version\"")},
      {"newer version with deep field",
       Mit("version", "2").replace("}", ", \"neu\": " + Verschachtelt(12) + "}")},
  };
  return t;
}

// The bytes count as UTF-8 only if decoding and re-encoding gives them back unchanged. Invalid
// sequences decode to U+FFFD and so fail the comparison. The extra check also sends input that
// literally contains an encoded U+FFFD to hex, keeping the "text" form for bytes with no
// replacement characters at all.
bool IstUtf8(const QByteArray& b) {
  const QString s = QString::fromUtf8(b);
  return s.toUtf8() == b && !s.contains(QChar::ReplacementCharacter);
}

}  // namespace

// Each command-line argument is a path to a file, read and recorded with its path as "quelle". The
// hand-made cases follow after them, marked by "name" instead.
int main(int argc, char** argv) {
  QJsonArray Tabelle;
  for (int i = 1; i < argc; ++i) {
    // The path is decoded with the local 8-bit encoding both for opening the file and for the
    // "quelle" entry, so the recorded path matches the one that was opened.
    QJsonObject o = Ergebnis(Datei(QString::fromLocal8Bit(argv[i])));
    o["quelle"] = QString::fromLocal8Bit(argv[i]);
    Tabelle.append(o);
  }
  for (const auto& [Name, Bytes] : VonHand()) {
    QJsonObject o = Ergebnis(Bytes);
    o["name"] = Name;
    // Bytes that survive as text are stored readably under "text". All others are stored as
    // lowercase hex under "hex", so the table holds the exact input bytes even where JSON text
    // could not carry them.
    if (IstUtf8(Bytes))
      o["text"] = QString::fromUtf8(Bytes);
    else
      o["hex"] = QString::fromLatin1(Bytes.toHex());
    Tabelle.append(o);
  }
  // The whole table goes to standard output as indented JSON, not to a file. Since reading a file
  // can abort the run, output appears only when every source was read. main returns 0 implicitly.
  const QByteArray Text = QJsonDocument(Tabelle).toJson(QJsonDocument::Indented);
  std::fwrite(Text.constData(), 1, static_cast<std::size_t>(Text.size()), stdout);
}
