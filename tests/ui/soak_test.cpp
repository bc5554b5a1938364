// A long, seeded random sequence of user actions on the real window: clicks
// on every kind of control, typed characters and keys, drop-down picks and
// focus moves. After each action the window must still be consistent and
// every reported error must be one of the program's messages.
//
//   STRANGWERK_SOAK_SEED     the seed (default below); a failure names it
//   STRANGWERK_SOAK_ACTIONS  the number of actions (default: a few thousand;
//                            the soak_long target: 100,000)
//   STRANGWERK_SOAK_TRACE    set: print every action as it starts
//
// A failure prints the seed, the index of the action and the actions before
// it; the same seed repeats the same run.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "zahlen/zahlwert.h"
#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "ui/toolkit/up_down.h"
#include "window_fixture.h"

#ifndef STRANGWERK_SOAK_DEFAULT_ACTIONS
#define STRANGWERK_SOAK_DEFAULT_ACTIONS 3000
#endif

namespace {

constexpr std::uint32_t DefaultSeed = 5;
constexpr int RecentActionsShown = 25;

// Typed characters: digits most often, then the number signs, letters the
// filters drop, characters beyond ASCII.
const QString Characters =
    QStringLiteral("0123456789012345678901234567890123456789..,,--+ eExZa_[`^{~äöüÄßµ²°€é/");

// Keys that edit, confirm or move the focus. F4 and Alt+Down are left out:
// they open a drop-down list, which the drop-down action covers.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
const Key Keys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_F2, Qt::NoModifier, "F2"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
};

const QStringList FixedMessages = {"Fehler bei Fließkommaoperation.", "Fließkommadivision durch Null.",
                                   "Überlauf bei Fließkommaoperation."};
const QRegularExpression ConversionMessage("^'(.*)' ist kein gültiger (Fließkommawert|Integerwert)\\.$",
                                           QRegularExpression::DotMatchesEverythingOption);

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

QString describe(const QWidget* control) {
  if (!control) return "nothing";
  const QString name = control->objectName();
  if (!name.isEmpty()) return name;
  if (auto* button = qobject_cast<const QAbstractButton*>(control))
    if (!button->text().isEmpty()) return QString("'%1'").arg(button->text());
  return describe(control->parentWidget()) + "/" + control->metaObject()->className();
}

// Where the soak stands, for the failure report and for a run that ends by
// an abort: the seed, the action in progress and the actions before it.
struct Progress {
  std::uint32_t seed = 0;
  long long action = -1;
  QStringList recent;
  bool trace = false;

  void note(const QString& step) {
    recent.append(QString("#%1 %2").arg(action).arg(step));
    if (recent.size() > RecentActionsShown) recent.removeFirst();
    if (trace) std::fprintf(stderr, "%s\n", qPrintable(recent.back()));
  }
  QString report(const QString& problem) const {
    return QString("soak failed at action %1 with STRANGWERK_SOAK_SEED=%2: %3\nlast actions:\n  %4")
        .arg(action)
        .arg(seed)
        .arg(problem, recent.join("\n  "));
  }
};
Progress progress;

// Qt's warnings and errors during the run; each one fails it. A fatal
// message or an abort prints the soak's position before the process ends.
QStringList qtProblems;
QtMessageHandler previousHandler = nullptr;

void recordQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The offscreen platform says so each time a drop-down list raises itself
  // or grabs the keyboard; thousands of these would drown the output.
  if (message.startsWith("This plugin does not support")) return;
  if (type == QtWarningMsg || type == QtCriticalMsg) qtProblems.append(message);
  if (type == QtFatalMsg) std::fputs(qPrintable(progress.report(message) + "\n"), stderr);
  previousHandler(type, context, message);
}

void reportAbort() {
  std::fputs(qPrintable(progress.report("terminated (an exception escaped?)") + "\n"), stderr);
  std::abort();
}

