# Precompiled headers: the window's sources spend most of their compile time
# parsing Qt's headers, the same ones in every file, and the core's tests
# GoogleTest's. Qt's are parsed once for the window's library (the program
# and the figures use those too) and once for all of the window's tests;
# GoogleTest's once per test program of the core. A source still includes
# what it uses. em++ builds without them.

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

# GoogleTest and the standard headers of the core's tests.
set(STRANGWERK_GTEST_PCH <gtest/gtest.h> <array> <cstdint> <optional> <string> <string_view> <vector>)

if(EMSCRIPTEN)
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

# strangwerk_pch(TARGET HEADERS...): TARGET precompiles HEADERS for itself.
function(strangwerk_pch target)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
