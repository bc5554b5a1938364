/*
 * Builds a non-modal help dialog that shows HTML in a QTextBrowser with a Close button. The HTML
 * combines fixed German text, the six installation-method tooltips and the model's help sections.
 * Text from the help tables is HTML-escaped before it goes into the markup. showFor keeps one
 * dialog per owner: it reuses a direct child of this type, or else creates one and places it
 * beside the owner on the owner's screen, then shows, raises and activates it.
 */
#include "ui/guide/verlegearten_hilfe.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "formular/hilfe_texte.h"
#include "ui/guide/input_help.h"

namespace {

// Preferred size, shrunk to the screen's available area in placeBeside.
constexpr QSize HelpSize{440, 540};

// The model's sections on inputs, outputs, losses, fuse, warnings and the
// Nachweis, as the page's help shows them: a paragraph per line, runs of
// "- " lines as a list.
QString modelSections() {
  QString html;
  for (const THilfeAbschnitt& section : Hilfeabschnitte()) {
    html +=
        QStringLiteral("<h3>") + QString::fromUtf8(section.Titel).toHtmlEscaped() + QStringLiteral("</h3>");
    // Tracks whether a list is open, so a run of "- " lines forms one list, closed by the next
    // plain line or by the section's end.
    bool inList = false;
    for (const QString& line : QString::fromUtf8(section.Text).split('\n')) {
      const bool item = line.startsWith(QStringLiteral("- "));
      // Lines "a", "- b", "- c", "d" give <p>a</p><ul><li>b</li><li>c</li></ul><p>d</p>.
      if (item != inList) html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
      inList = item;
      // mid(2) drops the "- " marker before escaping.
      html += item ? QStringLiteral("<li>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</li>")
                   : QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    }
    if (inList) html += QStringLiteral("</ul>");
  }
  return html;
}

}  // namespace

QString VerlegeartenHilfe::html() {
  QString text = QStringLiteral(
      "<h3>Verlegearten</h3>"
      "<p>Wie eine Leitung verlegt ist, entscheidet, wie gut sie ihre Wärme loswird, und damit, "
      "wie viel Strom sie dauerhaft führen darf (Belastbarkeit). Je schlechter die Wärme abgeführt "
      "wird, desto größer muss der Querschnitt sein.</p><ul>");
  // Codes 0 to 5 are the range verlegeartTooltip describes.
  for (int VerlegungsArt = 0; VerlegungsArt < 6; ++VerlegungsArt)
    text +=
        QStringLiteral("<li>") + verlegeartTooltip(VerlegungsArt).toHtmlEscaped() + QStringLiteral("</li>");
  text += QStringLiteral(
      "</ul>"
      "<p>Die Klammer vor jedem Eintrag der Liste nennt die Leitungstypen, die üblicherweise so "
      "verlegt werden.</p>"
      "<h3>Umgebungstemperatur</h3>"
      "<p>Die Belastbarkeiten der Tabellen gelten für 25 °C. In wärmerer Umgebung darf die Leitung "
      "weniger Strom führen, in kühlerer etwas mehr. Der Umrechnungsfaktor neben der Temperatur "
      "gibt an, mit welchem Anteil die Tabellenwerte gelten: bei 30 °C 0,94, bei 60 °C nur noch "
      "0,47, bei 10 °C 1,15.</p>"
      "<h3>Gleichzeitigkeitsfaktor</h3>"
      "<p>Selten laufen alle Verbraucher zugleich mit vollem Strom. Der Gleichzeitigkeitsfaktor in "
      "Prozent gibt an, welcher Anteil der eingetragenen Ströme gleichzeitig fließt; jeder Strom "
      "der Tabelle wird damit multipliziert. 100 % heißt: alle Verbraucher voll. Erlaubt sind 1 bis "
      "100; er gilt, sobald das Feld verlassen wird.</p>");
  text += modelSections();
  text += QStringLiteral(
      "<h3>Tastatur</h3>"
      "<p>Strg+Eingabe oder F9: berechnen. Tab: nächste Zelle einer Tabelle; Strg+Tab und "
      "Strg+Umschalt+Tab: aus der Tabelle zum nächsten oder vorigen Bedienelement. F1: diese "
      "Hilfe.</p>");
  return text;
}

VerlegeartenHilfe::VerlegeartenHilfe(QWidget* parent) : QDialog(parent) {
  setObjectName("VerlegeartenHilfe");
  setWindowTitle(QStringLiteral("Hilfe: Verlegearten"));
  // Non-modal, so the main window stays usable while the help is open.
  setModal(false);
  auto* browser = new QTextBrowser(this);
  browser->setObjectName("HilfeText");
  browser->setHtml(html());
  browser->setAccessibleName(QStringLiteral("Hilfetext"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // close() hides the dialog without deleting it, since the delete-on-close attribute is not set,
  // so showFor finds the same dialog again.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  resize(HelpSize);
}

VerlegeartenHilfe* VerlegeartenHilfe::showFor(QWidget& owner) {
  // Only a direct child of owner counts; a help dialog owned by another window is not reused.
  auto* help = owner.findChild<VerlegeartenHilfe*>(QString(), Qt::FindDirectChildrenOnly);
  if (help == nullptr) {
    help = new VerlegeartenHilfe(&owner);
    // Placement happens only on creation, so a dialog the user moved stays where they put it when
    // shown again.
    help->placeBeside(owner);
  }
  help->show();
  help->raise();
  help->activateWindow();
  return help;
}

void VerlegeartenHilfe::placeBeside(const QWidget& owner) {
  // With no screen at all the dialog keeps the window system's default position.
  const QScreen* screen = owner.screen() != nullptr ? owner.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect main = owner.frameGeometry();
  QSize size = HelpSize.boundedTo(area.size());
  // Right of the window, else left of it; where neither has room, at the
  // screen's right edge, where the user can move it.
  int left = main.right() + 1;
  // With a screen 1920 wide and a window spanning 200..1599, the right side needs 1600 + 440 >
  // 1920, so left becomes 200 - 440 = -240.
  if (left + size.width() > area.right() + 1) left = main.left() - size.width();
  // That -240 lies off screen, so left becomes 1920 - 440 = 1480, flush with the right edge.
  if (left < area.left()) left = area.right() + 1 - size.width();
  // Vertically the dialog starts level with the window but is pushed down or up just far enough to
  // fit the available area.
  const int top = std::clamp(main.top(), area.top(), area.bottom() + 1 - size.height());
  resize(size);
  move(left, top);
}
