/*
 * Sets each help entry's tooltip on the control found under its name, skipping names window lacks,
 * and gives each entry of the installation-method combo box its own tooltip.
 */
#include "ui/guide/input_help.h"

#include <QComboBox>
#include <QWidget>

#include "formular/hilfe_texte.h"

QString verlegeartTooltip(int VerlegungsArt) {
  return QString::fromStdString(VerlegungsArtHilfe(VerlegungsArt));
}

void addInputTooltips(QWidget& window) {
  for (const THilfeText& hilfe : Bedienhilfen())
    if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(hilfe.Name)))
      control->setToolTip(QString::fromUtf8(hilfe.Text));
  if (auto* methods = window.findChild<QComboBox*>("VerlegungsArtComboBox"))
    for (int entry = 0; entry < methods->count(); ++entry)
      methods->setItemData(entry, verlegeartTooltip(entry), Qt::ToolTipRole);
}
