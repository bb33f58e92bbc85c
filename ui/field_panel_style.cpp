#include "field_panel_style.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>

namespace korvane::ui {

namespace {

// A field with this attribute has filled the rectangle with its window's colour first, so the
// panel's translucent corners always fall on that colour: a copy of it drawn there is exact.
bool OverOwnBackground(const QWidget* widget, const QPainter* painter) {
  return widget != nullptr && widget->parentWidget() != nullptr &&
         widget->testAttribute(Qt::WA_OpaquePaintEvent) &&
         painter->transform().type() <= QTransform::TxTranslate && painter->opacity() == 1.0 &&
         painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
         painter->device()->devicePixelRatio() == 1.0;
}

QByteArray Key(const QStyleOption& option, QColor background) {
  QByteArray key;
  QDataStream out(&key, QIODevice::WriteOnly);
  out << static_cast<quint32>(option.state) << option.rect.size() << option.palette.cacheKey()
      << background.rgba() << static_cast<qint32>(option.direction);
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
    out << frame->lineWidth << frame->midLineWidth << static_cast<qint32>(frame->features)
        << static_cast<qint32>(frame->frameShape);
  }
  return key;
}

}  // namespace

void FieldPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (element != PE_PanelLineEdit || !OverOwnBackground(widget, painter)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QColor background = widget->parentWidget()->palette().color(QPalette::Window);
  painter->drawImage(option->rect.topLeft(), Panel(*option, background, widget));
}

const QImage& FieldPanelStyle::Panel(const QStyleOption& option, QColor background,
                                     const QWidget* widget) const {
  const QByteArray key = Key(option, background);
  auto found = panels_.constFind(key);
  if (found != panels_.constEnd())
    return *found;
  if (panels_.size() >= 64)
    panels_.clear();  // palettes or sizes keep changing: keep only the recent looks
  QImage panel(option.rect.size(), QImage::Format_RGB32);
  panel.fill(background);
  {
    QPainter painter(&panel);
    painter.translate(-option.rect.topLeft());  // whole pixels: the same pixels at the origin
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, &option, &painter, widget);
  }
  return *panels_.insert(key, std::move(panel));
}

FieldPanelStyle* FieldStyle() {
  static QPointer<FieldPanelStyle> style;
  if (style.isNull()) {
    style = new FieldPanelStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace korvane::ui
