#pragma once

#include <functional>
#include <vector>

class QWidget;

// What every control below a widget holds at one moment: texts of edits,
// selected entries of lists and radio groups, positions of up-down controls
// and scroll bars, every stored cell and the row count of grids, the lines
// of list boxes, the page of notebooks. Taken right after the window is
// created, it puts the window back as freshly created ("Neu").
class ControlSnapshot {
 public:
  explicit ControlSnapshot(QWidget& Wurzel);

  // Writes the kept values back with the controls' signals blocked, so no
  // handler runs, as when the window was created.
  void wiederherstellen() const;

 private:
  std::vector<std::function<void()>> Schritte;
};
