// What a front end provides to the run control: the window's controls, reduced to the little the
// handlers use. Every text is UTF-8. A front end calls each registered event on the one thread
// its handlers run on; the control registers them when it is built.
#pragma once

#include <functional>
#include <string>

namespace korvane::control {

using Event = std::function<void()>;

// A single-line edit field. Any change of its text, typed or written by SetText, fires the
// change event, and a write fires it inside SetText, before SetText returns. Writing the text the
// field already holds is no change and fires nothing.
class TextField {
 public:
  virtual ~TextField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void OnChange(Event event) = 0;
  // Text() into out, for a reader that keeps one string per field and reads it on every tick: a
  // field that holds its text as a string copies it into out's storage, no new one.
  virtual void CopyTextTo(std::string& out) const { out = Text(); }
};

// A push button: a disabled one gives no click. When a button that has the keyboard focus is
// disabled, the focus goes to the window itself, not on to the next control.
class Button {
 public:
  virtual ~Button() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void OnClick(Event event) = 0;
};

// A picture control; it keeps the size of its bitmap.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetLeft(int left) = 0;
  virtual void SetTop(int top) = 0;
};

// The 10 ms run timer: at most one tick per period, ticks that fall due while the thread is busy
// are not accumulated.
class Timer {
 public:
  virtual ~Timer() = default;
  // False when the system has no timer to give; the timer then stays off.
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
  virtual void OnTick(Event event) = 0;
};

// The window's client area; the resize event fires whenever its size is set or changes,
// including when the window is first shown.
class Client {
 public:
  virtual ~Client() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void OnResize(Event event) = 0;
};

// The application's modal error box: a stop icon, the caption, the text and one OK button.
// Show returns once OK is pressed; meanwhile the window takes no clicks or keys.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void Show(const std::string& caption, const std::string& text) = 0;
};

// What a screen reader is told, politely and in the window's French, of how a run goes: its start,
// its pause and its reset, each contact as it begins with the new velocities and as it ends when
// they changed meanwhile, its end with both final positions. Never a tick, nor an error box, which
// a reader hears from the box itself.
class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void Announce(const std::string& text) = 0;
};

}  // namespace korvane::control
