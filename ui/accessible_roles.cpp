#include "accessible_roles.h"

#include <QAccessibleWidget>

#include "picture.h"

namespace korvane::ui {

namespace {

const QMetaObject* mainWindowClass = nullptr;

// Their names come from Qt as usual: the window's title, and each picture's accessible name.
QAccessibleInterface* RoleFor(const QString&, QObject* object) {
  if (object->metaObject() == mainWindowClass)
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  if (auto* picture = qobject_cast<TImage*>(object))
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles(const QMetaObject& windowClass) {
  static const bool kInstalled = [&windowClass] {
    mainWindowClass = &windowClass;
    QAccessible::installFactory(RoleFor);
    return true;
  }();
  (void)kInstalled;
}

}  // namespace korvane::ui
