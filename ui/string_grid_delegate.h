#pragma once

#include <QStyledItemDelegate>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class StringGrid;

// Cell editor of a StringGrid: a frameless line edit that writes every change
// to the cell at once, passes typed characters through the grid's key filter
// and lets Tab move to the neighbouring cell instead of the next control.
class StringGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit StringGridDelegate(StringGrid* grid);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleTab(QLineEdit* editor, const QKeyEvent& key);
  bool handleTypedText(QLineEdit* editor, const QKeyEvent& key);
  bool handleComposedText(QLineEdit* editor, const QInputMethodEvent& input);
  template <typename Event>
  void resend(QLineEdit* editor, Event& event);

  StringGrid* grid_;
  bool resendingFilteredInput_ = false;
};
