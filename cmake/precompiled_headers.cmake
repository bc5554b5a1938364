# Precompiled headers: the window's sources spend most of their compile time
# parsing Qt's headers, the same ones in every file. They are parsed once for
# the window's library (the program and the figures use those too) and once
# for all of the window's tests. A source still includes what it uses, and
# GCC reads the headers themselves where a precompiled one does not fit the
# command line. em++ builds without them.

# The Qt headers three or more of the window's sources include.
set(STRANGWERK_QT_PCH
  <QAbstractButton> <QAction> <QApplication> <QComboBox> <QCoreApplication> <QEvent> <QFileInfo> <QFont>
  <QFontMetricsF> <QGuiApplication> <QKeyEvent> <QLabel> <QLineEdit> <QList> <QListWidget> <QMenu>
  <QMessageBox> <QObject> <QPainter> <QPointer> <QPrinter> <QPushButton> <QScreen> <QScrollArea>
  <QString> <QStringList> <QTabWidget> <QTextDocument> <QVBoxLayout> <QWidget>
  <algorithm> <functional> <memory> <optional> <string> <vector>)

# Those and the ones three or more of the window's tests include.
set(STRANGWERK_QT_TEST_PCH ${STRANGWERK_QT_PCH}
  <QClipboard> <QFile> <QInputMethodEvent> <QRadioButton> <QScrollBar> <QSignalSpy> <QStandardPaths>
  <QStatusBar> <QTabBar> <QTemporaryDir> <QTest> <QTimer>)

if(EMSCRIPTEN)
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

# strangwerk_pch(TARGET HEADERS...): TARGET precompiles HEADERS for itself.
function(strangwerk_pch target)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
