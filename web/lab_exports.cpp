// The lab's entry points (page_exports.h) and the page's lab they read: the run's record, kept by
// a recorder on the window's run control, and the lab's texts, each made by the rules of the
// lab (control/) from the record and the fields. Nothing here runs on a tick but the recorder's
// row and the copy of the state after an impact; the rest waits for the lab's scripts to ask,
// at most once per animation frame.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "before_after.h"
#include "decimal_separator.h"
#include "headless_run.h"
#include "lab_download.h"
#include "lab_notes.h"
#include "page_exports.h"
#include "page_lab.h"
#include "run_clock.h"
#include "run_csv.h"

namespace korvane::web {

namespace {

PageLab*& CurrentLab() {
  static constinit PageLab* lab = nullptr;
  return lab;
}

}  // namespace

PageLab::PageLab(korvane::control::RunControl& control, const korvane::control::RunControls& fields,
                 const korvane::TBouleState& state)
    : control_(control), fields_(fields), state_(state), recorder_(control, fields, state) {
  control_.AddObserver(*this);
  CurrentLab() = this;
}

PageLab::~PageLab() {
  control_.RemoveObserver(*this);
  if (CurrentLab() == this)
    CurrentLab() = nullptr;
}

PageLab* PageLab::Current() {
  return CurrentLab();
}

korvane::control::RunTexts PageLab::FieldTexts() const {
  return korvane::control::ShownTexts(fields_);
}

void PageLab::RunStarted(bool resumed) {
  ++changes_;
  if (resumed)
    return;
  ++record_;
  afterImpact_.reset();
}

void PageLab::TickCompleted(bool impact) {
  if (!impact)
    return;
  ++changes_;
  afterImpact_ = state_;
}

void PageLab::RunReset() {
  ++changes_;
}

}  // namespace korvane::web

namespace {

using korvane::web::PageLab;

// The last text an export gave, which the script reads before its next call.
std::string& Given() {
  static std::string text;
  return text;
}

const char* Give(std::string text) {
  Given() = std::move(text);
  return Given().data();
}

// Lines of cells for the page's table (page_exports.h).
std::string TableText(const korvane::control::BeforeAfterTable& table) {
  std::string out = table.caption;
  out += '\n';
  out += table.residue;
  for (std::size_t i = 0; i < table.headers.size(); ++i) {
    out += i ? '\t' : '\n';
    out += table.headers[i];
  }
  for (const korvane::control::BeforeAfterGroup& group : table.groups) {
    out += '\n';
    out += group.name;
    for (const korvane::control::BeforeAfterRow& row : group.rows) {
      out += '\n';
      out += row.header;
      for (const std::string& cell : row.cells) {
        out += '\t';
        out += cell;
      }
    }
  }
  out += '\n';
  return out;
}

// The note's texts and the note they gave: a keystroke that changes nothing plays no run again.
struct NoteCache {
  korvane::control::RunTexts texts;
  char32_t separator = 0;
  std::string note;
  bool made = false;
};

// The download's run, as korvane_lab_csv() last played it.
korvane::control::HeadlessResult& CsvResult() {
  static korvane::control::HeadlessResult result;
  return result;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int korvane_run_record() {
  const PageLab* lab = PageLab::Current();
  return lab ? lab->Record() : 0;
}

EMSCRIPTEN_KEEPALIVE int korvane_run_rows() {
  const PageLab* lab = PageLab::Current();
  return lab ? static_cast<int>(lab->Recorder().Rows().size()) : 0;
}

EMSCRIPTEN_KEEPALIVE const double* korvane_run_numbers(int from, int count) {
  static std::vector<double> block;
  block.clear();
  const PageLab* lab = PageLab::Current();
  if (lab && from >= 0 && count > 0) {
    const std::vector<korvane::control::RunRow>& rows = lab->Recorder().Rows();
    const std::size_t first = std::min(static_cast<std::size_t>(from), rows.size());
    const std::size_t end = std::min(rows.size(), first + static_cast<std::size_t>(count));
    for (std::size_t i = first; i < end; ++i) {
      const korvane::control::RunRow& row = rows[i];
      block.insert(block.end(),
                   {korvane::ToDouble(korvane::control::TimeOf(row.tick)), row.state.X1,
                    row.state.X2, row.state.V1, row.state.V2, row.impact ? 1.0 : 0.0});
    }
  }
  return block.data();
}

EMSCRIPTEN_KEEPALIVE int korvane_lab_changes() {
  const PageLab* lab = PageLab::Current();
  return lab ? lab->Changes() : 0;
}

EMSCRIPTEN_KEEPALIVE int korvane_lab_text_size() {
  return static_cast<int>(Given().size());
}

EMSCRIPTEN_KEEPALIVE const char* korvane_lab_clock() {
  const PageLab* lab = PageLab::Current();
  const bool shown = lab && !lab->ResetSinceStart();
  return Give(korvane::control::ClockText(shown ? lab->Recorder().Tick() : 0));
}

EMSCRIPTEN_KEEPALIVE const char* korvane_lab_table() {
  const PageLab* lab = PageLab::Current();
  const std::vector<korvane::control::RunRow>* rows = lab ? &lab->Recorder().Rows() : nullptr;
  const korvane::TBouleState* before = rows && !rows->empty() ? &rows->front().state : nullptr;
  const korvane::TBouleState* after = lab && lab->AfterImpact() ? &*lab->AfterImpact() : nullptr;
  return Give(TableText(korvane::control::BeforeAfter(before, after)));
}

EMSCRIPTEN_KEEPALIVE const char* korvane_lab_note() {
  static NoteCache cache;
  const PageLab* lab = PageLab::Current();
  if (!lab || !korvane::control::GivesNotes(lab->Run(), lab->ResetSinceStart()))
    return Give("");
  const korvane::control::RunTexts texts = lab->FieldTexts();
  const char32_t separator = korvane::DecimalSeparator();
  if (!cache.made || !(cache.texts == texts) || cache.separator != separator) {
    cache.note = korvane::control::LabNote(texts);
    cache.texts = texts;
    cache.separator = separator;
    cache.made = true;
  }
  return Give(cache.note);
}

EMSCRIPTEN_KEEPALIVE const char* korvane_lab_csv() {
  const PageLab* lab = PageLab::Current();
  korvane::control::RunTexts texts = korvane::control::DesignTexts();  // no window yet
  if (lab)
    texts = lab->Recorder().StartTexts();
  if (lab && texts == korvane::control::RunTexts{})
    texts = lab->FieldTexts();  // no Start yet
  return Give(korvane::control::RunCsv(texts, korvane::control::kDownloadRows, &CsvResult()));
}

EMSCRIPTEN_KEEPALIVE const char* korvane_lab_csv_line() {
  return Give(korvane::control::DownloadLine(CsvResult()));
}

EMSCRIPTEN_KEEPALIVE const char* korvane_lab_csv_told() {
  return Give(korvane::control::kCsvDownloaded);
}

}  // extern "C"
