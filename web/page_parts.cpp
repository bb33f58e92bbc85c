#include "page_parts.h"

#include <array>
#include <iterator>

#include "dom_bridge.h"
#include "keyboard.h"

namespace korvane::web {

namespace {

// The page's fields and buttons by the number of their element, for the page's events: one slot
// for each control of the design. A plain array, never destroyed: a window still open when the
// program ends takes its parts out of it from a static destructor of its own.
template <typename Part>
using NumberedParts = std::array<Part*, std::size(korvane::control::kControls)>;

template <typename Part>
NumberedParts<Part>& Numbered() {
  static constinit NumberedParts<Part> parts{};
  return parts;
}

bool Numberable(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < std::size(korvane::control::kControls);
}

template <typename Part>
void Number(int index, Part* part) {
  if (Numberable(index))
    Numbered<Part>()[static_cast<std::size_t>(index)] = part;
}

// A part that goes forgets its number, unless a part made since has taken it (a window opened
// again is made before the one it replaces goes).
template <typename Part>
void Unnumber(int index, const Part* part) {
  if (Numberable(index) && Numbered<Part>()[static_cast<std::size_t>(index)] == part)
    Numbered<Part>()[static_cast<std::size_t>(index)] = nullptr;
}

template <typename Part>
Part* NumberedAt(int index) {
  return Numberable(index) ? Numbered<Part>()[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

PageField::PageField(const ControlDesign& design)
    : index_(korvane::control::ControlIndex(design.name)), text_(FieldText(index_)) {
  Number(index_, this);
}

PageField::~PageField() {
  Unnumber(index_, this);
}

PageField* PageField::At(int index) {
  return NumberedAt<PageField>(index);
}

void PageField::SetText(const std::string& text) {
  if (text == text_)
    return;  // no change: no event
  text_ = text;
  SetFieldText(index_, text);
  Changed();  // the page fires no input event for a program's write
}

void PageField::Typed(std::string text) {
  text_ = std::move(text);
  Changed();
}

void PageField::Changed() const {
  if (changed_)
    changed_();
}

PageButton::PageButton(const ControlDesign& design)
    : index_(korvane::control::ControlIndex(design.name)),
      caption_(design.text),
      enabled_(design.enabled) {
  Number(index_, this);
}

PageButton::~PageButton() {
  Unnumber(index_, this);
}

PageButton* PageButton::At(int index) {
  return NumberedAt<PageButton>(index);
}

void PageButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetButtonCaption(index_, caption);
}

void PageButton::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // At once, before the button is disabled, which would leave the focus nowhere.
  if (korvane::control::FocusGoesToTheWindow(HasFocus(index_), enabled))
    FocusWindow();
  SetButtonEnabled(index_, enabled);
}

void PageButton::Clicked() const {
  if (enabled_ && clicked_)
    clicked_();
}

PagePicture::PagePicture(const ControlDesign& design)
    : index_(korvane::control::ControlIndex(design.name)),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      shownLeft_(left_),
      shownTop_(top_) {
  PlacePicture(index_, left_, top_);
}

void PagePicture::SetLeft(int left) {
  left_ = left;
  Show();
}

void PagePicture::SetTop(int top) {
  top_ = top;
  Show();
}

void PagePicture::Show() {
  if (left_ == shownLeft_ && top_ == shownTop_)
    return;
  shownLeft_ = left_;
  shownTop_ = top_;
  PlacePicture(index_, left_, top_);
}

bool PageTimer::Start() {
  active_ = true;
  SwitchTimer(true);
  return true;
}

void PageTimer::Stop() {
  active_ = false;
  SwitchTimer(false);
}

void PageTimer::Ticked() const {
  if (active_ && tick_)
    tick_();
}

PageClient::PageClient() : width_(ClientWidth()), height_(ClientHeight()) {}

void PageClient::Resized(int width, int height) {
  width_ = width;
  height_ = height;
  if (resized_)
    resized_();
}

void PageErrorBox::Show(const std::string& caption, const std::string& text) {
  ShowBox(caption, text);
}

void PageAnnouncer::Announce(const std::string& text) {
  korvane::web::Announce(text);
}

}  // namespace korvane::web
