#include "lab_notes.h"

#include <optional>

#include "errors.h"
#include "headless_run.h"
#include "number_text.h"

namespace korvane::control {

namespace {

// The value Start would store, or nothing for a text it cannot store.
std::optional<double> Stored(const std::string& text) {
  try {
    return StoreDouble(StrToFloat(text));
  } catch (const Exception&) {
    return std::nullopt;
  }
}

// Each piece appended in place: the page downloads less code than for texts put together from
// temporaries.
void AppendMass(std::string& note, const char* name, const std::optional<double>& m) {
  if (!m || *m > 0)
    return;
  note += "La masse ";
  note += name;
  note += *m == 0 ? " est nulle. " : " est n\u00e9gative. ";
}

void AppendNumber(std::string& note, std::int64_t n) {
  note += std::to_string(n);
}

// What the run does with its impacts, from its rows.
struct Impacts {
  std::int64_t count = 0, first = 0, last = 0;
  std::string v1Before, v2Before;  // the velocities' texts before the first impact
  std::string v1, v2;              // after the last
};

void AppendChange(std::string& note, const char* name, const std::string& before,
                  const std::string& after) {
  note += name;
  note += before == after ? " restera " : " deviendra ";
  note += after;
}

void AppendImpacts(std::string& note, const Impacts& impacts) {
  if (impacts.count == 0) {
    note += "Au Start, les boules ne se toucheront pas. ";
    return;
  }
  if (impacts.count == 1) {
    note += "Au Start, le choc sera appliqu\u00e9 une fois, au pas ";
    AppendNumber(note, impacts.first);
    note += " : ";
    AppendChange(note, "V1", impacts.v1Before, impacts.v1);
    note += " et ";
    AppendChange(note, "V2", impacts.v2Before, impacts.v2);
    note += ". ";
    return;
  }
  note += "Au Start, le choc sera appliqu\u00e9 \u00e0 chaque pas o\u00f9 elles se touchent : ";
  AppendNumber(note, impacts.count);
  note += " fois, du pas ";
  AppendNumber(note, impacts.first);
  note += " au pas ";
  AppendNumber(note, impacts.last);
  note += ", et apr\u00e8s le dernier V1 = ";
  note += impacts.v1;
  note += " et V2 = ";
  note += impacts.v2;
  note += ". ";
}

}  // namespace

bool GivesNotes(RunState run, bool resetSinceStart) {
  return run == RunState::kIdle || (run == RunState::kPaused && resetSinceStart);
}

std::string LabNote(const RunTexts& texts) {
  const std::optional<double> x1 = Stored(texts.x1), x2 = Stored(texts.x2);
  const std::optional<double> m1 = Stored(texts.m1), m2 = Stored(texts.m2);
  std::string note;
  if (x1 && x2 && Less(ExtFromDouble(*x2), Add(ExtFromDouble(*x1), ExtFromInt(1))))
    note =
        "La boule 1 ne part pas \u00e0 gauche de la boule 2 : X1 + 1 > X2, et chaque image fait "
        "1 m de large. ";
  AppendMass(note, "M1", m1);
  AppendMass(note, "M2", m2);
  if (note.empty())
    return note;

  Impacts impacts;
  std::string v1 = texts.v1, v2 = texts.v2;  // the velocities' texts before the row
  const HeadlessResult result = PlayRun(texts, kNoteTicks + 1, [&](const RunRow& row) {
    if (row.impact) {
      if (impacts.count++ == 0) {
        impacts.first = row.tick;
        impacts.v1Before = v1;
        impacts.v2Before = v2;
      }
      impacts.last = row.tick;
      impacts.v1 = row.v1;
      impacts.v2 = row.v2;
    }
    v1 = row.v1;
    v2 = row.v2;
  });
  // A box before the first tick is the window's own, at once: nothing more to say.
  const bool failed = result.outcome == RunOutcome::kFailed;
  if (!(failed && result.rows == 0)) {
    if (!failed || impacts.count > 0)
      AppendImpacts(note, impacts);
    if (failed) {
      note += "Au pas ";
      AppendNumber(note, result.rows);
      note += ", la fen\u00eatre affichera \u00ab\u00a0";
      note += result.message;
      note += "\u00a0\u00bb et la course se mettra en pause. ";
    }
    if (result.outcome == RunOutcome::kCutShort)
      note += "La course ne finira pas d'elle-m\u00eame dans les 10\u00a0000 premiers pas. ";
  }
  note.pop_back();  // the space after the last sentence
  return note;
}

}  // namespace korvane::control
