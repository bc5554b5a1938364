/*
 * Splits pasted text into a grid of cell strings: one separator is chosen for the whole text, rows
 * end at LF, CR or CRLF, and a cell may be quoted with doubled quotes inside. TBlockLeser walks
 * the text once. It keeps only cells inside MaxZeilen × MaxSpalten and counts non-empty cells
 * beyond that in Verworfen. Over-long text or an unclosed quote rejects the whole paste with a
 * message.
 */
#include "formular/eingefuegter_block.h"

#include <cstddef>
#include <utility>

namespace {

// More than a spreadsheet ever copies for a grid of a few cells, and small
// enough to read at once; counted in characters.
constexpr std::size_t HoechsteLaenge = 1 << 20;

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx); for example, "Ä" is two
// bytes but one character.
std::size_t Zeichenzahl(const std::string& Text) {
  std::size_t Zahl = 0;
  for (const char Byte : Text)
    if ((static_cast<unsigned char>(Byte) & 0xC0) != 0x80) ++Zahl;
  return Zahl;
}

// A tab anywhere beats a semicolon, so "1;2\t3" splits only at the tab and keeps "1;2" as one
// cell.
char TrennerVon(const std::string& Text) {
  if (Text.find('\t') != std::string::npos) return '\t';
  if (Text.find(';') != std::string::npos) return ';';
  return '\0';  // one column
}

// Reads the block cell by cell; cells outside the area are only counted.
class TBlockLeser {
 public:
  TBlockLeser(const std::string& Text, int MaxZeilen, int MaxSpalten)
      : Text_(Text), Trenner_(TrennerVon(Text)), MaxZeilen_(MaxZeilen), MaxSpalten_(MaxSpalten) {}

  TEingefuegterBlock Lesen() {
    while (Stelle_ < Text_.size()) {
      // A quote opens a quoted cell only as the cell's first character; anywhere else it is plain
      // text.
      if (ZellAnfang_ && Text_[Stelle_] == '"') {
        if (!InAnfuehrung()) {
          TEingefuegterBlock Abgelehnt;
          Abgelehnt.Fehler =
              "Im eingefügten Text fehlt das schließende Anführungszeichen einer Zelle; "
              "es wurde nichts eingefügt.";
          return Abgelehnt;
        }
        continue;
      }
      const char Zeichen = Text_[Stelle_++];
      ZellAnfang_ = false;
      if (Trenner_ != '\0' && Zeichen == Trenner_) {
        ZelleBeenden();
      } else if (Zeichen == '\n' || Zeichen == '\r') {
        if (Zeichen == '\r' && Stelle_ < Text_.size() && Text_[Stelle_] == '\n') ++Stelle_;
        ZeileBeenden();
      } else {
        Anhaengen(Zeichen);
      }
    }
    // A final line break ends the last row; it starts no new one.
    if (!ZellAnfang_ || Spalte_ > 0) ZeileBeenden();
    return std::move(Block_);
  }

 private:
  bool ImBereich() const { return Zeile_ < MaxZeilen_ && Spalte_ < MaxSpalten_; }

  void Anhaengen(char Zeichen) {
    HatText_ = true;
    if (ImBereich()) Zelle_ += Zeichen;
  }

  // The opening quote is at Stelle_; leaves it after the closing quote.
  bool InAnfuehrung() {
    ZellAnfang_ = false;
    ++Stelle_;
    while (Stelle_ < Text_.size()) {
      const char Zeichen = Text_[Stelle_++];
      if (Zeichen != '"') {
        Anhaengen(Zeichen);
      } else if (Stelle_ < Text_.size() && Text_[Stelle_] == '"') {
        Anhaengen('"');
        ++Stelle_;
      } else {
        return true;
      }
    }
    return false;
  }

  void ZelleBeenden() {
    if (ImBereich()) {
      if (Spalte_ == 0) Block_.Zeilen.emplace_back();
      Block_.Zeilen.back().push_back(Zelle_);
    } else if (HatText_) {
      ++Block_.Verworfen;
    }
    Zelle_.clear();
    HatText_ = false;
    ZellAnfang_ = true;
    ++Spalte_;
  }

  void ZeileBeenden() {
    ZelleBeenden();
    Spalte_ = 0;
    ++Zeile_;
  }

  const std::string& Text_;
  const char Trenner_;
  const int MaxZeilen_;
  const int MaxSpalten_;
  TEingefuegterBlock Block_;
  std::string Zelle_;
  std::size_t Stelle_ = 0;
  int Zeile_ = 0;
  int Spalte_ = 0;
  bool HatText_ = false;
  bool ZellAnfang_ = true;
};

}  // namespace

TEingefuegterBlock EingefuegterBlock(const std::string& Text, int MaxZeilen, int MaxSpalten) {
  if (Zeichenzahl(Text) > HoechsteLaenge) {
    TEingefuegterBlock Abgelehnt;
    Abgelehnt.Fehler = "Der eingefügte Text ist zu lang (mehr als " + std::to_string(HoechsteLaenge) +
                       " Zeichen); es wurde nichts eingefügt.";
    return Abgelehnt;
  }
  // A non-positive limit on either axis makes the area empty, so every cell is only counted.
  if (MaxZeilen <= 0 || MaxSpalten <= 0) MaxZeilen = MaxSpalten = 0;
  return TBlockLeser(Text, MaxZeilen, MaxSpalten).Lesen();
}
