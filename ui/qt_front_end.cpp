#include "qt_front_end.h"

#include <QCoreApplication>

#include "application_title.h"

namespace ui {

QtFrontEnd::QtFrontEnd(const QtControls& c, korvane::TBouleState& state)
    : edtX1(c.edtX1),
      edtM1(c.edtM1),
      edtV1(c.edtV1),
      edtV2(c.edtV2),
      edtX2(c.edtX2),
      edtM2(c.edtM2),
      btnStart(c.btnStart, c.window),
      btnReset(c.btnReset, c.window),
      imgB1(c.imgB1),
      imgB2(c.imgB2),
      tmBoule(c.tmBoule),
      client(c.window),
      box(c.window),
      announcer(c.window),
      trap(box, korvane::control::TitleFromProgramPath(
                    QCoreApplication::applicationFilePath().toStdString())),
      control({edtX1, edtM1, edtV1, edtV2, edtX2, edtM2, btnStart, btnReset, imgB1, imgB2, tmBoule,
               client, announcer},
              state, trap) {}

}  // namespace ui
