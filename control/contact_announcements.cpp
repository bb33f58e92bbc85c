#include "contact_announcements.h"

#include "announcements.h"
#include "number_text.h"

namespace korvane::control {

void ContactAnnouncements::RunStarted() {
  touching_ = false;
}

void ContactAnnouncements::Forget() {
  touching_ = false;
  untold_ = false;
}

std::string ContactAnnouncements::Tick(bool impact, const TBouleState& state) {
  const bool wasTouching = touching_;
  touching_ = impact;
  if (impact && wasTouching) {  // the contact goes on
    untold_ = true;
    return "";
  }
  if (!impact && !untold_)  // apart, or parted with the velocities told
    return "";
  untold_ = false;
  const std::string v1 = FloatToStr(state.V1), v2 = FloatToStr(state.V2);
  if (!impact && v1 == toldV1_ && v2 == toldV2_)
    return "";
  toldV1_ = v1;
  toldV2_ = v2;
  return impact ? ImpactAnnouncement(v1, v2) : ContactEndAnnouncement(v1, v2);
}

}  // namespace korvane::control
