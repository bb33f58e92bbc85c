#include "accessible_roles.h"

#include <QAccessibleWidget>

#include "UMain.h"
#include "picture.h"

namespace ui {

namespace {

// The window and the pictures are QWidgets to Qt's meta-object system, so they are told apart by
// their C++ types. Their names come from Qt as usual: the title, and each picture's accessible
// name.
QAccessibleInterface* RoleFor(const QString&, QObject* object) {
  if (dynamic_cast<TfrmMain*>(object))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  if (dynamic_cast<TImage*>(object))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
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
