#include "page_parts.h"

#include "dom_bridge.h"
#include "keyboard.h"

namespace web {

PageField::PageField(int index) : index_(index), text_(FieldText(index)) {}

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

PageButton::PageButton(int index, std::string caption, bool enabled)
    : index_(index), caption_(std::move(caption)), enabled_(enabled) {}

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

PagePicture::PagePicture(int index, int left, int top)
    : index_(index), left_(left), top_(top), shownLeft_(left), shownTop_(top) {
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
  web::Announce(text);
}

}  // namespace web
