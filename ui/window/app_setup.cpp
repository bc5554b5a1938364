#include "ui/window/app_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The window's own icon in the sizes a window manager draws it at (title
// bar and task switcher, at single and double scale); each is decoded at
// start. Launchers and task bars take the larger sizes from the installed
// icon theme through the desktop entry.
QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 32})
    icon.addFile(QStringLiteral(":/icons/%1x%1/org.strangwerk.Strangwerk.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace

void setupApplication(QApplication& application) {
  QApplication::setApplicationName(ApplicationName);
  // Where QSettings keeps "Zuletzt geöffnet".
  QApplication::setOrganizationName(ApplicationName);
  QApplication::setOrganizationDomain("strangwerk.example");
  // Matches the installed desktop entry, so desktops show its name and icon.
  QGuiApplication::setDesktopFileName(DesktopFileName);
  QApplication::setWindowIcon(applicationIcon());
  installGermanQtTranslations(application);
}

void installGermanQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  // Without the translations the program still works, with English Qt texts.
  if (translator->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}
