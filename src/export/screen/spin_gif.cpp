// GIF encoding of the spin through giflib's sequential writer.
#include "export/screen/spin_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "export/output/output_file.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

namespace {

// Colour table entries: attributes 0..15 as themselves, then one transparent entry for the
// pixels a frame leaves as they were. GIF tables hold a power of two.
constexpr int kTransparentIndex = 16;
constexpr int kTableSize = 32;

struct Box {
  int left = 0;
  int top = 0;
  int right = -1;  // inclusive; right < left means empty
  int bottom = -1;
  bool empty() const { return right < left; }
  void Add(const Box& other) {
    if (other.empty()) return;
    if (empty()) {
      *this = other;
      return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
  }
};

// Where the GIF's bytes go: a function that takes them and says whether it could.
using ByteSink = std::function<bool(const GifByteType*, int)>;

int WriteToSink(GifFileType* gif, const GifByteType* data, int length) {
  auto* sink = static_cast<ByteSink*>(gif->UserData);
  return (*sink)(data, length) ? length : 0;
}

struct ColorMapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, ColorMapDeleter>;

ColorMap MapOf(const ColorValues& palette) {
  ColorMap map(GifMakeMapObject(kTableSize, nullptr));
  for (int i = 0; i < kTableSize; ++i) {
    const std::uint32_t rgb = i < 16 ? EgaToRgb(palette[static_cast<std::size_t>(i)]) : 0;
    map->Colors[i] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                      static_cast<GifByteType>(rgb)};
  }
  return map;
}

// The box of the pixels of each attribute.
std::array<Box, 16> AttributeBoxes(const AttributeRaster& raster) {
  std::array<Box, 16> boxes{};
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) boxes[raster.at(x, y) & 15].Add({x, y, x, y});
  }
  return boxes;
}

class GifWriter {
 public:
  explicit GifWriter(ByteSink& sink) {
    int code = 0;
    gif_ = EGifOpen(&sink, WriteToSink, &code);
    if (gif_ == nullptr) Fail(code);
  }
  ~GifWriter() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  }
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  bool ok() const { return gif_ != nullptr && !failed_; }

  void Start(int width, int height, const ColorValues& palette) {
    if (!ok()) return;
    EGifSetGifVersion(gif_, true);
    const ColorMap map = MapOf(palette);
    Check(EGifPutScreenDesc(gif_, width, height, 8, 0, map.get()));
    // The application extension that makes players loop without end (count 0).
    static const GifByteType kLoopName[] = "NETSCAPE2.0";
    static const GifByteType kLoopForever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, 11, kLoopName));
    Check(EGifPutExtensionBlock(gif_, 3, kLoopForever));
    Check(EGifPutExtensionTrailer(gif_));
  }

  // One frame: the pixels of `raster` inside `box`, those of attributes not in `changed` left
  // transparent (unless `changed` is null: every pixel).
  void Frame(const AttributeRaster& raster, const Box& box, const std::array<bool, 16>* changed,
             const ColorValues& palette, int delay_cs) {
    if (!ok()) return;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay_cs;
    control.TransparentColor = changed != nullptr ? kTransparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension));
    const int width = box.right - box.left + 1;
    const int height = box.bottom - box.top + 1;
    const ColorMap map = MapOf(palette);
    Check(EGifPutImageDesc(gif_, box.left, box.top, width, height, false, map.get()));
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (int y = box.top; ok() && y <= box.bottom; ++y) {
      for (int x = box.left; x <= box.right; ++x) {
        const int attribute = raster.at(x, y) & 15;
        const bool keep = changed == nullptr || (*changed)[static_cast<std::size_t>(attribute)];
        line[static_cast<std::size_t>(x - box.left)] =
            static_cast<GifPixelType>(keep ? attribute : kTransparentIndex);
      }
      Check(EGifPutLine(gif_, line.data(), width));
    }
  }

  // Ends the file: done, or the first failure of any step.
  Done Close() {
    if (gif_ != nullptr) {
      int code = 0;
      const bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
      gif_ = nullptr;
      if (!closed && !failed_) Fail(code);
    }
    if (failed_) return Failed(error_);
    return {};
  }

 private:
  void Check(int result) {
    if (result != GIF_OK && !failed_) Fail(gif_ != nullptr ? gif_->Error : 0);
  }
  void Fail(int code) {
    failed_ = true;
    const char* text = GifErrorString(code);
    error_ = code == E_GIF_ERR_WRITE_FAILED ? "cannot write: the disk refused the data"
                                            : std::string("giflib: ") + (text ? text : "failed");
  }

  GifFileType* gif_ = nullptr;
  bool failed_ = false;
  std::string error_;  // the first failure's, when failed_
};

// The frames through giflib into `sink`.
Done EncodeSpin(const AttributeRaster& raster, const std::vector<SpinFrame>& frames,
                ByteSink& sink) {
  const std::array<Box, 16> boxes = AttributeBoxes(raster);
  const Box whole{0, 0, raster.width - 1, raster.height - 1};
  GifWriter gif(sink);
  gif.Start(raster.width, raster.height, frames.front().palette);
  ColorValues shown = frames.front().palette;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const SpinFrame& frame = frames[i];
    if (i == 0) {
      // The first frame is the whole picture; the loop comes back to it after the last.
      gif.Frame(raster, whole, nullptr, frame.palette, frame.delay_cs);
    } else {
      std::array<bool, 16> changed{};
      Box box;
      for (std::size_t a = 0; a < 16; ++a) {
        changed[a] = frame.palette[a] != shown[a];
        if (changed[a]) box.Add(boxes[a]);
      }
      // A write that changes nothing on the screen still takes its time: one clear pixel.
      if (box.empty()) box = {0, 0, 0, 0};
      gif.Frame(raster, box, &changed, frame.palette, frame.delay_cs);
    }
    shown = frame.palette;
  }
  return gif.Close();
}

}  // namespace

Done WriteSpinGif(const AttributeRaster& raster, const std::vector<SpinFrame>& frames,
                  const OutputTarget& output) {
  OutputFile file(output);
  if (!file.is_open()) return Failed(file.error());
  ByteSink sink = [&file](const GifByteType* data, int length) {
    file.Write(data, static_cast<std::size_t>(length));
    return std::ferror(file.stream()) == 0;
  };
  if (const Done encoded = EncodeSpin(raster, frames, sink); !encoded) return encoded;
  return file.Commit();
}

Result<std::string> SpinGifBytes(const AttributeRaster& raster,
                                 const std::vector<SpinFrame>& frames) {
  std::string bytes;
  ByteSink sink = [&bytes](const GifByteType* data, int length) {
    bytes.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return true;
  };
  if (const Done encoded = EncodeSpin(raster, frames, sink); !encoded) return encoded.failure();
  return bytes;
}

}  // namespace twl::exporter
