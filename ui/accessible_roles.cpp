#include "accessible_roles.h"

#include <QAccessibleWidget>

#include "UMain.h"
#include "picture.h"

namespace ui {

namespace {

// Their names come from Qt as usual: the window's title, and each picture's accessible name.
QAccessibleInterface* RoleFor(const QString&, QObject* object) {
  if (auto* window = qobject_cast<TfrmMain*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);
  if (auto* picture = qobject_cast<TImage*>(object))
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(RoleFor);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
