// What the run control tells an observer of a run (the run's record, the page's lab): each call
// comes once the event is over, the fields showing what it left, from inside the handler that
// ran it. An observer only reads: it must not throw, nor call back into the run control.
#pragma once

namespace korvane::control {

class RunObserver {
 public:
  // A Start read every field and the run is on: a new run, or a paused one resumed (resumed:
  // paused, and no Reset since the Start before). Called before the run's state becomes Running.
  virtual void RunStarted(bool resumed) = 0;
  // A tick stepped, wrote its texts and placed both pictures: impact tells whether it applied
  // the impact. Called before a run that this tick ends becomes Ended; never for a tick that
  // stopped on an error (its box shown, the run paused).
  virtual void TickCompleted(bool impact) = 0;
  // Reset ran (its texts written, even where its placing stopped on an error).
  virtual void RunReset() = 0;

 protected:
  ~RunObserver() = default;
};

}  // namespace korvane::control
