#include "contact_announcements.h"

#include "announcements.h"

namespace korvane::control {

void ContactAnnouncements::RunStarted() {
  touching_ = false;
}

void ContactAnnouncements::Forget() {
  touching_ = false;
  untold_ = false;
}

std::string ContactAnnouncements::Tick(bool impact, const TextField& v1Field,
                                       const TextField& v2Field) {
  const bool wasTouching = touching_;
  touching_ = impact;
  if (impact && wasTouching) {  // the contact goes on
    untold_ = true;
    return "";
  }
  if (!impact && !untold_)  // apart, or parted with the velocities told
    return "";
  untold_ = false;
  const std::string v1 = v1Field.Text(), v2 = v2Field.Text();
  if (!impact && v1 == toldV1_ && v2 == toldV2_)
    return "";
  toldV1_ = v1;
  toldV2_ = v2;
  return impact ? ImpactAnnouncement(v1, v2) : ContactEndAnnouncement(v1, v2);
}

}  // namespace korvane::control
