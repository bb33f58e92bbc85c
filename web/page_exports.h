// The page's entry points, which its script calls (web/page/korvane-page.js) and the native fuzz
// harness calls too (fuzz/page_events_fuzz.cpp): declared once, so that a change of one of them
// cannot leave a caller passing what the other side no longer takes. Texts come with their size
// in bytes, a NUL among them kept.
#pragma once

extern "C" {
int korvane_open(const char* programName, const char* query);
void korvane_read_separator(const char* query, int size);
void korvane_field_changed(int field, const char* text, int size);
void korvane_button_clicked(int button);
void korvane_tick();
void korvane_resized(int width, int height);
int korvane_key(int key, int letter, int alt, int ctrl, int meta, int shift, int focused);

// The lab around the window (lab_exports.cpp), for the lab's scripts (web/page/lab/), which ask
// at most once per animation frame, never once per tick. Before the window is open each gives
// what it gives for a window that has not started (0 rows, texts of no run).
//
// The run's record (control/run_recorder.h): one row per tick, row 0 the values read at Start.
// korvane_run_record() changes whenever a new record begins (a Start that is no resume): a
// reader holding rows of another record drops them. korvane_run_rows() counts the rows kept.
int korvane_run_record();
int korvane_run_rows();
// The rows from index from, at most count of them, as one block of 6 doubles a row in the C++'s
// memory: its address in bytes (Module.HEAPF64 from address / 8), which stays valid until the
// next call of any export. Each row: t in seconds, X1 and X2 in metres, V1 and V2 as their fields
// give them, 1 where the impact was applied on that tick and 0 elsewhere. The values are the
// model's doubles, the time the double nearest tick / 100. Rows past the end are not given: the
// block holds max(0, min(count, korvane_run_rows() - from)) rows.
const double* korvane_run_numbers(int from, int count);

// A number that changes whenever the table's numbers may (a Start, an impact, a Reset): while the
// run goes, the table need not be asked again until it changes.
int korvane_lab_changes();
// The lab's texts, each as UTF-8: its address, valid until the next call of any export, and its
// size in bytes, which korvane_lab_text_size() gives right after.
int korvane_lab_text_size();
// The clock: "t = 0,37 s — pas 37", the record's last tick; tick 0 before a Start and after a
// Reset.
const char* korvane_lab_clock();
// The table of before and after the impact (control/before_after.h): lines ended by "\n", cells
// separated by "\t". Line 1 the caption, line 2 the sentence that says what a residue is, line 3
// the column headers (the first heads the row headers, and may be empty); then each line of one
// cell heads a group of rows, and each other line is a row: its header, then its cells.
const char* korvane_lab_table();
// The note that says what a Start will do with the fields' texts as they stand
// (control/lab_notes.h); empty where there is none to give.
const char* korvane_lab_note();
// The run's CSV file (control/run_csv.h) for the texts the record started with, or the fields'
// texts before any Start. Then korvane_lab_csv_line() says where its run stopped (empty where it
// ended by itself) and korvane_lab_csv_told() what a screen reader is told of the download.
const char* korvane_lab_csv();
const char* korvane_lab_csv_line();
const char* korvane_lab_csv_told();
}
