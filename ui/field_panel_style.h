// The style of the edit fields: the application's own, except that the panel and frame of a
// field that fills its own background are drawn once per look and then copied. Drawing the
// rounded, smoothed frame is most of what a field costs each time its text changes.
#pragma once

#include <QHash>
#include <QImage>
#include <QProxyStyle>

namespace korvane::ui {

class FieldPanelStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  // The panel over its background, as the base style draws it there, by all it depends on.
  const QImage& Panel(const QStyleOption& option, QColor background, const QWidget* widget) const;

  mutable QHash<QByteArray, QImage> panels_;
};

// The one instance the fields share; it lives as long as the application.
FieldPanelStyle* FieldStyle();

}  // namespace korvane::ui
