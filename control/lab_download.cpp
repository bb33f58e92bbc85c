#include "lab_download.h"

namespace korvane::control {

std::string DownloadLine(const HeadlessResult& result) {
  switch (result.outcome) {
    case RunOutcome::kEnded:
      return "";
    case RunOutcome::kFailed:
      if (result.rows == 0)
        return "La course ne part pas, sur le message \u00ab\u00a0" + result.message +
               "\u00a0\u00bb : le fichier n'a que sa ligne d'en-t\u00eate.";
      return "La course s'arr\u00eate au pas " + std::to_string(result.rows) +
             " sur le message \u00ab\u00a0" + result.message +
             "\u00a0\u00bb : le fichier s'arr\u00eate l\u00e0.";
    case RunOutcome::kCutShort:
      return "La course ne finit pas d'elle-m\u00eame : le fichier s'arr\u00eate au pas " +
             std::to_string(result.rows - 1) + ".";
  }
  return "";
}

}  // namespace korvane::control
