#include "ui/pasted_block.h"

namespace {

// More than a spreadsheet ever copies for a grid of a few cells, and small
// enough to read at once.
constexpr qsizetype MaximumLength = 1 << 20;

bool isLineBreak(QChar character) { return character == u'\n' || character == u'\r'; }

QChar separatorOf(const QString& text) {
  if (text.contains(u'\t')) return u'\t';
  if (text.contains(u';')) return u';';
  return QChar(0);  // one column
}

// Reads the block cell by cell; cells outside the area are only counted.
class BlockReader {
 public:
  BlockReader(const QString& text, int maxRows, int maxColumns)
      : text_(text), separator_(separatorOf(text)), maxRows_(maxRows), maxColumns_(maxColumns) {}

  PastedBlock read() {
    while (position_ < text_.size()) {
      if (cellStart_ && text_[position_] == u'"') {
        if (!readQuoted())
          return refused(
              QStringLiteral("Im eingefügten Text fehlt das schließende Anführungszeichen einer Zelle; "
                             "es wurde nichts eingefügt."));
        continue;
      }
      const QChar character = text_[position_++];
      cellStart_ = false;
      if (separator_ != QChar(0) && character == separator_) {
        endCell();
      } else if (isLineBreak(character)) {
        if (character == u'\r' && position_ < text_.size() && text_[position_] == u'\n') ++position_;
        endRow();
      } else {
        append(character);
      }
    }
    // A final line break ends the last row; it starts no new one.
    if (!cellStart_ || column_ > 0) endRow();
    return std::move(block_);
  }

 private:
  static PastedBlock refused(const QString& message) { return {{}, 0, message}; }

  bool inArea() const { return row_ < maxRows_ && column_ < maxColumns_; }

  void append(QChar character) {
    hasText_ = true;
    if (inArea()) cell_.append(character);
  }

  // The opening quote is at position_; leaves it after the closing quote.
  bool readQuoted() {
    cellStart_ = false;
    ++position_;
    while (position_ < text_.size()) {
      const QChar character = text_[position_++];
      if (character != u'"') {
        append(character);
      } else if (position_ < text_.size() && text_[position_] == u'"') {
        append(u'"');
        ++position_;
      } else {
        return true;
      }
    }
    return false;
  }

  void endCell() {
    if (inArea()) {
      if (column_ == 0) block_.rows.append(QStringList());
      block_.rows.last().append(cell_);
    } else if (hasText_) {
      ++block_.dropped;
    }
    cell_.clear();
    hasText_ = false;
    cellStart_ = true;
    ++column_;
  }

  void endRow() {
    endCell();
    column_ = 0;
    ++row_;
  }

  const QString& text_;
  const QChar separator_;
  const int maxRows_;
  const int maxColumns_;
  PastedBlock block_;
  QString cell_;
  qsizetype position_ = 0;
  int row_ = 0;
  int column_ = 0;
  bool hasText_ = false;
  bool cellStart_ = true;
};

}  // namespace

PastedBlock parsePastedBlock(const QString& text, int maxRows, int maxColumns) {
  if (text.size() > MaximumLength)
    return {
        {},
        0,
        QStringLiteral("Der eingefügte Text ist zu lang (mehr als %1 Zeichen); es wurde nichts eingefügt.")
            .arg(MaximumLength)};
  if (maxRows <= 0 || maxColumns <= 0) maxRows = maxColumns = 0;
  return BlockReader(text, maxRows, maxColumns).read();
}
