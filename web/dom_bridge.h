// The few calls the page's C++ makes into its JavaScript (page/korvane-page.js), each naming a
// control by its index in the window's design table (window_design.h), as the page's markup
// numbers its elements. Texts cross as UTF-8.
#pragma once

#include <optional>
#include <string>

#include "run_state.h"

namespace korvane::web {

std::string FieldText(int field);
void SetFieldText(int field, const std::string& text);
// The caption with its mnemonic shown underlined.
void SetButtonCaption(int button, const std::string& caption);
void SetButtonEnabled(int button, bool enabled);
bool HasFocus(int control);
// The focus to the page's window itself (its client area).
void FocusWindow();
void PlacePicture(int picture, int left, int top);
void SwitchTimer(bool on);
int ClientWidth();
int ClientHeight();
// The decimal separator the browser writes numbers with in that language (a BCP 47 tag), as
// UTF-8, possibly empty; nothing when the browser finds the tag to be no language.
std::optional<std::string> SeparatorOfLanguage(const std::string& language);
// Writes the run's state into the page (the client area's data-run), where its tests read it,
// and into the lab around the window (lab_page.h).
void ShowRunState(korvane::control::RunState state);
// Tells a screen reader, through the page's polite live region.
void Announce(const std::string& text);
// Opens the page's modal error box and returns once OK is pressed: the whole C++ call stack waits
// meanwhile (Asyncify), so the handler that raised it goes on exactly where it was.
void ShowBox(const std::string& caption, const std::string& text);

}  // namespace korvane::web
