// The link to a run: the address query that gives the six fields' texts ("?x1=1&m1=5&v1=0,1&..."),
// each text encoded so that the page reads it back exactly (address_query.h, shared_run.h): the
// letters, digits and "-._~," as they are, a space as "+", every other byte of its UTF-8 as "%"
// and two upper-case hex digits ("&" as "%26", "é" as "%C3%A9"). A link from a page opened in
// another language than French keeps its "lang", so that the texts are read with the same
// decimal separator.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shared_run.h"

namespace korvane::control {

// One value as a query writes it.
std::string EncodedQueryValue(std::string_view utf8);

// texts: the fields' texts, each named by its field; a field not among them is left out.
// address: the page's own query, whose "lang" the link keeps.
std::string RunQuery(std::span<const SharedText> texts, std::string_view address);

// What the page says once the link is on the clipboard, and where it shows the link instead.
inline constexpr const char* kLinkCopied = "Lien copié.";
inline constexpr const char* kLinkToCopy = "Copiez ce lien :";

}  // namespace korvane::control
