// Reading a design file's bytes, its lines, and the check of a read record.
#include "model/design_file_text.h"

namespace twl {

namespace {

// The characters of a design file's bytes in memory, one at a time.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes)
      : bytes_(bytes),
        line_feed_ends_lines_(bytes.substr(0, kLineEndScanBytes).find('\r') ==
                              std::string_view::npos) {}
  // The next character, or -1 at the end.
  int Peek() const {
    return next_ < bytes_.size()
               ? LineEndAsRead(static_cast<unsigned char>(bytes_[next_]), line_feed_ends_lines_)
               : -1;
  }
  int Read() {
    const int c = Peek();
    if (c >= 0) ++next_;
    return c;
  }

 private:
  std::string_view bytes_;
  bool line_feed_ends_lines_;
  std::size_t next_ = 0;
};

}  // namespace

Status ReadDesignNumbers(std::string_view bytes, DesignNumbers& record) {
  ByteReader in(bytes);
  return ReadRecordNumbers(in, record);
}

std::string DesignFileLine(float value) {
  return FormatNumber(value) + "\r\n";
}

Outcome<DesignState> DesignOfFile(const DesignNumbers& record) {
  // Loaded into a scratch design: an overflow leaves nothing half taken.
  DesignState loaded;
  if (const Status taken = LoadRecord(record, loaded); !taken) return taken.stop();
  if (!IsDrawnKind(loaded.DesignType)) return Fail(ErrorCode::kNotADesignFile);
  return loaded;
}

}  // namespace twl
