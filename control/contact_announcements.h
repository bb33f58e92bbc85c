// What a screen reader is told of the balls' contacts. The impact is applied on every tick the
// balls touch, which may be every tick for seconds; telling each would drown a reader. So a
// contact is told once, as it begins ("Choc : …" with the new velocities), and once more as it
// ends ("Fin du contact : …"), only if the velocities differ by then from what was told.
#pragma once

#include <string>

#include "front_end_parts.h"

namespace korvane::control {

class ContactAnnouncements {
 public:
  // A run starts or goes on after a pause: its first impact begins a contact, so a reader who
  // heard the start hears the velocities again.
  void RunStarted();
  // Reset: the velocities are the start's again, nothing of the contact before is left to tell.
  void Forget();
  // What to tell of a tick that stepped, impact applied or not, the velocity fields showing what
  // it left; "" for nothing. The fields are read only for a text that may be told.
  std::string Tick(bool impact, const TextField& v1, const TextField& v2);

 private:
  bool touching_ = false;  // the last tick applied an impact
  bool untold_ = false;    // the velocities changed by an impact after the one last told
  std::string toldV1_, toldV2_;
};

}  // namespace korvane::control
