// The window's behaviour without a toolkit: placing the pictures, and starting, pausing, ending
// and resetting runs, each handler inside the error trap. A front end (the Qt window, the web
// page) gives it the controls as front-end parts and draws what they hold; both run these same
// handlers, so both give the same texts, columns and states.
//
// The run's state is one value (run_state.h), which the controls show: the handlers change the
// Start/Stop caption, both buttons' enabled flags and the timer, and the state with them.
#pragma once

#include <functional>
#include <vector>

#include "boule_state.h"
#include "contact_announcements.h"
#include "error_trap.h"
#include "front_end_parts.h"
#include "position_text.h"
#include "run_observer.h"
#include "run_state.h"
#include "window_parts.h"

namespace korvane::control {

// The window's parts as the run control takes them: its controls (built from a front end's own,
// `{{controls}, client, announcer}`), its client area and its announcer.
using RunControls = WindowControls<TextField&, Button&, Picture&, Timer&>;
struct Parts : RunControls {
  Client& client;
  Announcer& announcer;
};

class RunControl {
 public:
  // Connects the parts' events to the handlers, then runs FormCreate: the window is created once
  // all its controls exist. state is the window's; it outlives this.
  RunControl(const Parts& parts, TBouleState& state, ErrorTrap& trap);
  RunControl(const RunControl&) = delete;
  RunControl& operator=(const RunControl&) = delete;

  // The handlers, named after the control and the event, each inside the error trap as every
  // event is: an error stops the handler where it arose, its box is shown, and it goes no
  // further. tmBouleTimer traps its own steps, so that a failing tick can pause the run.
  void btnStartClick();
  void tmBouleTimer();
  void btnResetClick();
  void edtX1Change();  // both position fields
  void FormCreate();
  void FormResize();

  // The run's state, as the controls show it.
  RunState Run() const { return run_; }
  // changed is called with the state at once, then after each change of it.
  void OnRunChange(std::function<void(RunState)> changed);

  // The observer learns of each Start, tick and Reset from now on, until it is removed; it
  // outlives its place here.
  void AddObserver(RunObserver& observer);
  void RemoveObserver(RunObserver& observer);

  // One step of a paused run: the tick the timer would have delivered next, with its boxes and
  // announcements, the fields not read again; a tick that finds both pictures out of view ends
  // the run as the timer's does. Nothing unless CanTickOnce().
  void OneTick();
  // Paused, with no Reset since the last Start: after a Reset the fields show the start's texts
  // while the state still holds where the run stopped, and only a Start reads them again.
  bool CanTickOnce() const;
  // Reset ran since the last Start that read the fields (its texts written, even where its
  // placing stopped on an error): they show a start's texts again.
  bool ResetSinceStart() const { return resetSinceStart_; }

 private:
  // The handlers' bodies, which throw on an error.
  void StartOrPause();
  void RestoreLastStart();
  void PlacePicturesHorizontally();
  void PlacePicturesOnTheBottomEdge();
  void SwitchTimerOn();
  void Pause();
  void Connect();
  void SetRun(RunState run);
  void Tick(bool stepOnce);
  void PauseAndAnnounce();

  Parts parts_;
  TBouleState& state_;
  ErrorTrap& trap_;
  PositionText x1Text_, x2Text_;
  ContactAnnouncements contacts_;
  RunState run_ = RunState::kIdle;  // as the design's controls show
  std::function<void(RunState)> runChanged_;
  std::vector<RunObserver*> observers_;
  bool resetSinceStart_ = false;
};

}  // namespace korvane::control
