#include "ui/app_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The icon in every size the program carries, so the window manager and the
// task bar each pick the one that fits.
QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128})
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
