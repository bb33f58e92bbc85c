// The lab's download of the run's record as CSV (run_csv.h): the same bytes as the command line's
// for the same texts (the page names its file korvane-run.csv, of type text/csv), and what the
// lab says of it.
#pragma once

#include <cstdint>
#include <string>

#include "headless_run.h"

namespace korvane::control {

// As many rows as the command line writes unless told (its --ticks).
inline constexpr std::int64_t kDownloadRows = 100000;
// What a screen reader is told once the file is given.
inline constexpr char kCsvDownloaded[] = "Fichier CSV t\u00e9l\u00e9charg\u00e9.";

// Where the file's run stopped, when it did not end by itself: a line for the lab, empty where
// it ended by itself. A box in that run is no error of the page: the file holds the rows before it.
std::string DownloadLine(const HeadlessResult& result);

}  // namespace korvane::control
