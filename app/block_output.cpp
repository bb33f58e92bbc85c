#include "block_output.h"

#include <cerrno>
#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace korvane::app {

BlockOutput::BlockOutput() {
#if defined(_WIN32)
  // Lines end in "\n" alone on every system.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // The blocks go straight through; the buffer grows once, by a line at most past a block.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  buffer_.reserve(kBlock + 4096);
}

bool BlockOutput::Flush() {
  if (error_ == 0 && !buffer_.empty() &&
      std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size())
    error_ = errno != 0 ? errno : EIO;
  buffer_.clear();
  return error_ == 0;
}

}  // namespace korvane::app
