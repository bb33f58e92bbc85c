#include "qt_front_end.h"

#include <QCoreApplication>

#include "application_title.h"

namespace ui {

QtFrontEnd::QtFrontEnd(TfrmMain& w)
    : edtX1(w.edtX1),
      edtM1(w.edtM1),
      edtV1(w.edtV1),
      edtV2(w.edtV2),
      edtX2(w.edtX2),
      edtM2(w.edtM2),
      btnStart(w.btnStart, &w),
      btnReset(w.btnReset, &w),
      imgB1(w.imgB1),
      imgB2(w.imgB2),
      tmBoule(w.tmBoule),
      client(&w),
      box(&w),
      trap(box, korvane::control::TitleFromProgramPath(
                    QCoreApplication::applicationFilePath().toStdString())),
      control({edtX1, edtM1, edtV1, edtV2, edtX2, edtM2, btnStart, btnReset, imgB1, imgB2, tmBoule,
               client},
              w.State, trap) {}

}  // namespace ui
