#include "lab_download.h"

namespace korvane::control {

std::string DownloadLine(const HeadlessResult& result) {
  std::string line;
  switch (result.outcome) {
    case RunOutcome::kEnded:
      break;
    case RunOutcome::kFailed:
      if (result.rows == 0) {
        line = "La course ne part pas, sur le message \u00ab\u00a0";
        line += result.message;
        line += "\u00a0\u00bb : le fichier n'a que sa ligne d'en-t\u00eate.";
        break;
      }
      line = "La course s'arr\u00eate au pas ";
      line += std::to_string(result.rows);
      line += " sur le message \u00ab\u00a0";
      line += result.message;
      line += "\u00a0\u00bb : le fichier s'arr\u00eate l\u00e0.";
      break;
    case RunOutcome::kCutShort:
      line = "La course ne finit pas d'elle-m\u00eame : le fichier s'arr\u00eate au pas ";
      line += std::to_string(result.rows - 1);
      line += ".";
      break;
  }
  return line;
}

}  // namespace korvane::control
