/*
 * Keeps a list of result controls, each with the palette it had when registered. While results are
 * stale their text colour roles are set to a muted grey; when results become current the saved
 * palette is restored. The optional note label shows NoteText only while stale. Controls are held
 * by QPointer, so a destroyed one is skipped.
 */
#include "ui/guide/veraltete_ergebnisse.h"

#include <QLabel>
#include <QListWidget>

#include "ui/grids/string_grid.h"

const QString VeralteteErgebnisse::NoteText =
    QStringLiteral("Eingaben geändert – Berechnen (Strg+Eingabe) rechnet neu");

namespace {

// Readable (about 5:1 on white) but clearly paler than the black of current
// results.
const QColor MutedText(0x6e, 0x6e, 0x6e);

}  // namespace

VeralteteErgebnisse::VeralteteErgebnisse(QWidget& window) : QObject(&window) {
  // A name window lacks yields null, which addOutput ignores.
  addOutput(window.findChild<QListWidget*>("ListBox1"));
  addOutput(window.findChild<StringGrid*>("StringGrid2"));
  // The worked solution, where the window has that page.
  addOutput(window.findChild<QWidget*>("Rechenweg_Text"));
}

void VeralteteErgebnisse::addOutput(QWidget* output) {
  if (output == nullptr) return;
  // Whether the widget had its own palette decides how unmute restores it: the saved palette, or
  // back to inheriting.
  outputs_.append({output, output->testAttribute(Qt::WA_SetPalette), output->palette()});
  // A control added while results are stale is muted at once.
  if (stale_) mute(output);
}

void VeralteteErgebnisse::setNoteLabel(QLabel* label) {
  note_ = label;
  if (note_) note_->setText(stale_ ? NoteText : QString());
}

void VeralteteErgebnisse::setStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  for (const Output& output : std::as_const(outputs_)) {
    if (!output.widget) continue;
    if (stale)
      mute(output.widget);
    else
      unmute(output.widget);
  }
  if (note_) note_->setText(stale ? NoteText : QString());
  emit staleChanged(stale);
}

void VeralteteErgebnisse::mute(QWidget* output) const {
  QPalette muted = output->palette();
  // Only the Active and Inactive groups change, so disabled controls keep their usual disabled
  // look.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      muted.setColor(group, role, MutedText);
  output->setPalette(muted);
}

void VeralteteErgebnisse::unmute(QWidget* output) const {
  for (const Output& entry : outputs_) {
    if (entry.widget != output) continue;
    // Clearing WA_SetPalette after setting an empty palette lets the widget inherit its parent's
    // palette again.
    output->setPalette(entry.ownPalette ? entry.palette : QPalette());
    if (!entry.ownPalette) output->setAttribute(Qt::WA_SetPalette, false);
  }
}
