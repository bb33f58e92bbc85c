#include "run_control.h"

#include <algorithm>
#include <utility>

#include "announcements.h"
#include "number_text.h"
#include "out_of_resources.h"

namespace korvane::control {

namespace {

Extended Read(const TextField& field) {
  return StrToFloat(field.Text());
}

double ReadStored(const TextField& field) {
  return StoreDouble(Read(field));
}

// A change event fired by this write runs, trapped, inside it; the writer goes on afterwards.
void Write(TextField& field, double value) {
  field.SetText(FloatToStr(value));
}

}  // namespace

RunControl::RunControl(const Parts& parts, TBouleState& state, ErrorTrap& trap)
    : parts_(parts), state_(state), trap_(trap) {
  Connect();
  FormCreate();
}

void RunControl::Connect() {
  parts_.btnStart.OnClick([this] { btnStartClick(); });
  parts_.btnReset.OnClick([this] { btnResetClick(); });
  parts_.tmBoule.OnTick([this] { tmBouleTimer(); });
  parts_.edtX1.OnChange([this] { edtX1Change(); });
  parts_.edtX2.OnChange([this] { edtX1Change(); });
  parts_.client.OnResize([this] { FormResize(); });
}

void RunControl::OnRunChange(std::function<void(RunState)> changed) {
  runChanged_ = std::move(changed);
  runChanged_(run_);
}

void RunControl::SetRun(RunState run) {
  if (run == run_)
    return;
  run_ = run;
  if (runChanged_)
    runChanged_(run_);
}

void RunControl::AddObserver(RunObserver& observer) {
  observers_.push_back(&observer);
}

void RunControl::RemoveObserver(RunObserver& observer) {
  std::erase(observers_, &observer);
}

void RunControl::btnStartClick() {
  trap_.Run([this] { StartOrPause(); });
}

void RunControl::btnResetClick() {
  trap_.Run([this] { RestoreLastStart(); });
  resetSinceStart_ = true;  // its texts are written first, whatever stops it after them
  for (RunObserver* observer : observers_)
    observer->RunReset();
}

void RunControl::edtX1Change() {
  trap_.Run([this] { PlacePicturesHorizontally(); });
}

void RunControl::FormCreate() {
  trap_.Run([this] { PlacePicturesHorizontally(); });
}

void RunControl::FormResize() {
  trap_.Run([this] { PlacePicturesOnTheBottomEdge(); });
}

// The pictures follow the texts: both are placed from their fields, ball 1 before X2 is read.
void RunControl::PlacePicturesHorizontally() {
  parts_.imgB1.SetLeft(ToPixels(x1Text_.Read(parts_.edtX1.Text())));
  parts_.imgB2.SetLeft(ToPixels(x2Text_.Read(parts_.edtX2.Text())));
}

void RunControl::PlacePicturesOnTheBottomEdge() {
  parts_.imgB1.SetTop(parts_.client.Height() - parts_.imgB1.Height());
  parts_.imgB2.SetTop(parts_.client.Height() - parts_.imgB2.Height());
}

void RunControl::SwitchTimerOn() {
  if (!parts_.tmBoule.Start())
    throw EOutOfResources();
}

void RunControl::Pause() {
  parts_.tmBoule.Stop();
  parts_.btnStart.SetCaption(std::string(kStartCaption));
  parts_.btnReset.SetEnabled(true);
  // A pause with Start disabled is the end of the run (its tick found both balls out of view).
  SetRun(parts_.btnStart.Enabled() ? RunState::kPaused : RunState::kEnded);
}

void RunControl::PauseAndAnnounce() {
  Pause();
  parts_.announcer.Announce(run_ == RunState::kPaused
                                ? std::string(kRunPaused)
                                : EndAnnouncement(parts_.edtX1.Text(), parts_.edtX2.Text()));
}

void RunControl::StartOrPause() {
  if (run_ == RunState::kRunning) {
    PauseAndAnnounce();
    return;
  }
  // A start that cannot read every field does not start: all it changed goes back as it was.
  const TBouleState before = state_;
  const bool resetEnabled = parts_.btnReset.Enabled();
  SwitchTimerOn();
  parts_.btnStart.SetCaption(std::string(kStopCaption));
  parts_.btnReset.SetEnabled(false);
  try {
    state_.M1 = ReadStored(parts_.edtM1);
    state_.M2 = ReadStored(parts_.edtM2);
    state_.X1 = ReadStored(parts_.edtX1);
    state_.X2 = ReadStored(parts_.edtX2);
    state_.V1 = ReadStored(parts_.edtV1);
    state_.V2 = ReadStored(parts_.edtV2);
    TakeSnapshot(state_);
  } catch (...) {
    state_ = before;
    parts_.tmBoule.Stop();
    parts_.btnStart.SetCaption(std::string(kStartCaption));
    parts_.btnReset.SetEnabled(resetEnabled);
    throw;
  }
  const bool resumed = run_ == RunState::kPaused && !resetSinceStart_;
  resetSinceStart_ = false;
  for (RunObserver* observer : observers_)
    observer->RunStarted(resumed);
  SetRun(RunState::kRunning);
  contacts_.RunStarted();
  parts_.announcer.Announce(kRunStarted);
}

void RunControl::tmBouleTimer() {
  Tick(false);
}

bool RunControl::CanTickOnce() const {
  return run_ == RunState::kPaused && !resetSinceStart_;
}

void RunControl::OneTick() {
  if (CanTickOnce())
    Tick(true);
}

// The timer's tick, or a paused run's single step (stepOnce), which differ only in how the run
// ends: the timer's tick ends it by a click on Stop, which a paused run does not have.
void RunControl::Tick(bool stepOnce) {
  // One box at a time: a tick that falls due while an error box is open is dropped.
  if (trap_.BoxOpen())
    return;

  bool impact = false;
  // A tick that cannot step, or cannot place the pictures from its own texts, would fail the
  // same way on every tick after it: after its box the run pauses, so Stop is never out of reach.
  if (!trap_.Run([&] { impact = Step(state_, parts_.imgB1.Width()); })) {
    Pause();
    return;
  }
  if (impact) {
    Write(parts_.edtV1, state_.V1);
    Write(parts_.edtV2, state_.V2);
  }
  const std::string contact = contacts_.Tick(impact, parts_.edtV1, parts_.edtV2);
  if (!contact.empty())
    parts_.announcer.Announce(contact);
  parts_.edtX1.SetText(x1Text_.Write(state_.X1));  // each change places both pictures
  parts_.edtX2.SetText(x2Text_.Write(state_.X2));
  if (!trap_.Run([this] { PlacePicturesHorizontally(); })) {
    Pause();
    return;
  }

  for (RunObserver* observer : observers_)
    observer->TickCompleted(impact);

  const int clientWidth = parts_.client.Width();
  if (IsOutOfView(parts_.imgB1.Left(), parts_.imgB1.Width(), clientWidth) &&
      IsOutOfView(parts_.imgB2.Left(), parts_.imgB2.Width(), clientWidth)) {
    parts_.btnStart.SetEnabled(false);
    if (stepOnce)
      trap_.Run([this] { PauseAndAnnounce(); });  // paused already: now Ended
    else
      btnStartClick();  // still running: the run pauses, and is Ended
  }
}

void RunControl::RestoreLastStart() {
  contacts_.Forget();  // even when Reset stops on an error: its velocity texts are written first
  Write(parts_.edtV1, state_.V1Init);
  Write(parts_.edtV2, state_.V2Init);
  parts_.edtX1.SetText(x1Text_.Write(state_.X1Init));
  parts_.edtX2.SetText(x2Text_.Write(state_.X2Init));
  PlacePicturesHorizontally();
  parts_.btnStart.SetEnabled(true);
  if (run_ == RunState::kEnded)
    SetRun(RunState::kPaused);  // elsewhere Start was enabled already
  parts_.announcer.Announce(kRunReset);
}

}  // namespace korvane::control