// Drives the window as a user with a mouse and a keyboard would: mouse
// events go to whatever control is shown at the point, key events to the
// control with the keyboard focus.
class SoakDriver {
 public:
  SoakDriver(TFrm_Strangwerk& window, RecordingReporter& errors, std::uint32_t seed)
      : window_(window), errors_(errors), random_(seed) {
    auto find = [&window](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); };
    buttons_ = {find("Berechnen_cmd"), find("AllesLoeschen1"), find("AllesLoeschen2")};
    for (QPushButton* button : find("ScrollBox1")->findChildren<QPushButton*>()) examples_.push_back(button);
    lines_ = window.findChild<RadioGroup*>("AnzahlLeitungenRadio");
    losses_ = window.findChild<RadioGroup*>("VerlusteRadio");
    for (const RadioGroup* group : {lines_, losses_})
      for (int i = 0; i < group->count(); ++i) radioItems_.push_back(group->button(i));
    auto* upDown = window.findChild<UpDown*>("TemperaturUpDown");
    arrows_ = {upDown->upButton(), upDown->downButton()};
    grids_ = {window.findChild<StringGrid*>("StringGrid1"), window.findChild<StringGrid*>("StringGrid2")};
    notebook_ = window.findChild<QTabWidget*>("TabbedNotebook1");
    list_ = window.findChild<QListWidget*>("ListBox1");
    for (const char* name :
         {"Edit_U", "Edit_Verluste", "GleichzeitigkeitsFaktor_txt", "Temperatur_txt", "TempFaktor_txt"})
      edits_.push_back(window.findChild<QLineEdit*>(name));
    simultaneity_ = window.findChild<QLineEdit*>("GleichzeitigkeitsFaktor_txt");
    combos_ = {window.findChild<QComboBox*>("VerlegungsArtComboBox"),
               window.findChild<QComboBox*>("StromArt_ComboBox")};
  }

  // One random action; a drop-down list it leaves open is closed again by
  // a pick or by Escape.
  void act() {
    const int choice = below(100);
    if (choice < 32)
      typeCharacters();
    else if (choice < 44)
      pressKey();
    else if (choice < 46)
      composeCharacter();
    else if (choice < 50)
      moveFocus();
    else if (choice < 56)
      pickFromDropDown();
    else if (choice < 61)
      clickAnywhere();
    else if (choice < 63)
      doubleClickCell();
    else
      clickControl();
    if (QApplication::activePopupWidget()) finishDropDown();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The first rule the window breaks after an action; empty when all hold.
  QString inconsistency() {
    if (!qtProblems.isEmpty()) return "Qt reported: " + qtProblems.join(" | ");
    if (QWidget* modal = QApplication::activeModalWidget())
      return "a modal dialog is open: " + describe(modal);
    if (QWidget* popup = QApplication::activePopupWidget())
      return "a popup is still open: " + describe(popup);
    if (QApplication::activeWindow() != &window_) return "the window is no longer active";

    const int lines = lines_->itemIndex() + 1;
    if (lines < 1 || lines > 6) return QString("AnzahlLeitungenRadio index %1").arg(lines - 1);
    for (const StringGrid* grid : grids_)
      if (grid->rowCount() != lines + 1)
        return QString("%1 has %2 rows for %3 lines")
            .arg(grid->objectName())
            .arg(grid->rowCount())
            .arg(lines);

    const TBerechnungsZustand& zustand = window_.zustand();
    if (zustand.VerlustNachPv != losses_->itemIndex())
      return QString("VerlustNachPv %1, VerlusteRadio %2")
          .arg(zustand.VerlustNachPv)
          .arg(losses_->itemIndex());
    if (!(zustand.Gleichzeitigkeit >= 1 && zustand.Gleichzeitigkeit <= 100))
      return QString("Gleichzeitigkeit %1").arg(static_cast<double>(zustand.Gleichzeitigkeit));
    // Once the focus has left the field, the state holds the value it shows.
    if (!simultaneity_->hasFocus() && !holdsValue(simultaneity_->text(), zustand.Gleichzeitigkeit))
      return QString("Gleichzeitigkeit %1, field '%2'")
          .arg(static_cast<double>(zustand.Gleichzeitigkeit))
          .arg(simultaneity_->text());

    takeErrors();
    return std::exchange(messageProblem_, {});
  }

 private:
  int below(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }
  template <class T>
  T pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }
  QPoint pointIn(const QRect& area) {
    const QRect inner = area.adjusted(1, 1, -1, -1);
    return {inner.left() + below(std::max(1, inner.width())),
            inner.top() + below(std::max(1, inner.height()))};
  }

  QWidget* keyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &window_;
  }

  // One to four characters, each to the control that has the focus then.
  void typeCharacters() {
    for (int count = 1 + below(4); count > 0; --count) {
      const QChar character = Characters[below(static_cast<int>(Characters.size()))];
      QWidget* target = keyTarget();
      progress.note(QString("type '%1' into %2").arg(character).arg(describe(target)));
      // Qt's key code of a Latin-1 character is its upper-case code point.
      const Qt::Key key =
          character.unicode() < 0x100 ? static_cast<Qt::Key>(character.toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, target, key, QString(character), Qt::NoModifier);
      // Each character's message quotes the text as it was then.
      takeErrors();
    }
  }

  void pressKey() {
    const Key& key = Keys[below(static_cast<int>(std::size(Keys)))];
    QWidget* target = keyTarget();
    progress.note(QString("press %1 in %2").arg(key.name, describe(target)));
    QTest::keyClick(target, key.key, key.modifiers);
  }

  // A character committed by an input method (a dead key or compose); the
  // input method serves only controls that take its input, not read-only
  // edits, for instance.
  void composeCharacter() {
    QWidget* target = keyTarget();
    const QString text = below(2) ? "é" : "^";
    progress.note(QString("compose '%1' into %2").arg(text, describe(target)));
    if (!target->testAttribute(Qt::WA_InputMethodEnabled)) return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
  }

  void moveFocus() {
    const int steps = 1 + below(6);
    const bool backward = below(3) == 0;
    progress.note(
        QString("%1 x %2 from %3").arg(steps).arg(backward ? "Shift+Tab" : "Tab", describe(keyTarget())));
    for (int i = 0; i < steps; ++i)
      QTest::keyClick(keyTarget(), backward ? Qt::Key_Backtab : Qt::Key_Tab,
                      backward ? Qt::ShiftModifier : Qt::NoModifier);
  }

  // Presses and releases the left button at a point of the window (double:
  // twice in a row), on whatever control is shown there.
  void clickAt(QPoint point, bool twice = false) {
    QWidget* target = window_.childAt(point);
    if (!target) target = &window_;
    const QPoint local = target->mapFrom(&window_, point);
    if (twice)
      QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
    else
      QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
  }
  void clickIn(QWidget* control, const QRect& area) { clickAt(control->mapTo(&window_, pointIn(area))); }

  // A control on the hidden page is reached through its tab first.
  void showPageOf(QWidget* control) {
    if (control->isVisible()) return;
    progress.note("click tab 'Berechnung für Kupferleitungen'");
    QTabBar* tabs = notebook_->tabBar();
    clickIn(tabs, tabs->tabRect(1));
  }

  void clickControl() {
    switch (below(9)) {
      case 0:
        return click(pick(buttons_));
      case 1:
      case 2:
        return clickExample();
      case 3:
        return click(pick(radioItems_));
      case 4:
        return click(pick(arrows_));
      case 5:
        return clickCell(false);
      case 6:
        return clickTab();
      case 7:
        return clickListLine();
      default:
        return click(pick(edits_));
    }
  }

  void click(QWidget* control) {
    showPageOf(control);
    progress.note("click " + describe(control));
    clickIn(control, control->rect());
  }

  void clickExample() {
    QPushButton* button = pick(examples_);
    showPageOf(button);
    // The user scrolls the box until the button shows.
    window_.findChild<QScrollArea*>("ScrollBox1")->ensureWidgetVisible(button);
    progress.note("click " + describe(button));
    clickIn(button, button->rect());
  }

  void clickTab() {
    const int tab = below(notebook_->count());
    progress.note(QString("click tab '%1'").arg(notebook_->tabText(tab)));
    QTabBar* tabs = notebook_->tabBar();
    clickIn(tabs, tabs->tabRect(tab));
  }

  // Any shown cell, the fixed ones included.
  void clickCell(bool twice) {
    StringGrid* grid = pick(grids_);
    showPageOf(grid);
    const int column = below(grid->columnCount());
    const int row = below(grid->rowCount());
    progress.note(QString("%1 %2 cell (%3, %4)")
                      .arg(twice ? "double-click" : "click", grid->objectName())
                      .arg(column)
                      .arg(row));
    clickAt(grid->mapTo(&window_, pointIn(grid->cellRect(column, row))), twice);
  }
  void doubleClickCell() { clickCell(true); }

  void clickListLine() {
    showPageOf(list_);
    if (list_->count() == 0 || below(4) == 0) {
      progress.note("click into ListBox1");
      return clickIn(list_->viewport(), list_->viewport()->rect());
    }
    QListWidgetItem* line = list_->item(below(list_->count()));
    list_->scrollToItem(line);
    progress.note(QString("click ListBox1 line %1").arg(list_->row(line)));
    clickIn(list_->viewport(), list_->visualItemRect(line));
  }

  // Anywhere in the client area; the menu bar has its own tests.
  void clickAnywhere() {
    const QWidget* client = window_.clientArea();
    const QPoint point = pointIn(QRect(client->mapTo(&window_, QPoint(0, 0)), client->size()));
    progress.note(QString("click at (%1, %2) on %3")
                      .arg(point.x())
                      .arg(point.y())
                      .arg(describe(window_.childAt(point))));
    clickAt(point);
  }

  void pickFromDropDown() {
    QComboBox* combo = pick(combos_);
    showPageOf(combo);
    progress.note("open " + describe(combo));
    clickIn(combo, combo->rect());
  }

  // Closes an open drop-down list: a click on an entry, Up/Down and Enter,
  // or Escape.
  void finishDropDown() {
    auto* combo = qobject_cast<QComboBox*>(QApplication::activePopupWidget()->parentWidget());
    if (!combo) return;  // not a drop-down list: inconsistency() names it
    QAbstractItemView* entries = combo->view();
    QCoreApplication::processEvents();
    switch (below(3)) {
      case 0: {
        const QModelIndex entry = combo->model()->index(below(combo->count()), 0);
        progress.note(QString("click entry %1 of the list").arg(entry.row()));
        entries->scrollTo(entry);
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, Qt::NoModifier,
                          entries->visualRect(entry).center());
        break;
      }
      case 1: {
        const int steps = below(4);
        const bool up = below(2) == 0;
        progress.note(QString("%1 x %2, Enter in the list").arg(steps).arg(up ? "Up" : "Down"));
        for (int i = 0; i < steps; ++i) QTest::keyClick(entries, up ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(entries, Qt::Key_Return);
        break;
      }
      default:
        progress.note("Escape in the list");
        QTest::keyClick(entries, Qt::Key_Escape);
    }
  }

  // Checks the errors reported so far; the first wrong one is kept for
  // inconsistency().
  void takeErrors() {
    for (const QString& message : errors_.take())
      if (messageProblem_.isEmpty() && !isProgramMessage(message))
        messageProblem_ = "unexpected error message: " + message;
  }

  static bool holdsValue(const QString& text, Extended value) {
    try {
      return ZahlWert(text.toStdString()) == value;
    } catch (const std::exception&) {
      return false;
    }
  }

  // One of the five messages as the box shows it; a conversion message
  // quotes a text the window holds.
  bool isProgramMessage(const QString& message) const {
    const QString shown = errorBoxText(message);
    if (FixedMessages.contains(shown)) return true;
    const QRegularExpressionMatch conversion = ConversionMessage.match(shown);
    return conversion.hasMatch() && inputTexts().contains(conversion.captured(1));
  }

  QStringList inputTexts() const {
    QStringList texts;
    for (const QLineEdit* edit : edits_) texts << edit->text();
    const StringGrid* input = grids_[0];
    for (int row = 1; row < input->rowCount(); ++row)
      for (int column = 1; column <= 3; ++column) texts << input->cell(column, row);
    return texts;
  }

  TFrm_Strangwerk& window_;
  RecordingReporter& errors_;
  std::mt19937 random_;
  std::vector<QWidget*> buttons_;
  std::vector<QPushButton*> examples_;
  RadioGroup* lines_;
  RadioGroup* losses_;
  std::vector<QWidget*> radioItems_;
  std::vector<QWidget*> arrows_;
  std::vector<StringGrid*> grids_;
  QTabWidget* notebook_;
  QListWidget* list_;
  std::vector<QLineEdit*> edits_;
  QLineEdit* simultaneity_;
  std::vector<QComboBox*> combos_;
  QString messageProblem_;
};

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    qtProblems.clear();
    previousHandler = qInstallMessageHandler(recordQtMessage);
    std::set_terminate(reportAbort);
    // A drop-down list ignores a release within the double-click interval
    // after it opened; a user takes longer than that to reach an entry, the
    // soak lets the interval run out by processing its events.
    doubleClickInterval_ = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(0);
    fixture.start();
  }
  void cleanup() {
    fixture.finish();
    QApplication::setDoubleClickInterval(doubleClickInterval_);
    qInstallMessageHandler(previousHandler);
  }

  void randomUserActions() {
    progress.seed = static_cast<std::uint32_t>(environmentNumber("STRANGWERK_SOAK_SEED", DefaultSeed));
    progress.trace = qEnvironmentVariableIsSet("STRANGWERK_SOAK_TRACE");
    const auto actions =
        static_cast<long long>(environmentNumber("STRANGWERK_SOAK_ACTIONS", STRANGWERK_SOAK_DEFAULT_ACTIONS));
    SoakDriver driver(fixture.window(), fixture.errors(), progress.seed);

    QElapsedTimer clock;
    clock.start();
    for (progress.action = 0; progress.action < actions; ++progress.action) {
      QString problem;
      try {
        driver.act();
        problem = driver.inconsistency();
      } catch (const std::exception& error) {
        problem = QString("exception escaped: ") + error.what();
      } catch (...) {
        problem = "exception escaped";
      }
      if (!problem.isEmpty()) QFAIL(qPrintable(progress.report(problem)));
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    qInfo("soak: %lld actions, seed %u, %.1f s, %.0f actions/s", actions, progress.seed, seconds,
          static_cast<double>(actions) / seconds);
  }

 private:
  WindowFixture fixture;
  int doubleClickInterval_ = 0;
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
