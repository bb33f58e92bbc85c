#include "monkey_event.h"

#include <QKeySequence>
#include <iterator>
#include <random>

#include "monkey_fields.h"

namespace korvane::testing {
namespace {

using Rng = std::mt19937;

int Uniform(Rng& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

template <class T, std::size_t N>
const T& Pick(Rng& rng, const T (&items)[N]) {
  return items[Uniform(rng, 0, static_cast<int>(N) - 1)];
}

// Texts that reach the edges: unreadable, beyond a double, beyond a column, zero, the wrong
// separator, spaces.
const char* const kEdgeTexts[] = {"",         "abc",
                                  "1E400",    "1E17",
                                  "-1E17",    "1E308",
                                  "-1,7E308", "1E-300",
                                  "1E-4950",  "4,9E-324",
                                  "0",        "-0",
                                  "-5",       "-0,03",
                                  "0,5",      "0.5",
                                  " 2,5 ",    "1 000",
                                  ",",        "-",
                                  "1E",       "3,14159",
                                  "1E7",      "1E9",
                                  "1E5000",   "e5",
                                  " ",        "1,2,3",
                                  "-1",       "1E16",
                                  "-1E-9",    "5,",
                                  ",25",      "0,125",
                                  "  7  ",    "1,5e-2",
                                  "1E+2",     "99999999999999999999999"};

std::string Digits(Rng& rng, int low, int high) {
  std::string digits;
  for (int n = Uniform(rng, low, high); n > 0; --n)
    digits += static_cast<char>('0' + Uniform(rng, 0, 9));
  return digits;
}

// Any shape the reader accepts or nearly accepts: sign, digits, separator, exponent, spaces.
std::string RandomNumber(Rng& rng) {
  std::string text;
  if (Uniform(rng, 0, 9) == 0)
    text += ' ';
  if (Uniform(rng, 0, 2) == 0)
    text += '-';
  text += Digits(rng, 0, 4);
  if (Uniform(rng, 0, 1) == 0) {
    text += Uniform(rng, 0, 19) == 0 ? '.' : ',';
    text += Digits(rng, 0, 6);
  }
  if (Uniform(rng, 0, 2) == 0) {
    text += Uniform(rng, 0, 1) == 0 ? 'E' : 'e';
    if (Uniform(rng, 0, 1) == 0)
      text += '-';
    text += std::to_string(Uniform(rng, 0, 1) == 0 ? Uniform(rng, 0, 20) : Uniform(rng, 0, 5000));
  }
  if (Uniform(rng, 0, 9) == 0)
    text += ' ';
  return text;
}

std::string Decimal(int hundredths) {
  std::string text = std::to_string(std::abs(hundredths) / 100) + ',' +
                     std::to_string(std::abs(hundredths) % 100 / 10) +
                     std::to_string(std::abs(hundredths) % 10);
  return hundredths < 0 ? '-' + text : text;
}

// A value of a run that goes somewhere: balls in the window, moderate speeds, real masses.
std::string SensibleValue(Rng& rng, char kind) {
  switch (kind) {
    case 'X':
      return Decimal(Uniform(rng, -100, 800));
    case 'M':
      return Decimal(Uniform(rng, 1, 2000));
    default:
      return Decimal(Uniform(rng, -12, 12));
  }
}

// Mostly values a run can use, or runs would rarely start once one field is unreadable.
std::string RandomText(Rng& rng, int field) {
  const int roll = Uniform(rng, 0, 19);
  if (roll < 5)
    return Pick(rng, kEdgeTexts);
  if (roll < 8)
    return RandomNumber(rng);
  return SensibleValue(rng, kMonkeyFields[field].kind);
}

struct KeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

const KeyPress kKeys[] = {
    {Qt::Key_S, Qt::AltModifier},        {Qt::Key_R, Qt::AltModifier},
    {Qt::Key_S, Qt::AltModifier},        {Qt::Key_R, Qt::AltModifier},
    {Qt::Key_X, Qt::AltModifier},        {Qt::Key_S, Qt::NoModifier},
    {Qt::Key_R, Qt::NoModifier},         {Qt::Key_S, Qt::ShiftModifier},
    {Qt::Key_A, Qt::NoModifier},         {Qt::Key_E, Qt::NoModifier},
    {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_0, Qt::NoModifier},
    {Qt::Key_1, Qt::NoModifier},         {Qt::Key_7, Qt::NoModifier},
    {Qt::Key_Comma, Qt::NoModifier},     {Qt::Key_Period, Qt::NoModifier},
    {Qt::Key_Minus, Qt::NoModifier},     {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Home, Qt::NoModifier},
};

int TickCount(Rng& rng) {
  switch (Uniform(rng, 0, 5)) {
    case 0:
    case 1:
    case 2:
      return Uniform(rng, 1, 3);
    case 3:
    case 4:
      return Uniform(rng, 4, 30);
    default:
      return Uniform(rng, 31, 300);
  }
}

// Mostly sizes that keep the buttons in reach of the mouse (their centres are at x 508).
void RandomSize(Rng& rng, MonkeyEvent& e) {
  const int roll = Uniform(rng, 0, 19);
  if (roll < 2) {  // down to nothing: the pictures hang above the top edge
    e.width = Uniform(rng, 0, 60);
    e.height = Uniform(rng, 0, 60);
  } else if (roll < 5) {
    e.width = Uniform(rng, 60, 520);
    e.height = Uniform(rng, 40, 300);
  } else if (roll < 16) {
    e.width = Uniform(rng, 520, 1200);
    e.height = Uniform(rng, 60, 800);
  } else {
    e.width = Uniform(rng, 1200, 3000);
    e.height = Uniform(rng, 800, 2000);
  }
}

MonkeyEvent RandomEvent(Rng& rng) {
  MonkeyEvent e;
  // Weights in per mille: ticks often, typing and clicks next, window changes now and then.
  const int roll = Uniform(rng, 0, 999);
  if (roll < 330) {
    e.act = Act::Ticks;
    e.count = TickCount(rng);
  } else if (roll < 480) {
    e.act = Act::Type;
  } else if (roll < 610) {
    e.act = Act::Paste;
  } else if (roll < 720) {
    e.act = Act::ClickStart;
  } else if (roll < 790) {
    e.act = Act::ClickReset;
  } else if (roll < 920) {
    e.act = Act::Key;
    const KeyPress& k = Pick(rng, kKeys);
    e.key = k.key;
    e.modifiers = static_cast<int>(k.modifiers.toInt());
  } else if (roll < 970) {
    e.act = Act::Resize;
    RandomSize(rng, e);
  } else if (roll < 974) {  // rarely, and soon restored: nothing but ticks reaches it then
    e.act = Act::Minimise;
  } else if (roll < 994) {
    e.act = Act::Restore;
  } else {
    e.act = Act::Maximise;
  }
  if (e.act == Act::Type || e.act == Act::Paste) {
    e.field = Uniform(rng, 0, static_cast<int>(std::size(kMonkeyFields)) - 1);
    e.text = RandomText(rng, e.field);
  }
  e.ticksWhileBox = Uniform(rng, 0, 3);
  return e;
}

}  // namespace

std::vector<MonkeyEvent> RandomEvents(std::uint32_t seed, int count) {
  Rng rng(seed);
  std::vector<MonkeyEvent> events;
  events.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    events.push_back(RandomEvent(rng));
  return events;
}

namespace {

std::string DescribeAct(const MonkeyEvent& e) {
  const std::string field = e.act == Act::Type || e.act == Act::Paste
                                ? std::string(kMonkeyFields[e.field].name) + ", \"" + e.text + '"'
                                : std::string();
  switch (e.act) {
    case Act::Ticks:
      return "Ticks(" + std::to_string(e.count) + ")";
    case Act::Type:
      return "Type(" + field + ")";
    case Act::Paste:
      return "Paste(" + field + ")";
    case Act::ClickStart:
      return "Click(btnStart)";
    case Act::ClickReset:
      return "Click(btnReset)";
    case Act::Key:
      return "Key(" + QKeySequence(e.key | e.modifiers).toString().toStdString() + ")";
    case Act::Resize:
      return "Resize(" + std::to_string(e.width) + "x" + std::to_string(e.height) + ")";
    case Act::Minimise:
      return "Minimise";
    case Act::Restore:
      return "Restore";
    case Act::Maximise:
      return "Maximise";
  }
  return "?";
}

}  // namespace

std::string Describe(const MonkeyEvent& e) {
  if (e.ticksWhileBox == 0)
    return DescribeAct(e);
  return DescribeAct(e) + " [" + std::to_string(e.ticksWhileBox) + " ticks if a box opens]";
}

}  // namespace korvane::testing
