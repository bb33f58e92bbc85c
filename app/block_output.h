// Standard output written in large blocks: a record of a hundred thousand lines is a few dozen
// writes, not one per line.
#pragma once

#include <string>

namespace korvane::app {

class BlockOutput {
 public:
  BlockOutput();
  BlockOutput(const BlockOutput&) = delete;
  BlockOutput& operator=(const BlockOutput&) = delete;

  // Where the next lines go: append to it, then call Written().
  std::string& Buffer() { return buffer_; }
  // Writes the buffer out once it holds a block. False once a write has failed (a closed pipe,
  // a full disk): nothing more is written after that.
  bool Written() { return buffer_.size() < kBlock || Flush(); }
  // Writes out what is left; false when this or an earlier write failed.
  bool Flush();
  // The errno of the write that failed; 0 while none has.
  int Error() const { return error_; }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace korvane::app
