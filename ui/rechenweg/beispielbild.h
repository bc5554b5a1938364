#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

class QPainter;

// The line diagram of the "Bild" page: one cable feeding three motors, drawn
// black on white at its natural size in the top-left corner. The rest of the
// widget is left unpainted.
class Beispielbild : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize NaturalSize{737, 456};

  explicit Beispielbild(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  void paintEvent(QPaintEvent* event) override;

  // The drawing as a NaturalSize image.
  QImage render() const;
  using QWidget::render;

 private:
  static void draw(QPainter& painter);
};
